// The counter's reads at product entry on a large history: the stock warning and the customer's
// last sale search their indexes instead of reading or sorting every row of the product.
#include <gtest/gtest.h>

#include "app/counter/counterproducts.h"
#include "tests/app/counter/counterfixture.h"
#include "tests/support/queryplans.h"

namespace {

using namespace counter;

// The helpers here write bare rows, with only the columns these reads use, so that tests can build
// several lines per slip and any mix of movements.
class CounterStockReads : public counter::test::CounterDbTest {
 protected:
  CounterProducts products() { return CounterProducts(db()); }
  void line(const QString& number, const QString& customer, const QString& code, double dj) {
    // The header is written only for the first line of a number. A second header would make the
    // join return each line of that slip twice.
    if (db().scalar("SELECT count(*) FROM xsdk WHERE xsdh = ?", {number}).toInt() == 0)
      db().execute("INSERT INTO xsdk (xsdh, ddate, kfname) VALUES (?, '2024-03-01', ?)",
                   {number, customer});
    db().execute("INSERT INTO xsdk1 (xsdh, cinvcode, cinvname, dj) VALUES (?, ?, '可乐', ?)",
                 {number, code, dj});
  }
  void ledger(const QString& warehouse, const QString& code, double in, double out) {
    db().execute(
        "INSERT INTO xpmxk (dh, cwhcode, cinvcode, cinvname, sl, sl1) VALUES ('D', ?, ?, 'x', ?, "
        "?)",
        {warehouse, code, in, out});
  }
};

TEST_F(CounterStockReads, StockOfAProductInAWarehouseIsTheStockViewsFigure) {
  ledger("01", "P1", 10, 2.5);
  // Another spelling of the same code counts towards the same stock: 10 - 2.5 + 0.25 = 7.75.
  ledger("01", "p1", 0.25, 0);
  ledger("02", "P1", 4, 0);
  ledger("01", "Q2", 6, 1);  // a product without a category: still warned about
  // Warehouse 03 has no rows and covers the empty case, where the view returns nothing and the
  // read must return no value instead of 0.
  for (const char* wh : {"01", "02", "03"}) {
    for (const char* code : {"P1", "p1", "Q2"}) {
      const kv::db::Value view = db().scalar(
          "SELECT sl FROM xpzk WHERE cwhcode = ? AND cinvcode = ?", {QString(wh), QString(code)});
      const auto stock = products().stockOnHand(wh, code);
      EXPECT_EQ(stock.has_value(), !view.isNull()) << wh << code;
      if (stock) {
        EXPECT_EQ(*stock, view.toDouble()) << wh << code;
      }
    }
  }
  // Blanks around warehouse and code are trimmed before the search.
  EXPECT_EQ(products().stockOnHand(" 01 ", " p1 "), 7.75);
}

TEST_F(CounterStockReads, TheLastSaleIsOnTheHighestSlipNumberThenTheLastLine) {
  // The slips are written out of number order, so the result cannot come from insertion order
  // alone.
  line("XSD0000012", "张三", "A01", 3);
  line("XSD0000002", "张三", "A01", 1);
  line("XSD0000012", "张三", "a01", 4);  // the same slip, a later line, the code in other case
  line("XSD0000013", "李四", "A01", 9);
  // Compared byte by byte, the lower-case prefix would sort after XSD0000012 and this slip would
  // win with price 2. The order must disregard case.
  line("xsd0000011", "张三", "A01", 2);
  ASSERT_TRUE(products().recentSale("a01", "张"));
  // Slip 13 belongs to 李四, so slip 12 is the highest that matches, and its later line has the
  // price 4.
  EXPECT_EQ(products().recentSale("a01", "张")->price, 4.0);
}

TEST_F(CounterStockReads, EntryReadsSearchTheirIndexesWithoutATemporarySort) {
  const auto statements = kv::test::statementsRunBy(db(), [&] {
    products().stockOnHand("01", "P1");
    products().recentSale("A01", "张");
  });
  // Each read may run one statement only; a further query would also shift the plans checked
  // below.
  ASSERT_EQ(statements.size(), 2u);
  // A covering index holds every column the sum needs, so the table itself is not read.
  EXPECT_EQ(statements[0].plan,
            QStringList({"SEARCH xpmxk USING COVERING INDEX xpmxk_stock (cinvcode=? AND "
                         "cwhcode=?)"}));
  // SQLite would list a sort as a further step using a temporary B-tree. Its absence shows that
  // the index on the code already delivers the lines in the wanted order. The texts are SQLite's
  // own wording, so renaming an index or changing its columns means changing them here.
  EXPECT_EQ(statements[1].plan, QStringList({"SEARCH xsdk1 USING INDEX xsdk1_cinvcode (cinvcode=?)",
                                             "SEARCH xsdk USING INDEX xsdk_xsdh (xsdh=?)"}));
}

}  // namespace
