/*
 * Works on either code table through one recordset whose cursor is the current row. The settings
 * objects supply the SQL, field names and texts, so the methods serve both tables unchanged.
 * rows() walks that same cursor and puts it back, and the tree and the delete check are built on
 * its result. Row positions and tree node indexes are therefore the same numbers.
 */
#include "app/masterdata/codelist.h"

#include "app/masterdata/stockreads.h"
#include "platform/text/vb.h"

namespace masterdata {

const CodeTableKind& categoryKind() {
  // The values are positional and must follow the field order of CodeTableKind.
  static const CodeTableKind k{
      QStringLiteral("pb"),
      QStringLiteral("pbbm"),
      QStringLiteral("pbname"),
      QStringLiteral("select * from pb order by pbbm "),
      QStringLiteral("select count(*) from pb where pbbm = ?"),
      true,
      true,
      QStringLiteral("商品分类"),
      QStringLiteral("分类编码："),
      QStringLiteral("分类名称："),
      QStringLiteral("   注意：商品分类最多可采用二级编码,同级编码的长度必须一致！如采用二级编码，"
                     "第一级编码必须为2位。如不采用二级分级，所有分类编码长度必须一致。"),
      QStringLiteral("分类编码重复"),
      false,
  };
  return k;
}

// With levels and usageCheck both false, checkDelete allows every brand to be deleted.
const CodeTableKind& brandKind() {
  static const CodeTableKind k{
      QStringLiteral("lp"),
      QStringLiteral("lpbm"),
      QStringLiteral("lpname"),
      QStringLiteral("select * from lp order by lpbm "),
      QStringLiteral("select count(*) from lp where lpbm = ?"),
      false,
      false,
      QStringLiteral("品牌"),
      QStringLiteral("品牌编码："),
      QStringLiteral("品牌名称："),
      QString(),
      QStringLiteral("品牌编码重复"),
      true,
  };
  return k;
}

// The recordset opens through db_, which is declared earlier and so already set; the parameter has
// been moved from. The kind is held by reference and must outlive the list.
CodeList::CodeList(kv::db::DatabasePtr db, const CodeTableKind& kind)
    : db_(std::move(db)), kind_(kind), rs_(db_->openRecordset(kind.listSql)) {}

std::vector<CodeRow> CodeList::rows() const {
  std::vector<CodeRow> out;
  out.reserve(static_cast<size_t>(count()));
  // The loop below moves the shared cursor, so the current position is noted first and restored
  // afterwards; otherwise each tree rebuild would lose the current row.
  const int keep = current();
  const int code = rs_.fieldIndex(kind_.codeField);
  const int name = rs_.fieldIndex(kind_.nameField);
  for (rs_.moveFirst(); !rs_.eof(); rs_.moveNext()) out.push_back({rs_.text(code), rs_.text(name)});
  if (keep >= 0)
    rs_.setAbsolutePosition(keep);
  else
    rs_.moveFirst();
  return out;
}

void CodeList::setCurrent(int position) {
  if (position >= 0 && position < count()) rs_.setAbsolutePosition(position);
}

QString CodeList::field(const QString& name) const {
  return current() < 0 ? QString() : rs_.text(rs_.fieldIndex(name));
}

QString CodeList::currentCode() const { return field(kind_.codeField); }
QString CodeList::currentName() const { return field(kind_.nameField); }

bool CodeList::codeExists(const QString& typed) const {
  return db_->scalar(kind_.existsSql, {kv::text::Trim(typed)}).toInt() > 0;
}

void CodeList::save(bool adding, const QString& code, const QString& name) {
  if (!adding && current() < 0) throw kv::db::Error(QStringLiteral("no current row"));
  try {
    if (adding) {
      rs_.addNew();
    } else {
      rs_.edit();
    }
    rs_.setValue(kind_.codeField, kv::text::Trim(code));
    rs_.setValue(kind_.nameField, kv::text::Trim(name));
    rs_.update();
  } catch (...) {
    // A failed write can leave the recordset in its add or edit state; cancelling ends that before
    // the caller sees the error.
    if (rs_.editing()) rs_.cancelUpdate();
    throw;
  }
  if (adding) rs_.moveLast();
}

CodeList::DeleteCheck CodeList::checkDelete() const {
  const int pos = current();
  if (pos < 0) return DeleteCheck::Allowed;
  if (kind_.levels) {
    // Node indexes equal row positions: with rows 01 and 0101 and the cursor on 0, the second node
    // has parent 0, so the delete is refused.
    for (const TreeNode& n : tree())
      if (n.parent == pos) return DeleteCheck::HasChildren;
  }
  if (kind_.usageCheck && categoryInStock(*db_, currentCode())) return DeleteCheck::InUse;
  return DeleteCheck::Allowed;
}

void CodeList::removeCurrent() {
  if (current() >= 0) rs_.remove();
}

}  // namespace masterdata
