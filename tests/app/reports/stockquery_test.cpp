// The stock list on the stock the documents wrote: every filter and both units, the category
// with its sub-categories, wildcards, and the ledger read through its covering index.
#include "app/reports/stockquery.h"

#include <gtest/gtest.h>

#include "platform/db/recordset.h"
#include "tests/app/reports/stockfixture.h"
#include "tests/support/queryplans.h"
#include "tests/support/rowtexts.h"

namespace {

using reports::StockFilter;
using reports::StockUnit;

class StockQueryTest : public reports::test::StockShopTest {
 protected:
  // Every row, its fields joined by "|" (numbers as the engine gives them).
  QStringList rows(const StockFilter& f, const QString& warehouse = {},
                   StockUnit unit = StockUnit::Base) {
    kv::db::Recordset rs = reports::openStockList(db(), f, warehouse, unit);
    EXPECT_EQ(rs.fieldNames().join('|'), "分类|商品编码|商品名称|单位|单价|库存量|库存额");
    return kv::test::rowTexts(std::move(rs));
  }
  static StockFilter category(const QString& code) {
    StockFilter f;
    f.category = code;
    return f;
  }
};

const QString kBread = "|A10|面包|个|5|5|25";
const QString kJuice = "果汁|J01|橙汁|瓶|3|5|15";
const QString kCola = "碳酸|C01|可乐|瓶|2.5|30|75";
const QString kBiscuits = "食品|A1|饼干|包|4|10|40";
const QString kSugar = "食品|BA1|50%糖|包|2|3|6";

TEST_F(StockQueryTest, FiltersNarrowTheListByCategoryCodeNameBrandAndWarehouse) {
  const auto named = [](QString StockFilter::*field, const char* text) {
    StockFilter f;
    f.*field = QString::fromUtf8(text);
    return f;
  };
  const struct {
    const char* what;
    StockFilter filter;
    const char* warehouse;
    QStringList rows;
  } cases[] = {
      // Every product with stock; the one without a category under an empty one, first.
      {"all", {}, "", {kBread, kJuice, kCola, kBiscuits, kSugar}},
      {"one warehouse: its own stock, the transfer in", {}, "02", {"碳酸|C01|可乐|瓶|2.5|24|60"}},
      {"the other warehouse",
       {},
       "01",
       {kBread, kJuice, "碳酸|C01|可乐|瓶|2.5|6|15", kBiscuits, kSugar}},
      {"a category with its sub-categories", category("01"), "", {kJuice, kCola}},
      {"a sub-category alone", category("0101"), "", {kCola}},
      {"a category and a warehouse", category("01"), "02", {"碳酸|C01|可乐|瓶|2.5|24|60"}},
      {"a category without stock", category("0102"), "02", {}},
      {"a code prefix", named(&StockFilter::codePrefix, "A1"), "", {kBread, kBiscuits}},
      {"a code prefix with a wildcard", named(&StockFilter::codePrefix, "?A"), "", {kSugar}},
      {"a name as a whole", named(&StockFilter::name, "可乐"), "", {kCola}},
      {"no wildcard is added", named(&StockFilter::name, "可"), "", {}},
      {"typed * is a wildcard", named(&StockFilter::name, "*糖"), "", {kSugar}},
      {"% matches itself", named(&StockFilter::name, "50%*"), "", {kSugar}},
      {"% is no wildcard", named(&StockFilter::name, "%糖"), "", {}},
      {"_ is no wildcard", named(&StockFilter::name, "50_糖"), "", {}},
      {"a brand", named(&StockFilter::brand, "百事"), "", {kCola, kBiscuits}},
      {"a brand with ?", named(&StockFilter::brand, "?源"), "", {kJuice}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(rows(c.filter, QString::fromUtf8(c.warehouse)), c.rows);
  }
  // All conditions at once.
  StockFilter all = category("0");
  all.codePrefix = "c";
  all.name = "可*";
  all.brand = "百事";
  EXPECT_EQ(rows(all, "01"), QStringList({"碳酸|C01|可乐|瓶|2.5|6|15"}));

  // The name is that of the product's ledger rows in each warehouse: 门店 holds biscuits
  // entered under an older name, which the name 饼干 leaves out.
  db().execute(
      "INSERT INTO xpmxk (dh, ddate, lp, cwhcode, cinvcode, cinvname, sl) VALUES "
      "('X1', '2024-01-01', '03', '02', 'A1', '旧饼干', 4)");
  EXPECT_EQ(rows(named(&StockFilter::codePrefix, "A1"), ""),
            QStringList({kBread, "食品|A1|饼干|包|4|14|56"}));
  EXPECT_EQ(rows(named(&StockFilter::name, "饼干"), ""), QStringList({kBiscuits}));
}

TEST_F(StockQueryTest, PackagesShowTheirUnitPriceAndQuantity) {
  EXPECT_EQ(rows({}, "", StockUnit::Package),
            QStringList({"|A10|面包|个|5|5|25", "果汁|J01|橙汁|箱|18|0.833333333333333|15",
                         "碳酸|C01|可乐|箱|30|2.5|75", "食品|A1|饼干|包|4|10|40",
                         "食品|BA1|50%糖|包|2|3|6"}));
  EXPECT_EQ(rows(category("0101"), "02", StockUnit::Package),
            QStringList({"碳酸|C01|可乐|箱|30|2|60"}));
}

TEST_F(StockQueryTest, TheLedgerIsReadThroughItsCoveringIndex) {
  StockFilter f = category("01");
  f.brand = "百事";
  const auto statements = kv::test::statementsRunBy(db(), [&] {
    reports::openStockList(db(), {}, {}, StockUnit::Base);
    reports::openStockList(db(), f, "01", StockUnit::Package);
  });
  ASSERT_EQ(statements.size(), 2u);
  EXPECT_TRUE(statements[0].planText().contains("SCAN xpmxk USING COVERING INDEX xpmxk_stock"))
      << statements[0].planText().toStdString();
  // A category or a brand reads only the ledger rows of its products.
  EXPECT_TRUE(statements[1].planText().contains(
      "SEARCH xpmxk USING COVERING INDEX xpmxk_stock (cinvcode=?"))
      << statements[1].planText().toStdString();
  // One sort for the grouping, which gives the order too.
  for (const auto& s : statements)
    for (const QString& step : s.plan) {
      EXPECT_FALSE(step.startsWith("SCAN xpmxk") && !step.contains("COVERING INDEX"))
          << step.toStdString();
      EXPECT_NE(step, "USE TEMP B-TREE FOR ORDER BY");
    }
}

}  // namespace
