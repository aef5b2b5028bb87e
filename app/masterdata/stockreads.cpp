/*
 * Two read-only queries on the stock ledger, one by product and one by category, each passing its
 * code as a bound parameter.
 */
#include "app/masterdata/stockreads.h"

#include "platform/db/query.h"

namespace masterdata {

std::vector<WarehouseStock> stockByWarehouse(kv::db::Database& db, const QString& productCode) {
  std::vector<WarehouseStock> out;
  // coalesce counts a missing quantity as 0: a sum over nothing but nulls is null, and would turn
  // the whole difference null.
  kv::db::Query q(db,
                  QStringLiteral("SELECT cwhcode, max(cinvname), "
                                 "sum(coalesce(sl, 0)) - sum(coalesce(sl1, 0)) "
                                 "FROM xpmxk WHERE cinvcode = ? GROUP BY cwhcode"),
                  {productCode});
  while (q.next()) out.push_back({q.text(0), q.text(1), q.number(2)});
  return out;
}

bool categoryInStock(kv::db::Database& db, const QString& categoryCode) {
  return db.scalar(
               QStringLiteral("SELECT EXISTS (SELECT 1 FROM xpml "
                              "INNER JOIN pb ON pb.pbbm = xpml.pb "
                              "INNER JOIN xpmxk ON xpmxk.cinvcode = xpml.xpbm WHERE xpml.pb = ?)"),
               {categoryCode})
             .toInt() != 0;
}

}  // namespace masterdata
