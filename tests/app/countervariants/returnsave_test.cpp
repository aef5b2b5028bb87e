// Returns and exchanges saved as ordinary sales slips: negative lines raise the stock, and the
// money test decides cash or credit from the net total and the cash paid out or taken.
#include <gtest/gtest.h>

#include "app/counter/countersave.h"
#include "platform/db/recordset.h"
#include "platform/text/vb.h"
#include "tests/app/counter/counterfixture.h"

namespace {

using namespace counter;

class ReturnSave : public counter::test::CounterDbTest {
 protected:
  // The credit question gets a fixed answer and each asking is counted. The count starts again
  // with every save, so asks speaks for the latest one even when a test saves in a loop.
  SaveResult save(CounterSlip& slip, bool creditAnswer) {
    asks = 0;
    return SavePosSlip(
        db(), slip,
        [&] {
          ++asks;
          return creditAnswer;
        },
        QTime(10, 0));
  }
  double number(const QString& sql) { return db().scalar(sql).toDouble(); }
  int asks = 0;
};

// One article worth -100.00 taken back from a named customer, settled with the cash box.
struct MoneyCase {
  const char* cash;
  // Net total less cash: -100 less -60 leaves -40.00 still to be refunded, while -100 less -150
  // gives 50.00, more paid out than the goods were worth.
  const char* outstanding;
  // Among these cases the question comes with a negative outstanding; a refund overpaid by 50.00
  // is saved as cash unasked.
  bool asked;
  SaleKind kind;
  // What stays open on the receivable, equal to outstanding: -40 once 60 of the 100 is paid out.
  double irmoney;  // credit only
  // The cash part of the same slip, -60 in that case and 0 when the box was left empty.
  double ismoney;  // credit only
};

TEST_F(ReturnSave, TheMoneyTestOfAReturnDecidesCashOrCredit) {
  const MoneyCase cases[] = {
      {"-100", "0.00", false, SaleKind::Cash, 0, 0},
      {"", "-100.00", true, SaleKind::Credit, -100, 0},
      {"0", "-100.00", true, SaleKind::Credit, -100, 0},
      {"-60", "-40.00", true, SaleKind::Credit, -40, -60},
      {"-150", "50.00", false, SaleKind::Cash, 0, 0},
  };
  for (const MoneyCase& c : cases) {
    SCOPED_TRACE(c.cash);
    // The queries below have no WHERE clause, so rows of an earlier case would be read in place of
    // this one's.
    for (const char* table : {"xsdk", "xsdk1", "xpmxk", "ap_bill", "ap_billmx"})
      db().execute(QStringLiteral("DELETE FROM ") + table);
    CounterSlip slip = newSlip();
    slip.header.customerCode = "K01";
    slip.header.customerName = "张三";
    // Cleared as well, or each pass would insert another K01.
    db().execute("DELETE FROM kf");
    db().execute("INSERT INTO kf (kfbm, kfname) VALUES ('K01', '张三')");
    add(slip, cola(), "-8");
    slip.header.cash = c.cash;

    // The answer is yes throughout, so a case that ends as cash does so by the money test and not
    // by a declined credit.
    const SaveResult r = save(slip, true);
    ASSERT_TRUE(r.saved()) << r.detail.toStdString();
    EXPECT_EQ(asks, c.asked ? 1 : 0);
    EXPECT_EQ(r.kind, c.kind);
    EXPECT_EQ(slip.header.outstanding, c.outstanding);
    EXPECT_EQ(number("SELECT ja1 FROM xsdk"), -100);
    EXPECT_EQ(number("SELECT ja3 FROM xsdk"), kv::text::Val(QString::fromUtf8(c.outstanding)));
    EXPECT_EQ(number("SELECT sl1 FROM xpmxk"), -8);
    EXPECT_EQ(number("SELECT count(*) FROM ap_bill"), c.kind == SaleKind::Credit ? 1 : 0);
    if (c.kind == SaleKind::Credit) {
      EXPECT_EQ(number("SELECT imoney FROM ap_bill"), -100);
      EXPECT_EQ(number("SELECT irmoney FROM ap_bill"), c.irmoney);
      EXPECT_EQ(number("SELECT ismoney FROM ap_billmx"), c.ismoney);
    }
  }
}

// Slips of returned and exchanged goods, each saved with the cash the cashier typed.
struct ReturnCase {
  const char* what;
  std::vector<std::pair<bool, const char*>> lines;  // (by the case of 12, quantity) of beer
  const char* cash;
  const char* total;
  // Counted in bottles whatever the package: a case back is -12, two bottles out are 2.
  std::vector<double> ledger;  // xpmxk.sl1 per line
  // The ledger sum with its sign turned: -12 and 2 add up to -10, so the stock rises by 10.
  double stockChange;          // of the product in the warehouse
};

TEST_F(ReturnSave, ReturnedLinesAreNegativeAndRaiseTheStock) {
  const ReturnCase cases[] = {
      {"two bottles back", {{false, "-2"}}, "-5", "-5.00", {-2}, 2},
      {"a case back", {{true, "-1"}}, "-30", "-30.00", {-12}, 12},
      {"a case back, two handed out", {{true, "-1"}, {false, "2"}}, "-25", "-25.00", {-12, 2}, 10},
      {"exchange paid up", {{false, "-4"}, {true, "1"}}, "20", "20.00", {-4, 12}, -8},
      {"even exchange", {{false, "-12"}, {true, "1"}}, "", "0.00", {-12, 12}, 0},
  };
  for (const ReturnCase& c : cases) {
    SCOPED_TRACE(c.what);
    for (const char* table : {"xsdk", "xsdk1", "xpmxk"})
      db().execute(QStringLiteral("DELETE FROM ") + table);
    CounterSlip slip = newSlip();
    for (const auto& [byCase, quantity] : c.lines) {
      // A new beer line is sold by the case; the lines counted in bottles are switched over before
      // their quantity is set.
      const int row = slip.appendLine(lineFromProduct(beer(), "01", "总仓"));
      if (!byCase) {
        ASSERT_TRUE(slip.setPackage(row, beer().packagePrices(), false).applied());
      }
      ASSERT_TRUE(slip.setQuantity(row, quantity).applied());
    }
    // A case costs 30.00 and a bottle 2.50, so four bottles back against one case out come to -10
    // + 30 = 20.00.
    EXPECT_EQ(slip.header.total, c.total);
    slip.header.cash = c.cash;

    // Credit would be declined here, so these slips have to go through on the cash alone.
    const SaveResult r = save(slip, false);
    ASSERT_TRUE(r.saved()) << r.detail.toStdString();
    EXPECT_EQ(asks, 0);  // nothing owed by the customer
    EXPECT_EQ(r.kind, SaleKind::Cash);
    EXPECT_TRUE(r.number.startsWith("XSD"));
    EXPECT_EQ(count("ap_bill"), 0);
    // Read in the order of insertion, which lets the loop step through the rows and the expected
    // ledger side by side.
    kv::db::Recordset x = db().openRecordset("SELECT lp, sl1, memo FROM xpmxk ORDER BY rowid");
    ASSERT_EQ(x.recordCount(), static_cast<int>(c.ledger.size()));
    for (double expected : c.ledger) {
      EXPECT_EQ(x["lp"].toString(), "02");
      EXPECT_EQ(x["sl1"].toDouble(), expected);
      x.moveNext();
    }
    EXPECT_EQ(number("SELECT -sum(sl1) FROM xpmxk WHERE cinvcode = 'B12'"), c.stockChange);
  }
}

// The slip is worth -25.00 with no cash typed and no customer named, so each answer to the credit
// question runs into a different refusal.
TEST_F(ReturnSave, AnUnpaidRefundToTheWalkInCustomerIsRefused) {
  CounterSlip slip = newSlip();
  add(slip, cola(), "-2");
  const SaveResult no = save(slip, false);
  ASSERT_EQ(no.outcome, SaveResult::Outcome::Refused);
  EXPECT_EQ(no.refusal->message, kPayFirst);
  EXPECT_EQ(no.refusal->focus, SlipBox::Cash);

  // The same slip is saved again: a yes gets past the payment check, and the missing name then
  // stops it.
  const SaveResult yes = save(slip, true);
  ASSERT_EQ(yes.outcome, SaveResult::Outcome::Refused);
  EXPECT_EQ(yes.refusal->message, kNameRequired);
  EXPECT_EQ(slip.header.customerCode, "");
  EXPECT_EQ(count("xsdk"), 0);
}

}  // namespace
