#pragma once
// The code rule: codes nest by prefix, and every distinct code length is one level. A level
// entry reads "code|description|length" for the first code met with that length.
#include <QString>
#include <QStringList>
#include <vector>

#include "controls/codepicker/coderow.h"

namespace codepicker {

// The level entries of the rows, sorted by ascending code length. Element 0 is left empty,
// as the levels are numbered from 1.
QStringList levelEntries(const std::vector<CodeRow>& rows);

// The code length that a level entry records.
int entryLength(const QString& entry);

// The level that follows the level of a node key ("R" + code): its number in the entries, or
// 0 when the key's code length is no level or is the deepest one.
int LevelOfKey(const QStringList& levels, const QString& key);

// The rows that hang directly under a parent code when the next level has nextLength
// characters: longer than the parent, at most nextLength long, beginning with the parent's
// code (letters compared without regard to ASCII case, as the database compares codes).
std::vector<CodeRow> childRows(const std::vector<CodeRow>& rows, const QString& parentCode,
                               int nextLength);

// The rows whose code has exactly the given length.
std::vector<CodeRow> rowsOfLength(const std::vector<CodeRow>& rows, int length);

// The depth of the deepest code under a prefix (counting the prefix's own depth): the
// number of distinct lengths among the codes that begin with it, plus depth - 1; 0 when no
// code begins with it.
int deepestLevelUnder(const std::vector<CodeRow>& rows, const QString& prefix, int depth);

}  // namespace codepicker
