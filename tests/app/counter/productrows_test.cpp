// One reader of a product row for the counter and the document lines: fields that hold nothing
// read alike by both (each then applies its own rule for a missing number), and a code stored
// twice gives both its first stored row.
#include <gtest/gtest.h>

#include "app/counter/counterproducts.h"
#include "app/documents/productlookup.h"
#include "tests/app/counter/counterfixture.h"

namespace {

using counter::CounterProducts;
using documents::NumberStyle;

class ProductRows : public counter::test::CounterDbTest {
 protected:
  // 瓶 at 3.00, 箱 of 12 at 36.00, bought at 24.00 a case.
  void addProduct(const QString& code, const QString& name, const QString& category) {
    db().execute(
        "INSERT INTO xpml (xpbm, xpname, pb, dw, dw1, dj, dj1, sl, flag, lp, jj) "
        "VALUES (?, ?, ?, '瓶', '箱', 3, 36, 12, 0, '牌', 24)",
        {code, name, category});
  }
};

TEST_F(ProductRows, FieldsThatHoldNothingReadAlikeAtTheCounterAndOnADocumentLine) {
  struct Case {
    const char* name;
    const char* column;
    kv::db::Value stored;
    // A purchase line (unit, price, units per package), a line sold by the piece (price).
    const char* purchaseUnit;
    const char* purchasePrice;
    const char* purchasePack;
    const char* salePrice;
    // The counter's line (unit, price, cost per base unit, units per package).
    const char* counterUnit;
    const char* counterPrice;
    const char* counterCost;
    const char* counterPack;
  };
  const kv::db::Value null;
  const kv::db::Value blank(QStringLiteral(""));
  const kv::db::Value blanks(QStringLiteral("  "));
  const Case cases[] = {
      {"as stored", "lp", QStringLiteral("牌"), "瓶", "2.00", "1", "3", "瓶", "3", "2", "12"},
      {"sl null", "sl", null, "瓶", "", "1", "3", "瓶", "3", "24", "1"},
      {"sl blank", "sl", blank, "瓶", "", "1", "3", "瓶", "3", "24", "1"},
      {"jj null", "jj", null, "瓶", "", "1", "3", "瓶", "3", "0", "12"},
      {"jj blanks", "jj", blanks, "瓶", "", "1", "3", "瓶", "3", "0", "12"},
      {"dj null", "dj", null, "瓶", "2.00", "1", "", "瓶", "0", "2", "12"},
      {"dj blank", "dj", blank, "瓶", "2.00", "1", "", "瓶", "0", "2", "12"},
      {"flag null", "flag", null, "瓶", "2.00", "1", "3", "瓶", "3", "2", "12"},
      {"dw null", "dw", null, "", "2.00", "1", "3", "", "3", "2", "12"},
      {"dw blank", "dw", blank, "", "2.00", "1", "3", "", "3", "2", "12"},
  };
  CounterProducts counterReads(db());
  for (const Case& c : cases) {
    db().execute("DELETE FROM xpml");
    addProduct("N1", "测试", "01");
    db().execute(QStringLiteral("UPDATE xpml SET %1 = ?").arg(QLatin1String(c.column)), {c.stored});

    const auto info = documents::productByCode(db(), "N1");
    const auto sold = counterReads.byCode("N1");
    ASSERT_TRUE(info && sold) << c.name;
    const documents::LineFill purchase =
        documents::fillFromProduct(*info, NumberStyle::TwoDecimals);
    EXPECT_EQ(QStringList({purchase.unit, purchase.price, purchase.unitsPerPackage}),
              QStringList({c.purchaseUnit, c.purchasePrice, c.purchasePack}))
        << c.name;
    EXPECT_EQ(documents::saleFillFromProduct(*info, NumberStyle::Plain).price, c.salePrice)
        << c.name;
    const counter::CounterLine line = counter::lineFromProduct(*sold, "01", "总仓");
    EXPECT_EQ(QStringList({line.unit, line.price, line.cost, line.unitsPerPackage}),
              QStringList({c.counterUnit, c.counterPrice, c.counterCost, c.counterPack}))
        << c.name;
  }
}

TEST_F(ProductRows, ACodeStoredTwiceGivesItsFirstStoredRowToBoth) {
  // The later row sorts first in the code index (its category code is smaller).
  addProduct("DUP", "先存的", "05");
  addProduct("dup", "后存的", "01");
  CounterProducts counterReads(db());

  EXPECT_EQ(documents::productByCode(db(), "DUP")->name, "先存的");
  EXPECT_EQ(documents::lookupProduct(db(), " dup ").hits.at(0).name, "先存的");
  EXPECT_EQ(counterReads.byCode("Dup")->name, "先存的");
  EXPECT_EQ(counterReads.lookup("DUP").hits.at(0).name, "先存的");
}

}  // namespace
