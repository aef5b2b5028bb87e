/*
 * Turns the criteria into conditions and bound parameters for one select over tbdk. The widths
 * must stay in the order of the two selected columns, date first, then number.
 */
#include "app/stockdocs/transferquery.h"

#include "app/documents/documentnumber.h"
#include "platform/db/conditions.h"

namespace stockdocs {

kv::db::Recordset openTransferQuery(kv::db::Database& db, const TransferCriteria& criteria) {
  kv::db::Conditions c;
  c.addDates("ddate", criteria.from, criteria.to);
  documents::addNumberCondition(c, "jhdh", QStringLiteral("TBD"), criteria.number);
  return db.openRecordset(c.statement("select ddate as 调拔日期,jhdh as 调拔单号  from tbdk"),
                          c.params());
}

QList<int> transferQueryWidths() { return {1400, 3400}; }

}  // namespace stockdocs
