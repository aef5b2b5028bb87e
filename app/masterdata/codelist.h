#pragma once
// The list behind the category and brand windows: the window's own cursor over one code
// table (every row in code order when it opens; rows added later are appended, deleted ones
// drop out, changed ones keep their place) with one current row, and the table work of those
// windows: the duplicate check, the save, and the delete with its refusals.
#include <QString>
#include <vector>

#include "app/masterdata/categorytree.h"
#include "platform/db/recordset.h"

namespace masterdata {

// What makes a code window the category window or the brand window.
struct CodeTableKind {
  QString table;      // "pb", "lp"
  QString codeField;  // "pbbm", "lpbm"
  QString nameField;  // "pbname", "lpname"
  QString listSql;    // every row, by code
  QString existsSql;  // rows with the code bound as the only parameter
  bool levels;        // two-level tree by code prefix; otherwise a flat list
  bool usageCheck;    // a delete is refused while the stock query lists the category
  // Texts of the window.
  QString caption;
  QString codeLabel;
  QString nameLabel;
  QString note;           // empty: no note
  QString duplicateText;  // the duplicate-code warning
  bool enterChecksCode;   // Enter in the code box runs the duplicate check while adding
};

const CodeTableKind& categoryKind();
const CodeTableKind& brandKind();

class CodeList {
 public:
  CodeList(kv::db::DatabasePtr db, const CodeTableKind& kind);

  const CodeTableKind& kind() const { return kind_; }
  int count() const { return rs_.recordCount(); }
  std::vector<CodeRow> rows() const;
  std::vector<TreeNode> tree() const { return buildCodeTree(rows(), kind_.levels); }

  // The current row (0-based), -1 when there is none.
  int current() const { return rs_.absolutePosition(); }
  void setCurrent(int position);
  QString currentCode() const;  // as stored; "" when there is no current row
  QString currentName() const;

  // Whether the table holds the typed code (blanks around it removed).
  bool codeExists(const QString& typed) const;

  // Adds a row (appended to the list, then current) or changes the current one, with the code
  // and the name without their surrounding blanks. Throws kv::db::Error when the database
  // refuses the row or there is no current row to change; the list is then as it was.
  void save(bool adding, const QString& code, const QString& name);

  enum class DeleteCheck { Allowed, HasChildren, InUse };
  // Why the current row may not be deleted: it has sub-categories in the tree, or the stock
  // query lists products of it.
  DeleteCheck checkDelete() const;
  // Deletes the current row from the table and the list; the next row becomes current.
  void removeCurrent();

 private:
  QString field(const QString& name) const;

  kv::db::DatabasePtr db_;
  const CodeTableKind& kind_;
  mutable kv::db::Recordset rs_;
};

}  // namespace masterdata
