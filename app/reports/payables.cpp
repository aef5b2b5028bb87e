/*
 * Lists supplier receipts that still have an amount payable and posts payments against them.
 * postPayment finds the listed receipt again by its trimmed number alone, and a receipt paid down
 * to zero fails the ja3 condition of listPayables at the next read.
 */
#include "app/reports/payables.h"

#include "platform/db/conditions.h"
#include "platform/db/transaction.h"
#include "platform/text/vb.h"

namespace reports {

namespace {

const kv::db::FixedSql kSelect = "SELECT gxname, ddate, jhdh, ja1, ja2, ja3 FROM jhdk";

}  // namespace

OpenAmountList listPayables(kv::db::Database& db, const std::optional<QString>& supplier) {
  kv::db::Conditions c;
  // An empty name still counts as one supplier; only nullopt leaves this condition out.
  if (supplier) c.add("gxname = ?", {*supplier});
  c.add("ja3 <> 0");
  OpenAmountList list;
  list.allParties = !supplier;
  list.rows =
      readOpenAmounts(db,
                      list.allParties ? c.statement(kSelect, " ORDER BY gxname COLLATE GBK, jhdh")
                                      : c.statement(kSelect, " ORDER BY jhdh"),
                      c.params(), true);
  return list;
}

// With 30.00 paid and 70.00 open, 7000 cents give (3000 + 7000) / 100.0 = 100.00 paid and (7000 -
// 7000) / 100.0 = 0 open.
bool postPayment(kv::db::Database& db, const OpenAmount& receipt, qint64 amount) {
  kv::db::Transaction t(db);
  // Whole cents on both sides, so that a receipt paid in full is open by exactly zero.
  if (db.execute(QStringLiteral("UPDATE jhdk SET ja2 = (round(ja2 * 100) + ?) / 100.0, "
                                "ja3 = (round(ja3 * 100) - ?) / 100.0 WHERE jhdh = ?"),
                 {amount, amount, kv::text::Trim(receipt.number)}) == 0)
    return false;
  t.commit();
  return true;
}

}  // namespace reports
