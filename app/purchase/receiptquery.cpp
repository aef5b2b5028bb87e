/*
 * Turns the filled criteria into bound conditions on the receipt headers and opens the result.
 */
#include "app/purchase/receiptquery.h"

#include "app/documents/documentnumber.h"
#include "platform/db/conditions.h"
#include "platform/text/vb.h"

namespace purchase {

kv::db::Recordset openReceiptQuery(kv::db::Database& db, const ReceiptCriteria& criteria) {
  kv::db::Conditions c;
  c.addDates("ddate", criteria.from, criteria.to);
  // A code that is present decides alone, even when empty; the name is then ignored.
  if (criteria.supplierCode)
    c.add("gxcode = ?", {kv::text::Trim(*criteria.supplierCode)});
  else if (!kv::text::Trim(criteria.supplierName).isEmpty())
    c.add("gxname = ?", {kv::text::Trim(criteria.supplierName)});
  // Added last, because its meaning depends on the conditions before it: alone, 12 means
  // JHD0000012.
  documents::addNumberCondition(c, "jhdh", QStringLiteral("JHD"), criteria.number);
  // The query window relies on this order: number in column 2, amount in column 3.
  return db.openRecordset(
      c.statement("select ddate as 进货日期,gxname as 供商名称,jhdh as 进货单号,ja1 as 金额  "
                  "from jhdk"),
      c.params());
}

QList<int> receiptQueryWidths() { return {1400, 3400, 1600, 1100}; }

}  // namespace purchase
