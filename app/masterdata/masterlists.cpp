/*
 * Reads small master tables whole into vectors or a string list, with a new recordset for each
 * call. The functions that return CodeRow differ only in their query and share codeNameRows.
 */
#include "app/masterdata/masterlists.h"

#include "platform/db/recordset.h"
#include "platform/text/vb.h"

namespace masterdata {
namespace {

using kv::text::Trim;

// The query must select the code first and the name second, because the columns are taken by
// position. An empty table gives an empty vector.
std::vector<CodeRow> codeNameRows(kv::db::Database& db, const QString& sql) {
  std::vector<CodeRow> out;
  for (auto rs = db.openRecordset(sql); !rs.eof(); rs.moveNext())
    out.push_back({Trim(rs.text(0)), Trim(rs.text(1))});
  return out;
}

}  // namespace

std::vector<CodeRow> warehouseList(kv::db::Database& db) {
  return codeNameRows(db, QStringLiteral("select cwhcode, cwhname from warehouse"));
}

std::vector<CodeRow> supplierList(kv::db::Database& db) {
  return codeNameRows(db, QStringLiteral("select cvencode, cvenname from vendor"));
}

std::vector<CodeRow> customerList(kv::db::Database& db) {
  return codeNameRows(db, QStringLiteral("select kfbm, kfname from kf"));
}

std::vector<CodeRow> salesMethodList(kv::db::Database& db) {
  return codeNameRows(db, QStringLiteral("select xsbm, xsname from xshs"));
}

QStringList salesMethodNames(kv::db::Database& db) {
  QStringList out;
  // xsname is column 0 in this query, not column 1 as in salesMethodList.
  for (auto rs = db.openRecordset(QStringLiteral("select xsname from xshs")); !rs.eof();
       rs.moveNext())
    out << Trim(rs.text(0));
  return out;
}

}  // namespace masterdata
