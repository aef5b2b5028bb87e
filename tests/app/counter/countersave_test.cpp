// The counter's save: the rows a cash and a credit slip write, new customers, the package line,
// the checks that write nothing, and a failure half-way that leaves no trace.
#include "app/counter/countersave.h"

#include <gtest/gtest.h>

#include "platform/db/recordset.h"
#include "tests/app/counter/counterfixture.h"
#include "tests/support/atbegin.h"

namespace {

using namespace counter;

// Each test fills a slip, passes it through the save and then reads the tables back. The save gets
// the credit question as a callback, so the tests can both choose the cashier's answer and count
// how often it was asked. The time is fixed to keep the stored rows predictable.
class CounterSave : public counter::test::CounterDbTest {
 protected:
  // The slip goes in by reference because a successful save changes it: number, outstanding amount
  // and customer code are written back and it is closed for editing. By default the credit
  // question is answered with no, so a test that expects a cash sale fails if an amount is left
  // owing.
  SaveResult save(CounterSlip& slip, bool creditAnswer = false) {
    // Reset on each call, so the count covers the latest save only.
    asks = 0;
    return SavePosSlip(
        db(), slip,
        [&] {
          ++asks;
          return creditAnswer;
        },
        QTime(9, 30, 5));
  }
  kv::db::Recordset rows(const QString& sql, const kv::db::Params& p = {}) {
    return db().openRecordset(sql, p);
  }
  int asks = 0;
};

TEST_F(CounterSave, CashSlipWritesHeaderLinesAndLedgerRows) {
  db().execute("UPDATE maxdh SET maxdh = 41 WHERE lp = '商品销售单'");
  CounterSlip slip = newSlip();
  // 2 cases of 12 at 30.00, then the same beer loose: 3 bottles at 2.50.
  add(slip, beer(), "2");
  // Beer starts out sold by the case. This second line is switched to single bottles, which
  // changes its unit and price, before the quantity is set.
  const int loose = slip.appendLine(lineFromProduct(beer(), "01", "总仓"));
  ASSERT_TRUE(slip.setPackage(loose, beer().packagePrices(), false).applied());
  ASSERT_TRUE(slip.setQuantity(loose, "3").applied());
  slip.header.cash = "100";

  const SaveResult r = save(slip);
  ASSERT_EQ(r.outcome, SaveResult::Outcome::Saved) << r.detail.toStdString();
  // The sale comes to 60 + 7.50 = 67.50 against 100 in cash. Nothing is owed, so the cashier must
  // not be asked.
  EXPECT_EQ(asks, 0);
  EXPECT_EQ(r.number, "XSD0000042");
  EXPECT_EQ(r.kind, SaleKind::Cash);
  EXPECT_FALSE(r.newCustomer);
  EXPECT_EQ(serial(), 42);
  EXPECT_EQ(slip.header.number, "XSD0000042");
  // The outstanding amount is total less cash, so change given back shows as a negative figure.
  EXPECT_EQ(slip.header.outstanding, "-32.50");
  EXPECT_FALSE(slip.editable());

  auto h = rows("SELECT * FROM xsdk");
  ASSERT_EQ(h.recordCount(), 1);
  EXPECT_EQ(h["xsdh"].toString(), "XSD0000042");
  EXPECT_EQ(h["ddate"].toString(), "2024-03-15");
  EXPECT_EQ(h["kfbm"].toString(), "99999");
  EXPECT_EQ(h["kfname"].toString(), "客户");
  // The trailing blanks are part of the stored value. Code that compares this column has to trim
  // it or expect them.
  EXPECT_EQ(h["makeer"].toString(), "王  ");
  EXPECT_EQ(h["ja1"].toDouble(), 67.5);
  EXPECT_EQ(h["ja2"].toDouble(), 100);
  EXPECT_EQ(h["ja3"].toDouble(), -32.5);
  EXPECT_EQ(h["xsname"].toString(), "销售");
  EXPECT_EQ(h["ttime"].toString(), "09:30:05");
  // The header has no telephone or address here, and the columns hold a single blank rather than
  // empty text or NULL.
  EXPECT_EQ(h["tel1"].toString(), " ");
  EXPECT_EQ(h["kfderr"].toString(), " ");

  // Sorting by rowid returns the lines in the order they were written, which the checks below
  // depend on.
  auto l = rows("SELECT * FROM xsdk1 ORDER BY rowid");
  ASSERT_EQ(l.recordCount(), 2);
  // The package line: sl 2, dj 30, sl1 24, dj1 2.5, jj 2.
  EXPECT_EQ(l["xsdh"].toString(), "XSD0000042");
  EXPECT_EQ(l["cinvcode"].toString(), "B12");
  EXPECT_EQ(l["cinvname"].toString(), "啤酒");
  EXPECT_EQ(l["dw"].toString(), "箱");
  EXPECT_EQ(l["sl"].toDouble(), 2);
  EXPECT_EQ(l["dj"].toDouble(), 30);
  EXPECT_EQ(l["ja"].toDouble(), 60);
  // Quantity, price and cost are also stored per base unit: 2 cases x 12 = 24 bottles, 30 / 12 =
  // 2.5 and 24 / 12 = 2.
  EXPECT_EQ(l["sl1"].toDouble(), 24);
  EXPECT_EQ(l["dj1"].toDouble(), 2.5);
  EXPECT_EQ(l["jj"].toDouble(), 2);
  EXPECT_EQ(l["flag"].toDouble(), 1);
  EXPECT_EQ(l["gk"].toDouble(), 12);
  EXPECT_EQ(l["sz"].toDouble(), 1);
  EXPECT_EQ(l["whcode"].toString(), "01");
  EXPECT_EQ(l["whname"].toString(), "总仓");
  // These four are the discount, the invoiced price, the invoiced amount and the list price.
  EXPECT_EQ(l["d1"].toDouble(), 100);
  EXPECT_EQ(l["d2"].toDouble(), 30);
  EXPECT_EQ(l["d3"].toDouble(), 60);
  EXPECT_EQ(l["d4"].toDouble(), 30);
  l.moveNext();
  EXPECT_EQ(l["dw"].toString(), "瓶");
  EXPECT_EQ(l["sl"].toDouble(), 3);
  // For loose bottles the base quantity equals the quantity sold; it must not be multiplied by 12
  // again.
  EXPECT_EQ(l["sl1"].toDouble(), 3);
  EXPECT_EQ(l["dj1"].toDouble(), 2.5);
  EXPECT_EQ(l["sz"].toDouble(), 0);

  auto x = rows("SELECT * FROM xpmxk ORDER BY rowid");
  ASSERT_EQ(x.recordCount(), 2);
  EXPECT_EQ(x["dh"].toString(), "XSD0000042");
  EXPECT_EQ(x["ddate"].toString(), "2024-03-15");
  // Sales are entered as kind 02, with the quantity in sl1, the outgoing column, and 0 in sl.
  // Stock is sl less sl1, so swapping the two would raise the stock with every sale.
  EXPECT_EQ(x["lp"].toString(), "02");
  EXPECT_EQ(x["cwhcode"].toString(), "01");
  EXPECT_EQ(x["cinvcode"].toString(), "B12");
  // The ledger counts in base units, so cases and loose bottles of one product add up: 24 and then
  // 3.
  EXPECT_EQ(x["sl1"].toDouble(), 24);
  EXPECT_EQ(x["dj1"].toDouble(), 2.5);
  EXPECT_EQ(x["dj2"].toDouble(), 2);  // cost per base unit, as on the slip line
  EXPECT_EQ(x["sl"].toDouble(), 0);
  EXPECT_EQ(x["memo"].toString(), "销售");
  x.moveNext();
  EXPECT_EQ(x["sl1"].toDouble(), 3);
  EXPECT_EQ(x["dj2"].toDouble(), 2);

  // A paid sale leaves no receivable, and the walk-in customer is not added to the customer table.
  EXPECT_EQ(count("ap_bill"), 0);
  EXPECT_EQ(count("ap_billmx"), 0);
  EXPECT_EQ(count("kf"), 0);
}

TEST_F(CounterSave, CreditSlipWritesTheReceivableOfTheCustomer) {
  db().execute("INSERT INTO kf (kfbm, kfname, tel, aderr) VALUES ('K01', '张三', '138', '东街')");
  CounterSlip slip = newSlip();
  slip.header.customerCode = "K01";
  slip.header.customerName = "张三";
  slip.header.telephone = "138";
  slip.header.address = "东街";
  add(slip, cola(9.5), "10");
  // The sale is 10 x 9.5 = 95, so 75 stays owed. That is what triggers the question and, once it
  // is answered with yes, makes this a credit slip.
  slip.header.cash = "20";

  const SaveResult r = save(slip, true);
  ASSERT_TRUE(r.saved()) << r.detail.toStdString();
  EXPECT_EQ(asks, 1);
  EXPECT_EQ(r.kind, SaleKind::Credit);
  EXPECT_EQ(r.number, "XSD0000001");

  auto h = rows("SELECT * FROM xsdk");
  EXPECT_EQ(h["kfbm"].toString(), "K01");
  EXPECT_EQ(h["ja1"].toDouble(), 95);
  EXPECT_EQ(h["ja2"].toDouble(), 20);
  EXPECT_EQ(h["ja3"].toDouble(), 75);
  // Telephone and address are stored with one blank after them in the header.
  EXPECT_EQ(h["tel1"].toString(), "138 ");
  EXPECT_EQ(h["kfderr"].toString(), "东街 ");

  auto b = rows("SELECT * FROM ap_bill");
  ASSERT_EQ(b.recordCount(), 1);
  EXPECT_EQ(b["cvouchid"].toString(), "XSD0000001");
  EXPECT_EQ(b["cvouchtype"].toString(), "03");
  EXPECT_EQ(b["ddate"].toString(), "2024-03-15");
  // The receivable holds the code with a blank after it, while the slip header holds it without. A
  // join of the two on the code has to trim.
  EXPECT_EQ(b["cdwcode"].toString(), "K01 ");
  EXPECT_EQ(b["cdwname"].toString(), "张三");
  EXPECT_EQ(b["cmemo"].toString(), "销售");
  // The bill carries the full amount and what is still owed; its detail row below carries the full
  // amount and what was paid.
  EXPECT_EQ(b["imoney"].toDouble(), 95);
  EXPECT_EQ(b["irmoney"].toDouble(), 75);
  EXPECT_EQ(b["cflag"].toString(), "AR");
  // Two blanks follow the telephone here, against one in the slip header.
  EXPECT_EQ(b["tel1"].toString(), "138  ");

  auto m = rows("SELECT * FROM ap_billmx");
  ASSERT_EQ(m.recordCount(), 1);
  EXPECT_EQ(m["cvouchid"].toString(), "XSD0000001");
  EXPECT_EQ(m["cvouchtype"].toString(), "03");
  EXPECT_EQ(m["cdwcode"].toString(), "K01 ");
  EXPECT_EQ(m["cdwname"].toString(), "张三");
  EXPECT_EQ(m["imoney"].toDouble(), 95);
  EXPECT_EQ(m["ismoney"].toDouble(), 20);
  EXPECT_EQ(m["cvouch"].toString(), "XSD0000001  ");

  EXPECT_EQ(count("kf"), 1);  // a known customer adds no row
}

TEST_F(CounterSave, NewCustomerGetsTheTelephoneAsCodeEverywhere) {
  // Cash: the customer row without blanks after code, name and telephone.
  CounterSlip cash = newSlip();
  cash.header.customerCode = "";
  // The blanks around the typed name must not reach the customer row.
  cash.header.customerName = " 王五 ";
  cash.header.telephone = "13900001111";
  cash.header.address = "西街2号";
  add(cash, cola(), "1");
  cash.header.cash = "20";
  SaveResult r = save(cash);
  ASSERT_TRUE(r.saved()) << r.detail.toStdString();
  EXPECT_TRUE(r.newCustomer);
  // The code is written back to the slip as well, so the window and the stored rows agree.
  EXPECT_EQ(cash.header.customerCode, "13900001111");
  auto k = rows("SELECT * FROM kf");
  ASSERT_EQ(k.recordCount(), 1);
  EXPECT_EQ(k["kfbm"].toString(), "13900001111");
  EXPECT_EQ(k["kfname"].toString(), "王五");
  EXPECT_EQ(k["tel"].toString(), "13900001111");
  // Even in a cash sale the address gets a trailing blank, unlike code, name and telephone.
  EXPECT_EQ(k["aderr"].toString(), "西街2号 ");
  EXPECT_EQ(rows("SELECT kfbm FROM xsdk")["kfbm"].toString(), "13900001111");

  // Credit: a blank after code, name and telephone; the receivable carries the same code.
  CounterSlip credit = newSlip();
  credit.header.customerCode = "K9";  // typed, but the name is new: the telephone is the code
  credit.header.customerName = "赵六";
  credit.header.telephone = "13700002222";
  add(credit, cola(), "2");
  r = save(credit, true);
  ASSERT_TRUE(r.saved()) << r.detail.toStdString();
  // The blank inside the quotes is needed: SQLite compares text exactly by default, and a credit
  // sale stores the name with it.
  auto k2 = rows("SELECT * FROM kf WHERE kfname = '赵六 '");
  ASSERT_EQ(k2.recordCount(), 1);
  EXPECT_EQ(k2["kfbm"].toString(), "13700002222 ");
  EXPECT_EQ(k2["tel"].toString(), "13700002222 ");
  EXPECT_EQ(k2["aderr"].toString(), " ");
  EXPECT_EQ(rows("SELECT cdwcode FROM ap_bill")["cdwcode"].toString(), "13700002222 ");
  EXPECT_EQ(rows("SELECT kfbm FROM xsdk WHERE kfname = '赵六'")["kfbm"].toString(), "13700002222");

  // Known now (the stored blank does not make the name new again), and so is a part of it.
  EXPECT_FALSE(isNewCustomer(db(), "赵六"));
  EXPECT_FALSE(isNewCustomer(db(), "赵"));
  EXPECT_FALSE(isNewCustomer(db(), "客户"));
  EXPECT_TRUE(isNewCustomer(db(), "赵七"));
  EXPECT_TRUE(isNewCustomer(db(), "%"));  // typed text, not a pattern
}

// Another till adds the customer at the moment this save begins its transaction: the name is
// known by then, so no second customer row is written and the slip keeps the typed code.
TEST_F(CounterSave, ACustomerAddedAsTheSaveBeginsIsNotAddedAgain) {
  CounterSlip slip = newSlip();
  slip.header.customerCode = "K7";
  slip.header.customerName = "王五";
  slip.header.telephone = "13900001111";
  add(slip, cola(), "1");
  slip.header.cash = "20";

  // The other till needs its own connection to the same database file, because this one is busy
  // with the save.
  kv::db::DatabasePtr otherTill = kv::db::Database::open(db().path());
  SaveResult r;
  {
    kv::test::AtBegin adding(db(), [&] {
      otherTill->execute("INSERT INTO kf (kfbm, kfname, tel) VALUES ('K7', '王五', '139')");
    });
    r = save(slip);
    // Without this check the test could pass even though the insert never ran during the save.
    ASSERT_TRUE(adding.fired());
  }
  ASSERT_TRUE(r.saved()) << r.detail.toStdString();
  // Whether the customer is new must be decided after the transaction has begun. An answer taken
  // earlier would be out of date by now and would add a second row.
  EXPECT_FALSE(r.newCustomer);
  EXPECT_EQ(count("kf"), 1);
  EXPECT_EQ(rows("SELECT kfbm FROM xsdk")["kfbm"].toString(), "K7");
}

TEST_F(CounterSave, NewCustomerWithoutTelephoneAndAPartOfAStoredNameAreSaved) {
  db().execute("INSERT INTO kf (kfbm, kfname, tel) VALUES ('K01', '张三', '138')");
  // The cases share one database, so the row counts build up: one customer at the start, two after
  // the first case, three after the second, and no change from the two partial names.
  const struct {
    const char* what;
    const char* name;
    bool credit;
    int customerRows;  // kf rows afterwards
    // The empty code and the single blank differ because a credit sale adds a blank after code and
    // telephone, even when there is nothing before it.
    const char* code;  // the new row's code and telephone ("-" = no new row)
  } cases[] = {
      {"new customer, no telephone, cash", "孙七", false, 2, ""},
      {"new customer, no telephone, credit", "周八", true, 3, " "},
      {"part of 张三, cash", "张", false, 3, "-"},
      {"part of 张三, credit", "三", true, 3, "-"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    CounterSlip slip = newSlip();
    slip.header.customerCode = "";
    slip.header.customerName = c.name;
    slip.header.telephone = " ";
    add(slip, cola(10), "1");
    // The sale is worth 10, so cash of 10 leaves nothing owing and 0 leaves it all owing.
    slip.header.cash = c.credit ? "0" : "10";
    const SaveResult r = save(slip, true);
    ASSERT_TRUE(r.saved()) << r.detail.toStdString();
    EXPECT_EQ(r.kind, c.credit ? SaleKind::Credit : SaleKind::Cash);
    EXPECT_EQ(r.newCustomer, QString(c.code) != "-");
    EXPECT_EQ(count("kf"), c.customerRows);
    if (QString(c.code) != "-") {
      // Trimming finds the row of either kind of sale, since only the credit one stores a blank
      // after the name.
      auto k = rows("SELECT * FROM kf WHERE trim(kfname) = ?", {QString(c.name)});
      ASSERT_EQ(k.recordCount(), 1);
      EXPECT_EQ(k["kfbm"].toString(), c.code);
      EXPECT_EQ(k["tel"].toString(), c.code);
      EXPECT_EQ(k["aderr"].toString(), " ");
    }
    EXPECT_EQ(rows("SELECT kfname FROM xsdk WHERE xsdh = ?", {r.number})["kfname"].toString(),
              c.name);
  }
  // One receivable for each of the two credit cases; the cash cases add none.
  EXPECT_EQ(count("ap_bill"), 2);
}

TEST_F(CounterSave, ChecksThatFailWriteNothingAndTakeNoNumber) {
  struct Case {
    const char* what;
    int lines;
    const char* name;
    const char* tel;
    const char* cash;
    bool answer;
    const char* message;
  };
  // The last two cases leave the whole amount owing and differ in the cashier's answer. No refuses
  // the save for want of payment; yes gets past that but is refused because a debt needs a named
  // customer.
  const Case cases[] = {
      {"empty slip", 0, "客户", "", "", true, "没有数据录入!"},
      {"credit refused by the cashier", 1, "客户", "", "0", false, "请收款后再保存！"},
      {"walk-in customer on credit", 1, "客户", "", "0", true, "必须录入客户名称"},
  };
  for (const Case& c : cases) {
    CounterSlip slip = newSlip();
    slip.header.customerName = c.name;
    slip.header.telephone = c.tel;
    slip.header.cash = c.cash;
    for (int i = 0; i < c.lines; ++i) add(slip, cola(), "1");
    const SaveResult r = save(slip, c.answer);
    EXPECT_EQ(r.outcome, SaveResult::Outcome::Refused) << c.what;
    ASSERT_TRUE(r.refusal) << c.what;
    EXPECT_EQ(r.refusal->message, c.message) << c.what;
    // A refused slip stays new, so the cashier can correct it and save again.
    EXPECT_TRUE(slip.isNewSlip) << c.what;
  }
  // Checked after all cases, since none of them may take a number or leave a row behind.
  EXPECT_EQ(serial(), 0);
  EXPECT_EQ(count("xsdk") + count("xsdk1") + count("xpmxk") + count("kf") + count("ap_bill"), 0);
}

TEST_F(CounterSave, APackageOfNoUnitsCountsAsOne) {
  CounterProduct odd = beer();
  // With the zero used as it stands, the base quantity would be 2 x 0 = 0 and the unit price 30 /
  // 0. Counting it as 1 gives 2 units at 30 with a cost of 24, while gk still stores the product's
  // own 0.
  odd.unitsPerPackage = 0;  // as a product row may hold it
  CounterSlip slip = newSlip();
  add(slip, odd, "2");
  slip.header.cash = "60";
  ASSERT_TRUE(save(slip).saved());
  auto l = rows("SELECT sl, sl1, dj1, jj, gk FROM xsdk1");
  EXPECT_EQ(l["sl"].toDouble(), 2);
  EXPECT_EQ(l["sl1"].toDouble(), 2);
  EXPECT_EQ(l["dj1"].toDouble(), 30);
  EXPECT_EQ(l["jj"].toDouble(), 24);
  EXPECT_EQ(l["gk"].toDouble(), 0);
  auto x = rows("SELECT sl1, dj1, dj2 FROM xpmxk");
  EXPECT_EQ(x["sl1"].toDouble(), 2);  // the stock goes down
  EXPECT_EQ(x["dj1"].toDouble(), 30);
  EXPECT_EQ(x["dj2"].toDouble(), 24);
}

TEST_F(CounterSave, LineWithoutQuantityWritesNoRowsButCountsInTheTotal) {
  CounterSlip slip = newSlip();
  add(slip, cola(10), "2");
  const int row = add(slip, cola(5), "1");
  // Writing the field directly bypasses setQuantity, so the line keeps its amount of 5. That is
  // why the stored total is 20 + 5 = 25 although only the first line is written.
  slip.line(row)->quantity = "0";  // as a slip editor may leave it
  slip.header.cash = "100";
  ASSERT_TRUE(save(slip).saved());
  EXPECT_EQ(count("xsdk1"), 1);
  EXPECT_EQ(count("xpmxk"), 1);
  EXPECT_EQ(rows("SELECT ja1 FROM xsdk")["ja1"].toDouble(), 25);
}

TEST_F(CounterSave, FailureHalfWayLeavesNoTraceAndTheSlipOpen) {
  // 张三 is stored beforehand, so the credit case adds no customer and tests the receivable instead.
  db().execute("INSERT INTO kf (kfbm, kfname) VALUES ('K01', '张三')");
  const struct {
    const char* what;
    const char* name;
    const char* cash;
    SaleKind kind;
    // The second case gets number 2 because the first case's slip was saved in the end. The failed
    // attempts use up no number.
    const char* number;  // taken once the database takes the rows again
  } cases[] = {
      {"cash sale to a new customer", "王五", "100", SaleKind::Cash, "XSD0000001"},
      {"credit sale", "张三", "0", SaleKind::Credit, "XSD0000002"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The ledger row of the second line is refused: the header, the first line and (cash) the
    // new customer or (credit) the receivable are written by then.
    db().execute(
        "CREATE TRIGGER refuse BEFORE INSERT ON xpmxk WHEN NEW.cinvcode = 'B12' "
        "BEGIN SELECT RAISE(ABORT, 'ledger refused'); END");
    // SQLite's ABORT undoes only the refused statement and leaves the transaction open, so the
    // rows written earlier go away only if the save rolls back. The counts taken here are what it
    // must return to.
    const double serialBefore = serial();
    const int customersBefore = count("kf");
    const int slipsBefore = count("xsdk");
    CounterSlip slip = newSlip();
    slip.header.customerCode = "";
    slip.header.customerName = c.name;
    slip.header.telephone = "139";
    slip.header.cash = c.cash;
    // The order matters: cola has to pass first, so that the failure on B12 comes with rows
    // already written.
    add(slip, cola(), "2");
    add(slip, beer(), "1");

    SaveResult r = save(slip, true);
    EXPECT_EQ(r.outcome, SaveResult::Outcome::Failed);
    ASSERT_TRUE(r.refusal);
    EXPECT_EQ(r.refusal->message, "保存数据出现错误!请检查");
    EXPECT_EQ(r.refusal->title, "系统提示");
    EXPECT_TRUE(r.detail.contains("ledger refused"));
    EXPECT_EQ(serial(), serialBefore);
    EXPECT_EQ(count("kf"), customersBefore);
    EXPECT_EQ(count("xsdk"), slipsBefore);
    // Every slip saved in this test has two lines, so the expected count is 0 in the first round
    // and 2 in the second.
    EXPECT_EQ(count("xsdk1"), 2 * slipsBefore);
    EXPECT_EQ(count("xpmxk"), 2 * slipsBefore);
    EXPECT_EQ(count("ap_bill") + count("ap_billmx"), 0);
    EXPECT_TRUE(slip.editable());
    // A transaction left open would make the retry below run inside it.
    EXPECT_FALSE(db().inTransaction());

    // Once the database takes the rows again the same slip is saved under the next number.
    db().execute("DROP TRIGGER refuse");
    // Removing the trigger also lets the next round create it again under the same name.
    r = save(slip, true);
    ASSERT_TRUE(r.saved()) << r.detail.toStdString();
    EXPECT_EQ(r.kind, c.kind);
    EXPECT_EQ(r.number, c.number);
    EXPECT_EQ(count("xpmxk"), 2 * (slipsBefore + 1));
  }
  EXPECT_EQ(count("ap_billmx"), 1);
}

TEST_F(CounterSave, SavedSlipIsNotSavedAgain) {
  CounterSlip slip = newSlip();
  add(slip, cola(), "1");
  slip.header.cash = "100";
  ASSERT_TRUE(save(slip).saved());
  // A repeated save is ignored rather than refused, so there is no message to show, and neither a
  // row nor a number is added.
  EXPECT_EQ(save(slip).outcome, SaveResult::Outcome::Ignored);
  EXPECT_EQ(count("xsdk"), 1);
  EXPECT_EQ(serial(), 1);
}

TEST_F(CounterSave, ReturnSlipKeepsItsSigns) {
  CounterSlip slip = newSlip();
  add(slip, cola(10), "-5");
  // The total is -5 x 10 = -50, and cash of -50 paid out balances it. Nothing is owed, so the
  // return counts as a cash sale.
  slip.header.cash = "-50";
  const SaveResult r = save(slip);
  ASSERT_TRUE(r.saved()) << r.detail.toStdString();
  EXPECT_EQ(r.kind, SaleKind::Cash);
  auto l = rows("SELECT sl, sl1, ja, d3 FROM xsdk1");
  EXPECT_EQ(l["sl"].toDouble(), -5);
  EXPECT_EQ(l["sl1"].toDouble(), -5);
  EXPECT_EQ(l["ja"].toDouble(), -50);
  EXPECT_EQ(l["d3"].toDouble(), -50);
  // A negative outgoing quantity raises the stock again, because stock is sl less sl1.
  EXPECT_EQ(rows("SELECT sl1 FROM xpmxk")["sl1"].toDouble(), -5);
}

}  // namespace
