// What posting a receipt or a payment costs over plain SQL on a shop of full size
// (bench/saveshop.h: 24,000 receivables, 20,000 purchase receipts), each one transaction:
//
//   Receipt_Program  reports::postReceipt: the sale's open amount goes down, a log row is added
//   Payment_Program  reports::postPayment: the receipt's paid amount up and its open one down
//   *_Raw            the same statements prepared once, bound and stepped with the C API
//
// Both sides run interleaved on the same connection (bench/saveharness.h); the report ends with
// "program / raw" from the real and the CPU time, goal below 1.50. Use
// --benchmark_repetitions=5 (medians are compared).
#include <sqlite3.h>

#include <QDate>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/reports/payables.h"
#include "app/reports/receivables.h"
#include "bench/saveharness.h"
#include "bench/saveshop.h"

using bench::save::SaveCase;
using bench::save::Statement;

namespace {

constexpr qint64 kAmount = 1250;  // cents
const std::string kCents = std::to_string(kAmount);

// The listed row of a document, read as the list window holds it.
reports::OpenAmount listed(kv::db::Database& db, const char* sql) {
  const std::vector<reports::OpenAmount> rows =
      reports::readOpenAmounts(db, QString::fromUtf8(sql), {}, false);
  if (rows.empty()) {
    std::fprintf(stderr, "no open document: %s\n", sql);
    std::abort();
  }
  return rows.front();
}

[[noreturn]] void refused(const char* what) {
  std::fprintf(stderr, "%s: the document is gone\n", what);
  std::abort();
}

struct ReceiptCase {
  kv::db::Database& db;
  sqlite3* h;
  // A credit sale without receipts.
  reports::OpenAmount sale = listed(
      db,
      "SELECT cdwname, ddate, cvouchid, imoney, irmoney FROM ap_bill WHERE rowid % 2 = 1 AND "
      "irmoney > 20 LIMIT 1 OFFSET 5000");
  const QDate workdate{2024, 3, 15};
  Statement update{h,
                   "UPDATE ap_bill SET irmoney = (round(irmoney * 100) - ?) / 100.0 "
                   "WHERE cvouchid = ?"};
  Statement log{h,
                "INSERT INTO ap_billmx (ddate, cvouchtype, cdwname, ismoney, cmemo, cvouch) "
                "VALUES (?, '04', ?, ?, '收款', ?)"};
  std::string number = sale.number.trimmed().toStdString(), party = sale.party.toStdString(),
              date = workdate.toString(Qt::ISODate).toStdString();

  explicit ReceiptCase(kv::db::Database& database) : db(database), h(db.handle()) {}

  std::string plain() {
    bench::save::Transaction t(h);
    if (update.number(double(kAmount)).text(number).run() == 0) refused("receipt");
    log.text(date).text(party).number(double(kAmount) / 100.0).text(number).run();
    t.commit();
    return number;
  }

  SaveCase saveCase() {
    return {
        .label = "Post receipt",
        .id = "Receipt",
        .program =
            [this] {
              if (!reports::postReceipt(db, sale, kAmount, workdate)) refused("receipt");
              return number;
            },
        .raw = [this] { return plain(); },
        .written = {"SELECT imoney, irmoney FROM ap_bill WHERE cvouchid = ?",
                    "SELECT cvouchid, ddate, cvouchtype, cdwcode, cdwname, cmemo, imoney, ismoney, "
                    "cvouch FROM ap_billmx WHERE cvouch = ? AND cvouchtype = '04'"},
        .undo = {"DELETE FROM ap_billmx WHERE cvouch = ? AND cvouchtype = '04'",
                 "UPDATE ap_bill SET irmoney = (round(irmoney * 100) + " + kCents +
                     ") / 100.0 WHERE cvouchid = ?"}};
  }
};

struct PaymentCase {
  kv::db::Database& db;
  sqlite3* h;
  // A purchase receipt still to be paid.
  reports::OpenAmount receipt = listed(
      db, "SELECT gxname, ddate, jhdh, ja1, ja3 FROM jhdk WHERE ja3 > 20 LIMIT 1 OFFSET 2000");
  Statement update{h,
                   "UPDATE jhdk SET ja2 = (round(ja2 * 100) + ?) / 100.0, "
                   "ja3 = (round(ja3 * 100) - ?) / 100.0 WHERE jhdh = ?"};
  std::string number = receipt.number.trimmed().toStdString();

  explicit PaymentCase(kv::db::Database& database) : db(database), h(db.handle()) {}

  std::string plain() {
    bench::save::Transaction t(h);
    if (update.number(double(kAmount)).number(double(kAmount)).text(number).run() == 0)
      refused("payment");
    t.commit();
    return number;
  }

  SaveCase saveCase() {
    return {
        .label = "Post payment",
        .id = "Payment",
        .program =
            [this] {
              if (!reports::postPayment(db, receipt, kAmount)) refused("payment");
              return number;
            },
        .raw = [this] { return plain(); },
        .written = {"SELECT ja1, ja2, ja3 FROM jhdk WHERE jhdh = ?"},
        .undo = {"UPDATE jhdk SET ja2 = (round(ja2 * 100) - " + kCents +
                 ") / 100.0, ja3 = (round(ja3 * 100) + " + kCents + ") / 100.0 WHERE jhdh = ?"}};
  }
};

}  // namespace

int main(int argc, char** argv) {
  bench::save::SaveShop shop;
  ReceiptCase receipt(*shop.db);
  PaymentCase payment(*shop.db);
  const std::vector<SaveCase> cases = {receipt.saveCase(), payment.saveCase()};
  return bench::save::runSaveCases(argc, argv, shop.db->handle(), cases);
}
