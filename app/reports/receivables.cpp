/*
 * Lists the credit sales still open, posts receipts against them and works out how a listed row
 * looks afterwards. postReceipt changes the database, while afterReceipt only computes on its own
 * copy of the row, so a caller can update the list without reading it again.
 */
#include "app/reports/receivables.h"

#include "platform/db/conditions.h"
#include "platform/db/transaction.h"
#include "platform/text/vb.h"

namespace reports {

using kv::text::Trim;

namespace {

const kv::db::FixedSql kSelect = "SELECT cdwname, ddate, cvouchid, imoney, irmoney FROM ap_bill";

}  // namespace

OpenAmountList listReceivables(kv::db::Database& db, const ReceivableFilter& filter) {
  kv::db::Conditions c;
  if (filter.customer)
    c.add("cdwname LIKE ? ESCAPE '\\'", {kv::db::wildcardLike(*filter.customer)});
  // Not equal rather than greater than zero: a sale received beyond its total has a negative open
  // amount and stays listed.
  c.add("irmoney <> 0");
  c.addDates("ddate", filter.from, filter.to);
  OpenAmountList list;
  list.allParties = !filter.customer;
  list.rows = readOpenAmounts(db,
                              list.allParties
                                  ? c.statement(kSelect, " ORDER BY cdwname COLLATE GBK, cvouchid")
                                  : c.statement(kSelect, " ORDER BY cvouchid"),
                              c.params(), false);
  return list;
}

// The update runs first because its row count shows whether the sale still exists; with zero rows
// the function returns before a log row is written.
bool postReceipt(kv::db::Database& db, const OpenAmount& sale, qint64 amount,
                 const QDate& workdate) {
  const QString number = Trim(sale.number);
  kv::db::Transaction t(db);
  // Whole cents on both sides, so that a sale received in full is open by exactly zero.
  if (db.execute(QStringLiteral("UPDATE ap_bill SET irmoney = (round(irmoney * 100) - ?) / 100.0 "
                                "WHERE cvouchid = ?"),
                 {amount, number}) == 0)
    return false;
  // The log takes the amount in whole currency units, so 12345 cents are stored as 123.45.
  db.execute(QStringLiteral("INSERT INTO ap_billmx (ddate, cvouchtype, cdwname, ismoney, cmemo, "
                            "cvouch) VALUES (?, '04', ?, ?, '收款', ?)"),
             {workdate, sale.party, static_cast<double>(amount) / 100.0, number});
  t.commit();
  return true;
}

// For a total of 10000 with 3000 paid, an amount of 2000 gives 5000 paid and 5000 open.
OpenAmount afterReceipt(OpenAmount sale, qint64 amount) {
  sale.paid += amount;
  sale.open = sale.total - sale.paid;
  return sale;
}

}  // namespace reports
