// What product entry at the counter reads: products by code or name part, the customer's last
// price, the stock warning, the first warehouse, the provisional number and customers by name.
#include "app/counter/counterproducts.h"

#include <gtest/gtest.h>

#include "tests/app/counter/counterfixture.h"

namespace {

using namespace counter;

// The fixture gives each test the same six products and writes rows with plain SQL, so the tests
// decide exactly what the reads find. Slips and ledger rows are added per test. The reader is
// built anew for each call, so no state in it can carry over from one read to the next.
class CounterProductData : public counter::test::CounterDbTest {
 protected:
  void SetUp() override {
    CounterDbTest::SetUp();
    // The first three names all contain 可乐, and this one also repeats its own code in the name.
    product("CL", "可乐 CL装", 3, 0);
    product("A01", "百事可乐", 2.5, 0);
    product("A02", "可口可乐", 2.8, 0);
    // B01 and B02 both start with 100. If the typed % acted as a LIKE wildcard, "100%" would find
    // both and the lookup would report several hits instead of one.
    product("B01", "100%橙汁", 5, 0);
    product("B02", "100元礼盒", 50, 0);
    product("P12", "啤酒", 2.5, 1);
  }
  void product(const QString& code, const QString& name, double dj, double flag) {
    // The package price is derived from the unit price with 12 units to the package, so P12 at 2.5
    // gets a package price of 30.
    db().execute(
        "INSERT INTO xpml (xpbm, xpname, dw, dw1, dj, dj1, sl, flag, lp, jj) "
        "VALUES (?, ?, '瓶', '箱', ?, ?, 12, ?, '牌', 24)",
        {code, name, dj, dj * 12, flag});
  }
  // Writes the header and one line under the same number, which is what joins them. In the line,
  // dj is the price, d1 the discount, d2 the invoiced price and d4 the list price. The line's name
  // is fixed at 可乐, whatever the product is called.
  void slip(const QString& number, const QString& customer, const QString& code, double dj,
            double d1, double d2, double d4) {
    db().execute("INSERT INTO xsdk (xsdh, ddate, kfname) VALUES (?, '2024-03-01', ?)",
                 {number, customer});
    db().execute(
        "INSERT INTO xsdk1 (xsdh, cinvcode, cinvname, sl, dj, d1, d2, d4) "
        "VALUES (?, ?, '可乐', 1, ?, ?, ?, ?)",
        {number, code, dj, d1, d2, d4});
  }
  CounterProducts products() { return CounterProducts(db()); }
};

TEST_F(CounterProductData, CodeFirstThenNameParts) {
  // The typed text is trimmed and compared without regard to case, so "  cl " reaches the code CL.
  ProductLookup r = products().lookup("  cl ");
  ASSERT_EQ(r.kind, ProductLookup::Kind::One);
  EXPECT_EQ(r.hits[0].code, "CL");

  r = products().lookup("百事");
  ASSERT_EQ(r.kind, ProductLookup::Kind::One);
  EXPECT_EQ(r.hits[0].price, 2.5);

  r = products().lookup("可乐");
  ASSERT_EQ(r.kind, ProductLookup::Kind::Several);
  ASSERT_EQ(r.hits.size(), 3u);
  // The hits keep the order in which the products were inserted: CL, A01, A02. Sorted by code, the
  // second would be A02.
  EXPECT_EQ(products().byName(r.hits[1].name)->code, "A01");

  r = products().lookup("100%");  // the % is a character, not a wildcard
  ASSERT_EQ(r.kind, ProductLookup::Kind::One);
  EXPECT_EQ(r.hits[0].code, "B01");
  EXPECT_EQ(products().lookup("雪碧").kind, ProductLookup::Kind::None);
  // Blank input must be answered before the name search, because an empty part is contained in
  // every name.
  EXPECT_EQ(products().lookup("  ").kind, ProductLookup::Kind::None);

  const auto beer = products().byCode("P12");
  ASSERT_TRUE(beer);
  EXPECT_TRUE(beer->byPackage());
  EXPECT_EQ(beer->packagePrice, 30);
  EXPECT_EQ(beer->brand, "牌");
}

TEST_F(CounterProductData, RecentSaleOffersTheLineOnTheHighestSlipNumber) {
  slip("XSD0000003", "张三", "A01", 2.2, 95, 2.3, 2.5);
  slip("XSD0000007", "张三丰", "A01", 2.0, 90, 2.1, 2.4);
  // This slip has a higher number than the expected one but belongs to 李四, and the next has the
  // right customer but another product. Both must be passed over.
  slip("XSD0000009", "李四", "A01", 1.0, 50, 1.0, 2.0);
  slip("XSD0000010", "张三", "A02", 9.9, 99, 9.9, 9.9);

  auto s = products().recentSale("A01", "张三");  // contained in 张三 and 张三丰
  ASSERT_TRUE(s);
  EXPECT_EQ(s->price, 2.0);
  // The row holds name, list price, discount, price and invoiced price. The name is the one stored
  // on the slip line, 可乐, not the product's 百事可乐.
  EXPECT_EQ(s->promptRow(), QStringList({"可乐", "2.4", "90", "2", "2.1"}));
  EXPECT_EQ(products().recentSale("A01", "")->price, 1.0);  // every named slip matches
  EXPECT_FALSE(products().recentSale("A01", "王"));
  // No offer is made for the walk-in name 客户 or when the option is 0, while an empty name still
  // gets one.
  EXPECT_FALSE(offersRecentSale(1, "客户"));
  EXPECT_FALSE(offersRecentSale(0, "张三"));
  EXPECT_TRUE(offersRecentSale(1, ""));

  // Accepted: the new line takes the earlier prices, and the totals follow.
  CounterSlip counterSlip = newSlip({true, true});
  // The quantity is entered before the old prices are taken, so the amounts must be worked out
  // again: 3 at 2 gives 6.00, and 3 at the invoiced 2.1 gives 6.30.
  add(counterSlip, *products().byCode("A01"), "3");
  EXPECT_EQ(counterSlip.setRecentSale(1, *s).priceBox, "2.00");
  const CounterLine& l = *counterSlip.line(1);
  EXPECT_EQ(l.price, "2");
  EXPECT_EQ(l.discount, "90");
  EXPECT_EQ(l.invoicedPrice, "2.1");
  EXPECT_EQ(l.listPrice, "2.4");
  EXPECT_EQ(l.amount, "6.00");
  EXPECT_EQ(l.invoicedAmount, "6.30");
  EXPECT_EQ(counterSlip.header.total, "6.00");
  EXPECT_EQ(counterSlip.header.invoicedTotal, "6.30");

  // Without invoiced prices of their own the line is invoiced at the price it takes.
  CounterSlip plain = newSlip({false, true});
  add(plain, *products().byCode("A01"), "3");
  ASSERT_TRUE(plain.setRecentSale(1, *s).applied());
  // The stored invoiced price of 2.1 is ignored here and the price of 2 takes its place, so both
  // totals are 6.00.
  EXPECT_EQ(plain.line(1)->invoicedPrice, "2");
  EXPECT_EQ(plain.line(1)->invoicedAmount, "6.00");
  EXPECT_EQ(plain.header.invoicedTotal, "6.00");
}

TEST_F(CounterProductData, StockWarningComparesTheStockOfTheWarehouse) {
  db().execute(
      "INSERT INTO xpmxk (dh, lp, cwhcode, cinvcode, cinvname, sl) "
      "VALUES ('JHD1', '01', '01', 'P12', '啤酒', 8)");
  db().execute(
      "INSERT INTO xpmxk (dh, lp, cwhcode, cinvcode, cinvname, sl1) "
      "VALUES ('XSD1', '02', '01', 'P12', '啤酒', 3)");
  // Stock is what came in (sl) less what went out (sl1): 8 - 3 = 5.
  EXPECT_EQ(products().stockOnHand("01", "P12"), 5);
  EXPECT_EQ(products().stockWarning("01", "p12", 12), "库存数量少于销售数量!");
  // Selling exactly what is there gives no warning; only a quantity above the stock does.
  EXPECT_FALSE(products().stockWarning("01", "P12", 5));
  // No ledger rows gives an empty result rather than 0; a 0 would make every sale of such a
  // product warn.
  EXPECT_FALSE(products().stockOnHand("02", "P12"));  // no rows: no warning
  EXPECT_FALSE(products().stockWarning("", "P12", 99));
}

TEST_F(CounterProductData, WarehouseNumberAndCustomers) {
  EXPECT_FALSE(products().firstWarehouse());
  db().execute("INSERT INTO warehouse (cwhcode, cwhname) VALUES ('01', '总仓'), ('02', '分仓')");
  EXPECT_EQ(products().firstWarehouse()->second, "总仓");

  EXPECT_EQ(products().provisionalNumber(), "XSD0000001");
  // The update relies on the counter row for 商品销售单 being there already; without it nothing would
  // change and the next number would stay at 1.
  db().execute("UPDATE maxdh SET maxdh = 41 WHERE lp = '商品销售单'");
  EXPECT_EQ(products().provisionalNumber(), "XSD0000042");
  db().execute("UPDATE maxdh SET maxdh = 12345677 WHERE lp = '商品销售单'");
  // Seven digits is a minimum width, not a limit: the eight digits of 12345678 are kept whole.
  EXPECT_EQ(products().provisionalNumber(), "XSD12345678");

  db().execute(
      "INSERT INTO kf (kfbm, kfname, tel, aderr) VALUES "
      "('K1', '张三', '1', 'a'), ('K2', '李四', '2', 'b'), ('K3', '张三丰', '3', NULL)");
  const auto found = products().customersByName(" 张 ");
  ASSERT_EQ(found.size(), 2u);
  EXPECT_EQ(found[1].code, "K3");
  // A NULL address is read as empty text.
  EXPECT_EQ(found[1].address, "");
}

}  // namespace
