// Product lookup for a document line: code before name, several hits, and the line fill.
#include "app/documents/productlookup.h"

#include <gtest/gtest.h>

#include "tests/support/shelltest.h"

namespace {

using namespace documents;

class ProductLookup : public kv::test::ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    // The names overlap: three contain 可乐, one of them also its own code CL, and two begin with
    // 100.
    add("CL", "可乐 CL装", "瓶", "箱", 48, 24, 1);
    add("A01", "百事可乐", "瓶", "箱", 30, 12, 0);
    add("A02", "可口可乐", "罐", "", 60, 0, 0);
    add("B01", "100%橙汁", "瓶", "", 5, 1, 0);
    add("B02", "100元礼盒", "盒", "", 5, 1, 0);
  }
  void add(const QString& code, const QString& name, const QString& dw, const QString& dw1,
           double jj, double sl, double flag) {
    db().execute("INSERT INTO xpml (xpbm, xpname, dw, dw1, jj, sl, flag) VALUES (?,?,?,?,?,?,?)",
                 {code, name, dw, dw1, jj, sl, flag});
  }
  kv::db::Database& db() { return *ls().maindb; }
};

TEST_F(ProductLookup, ExactCodeWinsOverNamesContainingIt) {
  // "CL" is a code and also part of a name: the code decides, no name search.
  LookupResult r = lookupProduct(db(), "  cl ");
  // Blanks around the typed text are dropped and case does not count, so "  cl " matches the code
  // CL.
  ASSERT_EQ(r.kind, LookupResult::Kind::One);
  EXPECT_EQ(r.hits[0].code, "CL");
}

TEST_F(ProductLookup, NamePartGivesOneOrSeveralOrNone) {
  LookupResult one = lookupProduct(db(), "百事");
  ASSERT_EQ(one.kind, LookupResult::Kind::One);
  EXPECT_EQ(one.hits[0].code, "A01");

  LookupResult several = lookupProduct(db(), "可乐");
  ASSERT_EQ(several.kind, LookupResult::Kind::Several);
  ASSERT_EQ(several.hits.size(), 3u);
  // The hits come in the order of insertion here; sorted by code they would be A01, A02, CL, with
  // 可口可乐 in this place.
  EXPECT_EQ(several.hits[1].name, "百事可乐");

  EXPECT_EQ(lookupProduct(db(), "雪碧").kind, LookupResult::Kind::None);
  // Exact code only (kinds without the name search).
  EXPECT_EQ(lookupProduct(db(), "百事", false).kind, LookupResult::Kind::None);

  // The chooser hands back a name; the first product of that name fills the line.
  EXPECT_EQ(productByName(db(), "可口可乐")->code, "A02");
  // An empty name yields no product, so a caller has to test the result before using it.
  EXPECT_FALSE(productByName(db(), "").has_value());
}

TEST_F(ProductLookup, WildcardsInTypedTextMatchThemselves) {
  // Taken as a LIKE pattern, "100%" would find both B01 and B02 and give Several; taken literally,
  // only 100%橙汁 contains it. In the same way the _ in "1_0" must not stand for the middle 0 of
  // 100.
  LookupResult r = lookupProduct(db(), "100%");
  ASSERT_EQ(r.kind, LookupResult::Kind::One);
  EXPECT_EQ(r.hits[0].code, "B01");
  EXPECT_EQ(lookupProduct(db(), "1_0").kind, LookupResult::Kind::None);
}

TEST_F(ProductLookup, LookupThreshold) {
  // The length is counted after trimming and has to reach the threshold: " A " counts 1 against 2,
  // " AB " counts 2.
  EXPECT_FALSE(shouldLookUp(" A ", 2));
  EXPECT_TRUE(shouldLookUp(" AB ", 2));
  EXPECT_FALSE(shouldLookUp("A01", 4));
  EXPECT_TRUE(shouldLookUp("A001", 4));
}

// A missing price or package size is passed as nullopt. The fill leaves the price cell empty for a
// missing price, but reads a missing size as 1.
masterdata::ProductRow product(const QString& code, const QString& name, const QString& unit,
                               const QString& packageUnit, std::optional<double> purchasePrice,
                               std::optional<double> unitsPerPackage, double flag,
                               std::optional<double> salePrice = std::nullopt) {
  masterdata::ProductRow p;
  p.code = code;
  p.name = name;
  p.unit = unit;
  p.packageUnit = packageUnit;
  p.purchasePrice = purchasePrice;
  p.unitsPerPackage = unitsPerPackage;
  p.flag = flag;
  p.salePrice = salePrice;
  return p;
}

TEST(LineFill, PackageAndBaseUnitProducts) {
  masterdata::ProductRow box = product("CL", "可乐", "瓶", "箱", 10.0, 3.0, 1);
  LineFill f = fillFromProduct(box, NumberStyle::TwoDecimals);
  EXPECT_EQ(QStringList({f.code, f.name, f.unit, f.quantity, f.price}),
            QStringList({"CL", "可乐", "箱", "1", "10.00"}));
  EXPECT_EQ(QStringList({f.unitsPerPackage, f.flag, f.byPackage}), QStringList({"3", "1", "1"}));
  EXPECT_TRUE(f.packageChecked && f.packageVisible);

  // One 瓶 costs 10 / 3, shown with 15 digits. The amount comes from the unrounded price: 2 x 10 /
  // 3 ends in 7, while twice the price shown would end in 6.
  PackageSwitch down = switchPackage(box, false, "2");
  EXPECT_EQ(QStringList({down.unit, down.price, down.byPackage, down.amount}),
            QStringList({"瓶", "3.33333333333333", "0", "6.66666666666667"}));
  PackageSwitch up = switchPackage(box, true, "2");
  EXPECT_EQ(QStringList({up.unit, up.price, up.byPackage, up.amount}),
            QStringList({"箱", "10", "1", "20"}));

  masterdata::ProductRow loose = product("A02", "可口可乐", "罐", "", 100.0, 24.0, 0);
  // Flag 0 puts the line in the base unit: 100 / 24 = 4.1666..., rounded to 4.17. The units per
  // package then read 1, not the product's 24.
  f = fillFromProduct(loose, NumberStyle::TwoDecimals);
  EXPECT_EQ(QStringList({f.unit, f.price, f.unitsPerPackage, f.flag, f.byPackage}),
            QStringList({"罐", "4.17", "1", "0", "0"}));
  EXPECT_FALSE(f.packageChecked || f.packageVisible);
  EXPECT_EQ(fillFromProduct(loose, NumberStyle::Plain).price, "4.16666666666667");

  // The size is a divisor, so 0 cannot be used as it stands; 100 / 1 gives the 100.00 below.
  loose.unitsPerPackage = 0.0;  // read as 1
  EXPECT_EQ(fillFromProduct(loose, NumberStyle::TwoDecimals).price, "100.00");
  loose.purchasePrice.reset();  // missing price: empty cell
  EXPECT_EQ(fillFromProduct(loose, NumberStyle::TwoDecimals).price, "");

  masterdata::ProductRow noSize = product("X", "x", "个", "包", 30.0, std::nullopt, 1);
  EXPECT_EQ(fillFromProduct(noSize, NumberStyle::Plain).unitsPerPackage, "1");
}

TEST(LineFill, SaleByThePieceTakesTheBaseUnitAndTheSalePrice) {
  masterdata::ProductRow box = product("CL", "可乐", "瓶", "箱", 10.0, 3.0, 1, 2.5);
  // The product has flag 1 and a package unit, but this fill follows neither: it takes 瓶 at the
  // sale price 2.5, not 箱 at the purchase price 10.
  LineFill f = saleFillFromProduct(box, NumberStyle::Plain);
  EXPECT_EQ(QStringList({f.code, f.name, f.unit, f.quantity, f.price}),
            QStringList({"CL", "可乐", "瓶", "1", "2.5"}));
  EXPECT_FALSE(f.packageChecked || f.packageVisible);
  box.salePrice.reset();  // missing price: empty cell
  // The purchase price of 10 is still set and must not take the place of the missing sale price.
  EXPECT_EQ(saleFillFromProduct(box, NumberStyle::Plain).price, "");
}

}  // namespace
