#include "app/reports/stockquery.h"

#include "app/shell/firstproductrow.h"
#include "platform/db/conditions.h"

namespace reports {

namespace {

using kv::db::FixedSql;

// Unit, price, quantity and value of each unit mode; the package size 0 counts as 1.
const FixedSql kBaseSelect =
    "SELECT coalesce(pb.pbname, '') AS 分类, z.cinvcode AS 商品编码, xpml.xpname AS 商品名称, "
    "xpml.dw AS 单位, "
    "xpml.jj / (CASE WHEN coalesce(xpml.sl, 0) = 0 THEN 1 ELSE xpml.sl END) AS 单价, "
    "sum(z.sl) AS 库存量, "
    "sum(z.sl * (xpml.jj / (CASE WHEN coalesce(xpml.sl, 0) = 0 THEN 1 ELSE xpml.sl END))) "
    "AS 库存额 ";
const FixedSql kPackageSelect =
    "SELECT coalesce(pb.pbname, '') AS 分类, z.cinvcode AS 商品编码, xpml.xpname AS 商品名称, "
    "xpml.dw1 AS 单位, xpml.jj AS 单价, "
    "sum(z.sl / (CASE WHEN coalesce(xpml.sl, 0) = 0 THEN 1 ELSE xpml.sl END)) AS 库存量, "
    "sum(z.sl / (CASE WHEN coalesce(xpml.sl, 0) = 0 THEN 1 ELSE xpml.sl END) * xpml.jj) "
    "AS 库存额 ";
// The stock of each product: over the ledger rows of every warehouse (or of the one asked
// for) at once, or, where the product name is asked for, in each warehouse with the name of its
// rows there, as the stock view xpzk gives it (a warehouse counts where that name matches).
const FixedSql kLedgerByProduct =
    "FROM (SELECT cinvcode, sum(coalesce(sl, 0)) - sum(coalesce(sl1, 0)) AS sl FROM xpmxk";
const FixedSql kGroupByProduct = " GROUP BY cinvcode) AS z";
const FixedSql kLedgerByWarehouse =
    "FROM (SELECT cinvcode, cwhcode, max(cinvname) AS cinvname, "
    "sum(coalesce(sl, 0)) - sum(coalesce(sl1, 0)) AS sl FROM xpmxk";
const FixedSql kGroupByWarehouse = " GROUP BY cinvcode, cwhcode) AS z";
const FixedSql kJoin = " INNER JOIN xpml ON xpml.xpbm = z.cinvcode AND " KORVANE_FIRST_PRODUCT_ROW
                       " LEFT JOIN pb ON pb.pbbm = xpml.pb";
const FixedSql kGroupAndOrder = " GROUP BY 1, 2, 3, 4, 5 ORDER BY 1, 2, 3, 4, 5";

}  // namespace

kv::db::Recordset openStockList(kv::db::Database& db, const StockFilter& filter,
                                const QString& warehouse, StockUnit unit) {
  // Conditions on the ledger rows (read through the index) and on the joined rows.
  kv::db::Conditions ledger, joined;
  if (!warehouse.isEmpty()) ledger.add("cwhcode = ?", {warehouse});
  if (filter.category) {
    const QString code = *filter.category;
    const kv::db::Params p = {static_cast<qint64>(code.size()), kv::db::likeEscape(code.trimmed())};
    // Only the products of the category and its sub-categories are read from the ledger.
    ledger.add("cinvcode IN (SELECT xpbm FROM xpml WHERE substr(pb, 1, ?) LIKE ? ESCAPE '\\')", p);
    joined.add("pb.pbbm IS NOT NULL AND substr(xpml.pb, 1, ?) LIKE ? ESCAPE '\\'", p);
  }
  if (!filter.codePrefix.isEmpty())
    ledger.add(
        "substr(cinvcode, 1, ?) LIKE ? ESCAPE '\\'",
        {static_cast<qint64>(filter.codePrefix.size()), kv::db::wildcardLike(filter.codePrefix)});
  if (!filter.name.isEmpty())
    joined.add("z.cinvname LIKE ? ESCAPE '\\'", {kv::db::wildcardLike(filter.name)});
  if (!filter.brand.isEmpty()) {
    const QString brand = kv::db::wildcardLike(filter.brand);
    ledger.add("cinvcode IN (SELECT xpbm FROM xpml WHERE lp LIKE ? ESCAPE '\\')", {brand});
    joined.add("xpml.lp LIKE ? ESCAPE '\\'", {brand});
  }
  const bool byName = !filter.name.isEmpty();
  const QString sql = (unit == StockUnit::Base ? kBaseSelect : kPackageSelect).text() +
                      (byName ? kLedgerByWarehouse : kLedgerByProduct).text() + ledger.clause() +
                      (byName ? kGroupByWarehouse : kGroupByProduct).text() + kJoin.text() +
                      joined.clause() + kGroupAndOrder.text();
  kv::db::Params params = ledger.params();
  params.insert(params.end(), joined.params().begin(), joined.params().end());
  return db.openRecordset(sql, params);
}

}  // namespace reports
