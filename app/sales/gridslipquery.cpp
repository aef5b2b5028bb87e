/*
 * Turns the filled-in criteria into bound conditions and opens the matching slips as a recordset
 * for a table.
 */
#include "app/sales/gridslipquery.h"

#include "platform/db/conditions.h"
#include "platform/text/vb.h"

namespace sales {

kv::db::Recordset openGridSlipQuery(kv::db::Database& db, const GridSlipCriteria& criteria) {
  kv::db::Conditions c;
  c.addDates("ddate", criteria.from, criteria.to);
  const QString number = kv::text::Trim(criteria.number);
  if (!number.isEmpty()) c.add("xsdh = ?", {number});
  // A blank code that is set still filters, for an empty kfbm; only nullopt drops the condition,
  // unlike a blank number.
  if (criteria.customerCode) c.add("kfbm = ?", {kv::text::Trim(*criteria.customerCode)});
  return db.openRecordset(
      c.statement("select ddate as 销售日期,kfname as 客户名称,xsdh as 销售单号,ja1 as 金额  "
                  "from xsdk"),
      c.params());
}

QList<int> gridSlipQueryWidths() { return {1400, 3400, 1600}; }

}  // namespace sales
