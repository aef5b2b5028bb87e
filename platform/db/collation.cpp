/*
 * SQLite calls gbkCompare() with the UTF-8 bytes and lengths of two texts, and the result orders
 * them by their GBK bytes. A collation belongs to one connection, so registerCollations() has to
 * run on each one that uses it.
 */
#include "platform/db/collation.h"

#include <sqlite3.h>

#include <QString>
#include <algorithm>
#include <cstring>

#include "platform/text/codepage.h"

namespace kv::db {
namespace {

bool ascii(const unsigned char* p, int n) {
  for (int i = 0; i < n; ++i)
    if (p[i] >= 0x80) return false;
  return true;
}

// memcmp compares unsigned bytes; when one text begins the other, the shorter comes first: "AB"
// before "ABC".
int compareBytes(const char* a, int na, const char* b, int nb) {
  int r = std::memcmp(a, b, static_cast<size_t>(std::min(na, nb)));
  if (r != 0) return r < 0 ? -1 : 1;
  return na < nb ? -1 : (na > nb ? 1 : 0);
}

int gbkCompare(void*, int na, const void* a, int nb, const void* b) {
  auto pa = static_cast<const unsigned char*>(a);
  auto pb = static_cast<const unsigned char*>(b);
  // GBK keeps ASCII bytes as they are, so two ASCII texts give the same order without conversion.
  if (ascii(pa, na) && ascii(pb, nb))
    return compareBytes(static_cast<const char*>(a), na, static_cast<const char*>(b), nb);
  QByteArray ga = kv::text::toGbk(QString::fromUtf8(static_cast<const char*>(a), na));
  QByteArray gb = kv::text::toGbk(QString::fromUtf8(static_cast<const char*>(b), nb));
  return compareBytes(ga.constData(), static_cast<int>(ga.size()), gb.constData(),
                      static_cast<int>(gb.size()));
}

}  // namespace

void registerCollations(sqlite3* db) {
  sqlite3_create_collation(db, "GBK", SQLITE_UTF8, nullptr, gbkCompare);
}

}  // namespace kv::db
