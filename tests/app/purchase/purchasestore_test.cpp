// Saving, changing and deleting purchase receipts through the document store: header, lines,
// ledger rows of movement "01", purchase prices and the stock through xpzk, one transaction.
#include <gtest/gtest.h>

#include "app/documents/documentstore.h"
#include "app/purchase/purchasekind.h"
#include "tests/app/documents/documentbuilder.h"
#include "tests/support/shelltest.h"

namespace {

using documents::DocumentHeader;
using documents::DocumentLine;
using documents::DocumentStore;
using documents::HeaderField;
using kv::test::documentHeader;
using kv::test::documentLine;

// Runs purchase receipts through a DocumentStore and then reads the tables back with SQL, so that
// what was stored is checked and not only what the store reports. SetUp seeds suppliers,
// warehouses, products and the number counter, then builds the store on that database. Tests take
// header() and the line builders, set the total, number or paid mark they need, and call saveNew,
// saveChange or remove. A change needs the number that an earlier saveNew returned. Refused and
// failed calls are followed by checks that receipts, ledger, stock and counter are as before.
class PurchaseStore : public kv::test::ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    // The stored name ends in a space while header() gives it without one. Saving must still
    // recognise the supplier, so the comparison has to disregard trailing blanks.
    db().execute("INSERT INTO vendor (cvencode, cvenname) VALUES ('V1', '东方批发 ')");
    db().execute("INSERT INTO warehouse (cwhcode, cwhname) VALUES ('01', '总仓')");
    db().execute("INSERT INTO warehouse (cwhcode, cwhname) VALUES ('02', '门店')");
    db().execute(
        "INSERT INTO xpml (xpbm, xpname, dw, dw1, sl, flag, jj) VALUES "
        "('P1', '可乐', '瓶', '箱', 12, 1, 50), ('P2', '饼干', '包', '', 1, 0, 3)");
    // The counter holds the last number used: with 41 here the first saveNew in a test gives
    // JHD0000042.
    db().execute("UPDATE maxdh SET maxdh = 41 WHERE lp = '商品进货单'");
    store.emplace(db(), purchase::purchaseKind());
  }
  kv::db::Database& db() { return *ls().maindb; }
  double num(const QString& sql, const kv::db::Params& p = {}) {
    return db().scalar(sql, p).toDouble();
  }
  double stock(const QString& code, const QString& wh = "01") {
    return num("SELECT sl FROM xpzk WHERE cinvcode = ? AND cwhcode = ?", {code, wh});
  }
  // Table and column names can't be bound as SQL parameters, so they are put into the text and
  // only the number is bound. The column differs by table: jhdh in jhdk and jhdk1, dh in xpmxk.
  qint64 count(const QString& table, const QString& col, const QString& number) {
    return db()
        .scalar(QString("SELECT count(*) FROM %1 WHERE %2 = ?").arg(table, col), {number})
        .toInt();
  }

  // Leaves number, total and paid mark for the test to set; a saveChange needs the number filled
  // in first.
  static DocumentHeader header() {
    return documentHeader(QDate(2024, 3, 15))
        .handler("张三")
        .maker("admin")
        .supplier("V1", "东方批发")
        .method("现金")
        .warehouse("01", "总仓");
  }
  // 2 cases of 可乐 (12 bottles each) at 60 and 5 packs of 饼干 at 2.50: 132.50.
  static std::vector<DocumentLine> twoLines() {
    return {documentLine("P1", "可乐", "箱", 2, 60).packedBy(12).packageProduct().byPackage(),
            biscuits(5, 2.5)};
  }
  // 饼干 by the pack.
  static DocumentLine biscuits(double quantity, double price) {
    return documentLine("P2", "饼干", "包", quantity, price).packedBy(1);
  }

  std::optional<DocumentStore> store;  // on the test's database, made in SetUp
};

TEST_F(PurchaseStore, SaveWritesHeaderLinesLedgerAndPrices) {
  DocumentHeader h = header();
  h.total = 132.5;
  const DocumentStore::Result r = store->saveNew(h, twoLines());
  ASSERT_TRUE(r.ok()) << r.detail.toStdString();
  EXPECT_EQ(r.number, "JHD0000042");
  EXPECT_EQ(num("SELECT maxdh FROM maxdh WHERE lp = '商品进货单'"), 42);

  kv::db::Recordset hd = db().openRecordset("SELECT * FROM jhdk");
  ASSERT_EQ(hd.recordCount(), 1);
  EXPECT_EQ(hd["jhdh"].toString(), "JHD0000042");
  EXPECT_EQ(hd["ddate"].toString(), "2024-03-15");
  EXPECT_EQ(hd["gxcode"].toString(), "V1");
  EXPECT_EQ(hd["gxname"].toString(), "东方批发");
  EXPECT_EQ(hd["whcode"].toString(), "01");
  EXPECT_EQ(hd["cgr"].toString(), "张三");
  EXPECT_EQ(hd["xsname"].toString(), "现金");
  // Nothing is paid yet, so the whole total is outstanding: ja3 = ja1 - ja2 = 132.5 - 0.
  EXPECT_DOUBLE_EQ(hd["ja1"].toDouble(), 132.5);
  EXPECT_DOUBLE_EQ(hd["ja2"].toDouble(), 0);
  EXPECT_DOUBLE_EQ(hd["ja3"].toDouble(), 132.5);
  EXPECT_FALSE(hd["fk"].toBool());

  kv::db::Recordset ln = db().openRecordset(
      "SELECT sl, dj, ja, zc, gk, flag, sl1, dw FROM jhdk1 WHERE jhdh = 'JHD0000042'");
  ASSERT_EQ(ln.recordCount(), 2);
  // The receipt line keeps the quantity and price as entered, 2 cases at 60 making 120, and adds
  // the quantity in bottles as sl1: 2 x 12 = 24.
  EXPECT_EQ((std::vector<double>{ln.number(0), ln.number(1), ln.number(2), ln.number(3),
                                 ln.number(4), ln.number(5), ln.number(6)}),
            (std::vector<double>{2, 60, 120, 1, 12, 1, 24}));
  EXPECT_EQ(ln.text(7), "箱");

  kv::db::Recordset lg = db().openRecordset(
      "SELECT lp, cwhcode, cinvcode, sl, dj, sla, dla, ddate, sl1 FROM xpmxk WHERE dh = ?",
      {"JHD0000042"});
  ASSERT_EQ(lg.recordCount(), 2);
  EXPECT_EQ(lg.text(0), "01");
  EXPECT_EQ(lg.text(1), "01");
  EXPECT_EQ(lg.text(2), "P1");
  // The ledger turns this round: sl and dj are per bottle, 2 x 12 = 24 and 60 / 12 = 5, while sla
  // and dla keep the entered 2 and 60. Stock is counted from the bottles, hence the 24 below.
  EXPECT_EQ((std::vector<double>{lg.number(3), lg.number(4), lg.number(5), lg.number(6)}),
            (std::vector<double>{24, 5, 2, 60}));
  EXPECT_EQ(lg.text(7), "2024-03-15");
  // In the ledger sl1 stays 0, unlike the column of the same name in jhdk1, which holds 24 for
  // this line.
  EXPECT_DOUBLE_EQ(lg.number(8), 0);

  // For a package product jj takes the price of the case, 60, not the 5 of a single bottle.
  EXPECT_DOUBLE_EQ(num("SELECT jj FROM xpml WHERE xpbm = 'P1'"), 60);
  EXPECT_DOUBLE_EQ(num("SELECT jj FROM xpml WHERE xpbm = 'P2'"), 2.5);
  EXPECT_DOUBLE_EQ(stock("P1"), 24);
  EXPECT_DOUBLE_EQ(stock("P2"), 5);

  // The blanks around the number must not prevent the receipt from being found.
  const auto loaded = store->load(" JHD0000042 ");
  ASSERT_TRUE(loaded.has_value());
  EXPECT_EQ(loaded->header.supplierName, "东方批发");
  EXPECT_EQ(loaded->header.date, QDate(2024, 3, 15));
  ASSERT_EQ(loaded->lines.size(), 2u);
  EXPECT_EQ(loaded->lines[0].code, "P1");
  EXPECT_DOUBLE_EQ(loaded->lines[0].unitsPerPackage, 12);
  EXPECT_FALSE(documents::totalDiffersFromLines(loaded->header.total, loaded->lines));
  EXPECT_FALSE(store->load("JHD0000099").has_value());
}

TEST_F(PurchaseStore, PaidInFullSetsPaidAndOutstanding) {
  DocumentHeader h = header();
  // The total is rounded to cents before it is split: 100.004 becomes 100, paid is 100 and
  // outstanding exactly 0, with no remainder of 0.004.
  h.total = 100.004;
  h.paidInFull = true;
  const auto r = store->saveNew(h, {});
  ASSERT_TRUE(r.ok());
  EXPECT_DOUBLE_EQ(num("SELECT ja1 FROM jhdk"), 100);
  EXPECT_DOUBLE_EQ(num("SELECT ja2 FROM jhdk"), 100);
  EXPECT_DOUBLE_EQ(num("SELECT ja3 FROM jhdk"), 0);
  EXPECT_TRUE(db().scalar("SELECT fk FROM jhdk").toBool());
}

TEST_F(PurchaseStore, ChangeKeepsNumberReplacesRowsAndKeepsPayments) {
  DocumentHeader h = header();
  h.total = 132.5;
  const QString number = store->saveNew(h, twoLines()).number;
  // A payment recorded against the receipt elsewhere.
  db().execute("UPDATE jhdk SET ja2 = 30, ja3 = 102.5 WHERE jhdh = ?", {number});

  // saveChange finds the receipt by this number; the header from header() carries none.
  h.number = number;
  h.total = 36;
  h.warehouseCode = "02";
  h.warehouseName = "门店";
  const auto r = store->saveChange(h, {biscuits(12, 3)});
  ASSERT_TRUE(r.ok()) << r.detail.toStdString();
  EXPECT_EQ(r.number, number);
  EXPECT_EQ(num("SELECT maxdh FROM maxdh WHERE lp = '商品进货单'"), 42);  // no serial taken
  EXPECT_EQ(count("jhdk", "jhdh", number), 1);
  EXPECT_EQ(count("jhdk1", "jhdh", number), 1);
  EXPECT_EQ(count("xpmxk", "dh", number), 1);
  EXPECT_DOUBLE_EQ(num("SELECT ja2 FROM jhdk"), 30);
  // What is outstanding is worked out again from the new total and the kept payment: 36 - 30 = 6.
  EXPECT_DOUBLE_EQ(num("SELECT ja3 FROM jhdk"), 6);
  // The old ledger rows go with the old lines, so the 24 bottles and 5 packs leave warehouse 01,
  // and only the new 12 packs stand in 02.
  EXPECT_DOUBLE_EQ(stock("P1"), 0);
  EXPECT_DOUBLE_EQ(stock("P2"), 0);
  EXPECT_DOUBLE_EQ(stock("P2", "02"), 12);
  EXPECT_DOUBLE_EQ(num("SELECT jj FROM xpml WHERE xpbm = 'P2'"), 3);
}

// The paid amount of a change keeps what the payables window booked (stored ja2 less the
// total that a ticked 已付款 had paid) and adds the new total when 已付款 is ticked.
TEST_F(PurchaseStore, AChangeKeepsBookedPaymentsAndFollowsThePaidMark) {
  // Worked through for {true, 30, true}: the first save pays 132.5 and the booking makes ja2
  // 162.5. The change takes off the old 132.5, leaving 30, and adds the new 36, giving 66; ja3 is
  // 36 - 66 = -30. A negative ja3 is therefore a valid result, meaning more was paid than the
  // receipt now costs.
  const struct {
    bool paidBefore;
    double booked;  // paid through the payables window after the first save
    bool paidAfter;
    double ja2, ja3;
  } cases[] = {
      {false, 0, false, 0, 36}, {false, 0, true, 36, 0},   {true, 0, false, 0, 36},
      {true, 0, true, 36, 0},   {false, 30, false, 30, 6}, {false, 30, true, 66, -30},
      {true, 30, false, 30, 6}, {true, 30, true, 66, -30}, {false, 50.5, false, 50.5, -14.5},
  };
  // The receipts of earlier cases stay in the database, so the reads below have to name the
  // number.
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.paidBefore << " " << c.booked << " " << c.paidAfter);
    DocumentHeader h = header();
    h.total = 132.5;
    h.paidInFull = c.paidBefore;
    const QString number = store->saveNew(h, twoLines()).number;
    // A payment booked by the payables window: ja2 up, ja3 down, fk untouched.
    db().execute("UPDATE jhdk SET ja2 = ja2 + ?, ja3 = ja3 - ? WHERE jhdh = ?",
                 {c.booked, c.booked, number});

    h.number = number;
    h.total = 36;
    h.paidInFull = c.paidAfter;
    ASSERT_TRUE(store->saveChange(h, {biscuits(12, 3)}).ok());
    EXPECT_DOUBLE_EQ(num("SELECT ja2 FROM jhdk WHERE jhdh = ?", {number}), c.ja2);
    EXPECT_DOUBLE_EQ(num("SELECT ja3 FROM jhdk WHERE jhdh = ?", {number}), c.ja3);
    // fk follows the tick alone, not the sums: with 50.5 booked against 36 the receipt is
    // overpaid, yet fk stays false.
    EXPECT_EQ(db().scalar("SELECT fk FROM jhdk WHERE jhdh = ?", {number}).toBool(), c.paidAfter);
    // Changing it once more without touching the mark changes nothing.
    ASSERT_TRUE(store->saveChange(h, {biscuits(12, 3)}).ok());
    // The second change must take off the 36 of the first, not the original 132.5: 66 - 36 + 36 is
    // 66 again.
    EXPECT_DOUBLE_EQ(num("SELECT ja2 FROM jhdk WHERE jhdh = ?", {number}), c.ja2);
  }
}

TEST_F(PurchaseStore, AnEmptyNumberIsNeverWrittenNorDeleted) {
  // Rows without a number (of no document) stay where they are.
  db().execute(
      "INSERT INTO xpmxk (dh, lp, cinvcode, cwhcode, sl) VALUES ('', '01', 'P2', '01', 4)");
  DocumentHeader h = header();
  h.total = 36;
  // Both a null number and one of blanks only are tried. Once trimmed, the blanks would equal the
  // empty dh of the row above, and a delete by that number would take it away.
  for (const QString& number : {QString(), QStringLiteral("   ")}) {
    h.number = number;
    const auto change = store->saveChange(h, {biscuits(12, 3)});
    EXPECT_EQ(change.outcome, DocumentStore::Outcome::Refused);
    EXPECT_FALSE(change.message.isEmpty());
    const auto removed = store->remove(number);
    EXPECT_EQ(removed.outcome, DocumentStore::Outcome::Refused);
  }
  EXPECT_EQ(num("SELECT count(*) FROM jhdk"), 0);
  EXPECT_EQ(num("SELECT count(*) FROM jhdk1"), 0);
  EXPECT_EQ(num("SELECT count(*) FROM xpmxk"), 1);
  // No receipt was saved, so these 4 come from the row inserted directly: stock follows the ledger
  // rows themselves.
  EXPECT_DOUBLE_EQ(stock("P2"), 4);
}

TEST_F(PurchaseStore, DeleteRemovesHeaderLinesAndLedgerRowsOnly) {
  DocumentHeader h = header();
  const QString first = store->saveNew(h, twoLines()).number;
  const QString second = store->saveNew(h, {biscuits(1, 2)}).number;
  const auto r = store->remove(first);
  ASSERT_TRUE(r.ok());
  EXPECT_EQ(count("jhdk", "jhdh", first), 0);
  EXPECT_EQ(count("jhdk1", "jhdh", first), 0);
  EXPECT_EQ(count("xpmxk", "dh", first), 0);
  EXPECT_EQ(count("jhdk1", "jhdh", second), 1);
  // Only the first receipt's quantities are taken back: P1 goes from 24 to 0, P2 from 5 + 1 to 1.
  EXPECT_DOUBLE_EQ(stock("P1"), 0);
  EXPECT_DOUBLE_EQ(stock("P2"), 1);
  EXPECT_DOUBLE_EQ(num("SELECT jj FROM xpml WHERE xpbm = 'P1'"), 60);  // prices stay
}

// A code stored twice (毛巾 and 浴巾 under T1): a receipt and its change set the price of the
// first row, the one every reader takes; the second product keeps its own.
TEST_F(PurchaseStore, ACodeStoredTwiceGetsThePriceInItsFirstRowOnly) {
  db().execute(
      "INSERT INTO xpml (xpbm, xpname, dw, sl, flag, jj) VALUES "
      "('T1', '毛巾', '条', 1, 0, 5), ('T1', '浴巾', '条', 1, 0, 7)");
  // Reads by name, since both rows share the code T1 and a lookup by code could not tell them
  // apart.
  const auto prices = [&] {
    return QList<double>{num("SELECT jj FROM xpml WHERE xpname = '毛巾'"),
                         num("SELECT jj FROM xpml WHERE xpname = '浴巾'")};
  };
  DocumentHeader h = header();
  const auto saved = store->saveNew(h, {documentLine("T1", "毛巾", "条", 10, 6).packedBy(1)});
  ASSERT_TRUE(saved.ok()) << saved.detail.toStdString();
  EXPECT_EQ(prices(), QList<double>({6, 7}));

  h.number = saved.number;
  // The change gives the code in lower case, and the price must still reach the row stored as T1.
  const auto changed =
      store->saveChange(h, {documentLine("t1", "毛巾", "条", 10, 6.5).packedBy(1)});
  ASSERT_TRUE(changed.ok()) << changed.detail.toStdString();
  EXPECT_EQ(prices(), QList<double>({6.5, 7}));
}

TEST_F(PurchaseStore, FailureHalfWayLeavesTheOldReceiptAndStockUntouched) {
  DocumentHeader h = header();
  h.total = 132.5;
  const QString number = store->saveNew(h, twoLines()).number;
  // The third ledger row of any document fails.
  db().execute(
      "CREATE TEMP TRIGGER third_ledger_row BEFORE INSERT ON xpmxk "
      "WHEN (SELECT count(*) FROM xpmxk WHERE dh = NEW.dh) >= 2 "
      "BEGIN SELECT RAISE(ABORT, 'disk full'); END");

  // A third line is needed to set off the trigger: it counts the rows already in the ledger under
  // the same number, lets two in and aborts the next. By then part of the new receipt has been
  // written, which is the state the rollback has to undo.
  std::vector<DocumentLine> three = twoLines();
  three.push_back(documentLine("P1", "可乐", "瓶", 7, 5).packedBy(12).packageProduct());
  h.number = number;
  const auto change = store->saveChange(h, three);
  EXPECT_EQ(change.outcome, DocumentStore::Outcome::Failed);
  EXPECT_EQ(change.message, "保存数据出现错误!请检查");
  EXPECT_EQ(change.title, "系统提示");
  // The user's message is a fixed text; the database's own error is passed on separately in
  // detail.
  EXPECT_TRUE(change.detail.contains("disk full"));

  const auto added = store->saveNew(header(), three);
  EXPECT_EQ(added.outcome, DocumentStore::Outcome::Failed);

  EXPECT_EQ(num("SELECT maxdh FROM maxdh WHERE lp = '商品进货单'"), 42);  // serial given back
  EXPECT_EQ(num("SELECT count(*) FROM jhdk"), 1);
  EXPECT_EQ(count("jhdk1", "jhdh", number), 2);
  EXPECT_EQ(count("xpmxk", "dh", number), 2);
  EXPECT_DOUBLE_EQ(num("SELECT ja1 FROM jhdk"), 132.5);
  EXPECT_DOUBLE_EQ(stock("P1"), 24);
  EXPECT_DOUBLE_EQ(stock("P2"), 5);
  EXPECT_DOUBLE_EQ(num("SELECT jj FROM xpml WHERE xpbm = 'P1'"), 60);
  // A transaction left open would hold up later work on the same connection, so the failure path
  // has to end it as well.
  EXPECT_FALSE(db().inTransaction());
}

TEST_F(PurchaseStore, SupplierAndWarehouseMustBeNamedAndKnown) {
  struct Case {
    QString supplierCode, supplierName, warehouseCode, warehouseName;
    const char* message;
    HeaderField focus;
  };
  // Code and name must belong to the same entry: V9 with a known name is refused, and so is 01
  // with 门店, though each exists on its own. Names of blanks count as empty. In the first case both
  // parties are missing and the supplier is the one reported, so its check comes before the
  // warehouse's.
  const Case cases[] = {
      {"", "  ", "", "", "供应商必须录入！", HeaderField::SupplierName},
      {"", "西方批发", "01", "总仓", "供应商不在供应商列表中，请从列表中选择！",
       HeaderField::SupplierName},
      {"V9", "东方批发", "01", "总仓", "供应商不在供应商列表中，请从列表中选择！",
       HeaderField::SupplierName},
      {"V1", "东方批发", "", " ", "收货仓库必须录入！", HeaderField::WarehouseName},
      {"V1", "东方批发", "01", "门店", "收货仓库不在仓库列表中，请从列表中选择！",
       HeaderField::WarehouseName},
  };
  for (const Case& c : cases) {
    DocumentHeader h = header();
    h.supplierCode = c.supplierCode;
    h.supplierName = c.supplierName;
    h.warehouseCode = c.warehouseCode;
    h.warehouseName = c.warehouseName;
    const auto r = store->saveNew(h, twoLines());
    EXPECT_EQ(r.outcome, DocumentStore::Outcome::Refused) << c.message;
    EXPECT_EQ(r.message, QString::fromUtf8(c.message));
    // A refusal leaves the title empty, whereas a failed save sets one.
    EXPECT_EQ(r.title, "");
    EXPECT_EQ(r.focus, c.focus) << c.message;
  }
  EXPECT_EQ(num("SELECT count(*) FROM jhdk"), 0);
  EXPECT_EQ(num("SELECT count(*) FROM xpmxk"), 0);
  // Refusal comes before a number is taken, so the counter still stands at 41 and no gap arises.
  EXPECT_EQ(num("SELECT maxdh FROM maxdh WHERE lp = '商品进货单'"), 41);
  EXPECT_DOUBLE_EQ(num("SELECT jj FROM xpml WHERE xpbm = 'P1'"), 50);
}

TEST_F(PurchaseStore, HeaderListsForTheWindow) {
  DocumentHeader h = header();
  store->saveNew(h, {});
  h.date = QDate(2024, 3, 16);
  const QString other = store->saveNew(h, {}).number;
  // The three saves get 42, 43 and 44. The one dated the 16th lies between the other two, so the
  // list for the 15th has to skip 43 and give 42, then 44.
  store->saveNew(header(), {});
  kv::db::Recordset day = store->openHeadersOfDate(QDate(2024, 3, 15));
  ASSERT_EQ(day.recordCount(), 2);
  EXPECT_EQ(day["jhdh"].toString(), "JHD0000042");
  day.moveNext();
  EXPECT_EQ(day["jhdh"].toString(), "JHD0000044");
  kv::db::Recordset one = store->openHeaderByNumber(other);
  ASSERT_EQ(one.recordCount(), 1);
  EXPECT_EQ(store->headerFromRecord(one).date, QDate(2024, 3, 16));
}

}  // namespace
