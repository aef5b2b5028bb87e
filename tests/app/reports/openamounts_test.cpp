// Receivables and payables without their windows: the listings' filters and the receipts and
// payments posted, each whole or not at all.
#include <gtest/gtest.h>

#include "app/reports/payables.h"
#include "app/reports/receivables.h"
#include "platform/db/error.h"
#include "tests/app/reports/openamountsfixture.h"

namespace {

using reports::OpenAmount;
using reports::OpenAmountList;

// Lists open sales and purchase receipts and posts money against them by calling the report
// functions directly on the fixture's database. The usual path is to fetch an OpenAmount from a
// listing, hand it to postReceipt or postPayment with an amount, then read the tables and the
// listing again. Amounts are whole cents in the calls and decimal units in the tables, so 3000
// posted is logged as 30. Table-driven posting tests undo each case through a savepoint, so all
// their cases start from the same rows.
class OpenAmountsCore : public reports::test::OpenAmountsTest {
 protected:
  // party|date|number|total|paid|open, amounts in cents.
  static QStringList listed(const OpenAmountList& list) {
    QStringList out;
    // The three-string arg fills %1 to %3 in one pass; each later arg fills the lowest place left,
    // so total, paid and open must keep this order.
    for (const OpenAmount& r : list.rows)
      out << QStringLiteral("%1|%2|%3|%4|%5|%6")
                 .arg(r.party, r.date, r.number)
                 .arg(r.total)
                 .arg(r.paid)
                 .arg(r.open);
    return out;
  }
  // Finds a sale through the unfiltered listing, so one with nothing open counts as missing.
  // ADD_FAILURE is used because the fatal assertions cannot stand in a function that returns a
  // value; the test runs on with a default row.
  OpenAmount sale(const QString& number) {
    for (const OpenAmount& r : reports::listReceivables(db(), {}).rows)
      if (r.number == number) return r;
    ADD_FAILURE() << "no open sale " << number.toStdString();
    return {};
  }
  OpenAmount purchase(const QString& number) {
    for (const OpenAmount& r : reports::listPayables(db(), std::nullopt).rows)
      if (r.number == number) return r;
    ADD_FAILURE() << "no open receipt " << number.toStdString();
    return {};
  }
};

// In cents: 5000 sold less 2000 paid leaves 3000 open.
const QString kSale1 = "张三|2024-03-15|XSD0000001|5000|2000|3000";
const QString kSale3 = "李四|2024-03-16|XSD0000003|2500|0|2500";
const QString kSale4 = "张三|2024-03-17|XSD0000004|3000|1000|2000";

TEST_F(OpenAmountsCore, ReceivablesListedByCustomerPatternAndSaleDates) {
  const struct {
    std::optional<QString> customer;
    // A default QDate is invalid and stands for no bound on that side.
    QDate from, to;
    QStringList rows;
  } cases[] = {
      {std::nullopt, {}, {}, {kSale3, kSale1, kSale4}},  // by customer (GBK order), number
      {"张三", {}, {}, {kSale1, kSale4}},
      {"张", {}, {}, {}},  // the name as typed: no wildcard is added
      {"张*", {}, {}, {kSale1, kSale4}},
      {"?四", {}, {}, {kSale3}},
      {"_四", {}, {}, {}},  // a typed _ is no wildcard
      {"%", {}, {}, {}},
      {std::nullopt, QDate(2024, 3, 16), {}, {kSale3, kSale4}},
      {std::nullopt, QDate(2024, 3, 15), QDate(2024, 3, 16), {kSale3, kSale1}},
      {"张三", {}, QDate(2024, 3, 15), {kSale1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.customer.value_or("(all)").toStdString());
    reports::ReceivableFilter f;
    f.customer = c.customer;
    // The filter's bound is set only for a valid date. Both bounds are inclusive: from the 15th to
    // the 16th keeps the sales of both days and drops the one of the 17th.
    if (c.from.isValid()) f.from = c.from;
    if (c.to.isValid()) f.to = c.to;
    const OpenAmountList list = reports::listReceivables(db(), f);
    // Depends on the customer alone; a date range without a customer still gives the all-customers
    // layout.
    EXPECT_EQ(list.allParties, !c.customer);
    EXPECT_EQ(listed(list), c.rows);
  }
}

TEST_F(OpenAmountsCore, AReceiptLowersWhatIsOpenAndIsLoggedUnderTheSalesCustomer) {
  const struct {
    const char* name;
    qint64 amount;
    const char* irmoney;  // stored afterwards
    const char* logged;   // the log row's amount
    qint64 paid, open;    // the listed row afterwards
    // A sale is listed while its open amount is not zero, so an overpaid one stays: 3000 - 5000 =
    // -2000. A negative amount raises what is open: 3000 + 500 = 3500.
    bool stillListed;
  } cases[] = {
      {"full", 3000, "0", "30", 5000, 0, false},
      {"partial", 1050, "19.5", "10.5", 3050, 1950, true},
      {"zero", 0, "30", "0", 2000, 3000, true},
      {"more than open", 5000, "-20", "50", 7000, -2000, true},
      {"negative", -500, "35", "-5", 1500, 3500, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // postReceipt therefore runs inside a transaction that is already open and has to work there
    // as well.
    db().execute("SAVEPOINT each");
    const OpenAmount row = sale("XSD0000001");
    ASSERT_TRUE(reports::postReceipt(db(), row, c.amount, QDate(2024, 4, 1)));
    EXPECT_EQ(receivables(), QStringList({QStringLiteral("XSD0000001|") + c.irmoney,
                                          "XSD0000003|25", "XSD0000004|20"}));
    // A zero amount is logged here too, as 0; a caller that wants no such row must hold the call
    // back.
    EXPECT_EQ(receiptLog(), QStringList({QStringLiteral("2024-04-01|04|张三|%1|收款|XSD0000001")
                                             .arg(QString::fromUtf8(c.logged))}));
    // Worked out from the row as listed before the posting, with no database passed in. For the
    // partial case paid is 2000 + 1050 = 3050 and open 3000 - 1050 = 1950.
    const OpenAmount after = reports::afterReceipt(row, c.amount);
    EXPECT_EQ(after.paid, c.paid);
    EXPECT_EQ(after.open, c.open);
    // 张三 has a second open sale, XSD0000004, which accounts for the one row left after a full
    // receipt.
    EXPECT_EQ(listed(reports::listReceivables(db(), {"张三", {}, {}})).size(),
              c.stillListed ? 2 : 1);
    db().execute("ROLLBACK TO each");
    // ROLLBACK TO undoes the case but leaves the savepoint in place; RELEASE removes it, so the
    // next pass starts outside a transaction.
    db().execute("RELEASE each");
  }
}

TEST_F(OpenAmountsCore, ReceiptsInCentsCloseASaleExactly) {
  // 30.00 received as 10.10 + 19.90: open is exactly zero and the sale leaves the list.
  ASSERT_TRUE(reports::postReceipt(db(), sale("XSD0000001"), 1010, QDate(2024, 4, 1)));
  // The sale is fetched again, so this receipt starts from the 1990 cents still open and not from
  // the first listing.
  ASSERT_TRUE(reports::postReceipt(db(), sale("XSD0000001"), 1990, QDate(2024, 4, 1)));
  // Compared with zero exactly, so even a tiny remainder from binary fractions would fail.
  EXPECT_EQ(db().scalar("SELECT irmoney FROM ap_bill WHERE cvouchid = 'XSD0000001'").toDouble(),
            0.0);
  EXPECT_EQ(listed(reports::listReceivables(db(), {"张三", {}, {}})), QStringList({kSale4}));
}

TEST_F(OpenAmountsCore, AFailedReceiptLeavesBothTablesAsTheyWere) {
  const OpenAmount row = sale("XSD0000003");
  const QStringList bills = receivables();
  // Takes the whole log table, not just receipt rows, so a stray row of another type would show as
  // well.
  const QStringList log = rows("SELECT * FROM ap_billmx");
  db().execute(
      "CREATE TRIGGER refuse BEFORE INSERT ON ap_billmx BEGIN SELECT RAISE(ABORT, 'log full'); "
      "END");
  EXPECT_THROW(reports::postReceipt(db(), row, 1000, QDate(2024, 4, 1)), kv::db::Error);
  EXPECT_EQ(receivables(), bills);
  EXPECT_EQ(rows("SELECT * FROM ap_billmx"), log);
  // The error leaves postReceipt as an exception, yet its transaction must be closed by then, or
  // later postings on this connection would run inside it.
  EXPECT_FALSE(db().inTransaction());

  // A sale that is gone meanwhile gets no receipt.
  db().execute("DROP TRIGGER refuse");
  // The row in hand is now stale. With the trigger dropped first, the refusal below can come only
  // from the missing sale: it returns false, throws nothing and logs nothing.
  db().execute("DELETE FROM ap_bill WHERE cvouchid = 'XSD0000003'");
  EXPECT_FALSE(reports::postReceipt(db(), row, 1000, QDate(2024, 4, 1)));
  EXPECT_EQ(rows("SELECT * FROM ap_billmx"), log);
}

const QString kReceipt1 = "东方|2024-03-15|JHD0000001|13250|0|13250";
const QString kReceipt2 = "南方|2024-03-16|JHD0000002|750|0|750";

// Suppliers match by the whole name, and a typed * is no wildcard here, unlike in the customer
// filter.
TEST_F(OpenAmountsCore, PayablesListedForOneSupplierByExactNameOrForAll) {
  const struct {
    std::optional<QString> supplier;
    QStringList rows;
  } cases[] = {
      {std::nullopt, {kReceipt1, kReceipt2}},  // the one paid in full is not listed
      {"东方", {kReceipt1}},
      {"东", {}},
      {"东*", {}},
      {"", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.supplier.value_or("(all)").toStdString());
    const OpenAmountList list = reports::listPayables(db(), c.supplier);
    EXPECT_EQ(list.allParties, !c.supplier);
    EXPECT_EQ(listed(list), c.rows);
  }
}

TEST_F(OpenAmountsCore, APaymentRaisesPaidAndLowersOpen) {
  const struct {
    const char* name;
    qint64 amount;
    // Total, paid and open in that order. The partial case gives 132.50 - 50.25 = 82.25, and the
    // total never changes.
    const char* stored;  // ja1|ja2|ja3 afterwards
    bool stillListed;
  } cases[] = {
      {"full", 13250, "132.5|132.5|0", false},
      {"partial", 5025, "132.5|50.25|82.25", true},
      {"zero", 0, "132.5|0|132.5", true},
      {"more than open", 15000, "132.5|150|-17.5", true},
      {"negative", -1000, "132.5|-10|142.5", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    db().execute("SAVEPOINT each");
    ASSERT_TRUE(reports::postPayment(db(), purchase("JHD0000001"), c.amount));
    EXPECT_EQ(payables(), QStringList({QStringLiteral("JHD0000001|") + c.stored,
                                       "JHD0000002|7.5|0|7.5", "JHD0000003|60|60|0"}));
    // The other receipt of 东方 is paid in full, so the count is 1 or 0 by this receipt alone.
    EXPECT_EQ(reports::listPayables(db(), QString("东方")).rows.size(), c.stillListed ? 1u : 0u);
    db().execute("ROLLBACK TO each");
    db().execute("RELEASE each");
  }
}

TEST_F(OpenAmountsCore, AFailedPaymentLeavesTheReceiptAsItWas) {
  const OpenAmount row = purchase("JHD0000002");
  const QStringList before = payables();
  // Fires on the update of jhdk, the table a payment changes, so the posting fails at its own
  // write.
  db().execute(
      "CREATE TRIGGER refuse BEFORE UPDATE ON jhdk BEGIN SELECT RAISE(ABORT, 'locked'); END");
  EXPECT_THROW(reports::postPayment(db(), row, 750), kv::db::Error);
  EXPECT_EQ(payables(), before);
  db().execute("DROP TRIGGER refuse");
  db().execute("DELETE FROM jhdk WHERE jhdh = 'JHD0000002'");
  // A receipt deleted since it was listed gives false, not an exception.
  EXPECT_FALSE(reports::postPayment(db(), row, 750));
}

}  // namespace
