// The grid sales slip's saves through the document store: the rows a save, a change and a
// delete leave in xsdk / xsdk1 / xpmxk, what a change carries over, the slips it refuses, and a
// failing save rolled back with its number.
#include <gtest/gtest.h>

#include "app/counter/counterproducts.h"
#include "app/documents/documentstore.h"
#include "app/sales/gridslipkind.h"
#include "tests/app/documents/documentbuilder.h"
#include "tests/support/rowtexts.h"
#include "tests/support/shelltest.h"

namespace {

using documents::DocumentHeader;
using documents::DocumentLine;
using documents::DocumentStore;
using documents::HeaderField;

const char* kRefusal = "此销售单有应收款或整件销售的商品，不能在这里修改、删除！";

// Fixture that leaves 总仓 as the single listed warehouse and sets the counter to 41, so the first
// saved slip becomes XSD0000042. The store is optional because it needs the database, which exists
// after the base set-up has run; it is therefore created last.
class GridSlipStore : public kv::test::ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    db().execute("DELETE FROM warehouse");
    db().execute("INSERT INTO warehouse (cwhcode, cwhname) VALUES ('01', '总仓')");
    db().execute("UPDATE maxdh SET maxdh = 41 WHERE lp = '商品销售单'");
    store.emplace(db(), sales::gridSlipKind());
  }
  static kv::db::Database& db() { return *ls().maindb; }
  static int counter() {
    return db().scalar("SELECT maxdh FROM maxdh WHERE lp = '商品销售单'").toInt();
  }
  // Every row of a query, fields joined by "|".
  static QStringList rows(const QString& sql) { return kv::test::rows(db(), sql); }
  // Header row first, then the lines, then the ledger rows, the last two in the order they were
  // inserted. An empty list therefore means that none of the three tables holds anything of the
  // slip.
  static QStringList slipRows(const QString& number) {
    QStringList all;
    all << rows(
        "SELECT xsdh, ddate, kfbm, kfname, whcode, whname, xsname, ja1, ja2, ja3, tel1, "
        "kfderr FROM xsdk WHERE xsdh = '" +
        number + "'");
    all << rows("SELECT cinvcode, sl, dj, ja, sl1, dj1, jj, d1 FROM xsdk1 WHERE xsdh = '" + number +
                "' ORDER BY rowid");
    all << rows("SELECT lp, ddate, cwhcode, cinvcode, sl, sl1, dj1 FROM xpmxk WHERE dh = '" +
                number + "' ORDER BY rowid");
    return all;
  }

  // A header that passes the checks, with no number and no total; the tests set these where they
  // matter.
  static DocumentHeader header() {
    return kv::test::documentHeader(QDate(2024, 3, 15))
        .maker("admin")
        .customer("K01", "王五")
        .method("现金")
        .warehouse("01", "总仓");
  }
  // Bottles of 可乐 under any code.
  static DocumentLine line(const QString& code, double q, double p) {
    return kv::test::documentLine(code, "可乐", "瓶", q, p);
  }

  std::optional<DocumentStore> store;
};

TEST_F(GridSlipStore, SaveChangeAndDeleteWriteTheseRows) {
  DocumentHeader h = header();
  h.total = 5.63;
  // The amount comes from the unrounded quantity: 1.125 x 2.5 = 2.8125 gives 2.81, whereas the
  // stored 1.13 x 2.5 would give 2.83. P2 with quantity 0 still gets a line and a ledger row.
  const DocumentStore::Result saved =
      store->saveNew(h, {line("P1", 1.125, 2.5), line("P2", 0, 3), line("P3", 2, 1.41)});
  ASSERT_TRUE(saved.ok()) << saved.detail.toStdString();
  EXPECT_EQ(saved.number, "XSD0000042");
  EXPECT_EQ(counter(), 42);
  EXPECT_EQ(slipRows("XSD0000042"),
            QStringList({"XSD0000042|2024-03-15|K01|王五|01|总仓|现金|5.63|0|5.63||",
                         // quantities and prices to cents, also into sl1 / dj1
                         "P1|1.13|2.5|2.81|1.13|2.5|0|0", "P2|0|3|0|0|3|0|0",
                         "P3|2|1.41|2.82|2|1.41|0|0", "02|2024-03-15|01|P1|0|1.13|2.5",
                         "02|2024-03-15|01|P2|0|0|3", "02|2024-03-15|01|P3|0|2|1.41"}));

  // What the window does not show, set as the counter would have.
  db().execute("UPDATE xsdk SET tel1 = '138', kfderr = '月结', ja2 = 5, ja3 = 3.44");
  // These values differ from the zeros a new line gets, so the rows after the change show which
  // ones were carried over.
  db().execute("UPDATE xsdk1 SET jj = 2, d1 = 0.9");

  // P1 stays in place, P2 is replaced by P4, P3 is dropped.
  h.number = "XSD0000042";
  h.customerName = "赵六";
  h.total = 12;
  // Carried values follow the product, not the position: P1 keeps 2 and 0.9, while P4 in the
  // second place starts with 0 and 0 instead of taking those of P2. In the header ja2 stays 5 and
  // ja3 is worked out again as 12 - 5 = 7, replacing the 3.44 set above.
  ASSERT_TRUE(store->saveChange(h, {line("P1", 2, 2.5), line("P4", 1, 7)}).ok());
  EXPECT_EQ(counter(), 42);
  EXPECT_EQ(slipRows("XSD0000042"),
            QStringList({"XSD0000042|2024-03-15|K01|赵六|01|总仓|现金|12|5|7|138|月结",
                         "P1|2|2.5|5|2|2.5|2|0.9", "P4|1|7|7|1|7|0|0",
                         "02|2024-03-15|01|P1|0|2|2.5", "02|2024-03-15|01|P4|0|1|7"}));

  ASSERT_TRUE(store->remove("XSD0000042").ok());
  EXPECT_TRUE(slipRows("XSD0000042").isEmpty());
  // Deleting does not turn the counter back, so the number 42 is not given out again.
  EXPECT_EQ(counter(), 42);
}

// Both sides must use the same counter row: after the store has taken 42, the sales counter has to
// propose 43, or two slips could get one number.
TEST_F(GridSlipStore, NumbersFromTheCounterRowOfTheSalesCounter) {
  ASSERT_TRUE(store->saveNew(header(), {line("P1", 1, 2)}).ok());
  EXPECT_EQ(counter::CounterProducts(db()).provisionalNumber(), "XSD0000043");
}

TEST_F(GridSlipStore, RefusesBeforeWritingAnything) {
  struct Case {
    const char* name;
    QString customer, warehouseCode, warehouse;
    const char* message;
    HeaderField focus;
  };
  // An empty code with a name that is not blank counts as a warehouse outside the list, while a
  // blank name counts as none entered. The focus tells the window which box to go to.
  const Case cases[] = {
      {"blank customer", " ", "01", "总仓", "客户必须录入！", HeaderField::CustomerName},
      {"blank warehouse", "王五", "", " ", "发货仓库必须录入！", HeaderField::WarehouseName},
      {"warehouse not in the list", "王五", "", "后仓", "发货仓库不在仓库列表中，请从列表中选择！",
       HeaderField::WarehouseName},
  };
  for (const Case& c : cases) {
    // Starting from a valid header each time leaves the fault of the case as the sole reason for
    // the refusal.
    DocumentHeader h = header();
    h.customerName = c.customer;
    h.warehouseCode = c.warehouseCode;
    h.warehouseName = c.warehouse;
    const DocumentStore::Result r = store->saveNew(h, {line("P1", 1, 1)});
    EXPECT_EQ(r.outcome, DocumentStore::Outcome::Refused) << c.name;
    EXPECT_EQ(r.message, c.message) << c.name;
    EXPECT_EQ(r.focus, c.focus) << c.name;
  }
  // The counter still at 41 shows that the checks run before a number is drawn.
  EXPECT_EQ(counter(), 41);
  EXPECT_TRUE(rows("SELECT xsdh FROM xsdk").isEmpty());
  EXPECT_EQ(store->remove(" ").message, "没有单号的单据不能保存或删除！");
}

TEST_F(GridSlipStore, SlipsWithReceivablesOrPackageLinesAreNotRewritten) {
  struct Case {
    const char* name;
    const char* mark;  // what makes the stored slip one this window cannot rewrite
  };
  // A receivable is tied to the slip by its number in cvouchid. For packages, one marked line out
  // of two is enough to block the whole slip.
  const Case cases[] = {
      {"receivable", "INSERT INTO ap_bill (cvouchid, imoney) VALUES ('XSD0000042', 8)"},
      {"package line", "UPDATE xsdk1 SET sz = 1, gk = 12 WHERE cinvcode = 'P2'"},
  };
  for (const Case& c : cases) {
    db().execute("DELETE FROM ap_bill");
    // Setting the counter back gives the slip of every case the number XSD0000042, which the first
    // mark names.
    db().execute("UPDATE maxdh SET maxdh = 41 WHERE lp = '商品销售单'");
    DocumentHeader h = header();
    h.total = 5;
    ASSERT_TRUE(store->saveNew(h, {line("P1", 1, 2), line("P2", 1, 3)}).ok());
    db().execute(c.mark);
    const QStringList before = slipRows("XSD0000042");

    h.number = "XSD0000042";
    // The new lines leave out P2, the line marked in the second case. The change is still refused,
    // so the stored lines decide, not the ones handed in.
    const DocumentStore::Result changed = store->saveChange(h, {line("P1", 1, 2)});
    EXPECT_EQ(changed.outcome, DocumentStore::Outcome::Refused) << c.name;
    EXPECT_EQ(changed.message, kRefusal) << c.name;
    const DocumentStore::Result removed = store->remove("XSD0000042");
    EXPECT_EQ(removed.outcome, DocumentStore::Outcome::Refused) << c.name;
    EXPECT_EQ(removed.message, kRefusal) << c.name;
    EXPECT_EQ(slipRows("XSD0000042"), before) << c.name;
    // Cleared by plain SQL because the store has just refused to remove this slip.
    db().execute("DELETE FROM xsdk");
    db().execute("DELETE FROM xsdk1");
    db().execute("DELETE FROM xpmxk");
  }
}

TEST_F(GridSlipStore, AFailingSaveIsRolledBackWithItsNumber) {
  DocumentHeader h = header();
  h.total = 2;
  ASSERT_TRUE(store->saveNew(h, {line("P1", 1, 2)}).ok());
  const QStringList before = slipRows("XSD0000042");
  // Created after the first save, which needs the ledger. From here on any insert into xpmxk
  // aborts, so a save fails on its ledger rows.
  db().execute(
      "CREATE TRIGGER refuse_ledger BEFORE INSERT ON xpmxk BEGIN SELECT RAISE(ABORT, 'no'); END");

  const DocumentStore::Result added = store->saveNew(h, {line("P1", 1, 2)});
  EXPECT_EQ(added.outcome, DocumentStore::Outcome::Failed);
  EXPECT_EQ(added.message, "保存数据出现错误!请检查");
  // The number drawn for the failed save is given back with the rollback, so no gap is left at 43.
  EXPECT_EQ(counter(), 42);
  EXPECT_TRUE(slipRows("XSD0000043").isEmpty());

  h.number = "XSD0000042";
  // A change that fails must bring back the old header, lines and ledger rows together; P9 must
  // leave no trace.
  EXPECT_EQ(store->saveChange(h, {line("P9", 3, 3)}).outcome, DocumentStore::Outcome::Failed);
  EXPECT_EQ(slipRows("XSD0000042"), before);
}

}  // namespace
