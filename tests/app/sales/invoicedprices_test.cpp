/*
 * Tests the search for the prices at which goods were sold and invoiced, and the helpers that turn
 * its rows into display cells and typed text into a product code. SetUp seeds the main database
 * with two products and three slips of one line each; the tests only read from it, so they share
 * the same small data set. Searches go through findInvoicedPrices, and numbersFound shortens each
 * row to month, day and product code so that a whole result compares as one list.
 */
#include "app/sales/invoicedprices.h"

#include <gtest/gtest.h>

#include "app/shell/loginstate.h"
#include "tests/support/shelltest.h"

namespace {

class InvoicedPrices : public kv::test::ShellTest {
 protected:
  // The base SetUp has to come first, because the login state's main database is used straight
  // after it. One customer name holds both a quote and a percent sign, and S2 has no invoiced
  // price; the expected lists below depend on these details.
  void SetUp() override {
    ShellTest::SetUp();
    kv::db::Database& db = *ls().maindb;
    db.execute("INSERT INTO xpml (xpbm, xpname) VALUES ('P1', '苹果'), ('P2', '香梨')");
    slip("S1", "2024-03-01", "张三's 100%店");
    slip("S2", "2024-03-10", "李四商行");
    slip("S3", "2024-03-20", "张三's 分店");
    line("S1", "P1", "苹果", 5, 4.5);
    line("S2", "P1", "苹果", 6, std::nullopt);
    line("S3", "P2", "香梨", 7.25, 7);
  }
  void slip(const char* number, const char* date, const QString& customer) {
    ls().maindb->execute("INSERT INTO xsdk (xsdh, ddate, kfname) VALUES (?, ?, ?)",
                         {QString::fromLatin1(number), QString::fromLatin1(date), customer});
  }
  // An absent invoiced price is bound as a default Value instead of 0, so a missing price stays
  // distinct from a price of zero.
  void line(const char* number, const char* code, const QString& name, double price,
            std::optional<double> invoiced) {
    ls().maindb->execute(
        "INSERT INTO xsdk1 (xsdh, cinvcode, cinvname, dj, d2) VALUES (?, ?, ?, ?, ?)",
        {QString::fromLatin1(number), QString::fromLatin1(code), name, price,
         invoiced ? kv::db::Value(*invoiced) : kv::db::Value()});
  }
  // The rows are not sorted here, so the expected lists also fix the order in which the search
  // returns them.
  QStringList numbersFound(const sales::InvoicedPriceCriteria& c) {
    QStringList found;
    for (const auto& row : sales::findInvoicedPrices(*ls().maindb, c))
      found << row.date.toString("MM-dd") + " " + row.code;
    return found;
  }
};

TEST_F(InvoicedPrices, FiltersByCustomerPartProductAndStartDate) {
  struct Case {
    const char* what;
    QString customer;
    // Three states matter: no value means no product filter, a code filters by it, and a null
    // QString inside the optional means nothing was picked and has to find no rows.
    std::optional<QString> product;
    std::optional<QDate> from;
    QStringList expected;
  };
  const Case cases[] = {
      {"part of two names", "张三", {}, {}, {"03-01 P1", "03-20 P2"}},
      {"quote and % match themselves", "'s 100%", {}, {}, {"03-01 P1"}},
      {"% is no wildcard", "%", {}, {}, {"03-01 P1"}},
      {"blanks around are trimmed", "  李四 ", {}, {}, {"03-10 P1"}},
      {"one product", "张三", QString("P2"), {}, {"03-20 P2"}},
      {"product code ignores case", "张", QString("p1"), {}, {"03-01 P1"}},
      {"no product picked matches nothing", "张三", QString(), {}, {}},
      {"start day itself included", "", {}, QDate(2024, 3, 10), {"03-10 P1", "03-20 P2"}},
      {"nobody", "王五", {}, {}, {}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(numbersFound({c.customer, c.product, c.from}), c.expected) << c.what;
}

TEST_F(InvoicedPrices, CellsShowPlainPricesAndAnEmptyMissingInvoicedPrice) {
  const auto rows = sales::findInvoicedPrices(*ls().maindb, {"张三", {}, {}});
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(sales::invoicedPriceCells(rows[0]),
            QStringList({"2024-03-01", "P1", "苹果", "5", "4.5"}));
  EXPECT_EQ(sales::invoicedPriceCells(rows[1]),
            QStringList({"2024-03-20", "P2", "香梨", "7.25", "7"}));
  const auto none = sales::findInvoicedPrices(*ls().maindb, {"李四", {}, {}});
  ASSERT_EQ(none.size(), 1u);
  EXPECT_EQ(sales::invoicedPriceCells(none[0]), QStringList({"2024-03-10", "P1", "苹果", "6", ""}));
}

// Blanks and letter case are forgiven in a code, but a name has to match in full: the first
// character of a product name alone gives no code, and neither does empty text.
TEST_F(InvoicedPrices, HandTypedProductIsFoundByCodeThenByExactName) {
  kv::db::Database& db = *ls().maindb;
  EXPECT_EQ(sales::productCodeOf(db, " p2 "), QString("P2"));
  EXPECT_EQ(sales::productCodeOf(db, "苹果"), QString("P1"));
  EXPECT_EQ(sales::productCodeOf(db, "苹"), std::nullopt);
  EXPECT_EQ(sales::productCodeOf(db, ""), std::nullopt);
}

}  // namespace
