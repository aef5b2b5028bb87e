// Stock of one product or one category from the ledger: the figures of the stock views, read
// through the ledger's covering index instead of totalling the whole ledger.
#include "app/masterdata/stockreads.h"

#include <gtest/gtest.h>

#include "app/masterdata/codelist.h"
#include "app/masterdata/products.h"
#include "tests/app/masterdata/masterdatafixture.h"
#include "tests/support/queryplans.h"

namespace {

using kv::test::statementsRunBy;

// Builds a small ledger and reads its stock two ways: viewRows from the view xpzk as the
// reference, ledgerRows from stockByWarehouse. Both give lines of the same form, so tests can
// compare them directly.
class StockReadsTest : public kv::test::MasterDataTest {
 protected:
  void SetUp() override {
    MasterDataTest::SetUp();
    addCategory("01", "食品");
    addCategory("02", "饮料");
    addCategory("03", "日用");
    addProduct("A1", "苹果", "01");
    addProduct("b2", "香蕉", "02");
    addProduct("C3", "无类", "");    // without a category
    addProduct("D4", "孤儿", "99");  // its category no longer exists
    addProduct("E5", "新品", "03");  // never moved
    // Codes of the ledger in either case, warehouses too; a transfer out; a null quantity.
    addLedger("A1", "W1", 10, 2.5);
    addLedger("a1", "w1", 0.25, 0);
    addLedger("A1", "W2", 4, 4);
    addLedger("A1", "W3", -1.5, 0);
    addLedger("B2", "W1", 3, 3);
    addLedger("C3", "W2", 7, 1);
    addLedger("D4", "W1", 2, 0);
    addLedger("Z9", "W1", 1, 0);  // a product the table does not hold
    // Puts a second name, y, beside x for A1 in W2. The two rows are expected to merge into
    // W2|y|0.
    ls().maindb->execute(
        "insert into xpmxk (dh, cwhcode, cinvcode, cinvname, sl) values ('D2', 'W2', 'A1', 'y', "
        "null)");
  }
  // The product's rows of the stock view xpzk: warehouse (upper case), name, quantity.
  static QStringList viewRows(const QString& code) {
    QStringList out;
    auto rs = ls().maindb->openRecordset(
        "select upper(cwhcode), cinvname, sl from xpzk where cinvcode = ? order by 1", {code});
    // 17 significant digits identify a double exactly, so even a tiny difference in quantity
    // shows.
    for (; !rs.eof(); rs.moveNext())
      out << rs.text(0) + '|' + rs.text(1) + '|' + QString::number(rs.number(2), 'g', 17);
    return out;
  }
  static QStringList ledgerRows(const QString& code) {
    QStringList out;
    // Nothing is sorted here: stockByWarehouse itself has to return the warehouses in order to
    // match viewRows.
    for (const auto& r : masterdata::stockByWarehouse(*ls().maindb, code))
      out << r.warehouse.toUpper() + '|' + r.name + '|' + QString::number(r.quantity, 'g', 17);
    return out;
  }
};

TEST_F(StockReadsTest, OneProductPerWarehouseGivesTheFiguresOfTheStockView) {
  // W1 is 10 - 2.5 + 0.25 = 7.75, because w1 and W1 are one warehouse. W2 is 4 - 4 with the null
  // counting as 0, and W3 stays negative.
  EXPECT_EQ(ledgerRows("a1"), QStringList({"W1|x|7.75", "W2|y|0", "W3|x|-1.5"}));
  for (const char* code : {"A1", "a1", "B2", "C3", "D4", "E5", "Z9", "", "X"})
    EXPECT_EQ(ledgerRows(code), viewRows(code)) << code;
}

TEST_F(StockReadsTest, ProductStockStatesOverAllWarehouses) {
  using masterdata::StockState;
  EXPECT_EQ(masterdata::productStock(*ls().maindb, "a1"), StockState::NonZero);
  // The ledger books 3 in and 3 out under B2 while the product is b2, so the lookup must ignore
  // case.
  EXPECT_EQ(masterdata::productStock(*ls().maindb, "b2"), StockState::AllZero);
  EXPECT_EQ(masterdata::productStock(*ls().maindb, "C3"), StockState::NonZero);  // no category
  EXPECT_EQ(masterdata::productStock(*ls().maindb, "E5"), StockState::NoRows);
}

TEST_F(StockReadsTest, ACategoryIsInStockExactlyWhenTheStockViewListsIt) {
  addCategory("04", "空类");
  for (const char* code : {"01", "02", "03", "04", "99", ""}) {
    // The view serves as the reference, also for 99, which has no category row, and for the empty
    // category of C3.
    const bool listed =
        ls().maindb->scalar("select count(*) from vvxpzk where pb = ?", {QString(code)}).toInt() >
        0;
    EXPECT_EQ(masterdata::categoryInStock(*ls().maindb, code), listed) << code;
  }
  EXPECT_TRUE(masterdata::categoryInStock(*ls().maindb, "02"));  // stock 0 still counts
  EXPECT_FALSE(masterdata::categoryInStock(*ls().maindb, "03"));

  masterdata::CodeList categories(ls().maindb, masterdata::categoryKind());
  // setCurrent counts from 0, so 1 is 02 and 2 is 03. Category 03 still has product E5, but
  // without ledger rows its delete is allowed.
  categories.setCurrent(1);
  EXPECT_EQ(categories.checkDelete(), masterdata::CodeList::DeleteCheck::InUse);
  categories.setCurrent(2);
  EXPECT_EQ(categories.checkDelete(), masterdata::CodeList::DeleteCheck::Allowed);
}

TEST_F(StockReadsTest, ReadsOfOneProductOrCategorySearchTheCoveringIndexOfTheLedger) {
  const auto statements = statementsRunBy(*ls().maindb, [] {
    masterdata::stockByWarehouse(*ls().maindb, "A1");
    masterdata::productStock(*ls().maindb, "A1");
    masterdata::categoryInStock(*ls().maindb, "01");
    masterdata::CodeList categories(ls().maindb, masterdata::categoryKind());
    categories.checkDelete();
  });
  int ledgerReads = 0;
  for (const auto& s : statements) {
    // Keeps the reads of the ledger and of both stock views, as vvxpzk contains xpzk.
    if (!s.sql.contains("xpmxk") && !s.sql.contains("xpzk")) continue;
    ++ledgerReads;
    const QString plan = s.planText();
    EXPECT_TRUE(plan.contains("SEARCH xpmxk USING COVERING INDEX xpmxk_stock (cinvcode=?)"))
        << s.sql.toStdString() << "\n"
        << plan.toStdString();
    for (const QString& step : s.plan) {
      // SCAN CONSTANT ROW reads no table, so it is exempt.
      EXPECT_FALSE(step.startsWith("SCAN") && step != "SCAN CONSTANT ROW") << step.toStdString();
      // A temporary B-tree would mean SQLite sorts or groups by itself instead of using the index
      // order.
      EXPECT_FALSE(step.contains("TEMP B-TREE")) << step.toStdString();
    }
  }
  // One ledger read for each of the four calls. Without this count the loop would pass even if no
  // statement matched.
  EXPECT_EQ(ledgerReads, 4);
}

TEST_F(StockReadsTest, TheStockViewsReadTheCoveringIndex) {
  for (const char* view : {"xpzk", "vvxpzk"}) {
    // With no product given, a SCAN is expected: the whole ledger is read, but from the index.
    const QString plan =
        kv::test::queryPlan(*ls().maindb, QString("select * from ") + view).join('\n');
    EXPECT_TRUE(plan.contains("SCAN xpmxk USING COVERING INDEX xpmxk_stock")) << plan.toStdString();
    EXPECT_FALSE(plan.contains("TEMP B-TREE")) << plan.toStdString();
  }
}

}  // namespace
