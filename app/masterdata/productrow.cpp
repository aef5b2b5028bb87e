#include "app/masterdata/productrow.h"

#include "app/shell/firstproductrow.h"
#include "platform/db/recordset.h"
#include "platform/text/vb.h"

namespace masterdata {

using kv::text::Trim;

namespace {

#define KORVANE_PRODUCT_COLUMNS "SELECT xpbm, xpname, dw, dw1, lp, dj, dj1, sl, jj, flag FROM xpml "

// A number field: missing when null or blank text.
std::optional<double> numberOf(const kv::db::Recordset& q, int col) {
  if (q.isNull(col)) return std::nullopt;
  const kv::db::Value v = q.value(col);
  if (v.type() == kv::db::Value::Type::Text && Trim(v.toString()).isEmpty()) return std::nullopt;
  return q.number(col);
}

ProductRow readRow(const kv::db::Recordset& q) {
  ProductRow p;
  p.code = q.text(0);
  p.name = q.text(1);
  p.unit = q.text(2);
  p.packageUnit = q.text(3);
  p.brand = q.text(4);
  p.salePrice = numberOf(q, 5);
  p.packageSalePrice = numberOf(q, 6);
  p.unitsPerPackage = numberOf(q, 7);
  p.purchasePrice = numberOf(q, 8);
  p.flag = q.number(9);
  return p;
}

// Through recordsets, whose statements stay prepared between lookups.
std::vector<ProductRow> readRows(kv::db::Database& db, const QString& sql, const QString& param) {
  std::vector<ProductRow> out;
  kv::db::Recordset rs = db.openRecordset(sql, {param});
  for (rs.moveFirst(); !rs.eof(); rs.moveNext()) out.push_back(readRow(rs));
  return out;
}

std::optional<ProductRow> first(std::vector<ProductRow> rows) {
  if (rows.empty()) return std::nullopt;
  return std::move(rows.front());
}

}  // namespace

std::optional<ProductRow> productByCode(kv::db::Database& db, const QString& code) {
  // The first stored row of the code, its rowid found among the code's entries of the code
  // index: as cheap as the first entry of the index, which is ordered by category, not by age.
  static const QString sql =
      QStringLiteral(KORVANE_PRODUCT_COLUMNS "WHERE " KORVANE_FIRST_ROW_OF_CODE);
  return first(readRows(db, sql, Trim(code)));
}

std::optional<ProductRow> productByName(kv::db::Database& db, const QString& name) {
  static const QString sql =
      QStringLiteral(KORVANE_PRODUCT_COLUMNS "WHERE xpname = ? ORDER BY rowid LIMIT 1");
  return first(readRows(db, sql, name));
}

std::vector<ProductRow> productsByNamePart(kv::db::Database& db, const QString& part) {
  static const QString sql =
      QStringLiteral(KORVANE_PRODUCT_COLUMNS "WHERE xpname LIKE ? ESCAPE '\\' ORDER BY rowid");
  return readRows(db, sql, u'%' + kv::db::likeEscape(part) + u'%');
}

#undef KORVANE_PRODUCT_COLUMNS

}  // namespace masterdata
