#pragma once
// A piece of SQL written into the program. Only a string literal (or another constexpr
// character array) converts to it, checked by the compiler, so no statement is ever put
// together from what a user typed: typed values go in as bound parameters ("?"), and into a
// LIKE pattern escaped with likeEscape ("LIKE ? ESCAPE '\'").
#include <QString>
#include <cstddef>

namespace kv::db {

class FixedSql {
 public:
  // Only a constant array of characters converts: a pointer, a std::string or a QString
  // do not, and an array whose contents are not known to the compiler fails to compile.
  template <std::size_t N>
  consteval FixedSql(const char (&text)[N]) : text_(text), size_(N - 1) {
    if (N == 0 || text[N - 1] != '\0') throw "FixedSql needs a NUL-terminated literal";
  }

  QString text() const { return QString::fromUtf8(text_, static_cast<qsizetype>(size_)); }

 private:
  const char* text_;
  std::size_t size_;
};

}  // namespace kv::db
