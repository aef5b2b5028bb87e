// The picker's code rules: the levels of a code source, the first level under the root, the
// flat list, the levels loaded as nodes are clicked, and trees from the host's recordsets.
#include <QTreeWidget>
#include <set>
#include <stdexcept>

#include "controls/codepicker/clspublic.h"
#include "controls/codepicker/coderule.h"
#include "controls/codepicker/failures.h"
#include "controls/codepicker/pellory.h"
#include "controls/codepicker/textsplit.h"

namespace codepicker {

namespace {

// The rows of a code source: the code and, when there is one, the description.
std::vector<CodeRow> readRows(kv::db::Recordset& rs) {
  std::vector<CodeRow> rows;
  for (rs.moveFirst(); !rs.eof(); rs.moveNext())
    rows.push_back({rs.text(0), rs.fieldCount() > 1 ? rs.text(1) : rs.text(0)});
  return rows;
}

}  // namespace

void Pellory::OpenDatabase(const QString& dbFilename) {
  try {
    // The assignment happens only once the open has succeeded, so a failure keeps the earlier
    // database.
    SharedPublic().dbDatabase = kv::db::Database::open(dbFilename);
  } catch (const kv::db::Error& e) {
    showFailure(e.text());
  }
}

void Pellory::OpenDatabaseByObj(const kv::db::DatabasePtr& dbDatabase) {
  if (dbDatabase) SharedPublic().dbDatabase = dbDatabase;
}

QString Pellory::GetAnyString(const QString& s, int iLocate, const QString& sChar) {
  return codepicker::GetAnyString(s, iLocate, sChar);
}

void Pellory::setEditTypeFrom(const kv::db::Recordset& rs) {
  // The database keeps dates as text, so a code field reads as text or as a number.
  if (rs.fieldCount() == 0 || rs.recordCount() == 0) return;
  // The first field of the first row decides for the whole source; with no rows the earlier
  // setting stays.
  editType_ = rs.storedValue(0, 0).type() == kv::db::Value::Type::Text ? EditString : EditDouble;
}

void Pellory::showRootOnly() {
  removeAllNodes();
  addTreeNode(QString(), kRootKey, rootDesc_.isEmpty() ? QStringLiteral("选择参照") : rootDesc_);
}

void Pellory::InitCodeRule(const QString& sSql) { buildCodeRule(sSql, true); }
void Pellory::InitAllCodeRule(const QString& sSql) { buildCodeRule(sSql, false); }

// Loads the source and shows its first level; clickNode adds the deeper ones from sourceRows_.
// With listShortcut set, a list picker or a one-field source goes to InitSingleCodeRule instead,
// which puts the rows in one flat list.
void Pellory::buildCodeRule(const QString& sSql, bool listShortcut) {
  sourceSql_ = sSql;
  codeLevels_ = QStringList{QString()};
  if (listShortcut && buttonStyle_ == ButtonList) {
    try {
      InitSingleCodeRule(sSql);
    } catch (const std::exception&) {
      // Built as far as it went.
    }
    return;
  }
  kv::db::Recordset rs;
  try {
    const auto db = SharedPublic().dbDatabase;
    if (!db) throw kv::db::Error(QStringLiteral("没有打开数据库"));
    rs = db->openRecordset(sSql);
  } catch (const kv::db::Error& e) {
    // The old source is dropped, so no later click reads it.
    sourceRows_.reset();
    MaxLevel = 0;
    showRootOnly();
    showFailure(e.text());
    return;
  }
  if (listShortcut) sourceFieldCount_ = rs.fieldCount();
  setEditTypeFrom(rs);
  if (listShortcut && rs.fieldCount() == 1) {
    try {
      InitSingleCodeRule(sSql);
    } catch (const std::exception&) {
    }
    return;
  }
  sourceRows_ = readRows(rs);
  codeLevels_ = levelEntries(*sourceRows_);
  // Index 0 is not a level, so four entries give MaxLevel 3. The check that follows keeps
  // codeLevels_[1] from being read when there is no level.
  MaxLevel = static_cast<int>(codeLevels_.size()) - 1;
  const auto first = MaxLevel > 0 ? rowsOfLength(*sourceRows_, entryLength(codeLevels_[1]))
                                  : std::vector<CodeRow>{};
  if (!first.empty()) {
    showRootOnly();
    // A list picker gets here only through InitAllCodeRule; its rows then stand at the top level
    // beside the root instead of under it.
    const QString parent = buttonStyle_ == ButtonList ? QString() : kRootKey;
    for (const auto& row : first) {
      try {
        addTreeNode(parent, kRootKey + row.code.trimmed(), row.text.trimmed());
      } catch (const std::exception&) {
        // A code met twice is shown once.
      }
    }
  }
  if (buttonStyle_ == ButtonList) {
    style_ = 0;
    lineStyle_ = 1;
  } else if (buttonStyle_ == ButtonTree) {
    style_ = 7;
    lineStyle_ = 1;
  }
  applyTreeLook();
}

// Switches the picker to list style, whatever it was before. Errors go to the caller;
// buildCodeRule catches them, so a repeated code ends the filling and the rows added before it
// stay.
void Pellory::InitSingleCodeRule(const QString& sSql) {
  buttonStyle_ = ButtonList;
  const auto db = SharedPublic().dbDatabase;
  if (!db) throw kv::db::Error(QStringLiteral("没有打开数据库"));
  auto rs = db->openRecordset(sSql);
  setEditTypeFrom(rs);
  sourceRows_ = readRows(rs);
  if (rs.recordCount() > 0) {
    sourceFieldCount_ = rs.fieldCount();
    int i = 0;
    // A root description takes the first place, so the first numbered row gets 2; without one it
    // gets 1.
    if (!rootDesc_.trimmed().isEmpty()) {
      addTreeNode(QString(), QStringLiteral("R0"), rootDesc_.trimmed());
      i = 1;
    }
    for (const auto& row : *sourceRows_) {
      ++i;
      // One-field rows are keyed by running number, others by their code. clickNode relies on the
      // same split to find the chosen code: the node's text in the first case, the key without its
      // prefix in the second.
      if (sourceFieldCount_ == 1)
        addTreeNode(QString(), kRootKey + QString::number(i), row.code.trimmed());
      else
        addTreeNode(QString(), kRootKey + row.code.trimmed(), row.text.trimmed());
    }
  }
  lineStyle_ = 0;
  applyTreeLook();
}

void Pellory::clickNode(QTreeWidgetItem* n) {
  if (!n) return;
  const QString key = keyOf(n);
  // This value lasts only while the tree has no current item; otherwise the depth of that item
  // replaces it.
  if (key == kRootKey) CurrentLevel = allowMaxLevel_;
  QTreeWidgetItem* selected = tvCase->currentItem();
  if (selected) CurrentLevel = depthOf(selected);
  // Reaching the allowed level ends the click: no children are loaded, the chosen code stays and
  // NodeClick is not emitted.
  if (CurrentLevel == allowMaxLevel_) return;
  if (sourceRows_) {
    const int next = LevelOfKey(codeLevels_, key);
    if (next > 0) {
      for (const auto& row : childRows(*sourceRows_, key.mid(1), entryLength(codeLevels_[next]))) {
        // A second click finds the children already keyed and adds nothing.
        if (!byKey_.contains(kRootKey + row.code.trimmed()))
          addTreeNode(key, kRootKey + row.code.trimmed(), row.text.trimmed());
      }
    }
  }
  if (selected) {
    if (buttonStyle_ == ButtonList) listIndex_ = indexOf(selected) - 1;
    if (sourceFieldCount_ == 1) {
      CurrentNodeKey = selected->text(0);
    } else {
      CurrentNodeKey = keyOf(selected).mid(1);
      currentKey_ = keyOf(selected);
    }
  }
  // Emitted last, so a handler reads the updated CurrentLevel and CurrentNodeKey, as the demo
  // form's log does.
  emit NodeClick(n);
}

void Pellory::PreloadNodes() {
  if (nodesPreloaded_) return;
  // Works on a copy because clickNode can append to nodes_, which would break a loop over it;
  // nodes added meanwhile are not clicked in turn.
  const auto present = nodes_;
  for (auto* n : present)
    if (byKey_.contains(keyOf(n))) clickNode(n);
  nodesPreloaded_ = true;
}

// The key comes without its prefix. An empty one or the root's text asks about the whole source,
// and an unknown one gives 0.
int Pellory::CurrenctNodeMaxLevel(const QString& sKey) {
  if (sKey.isEmpty() || sKey == rootDesc_) return MaxLevel;
  const auto* n = node(kRootKey + sKey);
  if (!n || !sourceRows_) return 0;
  return deepestLevelUnder(*sourceRows_, sKey, depthOf(n));
}

void Pellory::InitPellory(kv::db::Recordset& recFirst, kv::db::Recordset& recSecond,
                          const QString& sRule) {
  // For a rule such as "p|q|r|s|t", positions 0, 2, 3, 4 and -1 give p, q, r, s and t, since 0 and
  // 1 both mean the first piece.
  const QString a = codepicker::GetAnyString(sRule, 0, QStringLiteral("|"));
  const QString b = codepicker::GetAnyString(sRule, 2, QStringLiteral("|"));
  const QString c = codepicker::GetAnyString(sRule, 3, QStringLiteral("|"));
  const QString d = codepicker::GetAnyString(sRule, 4, QStringLiteral("|"));
  const QString e = codepicker::GetAnyString(sRule, -1, QStringLiteral("|"));
  removeAllNodes();
  if (recFirst.recordCount() == 0) throw std::runtime_error("InitPellory: no categories");
  // The category code lengths, in the order first met; a category files under the code of
  // the level before its own.
  std::vector<qsizetype> lengths;
  for (recFirst.moveFirst(); !recFirst.eof(); recFirst.moveNext()) {
    const auto len = recFirst.value(a).toString().size();
    if (std::find(lengths.begin(), lengths.end(), len) == lengths.end()) lengths.push_back(len);
  }
  addTreeNode(QString(), kRootKey, rootDesc_);
  for (recFirst.moveFirst(); !recFirst.eof(); recFirst.moveNext()) {
    const QString raw = recFirst.value(a).toString();
    const QString code = raw.trimmed();
    const QString text = recFirst.value(b).toString().trimmed();
    const auto level = std::find(lengths.begin(), lengths.end(), raw.size()) - lengths.begin();
    // With lengths 2 and 4, code 0102 is at level 1 and goes under 01. The parent must come
    // earlier in recFirst, or addTreeNode throws.
    const QString parent =
        level == 0 ? kRootKey : kRootKey + code.left(lengths[static_cast<size_t>(level) - 1]);
    addTreeNode(parent, kRootKey + code, text);
  }
  for (recSecond.moveFirst(); !recSecond.eof(); recSecond.moveNext()) {
    const QString category = recSecond.value(c).toString().trimmed();
    // Joining category and item keeps keys apart when one item code occurs in two categories: item
    // 7 of 01 becomes 01+7 behind the prefix. A category that is not in the tree makes addTreeNode
    // throw to the caller.
    addTreeNode(kRootKey + category,
                kRootKey + category + '+' + recSecond.value(d).toString().trimmed(),
                recSecond.value(e).toString().trimmed());
  }
}

void Pellory::InitPellory_FourP(kv::db::Recordset& recTree) {
  if (recTree.recordCount() <= 0) return;
  removeAllNodes();
  recTree.moveFirst();
  addTreeNode(QString(), kRootKey, rootDesc_.isEmpty() ? QStringLiteral("全部") : rootDesc_);
  while (!recTree.eof()) recTree.moveNext();
}

}  // namespace codepicker
