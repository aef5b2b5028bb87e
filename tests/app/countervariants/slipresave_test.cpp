// The slip editor's re-save: every row of the slip replaced under its number, date and maker;
// receipts logged since the sale kept; a failure half-way leaving the stored slip as it was.
#include "app/countervariants/slipresave.h"

#include <gtest/gtest.h>

#include "app/counter/storedslips.h"
#include "platform/db/recordset.h"
#include "platform/text/vb.h"
#include "tests/app/counter/counterfixture.h"
#include "tests/app/countervariants/storedrows.h"
#include "tests/support/atbegin.h"

namespace {

using namespace counter;
using countervariants::resaveSlip;

class SlipResave : public counter::test::CounterDbTest {
 protected:
  void SetUp() override {
    CounterDbTest::SetUp();
    db().execute("INSERT INTO kf (kfbm, kfname, tel) VALUES ('K01', '张三', '138')");
  }
  // Saves a slip at the counter: 4 bottles of cola (50.00) and a case of beer (30.00) for
  // 张三, paid `cash`; returns its number.
  QString saveAtCounter(const QString& cash) {
    CounterSlip slip = newSlip();
    slip.header.customerCode = "K01";
    slip.header.customerName = "张三";
    slip.header.telephone = "138";
    add(slip, cola(), "4");
    add(slip, beer(), "1");
    slip.header.cash = cash;
    const SaveResult r = SavePosSlip(
        db(), slip, [] { return true; }, QTime(9, 0));
    EXPECT_TRUE(r.saved()) << r.detail.toStdString();
    return r.number;
  }
  // The slip as the editor loads it: open for changes.
  CounterSlip load(const QString& number) {
    std::optional<CounterSlip> slip = loadSlip(db(), number, {});
    EXPECT_TRUE(slip.has_value());
    slip->isDirty = true;
    slip->trackChanges = true;
    return std::move(*slip);
  }
  SaveResult resave(CounterSlip& slip, const QString& number, bool credit = true) {
    asks = 0;
    return resaveSlip(
        db(), slip, number,
        [&] {
          ++asks;
          return credit;
        },
        QTime(17, 45, 30));
  }
  QStringList stored() { return countervariants::test::storedSlipRows(db()); }
  double scalar(const QString& sql, const kv::db::Params& p = {}) {
    return db().scalar(sql, p).toDouble();
  }
  // A receipt booked by the receivables window against the slip.
  void receive(const QString& slipNumber, double amount) {
    db().execute("UPDATE ap_bill SET irmoney = irmoney - ? WHERE cvouchid = ?",
                 {amount, slipNumber});
    db().execute(
        "INSERT INTO ap_billmx (ddate, cvouchtype, cdwname, ismoney, cmemo, cvouch) "
        "VALUES ('2024-03-20', '04', '张三', ?, '收款', ?)",
        {amount, slipNumber});
  }
  // The only slip stored: 80.00 on credit, 30.00 of it received since; returns its number.
  QString creditSlipReceived30() {
    for (const char* table : {"xsdk", "xsdk1", "xpmxk", "ap_bill", "ap_billmx"})
      db().execute(QStringLiteral("DELETE FROM ") + table);
    const QString number = saveAtCounter("0");
    receive(number, 30);
    return number;
  }
  int asks = 0;
};

TEST_F(SlipResave, EveryRowIsReplacedUnderTheNumberDateAndMakerOfTheSlip) {
  const QString other = saveAtCounter("100");
  const QString number = saveAtCounter("0");  // a credit slip of 80.00
  ASSERT_EQ(number, "XSD0000002");
  const QStringList otherRows = [&] {
    QStringList rows = stored();
    return rows.filter(other);
  }();

  CounterSlip slip = load(number);
  ASSERT_EQ(slip.lineCount(), 2);
  ASSERT_TRUE(slip.setQuantity(1, "2").applied());  // 25.00 of cola
  ASSERT_TRUE(slip.setQuantity(2, "0").applied());  // the beer goes
  slip.header.cash = "25";

  const SaveResult r = resave(slip, number);
  ASSERT_TRUE(r.saved()) << r.detail.toStdString();
  EXPECT_EQ(asks, 0);
  EXPECT_EQ(r.kind, SaleKind::Cash);
  EXPECT_FALSE(slip.editable());
  EXPECT_EQ(scalar("SELECT maxdh FROM maxdh WHERE lp = '商品销售单'"), 2);  // nothing taken

  kv::db::Recordset h = db().openRecordset("SELECT * FROM xsdk WHERE xsdh = ?", {number});
  ASSERT_EQ(h.recordCount(), 1);
  EXPECT_EQ(h["ddate"].toString(), "2024-03-15");
  EXPECT_EQ(h["makeer"].toString(), "王  ");
  EXPECT_EQ(h["ja1"].toDouble(), 25);
  EXPECT_EQ(h["ja2"].toDouble(), 25);
  EXPECT_EQ(h["ja3"].toDouble(), 0);
  EXPECT_EQ(h["ttime"].toString(), "17:45:30");
  EXPECT_EQ(h["kfbm"].toString(), "K01");
  EXPECT_EQ(h["tel1"].toString(), "138 ");
  EXPECT_EQ(scalar("SELECT count(*) FROM xsdk1 WHERE xsdh = ?", {number}), 1);
  EXPECT_EQ(scalar("SELECT sl FROM xsdk1 WHERE xsdh = ?", {number}), 2);
  EXPECT_EQ(scalar("SELECT count(*) FROM xpmxk WHERE dh = ?", {number}), 1);
  EXPECT_EQ(scalar("SELECT sl1 FROM xpmxk WHERE dh = ?", {number}), 2);
  EXPECT_EQ(scalar("SELECT dj2 FROM xpmxk WHERE dh = ?", {number}), 6);  // cost per bottle
  // Now a cash slip: the receivable and its sale row are gone, nothing replaces them.
  EXPECT_EQ(scalar("SELECT count(*) FROM ap_bill WHERE cvouchid = ?", {number}), 0);
  EXPECT_EQ(scalar("SELECT count(*) FROM ap_billmx WHERE cvouchid = ?", {number}), 0);
  EXPECT_EQ(count("kf"), 1);
  // The other slip is untouched.
  EXPECT_EQ(stored().filter(other), otherRows);
}

// A slip entered in the grid window keeps its warehouse on the header, not on its lines: a
// re-save books its stock out of that warehouse, never out of none.
TEST_F(SlipResave, LinesWithoutAWarehouseTakeTheHeadersOne) {
  const QString number = saveAtCounter("100");
  db().execute("UPDATE xsdk1 SET whcode = NULL, whname = NULL WHERE xsdh = ?", {number});
  db().execute("UPDATE xsdk SET whcode = '01', whname = '总仓' WHERE xsdh = ?", {number});
  CounterSlip slip = load(number);
  ASSERT_EQ(slip.lineCount(), 2);
  ASSERT_TRUE(slip.setQuantity(1, "3").applied());
  slip.header.cash = "67.5";
  const SaveResult r = resave(slip, number);
  ASSERT_TRUE(r.saved()) << r.detail.toStdString();
  EXPECT_EQ(scalar("SELECT count(*) FROM xpmxk WHERE dh = ?", {number}), 2);
  EXPECT_EQ(scalar("SELECT count(*) FROM xpmxk WHERE dh = ? AND cwhcode = '01'", {number}), 2);
  EXPECT_EQ(scalar("SELECT count(*) FROM xsdk1 WHERE xsdh = ? AND whcode = '01'", {number}), 2);
}

TEST_F(SlipResave, ACreditSlipKeepsWhatWasReceivedOnIt) {
  struct Case {
    const char* what;
    const char* quantity;  // of cola, 12.50 each; the beer stays (30.00)
    const char* cash;
    SaveResult::Outcome outcome;
    QString message;
    double stillOpen;  // ap_bill.irmoney after a save
  };
  const Case cases[] = {
      {"more bought", "6", "0", SaveResult::Outcome::Saved, "", 75},  // 105.00 - 30 received
      {"some returned", "2", "10", SaveResult::Outcome::Saved, "", 15},
      {"all received", "2", "25", SaveResult::Outcome::Saved, "", 0},
      {"less than received", "2", "30", SaveResult::Outcome::Refused,
       countervariants::kReceivedTooMuch, 0},
      {"paid in cash", "2", "55", SaveResult::Outcome::Refused,
       countervariants::kReceiptsKeepCredit, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const QString number = creditSlipReceived30();
    const QStringList before = stored();

    CounterSlip slip = load(number);
    ASSERT_TRUE(slip.setQuantity(1, c.quantity).applied());
    slip.header.cash = c.cash;
    const SaveResult r = resave(slip, number);
    ASSERT_EQ(r.outcome, c.outcome) << r.detail.toStdString();
    if (r.outcome == SaveResult::Outcome::Refused) {
      EXPECT_EQ(r.refusal->message, c.message);
      EXPECT_EQ(stored(), before);
      continue;
    }
    EXPECT_EQ(scalar("SELECT irmoney FROM ap_bill WHERE cvouchid = ?", {number}), c.stillOpen);
    EXPECT_EQ(scalar("SELECT imoney FROM ap_bill WHERE cvouchid = ?", {number}),
              kv::text::Val(slip.header.total));
    // The receipt row stays with the slip, beside one new sale row.
    EXPECT_EQ(scalar("SELECT count(*) FROM ap_billmx WHERE cvouchtype = '04'"), 1);
    EXPECT_EQ(scalar("SELECT count(*) FROM ap_billmx WHERE cvouchid = ?", {number}), 1);
  }
}

// Another till books a receipt against the slip at the moment the re-save begins its
// transaction: what the slip still asks counts it, and a receipt that runs past the slip
// refuses the save with nothing written.
TEST_F(SlipResave, AReceiptBookedAsTheSaveBeginsIsCounted) {
  struct Case {
    const char* what;
    const char* quantity;  // of cola, 12.50 each; the beer stays (30.00)
    SaveResult::Outcome outcome;
    double stillOpen;
  };
  const Case cases[] = {
      {"more bought", "6", SaveResult::Outcome::Saved, 55},              // 105.00 - 30 - 20
      {"less than now received", "1", SaveResult::Outcome::Refused, 0},  // 42.50 < 30 + 20
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const QString number = creditSlipReceived30();
    CounterSlip slip = load(number);
    ASSERT_TRUE(slip.setQuantity(1, c.quantity).applied());

    // The other till: its own connection to the file, booking 20.00 as this one begins.
    kv::db::DatabasePtr otherTill = kv::db::Database::open(db().path());
    SaveResult r;
    {
      kv::test::AtBegin booking(db(), [&] {
        otherTill->execute(
            "INSERT INTO ap_billmx (ddate, cvouchtype, cdwname, ismoney, cmemo, cvouch) "
            "VALUES ('2024-03-21', '04', '张三', 20, '收款', ?)",
            {number});
      });
      r = resave(slip, number);
      ASSERT_TRUE(booking.fired());
    }

    ASSERT_EQ(r.outcome, c.outcome) << r.detail.toStdString();
    EXPECT_EQ(scalar("SELECT count(*) FROM ap_billmx WHERE cvouchtype = '04'"), 2);
    if (r.saved()) {
      EXPECT_EQ(scalar("SELECT irmoney FROM ap_bill WHERE cvouchid = ?", {number}), c.stillOpen);
    } else {
      EXPECT_EQ(r.refusal->message, countervariants::kReceivedTooMuch);
      EXPECT_EQ(scalar("SELECT ja1 FROM xsdk WHERE xsdh = ?", {number}), 80);  // as stored
    }
  }
}

// A save the receipts refuse asks nothing: the answer could not make it go through.
TEST_F(SlipResave, ReceiptsRefuseBeforeTheCreditQuestion) {
  const QString number = creditSlipReceived30();
  const QStringList before = stored();
  CounterSlip slip = load(number);
  ASSERT_TRUE(slip.setQuantity(1, "1").applied());  // 42.50 still owed, 30 received
  slip.header.cash = "20";                          // 22.50 left: less than received
  const SaveResult r = resave(slip, number);
  ASSERT_EQ(r.outcome, SaveResult::Outcome::Refused);
  EXPECT_EQ(r.refusal->message, countervariants::kReceivedTooMuch);
  EXPECT_EQ(asks, 0);
  EXPECT_EQ(stored(), before);
}

TEST_F(SlipResave, AFailureAfterTheDeletesLeavesTheStoredSlipAsItWas) {
  const QString number = saveAtCounter("0");
  receive(number, 10);
  const QStringList before = stored();
  db().execute(
      "CREATE TRIGGER fail_ledger BEFORE INSERT ON xpmxk WHEN NEW.cinvcode = 'B12' "
      "BEGIN SELECT RAISE(ABORT, 'disk full'); END");

  CounterSlip slip = load(number);
  ASSERT_TRUE(slip.setQuantity(1, "3").applied());
  const SaveResult r = resave(slip, number);
  ASSERT_EQ(r.outcome, SaveResult::Outcome::Failed);
  EXPECT_EQ(r.refusal->message, kSaveFailed);
  EXPECT_TRUE(r.detail.contains("disk full"));
  EXPECT_EQ(stored(), before);
  EXPECT_TRUE(slip.editable());  // still on the screen for another try

  db().execute("DROP TRIGGER fail_ledger");
  EXPECT_TRUE(resave(slip, number).saved());
}

TEST_F(SlipResave, ChecksRefuseBeforeAnythingIsWritten) {
  const QString number = saveAtCounter("80");
  const QStringList before = stored();
  CounterSlip slip = load(number);
  ASSERT_TRUE(slip.setQuantity(1, "8").applied());  // 130.00 with 80 paid

  SaveResult r = resave(slip, number, false);
  ASSERT_EQ(r.outcome, SaveResult::Outcome::Refused);
  EXPECT_EQ(r.refusal->message, kPayFirst);
  EXPECT_EQ(slip.header.outstanding, "50.00");

  slip.header.customerCode = kWalkInCode;
  r = resave(slip, number, true);
  ASSERT_EQ(r.outcome, SaveResult::Outcome::Refused);
  EXPECT_EQ(r.refusal->message, kNameRequired);

  CounterSlip empty = load(number);
  empty.setLines({});
  r = resave(empty, number);
  ASSERT_EQ(r.outcome, SaveResult::Outcome::Refused);
  EXPECT_EQ(r.refusal->message, kNothingEntered);
  EXPECT_EQ(stored(), before);
}

}  // namespace
