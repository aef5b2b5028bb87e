/*
 * Reduces a free description to the letters, digits and underscores that a test name may hold.
 */
#include "tests/support/casenames.h"

namespace kv::test {

std::string testNameOf(std::string_view description) {
  std::string out;
  bool gap = false;
  for (const char ch : description) {
    const bool kept =
        (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9');
    if (!kept) {
      // A gap counts only after a kept character and is written only before the next one, so
      // neither end gets an underscore.
      gap = !out.empty();
      continue;
    }
    if (gap) out += '_';
    gap = false;
    out += ch;
  }
  return out;
}

}  // namespace kv::test
