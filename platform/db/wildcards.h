#pragma once
// The wildcards a user types into a name box: * stands for any run of characters, ? for any
// one character. Everything else matches itself, % and _ included.
#include <QString>
#include <QStringView>

namespace kv::db {

// Whether the typed text holds * or ?.
bool hasWildcards(QStringView typed);

// The pattern for "LIKE ? ESCAPE '\'": * and ? become % and _, and a typed %, _ or \ is
// escaped so that it matches only itself.
QString wildcardPattern(QStringView typed);

}  // namespace kv::db
