// The three stock adjustment documents through the document store: the rows each kind writes
// for its lines, numbering, a change under the same number, the warehouse refusals, a failure
// half-way, and the stock through xpzk across every kind of document.
#include <gtest/gtest.h>

#include "app/counter/countersave.h"
#include "app/documents/documentstore.h"
#include "app/purchase/purchasekind.h"
#include "app/stockdocs/stockkinds.h"
#include "tests/app/counter/counterfixture.h"
#include "tests/app/documents/documentbuilder.h"

namespace {

using documents::DocumentHeader;
using documents::DocumentKind;
using documents::DocumentLine;
using documents::DocumentStore;
using documents::HeaderField;

const DocumentKind& opening() { return stockdocs::openingStockKind(); }
const DocumentKind& stocktaking() { return stockdocs::stocktakingKind(); }
const DocumentKind& transfer() { return stockdocs::transferKind(); }

class StockStore : public counter::test::CounterDbTest {
 protected:
  void SetUp() override {
    CounterDbTest::SetUp();
    db().execute("INSERT INTO warehouse (cwhcode, cwhname) VALUES ('01', '总仓'), ('02', '门店')");
    db().execute(
        "INSERT INTO xpml (xpbm, xpname, dw, dw1, sl, flag, jj) VALUES "
        "('P1', '可乐', '瓶', '箱', 12, 1, 50), ('P2', '饼干', '包', '', 1, 0, 3)");
  }
  double num(const QString& sql, const kv::db::Params& p = {}) {
    return db().scalar(sql, p).toDouble();
  }
  QString text(const QString& sql, const kv::db::Params& p = {}) {
    return db().scalar(sql, p).toString();
  }
  double stock(const QString& code, const QString& wh) {
    return num("SELECT coalesce(sum(sl), 0) FROM xpzk WHERE cinvcode = ? AND cwhcode = ?",
               {code, wh});
  }
  // Into 总仓; a transfer out of 门店.
  static DocumentHeader header(const DocumentKind& kind) {
    kv::test::HeaderBuilder h = kv::test::documentHeader(QDate(2024, 3, 15))
                                    .maker("admin")
                                    .checker("李四")
                                    .warehouse("01", "总仓");
    if (&kind == &transfer()) h.handler("张三").issuingWarehouse("02", "门店");
    return h;
  }
  // P1 可乐 (a package product) or P2 饼干, in 箱 when counted by package, else in 瓶.
  static DocumentLine line(const QString& code, double q, double p, double gk, double zc) {
    return kv::test::documentLine(code, code == "P1" ? "可乐" : "饼干", zc == 1 ? "箱" : "瓶", q, p)
        .packedBy(gk)
        .packageProduct(code == "P1")
        .byPackage(zc);
  }
  // The line rows of a number: "sl|dj|ja|gk|zc" each.
  QStringList lineRows(const DocumentKind& kind, const QString& number) {
    QStringList out;
    kv::db::Recordset rs = db().openRecordset(
        QString("SELECT sl, dj, ja, gk, zc, sl1 FROM %1 WHERE jhdh = ?").arg(kind.lineTable),
        {number});
    for (; !rs.eof(); rs.moveNext())
      out << QString("%1|%2|%3|%4|%5|%6")
                 .arg(rs.number(0))
                 .arg(rs.number(1))
                 .arg(rs.number(2))
                 .arg(rs.number(3))
                 .arg(rs.number(4))
                 .arg(rs.number(5));
    return out;
  }
  // The ledger rows of a number: "lp|cwhcode|sl|dj|dla|sla|sl1" each, in the order written.
  QStringList ledgerRows(const QString& number) {
    QStringList out;
    kv::db::Recordset rs = db().openRecordset(
        "SELECT lp, cwhcode, sl, dj, dla, sla, sl1 FROM xpmxk WHERE dh = ? ORDER BY rowid",
        {number});
    for (; !rs.eof(); rs.moveNext())
      out << QString("%1|%2|%3|%4|%5|%6|%7")
                 .arg(rs.text(0), rs.text(1))
                 .arg(rs.number(2))
                 .arg(rs.number(3))
                 .arg(rs.number(4))
                 .arg(rs.number(5))
                 .arg(rs.number(6));
    return out;
  }
};

// Each kind turns a line into its line row and ledger rows: package and base-unit lines, the
// base price rounded, a package size of 0 read as 1, zc other than 1 a base-unit line, the sign
// of a stocktaking decrease, the two rows of a transfer; only opening stock sets xpml.jj.
TEST_F(StockStore, EachKindWritesItsLineAndLedgerRows) {
  const struct {
    const DocumentKind* kind;
    DocumentLine line;
    const char* lineRow;
    QStringList ledger;
    double jj;  // of the line's product afterwards
  } cases[] = {
      {&opening(), line("P1", 2, 30, 12, 1), "2|30|60|12|1|0", {"03|01|24|2.5|30|2|0"}, 30},
      {&opening(), line("P1", 1, 10, 3, 1), "1|10|10|3|1|0", {"03|01|3|3.33|10|1|0"}, 10},
      {&opening(),
       line("P2", 5, 3.456, 1, 0),
       "5|3.46|17.28|1|0|0",
       {"03|01|5|3.46|3.46|5|0"},
       3.46},
      {&opening(), line("P1", 48, 2.5, 24, 0), "48|2.5|120|24|0|0", {"03|01|48|2.5|2.5|48|0"}, 60},
      {&opening(), line("P1", 2, 30, 0, 1), "2|30|60|0|1|0", {"03|01|2|30|30|2|0"}, 30},
      {&opening(), line("P2", 2.3456, 1, 1, 2), "2.35|1|2.35|1|2|0", {"03|01|2.35|1|1|2.35|0"}, 1},
      {&stocktaking(),
       line("P2", -3, 2.5, 1, 0),
       "-3|2.5|-7.5|1|0|0",
       {"04|01|-3|2.5|2.5|-3|0"},
       3},
      {&stocktaking(), line("P1", 2, 24, 12, 1), "2|24|48|12|1|0", {"04|01|24|2|24|2|0"}, 50},
      {&transfer(),
       line("P1", 2, 30, 12, 1),
       "2|30|60|12|1|0",
       {"05|01|24|2.5|30|2|0", "05|02|-24|2.5|30|-2|0"},
       50},
      {&transfer(),
       line("P2", 5, 3.456, 1, 0),
       "5|3.46|17.28|1|0|0",
       {"05|01|5|3.46|3.46|5|0", "05|02|-5|3.46|3.46|-5|0"},
       3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.kind->prefix.toStdString() << " " << c.lineRow);
    DocumentStore store(db(), *c.kind);
    DocumentHeader h = header(*c.kind);
    h.total = c.line.amount;
    const DocumentStore::Result r = store.saveNew(h, {c.line});
    ASSERT_TRUE(r.ok()) << r.detail.toStdString();
    EXPECT_EQ(lineRows(*c.kind, r.number), QStringList{c.lineRow});
    EXPECT_EQ(ledgerRows(r.number), c.ledger);
    EXPECT_DOUBLE_EQ(num("SELECT jj FROM xpml WHERE xpbm = ?", {c.line.code}), c.jj);
    db().execute("UPDATE xpml SET jj = CASE xpbm WHEN 'P1' THEN 50 ELSE 3 END");
  }
}

TEST_F(StockStore, TheHeaderOfEachKind) {
  DocumentStore openingStore(db(), opening());
  DocumentHeader h = header(opening());
  h.total = 12.345;
  const QString csd = openingStore.saveNew(h, {}).number;
  EXPECT_EQ(text("SELECT jhdh || '|' || ddate || '|' || coalesce(gxcode, '') || '|' || makeer || "
                 "'|' || shr || '|' || whcode || '|' || whname || '|' || ja1 || '|' || ja2 || "
                 "'|' || ja3 FROM csdk"),
            csd + "|2024-03-15||admin|李四|01|总仓|12.35|0.0|12.35");

  DocumentStore transferStore(db(), transfer());
  h = header(transfer());
  h.total = 60;
  const QString tbd = transferStore.saveNew(h, {}).number;
  EXPECT_EQ(text("SELECT jhdh || '|' || cgr || '|' || whcode1 || '|' || whname1 || '|' || "
                 "whcode || '|' || whname || '|' || ja1 || '|' || ja3 FROM tbdk"),
            tbd + "|张三|02|门店|01|总仓|60.0|60.0");
}

// Each kind numbers from its own counter row; a change keeps the number and takes none.
TEST_F(StockStore, NumbersPerKindAndAChangeKeepsItsNumber) {
  const struct {
    const DocumentKind* kind;
    int before;
    const char* first;
  } cases[] = {{&opening(), 41, "CSD0000042"},
               {&stocktaking(), 9999999, "PDD10000000"},
               {&transfer(), 0, "TBD0000001"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.first);
    const QString counter = c.kind->counterName;
    db().execute("UPDATE maxdh SET maxdh = ? WHERE lp = ?", {c.before, counter});
    DocumentStore store(db(), *c.kind);
    DocumentHeader h = header(*c.kind);
    const DocumentStore::Result first = store.saveNew(h, {line("P2", 5, 2, 1, 0)});
    ASSERT_TRUE(first.ok()) << first.detail.toStdString();
    EXPECT_EQ(first.number, c.first);
    EXPECT_EQ(num("SELECT maxdh FROM maxdh WHERE lp = ?", {counter}), c.before + 1);

    h.number = first.number;
    h.checker = "王五";
    const DocumentStore::Result changed =
        store.saveChange(h, {line("P2", 1, 2, 1, 0), line("P1", 1, 30, 12, 1)});
    ASSERT_TRUE(changed.ok()) << changed.detail.toStdString();
    EXPECT_EQ(changed.number, c.first);
    EXPECT_EQ(num("SELECT maxdh FROM maxdh WHERE lp = ?", {counter}), c.before + 1);
    EXPECT_EQ(num(QString("SELECT count(*) FROM %1").arg(c.kind->headerTable)), 1);
    EXPECT_EQ(text(QString("SELECT shr FROM %1").arg(c.kind->headerTable)), "王五");
    EXPECT_EQ(lineRows(*c.kind, first.number).size(), 2);
    const int perLine = c.kind == &transfer() ? 2 : 1;
    EXPECT_EQ(ledgerRows(first.number).size(), 2 * perLine);

    ASSERT_TRUE(store.remove(first.number).ok());
    EXPECT_TRUE(ledgerRows(first.number).isEmpty());
    EXPECT_EQ(num(QString("SELECT count(*) FROM %1").arg(c.kind->lineTable)), 0);
  }
}

// The warehouses are checked in order before anything is written: the issuing warehouse of a
// transfer first, then the receiving one; a name that is no warehouse is refused too. The same
// warehouse on both sides is a transfer all the same.
TEST_F(StockStore, RefusesMissingWarehousesInTheirOrder) {
  const struct {
    const DocumentKind* kind;
    QString issuing, receiving;
    const char* message;  // "" = saved
    HeaderField focus;
  } cases[] = {
      {&opening(), "", " ", "收货仓库必须录入！", HeaderField::WarehouseName},
      {&stocktaking(), "", "后仓", "收货仓库不在仓库列表中，请从列表中选择！",
       HeaderField::WarehouseName},
      {&transfer(), " ", "", "出货仓必须录入！", HeaderField::IssuingWarehouseName},
      {&transfer(), "门店", "", "收货仓库必须录入！", HeaderField::WarehouseName},
      {&transfer(), "后仓", "总仓", "出货仓不在仓库列表中，请从列表中选择！",
       HeaderField::IssuingWarehouseName},
      {&transfer(), "总仓", "总仓", "", HeaderField::WarehouseName},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.kind->prefix.toStdString() << " "
                                    << c.issuing.toStdString() << "/" << c.receiving.toStdString());
    DocumentStore store(db(), *c.kind);
    DocumentHeader h = header(*c.kind);
    auto code = [](const QString& name) {
      return name == "总仓" ? QString("01") : name == "门店" ? QString("02") : QString();
    };
    h.warehouseName = c.receiving;
    h.warehouseCode = code(c.receiving);
    h.issuingWarehouseName = c.issuing;
    h.issuingWarehouseCode = code(c.issuing);
    const DocumentStore::Result r = store.saveNew(h, {line("P2", 5, 2, 1, 0)});
    if (QString(c.message).isEmpty()) {
      ASSERT_TRUE(r.ok()) << r.message.toStdString();
      EXPECT_EQ(ledgerRows(r.number), QStringList({"05|01|5|2|2|5|0", "05|01|-5|2|2|-5|0"}));
      EXPECT_DOUBLE_EQ(stock("P2", "01"), 0);
      continue;
    }
    EXPECT_EQ(r.outcome, DocumentStore::Outcome::Refused);
    EXPECT_EQ(r.message, c.message);
    EXPECT_EQ(r.focus, c.focus);
    EXPECT_EQ(num(QString("SELECT count(*) FROM %1").arg(c.kind->headerTable)), 0);
    EXPECT_EQ(num("SELECT maxdh FROM maxdh WHERE lp = ?", {c.kind->counterName}), 0);
  }
}

// A failure after the first row of a change leaves the stored document, its stock and the
// counter as they were.
TEST_F(StockStore, AFailureHalfWayLeavesTheOldDocumentAndTheStock) {
  for (const DocumentKind* kind : {&opening(), &stocktaking(), &transfer()}) {
    SCOPED_TRACE(kind->prefix.toStdString());
    DocumentStore store(db(), *kind);
    DocumentHeader h = header(*kind);
    h.total = 10;
    const QString number = store.saveNew(h, {line("P2", 5, 2, 1, 0)}).number;
    const QStringList ledger = ledgerRows(number);
    const double before01 = stock("P2", "01"), before02 = stock("P2", "02");
    // Any line row written fails, after the header has been written.
    db().execute(QString("CREATE TEMP TRIGGER fail_line BEFORE INSERT ON %1 "
                         "BEGIN SELECT RAISE(ABORT, 'disk full'); END")
                     .arg(kind->lineTable));
    h.number = number;
    h.total = 99;
    const DocumentStore::Result changed = store.saveChange(h, {line("P2", 50, 2, 1, 0)});
    EXPECT_EQ(changed.outcome, DocumentStore::Outcome::Failed);
    EXPECT_EQ(changed.message, "保存数据出现错误!请检查");
    const DocumentStore::Result added = store.saveNew(h, {line("P2", 50, 2, 1, 0)});
    EXPECT_EQ(added.outcome, DocumentStore::Outcome::Failed);
    db().execute("DROP TRIGGER fail_line");

    EXPECT_EQ(num(QString("SELECT ja1 FROM %1 WHERE jhdh = ?").arg(kind->headerTable), {number}),
              10);
    EXPECT_EQ(num(QString("SELECT count(*) FROM %1").arg(kind->headerTable)), 1);
    EXPECT_EQ(lineRows(*kind, number).size(), 1);
    EXPECT_EQ(ledgerRows(number), ledger);
    EXPECT_DOUBLE_EQ(stock("P2", "01"), before01);
    EXPECT_DOUBLE_EQ(stock("P2", "02"), before02);
    EXPECT_EQ(num("SELECT maxdh FROM maxdh WHERE lp = ?", {kind->counterName}), 1);
  }
}

// The stock of a product through xpzk follows a purchase, an opening stock, a stocktaking, a
// transfer and a counter sale, each saved, changed and deleted.
TEST_F(StockStore, StockFollowsEveryKindOfDocument) {
  auto save = [&](const DocumentKind& kind, const DocumentLine& l) {
    DocumentStore store(db(), kind);
    DocumentHeader h = header(kind);
    if (&kind == &purchase::purchaseKind()) {
      db().execute("INSERT INTO vendor (cvencode, cvenname) VALUES ('V1', '东方批发')");
      h.supplierCode = "V1";
      h.supplierName = "东方批发";
    }
    h.total = l.amount;
    const DocumentStore::Result r = store.saveNew(h, {l});
    EXPECT_TRUE(r.ok()) << r.detail.toStdString();
    return std::make_pair(r.number, h);
  };
  auto expectStock = [&](double main, double shop) {
    EXPECT_DOUBLE_EQ(stock("P1", "01"), main);
    EXPECT_DOUBLE_EQ(stock("P1", "02"), shop);
  };
  save(opening(), line("P1", 10, 30, 12, 1));  // 120 bottles into 总仓
  expectStock(120, 0);
  save(purchase::purchaseKind(), line("P1", 2, 30, 12, 0));  // 2 bottles
  expectStock(122, 0);
  auto [pdd, pddHeader] = save(stocktaking(), line("P1", -2, 2.5, 12, 0));
  expectStock(120, 0);

  // Moving 3 cases from 门店 to 总仓 turned the other way round: 总仓 issues.
  DocumentStore transferStore(db(), transfer());
  DocumentHeader t = header(transfer());
  std::swap(t.warehouseCode, t.issuingWarehouseCode);
  std::swap(t.warehouseName, t.issuingWarehouseName);
  const QString tbd = transferStore.saveNew(t, {line("P1", 3, 30, 12, 1)}).number;
  expectStock(84, 36);
  t.number = tbd;
  ASSERT_TRUE(transferStore.saveChange(t, {line("P1", 1, 30, 12, 1)}).ok());
  expectStock(108, 12);

  // A counter sale of 5 bottles from 总仓.
  counter::CounterSlip slip = newSlip();
  counter::CounterProduct p;
  p.code = "P1";
  p.name = "可乐";
  p.unit = "瓶";
  p.price = 3;
  add(slip, p, "5");
  slip.header.cash = "15";
  ASSERT_TRUE(counter::SavePosSlip(
                  db(), slip, [] { return false; }, QTime(9, 0))
                  .saved());
  expectStock(103, 12);

  // The stocktaking changed to a gain of 1 bottle, then deleted; the transfer deleted.
  DocumentStore stocktakingStore(db(), stocktaking());
  pddHeader.number = pdd;
  ASSERT_TRUE(stocktakingStore.saveChange(pddHeader, {line("P1", 1, 2.5, 12, 0)}).ok());
  expectStock(106, 12);
  ASSERT_TRUE(stocktakingStore.remove(pdd).ok());
  expectStock(105, 12);
  ASSERT_TRUE(transferStore.remove(tbd).ok());
  expectStock(117, 0);
}

}  // namespace
