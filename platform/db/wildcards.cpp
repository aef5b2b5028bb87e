/*
 * Translates typed wildcards to LIKE syntax in one pass over the characters.
 */
#include "platform/db/wildcards.h"

namespace kv::db {

bool hasWildcards(QStringView typed) { return typed.contains(u'*') || typed.contains(u'?'); }

QString wildcardPattern(QStringView typed) {
  QString out;
  out.reserve(typed.size());
  for (QChar c : typed) {
    if (c == u'*') {
      out += u'%';
    } else if (c == u'?') {
      out += u'_';
    } else {
      // The escape character needs escaping too; 5%* becomes 5\%%.
      if (c == u'\\' || c == u'%' || c == u'_') out += u'\\';
      out += c;
    }
  }
  return out;
}

}  // namespace kv::db
