/*
 * Turns flat code rows into levels and branches. levelEntries() packs one entry for each distinct
 * code length, entryLength() reads the length back, and LevelOfKey() uses it to find the level
 * after a node's. The other functions filter or measure the rows by prefix and length.
 */
#include "controls/codepicker/coderule.h"

#include <algorithm>
#include <set>

#include "controls/codepicker/textsplit.h"

namespace codepicker {

namespace {

QString entryOf(const CodeRow& row) {
  // Code 01 with text Cash gives "01|Cash|2".
  return row.code + '|' + row.text + '|' + QString::number(row.code.size());
}

bool beginsWith(const QString& code, const QString& prefix) {
  return code.startsWith(prefix, Qt::CaseInsensitive);
}

}  // namespace

int entryLength(const QString& entry) {
  return GetAnyString(entry, -1, QStringLiteral("|")).toInt();
}

QStringList levelEntries(const std::vector<CodeRow>& rows) {
  QStringList found;
  std::set<qsizetype> lengths;
  for (const auto& row : rows)
    if (lengths.insert(row.code.size()).second) found << entryOf(row);
  std::stable_sort(found.begin(), found.end(), [](const QString& a, const QString& b) {
    return entryLength(a) < entryLength(b);
  });
  found.prepend(QString());
  return found;
}

// With lengths 2, 4 and 6, key "R0101" has code length 4, matches entry 2 and returns 3; "R010101"
// is on the deepest level and returns 0.
int LevelOfKey(const QStringList& levels, const QString& key) {
  const auto codeLength = key.size() - 1;
  for (qsizetype i = 1; i < levels.size(); ++i)
    if (entryLength(levels[i]) == codeLength)
      return i + 1 < levels.size() ? static_cast<int>(i + 1) : 0;
  return 0;
}

// Under "01" with nextLength 4, both "011" and "0101" are kept, while "01" and "010101" are not.
std::vector<CodeRow> childRows(const std::vector<CodeRow>& rows, const QString& parentCode,
                               int nextLength) {
  std::vector<CodeRow> out;
  for (const auto& row : rows)
    if (row.code.size() > parentCode.size() && row.code.size() <= nextLength &&
        beginsWith(row.code, parentCode))
      out.push_back(row);
  return out;
}

std::vector<CodeRow> rowsOfLength(const std::vector<CodeRow>& rows, int length) {
  std::vector<CodeRow> out;
  std::copy_if(rows.begin(), rows.end(), std::back_inserter(out),
               [length](const CodeRow& r) { return r.code.size() == length; });
  return out;
}

int deepestLevelUnder(const std::vector<CodeRow>& rows, const QString& prefix, int depth) {
  std::set<qsizetype> lengths;
  for (const auto& row : rows)
    if (beginsWith(row.code, prefix)) lengths.insert(row.code.size());
  // The prefix's own length is among those counted, hence the minus 1: "01" at depth 1 with "0101"
  // and "010101" below gives 3 + 1 - 1 = 3.
  return lengths.empty() ? 0 : static_cast<int>(lengths.size()) + depth - 1;
}

}  // namespace codepicker
