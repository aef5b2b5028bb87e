// How the sales statistics read a shop's history: by customer the slips and lines are read
// without the products, a period starting from its slips' dates; by category each product
// gives its category from the covering index on the code.
#include "app/reports/statisticsquery.h"

#include <gtest/gtest.h>

#include "app/reports/frmxstj.h"
#include "app/reports/salesranking.h"
#include "app/shell/loginstate.h"
#include "tests/app/reports/salesreportfixture.h"
#include "tests/support/queryplans.h"
#include "tests/support/rowtexts.h"

namespace {

using kv::test::rowTexts;

class StatisticsQueryTest : public reports::test::SalesReportTest {};

TEST_F(StatisticsQueryTest, ByCustomerTheLinesAreReadWithoutTheirProducts) {
  kv::db::Conditions whole, period;
  ASSERT_TRUE(period.addFilter("ddate", kv::db::FilterTag::DateFrom, "2024-03-16"));
  ASSERT_TRUE(period.addFilter("ddate", kv::db::FilterTag::DateTo, "2024-03-31"));
  for (const kv::db::Conditions* c : {&whole, &period}) {
    const auto statements = kv::test::statementsRunBy(*ls().maindb, [&] {
      kv::db::Recordset rs =
          reports::openStatistics(*ls().maindb, reports::salesGroupings()[Frmxstj::ByCustomer], *c);
      EXPECT_EQ(rs.recordCount(), c == &whole ? 2 : 1);
    });
    ASSERT_EQ(statements.size(), 1u);
    const QString plan = statements[0].planText();
    if (c == &period) {
      EXPECT_TRUE(plan.startsWith("SEARCH xsdk USING INDEX xsdk_ddate")) << plan.toStdString();
    }
    EXPECT_FALSE(plan.contains("xpml")) << plan.toStdString();
  }
}

TEST_F(StatisticsQueryTest, ByCategoryTheProductsComeFromTheCoveringIndex) {
  const auto statements = kv::test::statementsRunBy(*ls().maindb, [] {
    kv::db::Recordset rs = reports::openStatistics(
        *ls().maindb, reports::salesGroupings()[Frmxstj::ByCategory], kv::db::Conditions());
    EXPECT_EQ(rs.recordCount(), 2);
  });
  ASSERT_EQ(statements.size(), 1u);
  const QString plan = statements[0].planText();
  EXPECT_TRUE(plan.contains("SEARCH xpml USING COVERING INDEX xpml_xpbm (xpbm=?)"))
      << plan.toStdString();
}

// By customer and by sales method the lines are read without their products, by category and
// by brand they are summed per product before their products are joined, unless a condition
// asks for a product column: the rows are those of the full view either way.
TEST_F(StatisticsQueryTest, TheSlipsAloneGiveTheRowsOfTheFullView) {
  // A line of a product that is no longer in the product list counts too.
  db().execute("DELETE FROM xpml WHERE xpbm = 'B12'");
  using kv::db::FilterTag;
  const struct {
    kv::db::FixedSql column;
    const char* value;
    FilterTag tag;
    const char* planStart;  // where the reading starts; none: the full view is read
  } cases[] = {
      {"kfname", "", FilterTag::Exact, ""},  // no condition: the engine's choice
      {"ddate", "2024-03-16", FilterTag::DateFrom, "SEARCH xsdk USING INDEX xsdk_ddate"},
      {"kfname", "张三", FilterTag::Exact, "SEARCH xsdk USING COVERING INDEX xsdk_kfname"},
      {"cinvcode", "C01", FilterTag::Exact, "SEARCH xsdk1 USING INDEX xsdk1_cinvcode"},
      {"lp", "百事", FilterTag::Exact, nullptr},
      {"pbname", "饮料", FilterTag::Exact, nullptr},
  };

  for (Frmxstj::Grouping g :
       {Frmxstj::ByCustomer, Frmxstj::BySalesMethod, Frmxstj::ByCategory, Frmxstj::ByBrand}) {
    const bool perProduct = g == Frmxstj::ByCategory || g == Frmxstj::ByBrand;
    const reports::StatisticsGrouping& grouping = reports::salesGroupings()[g];
    for (const auto& c : cases) {
      SCOPED_TRACE(testing::Message()
                   << g << " " << c.column.text().toStdString() << " " << c.value);
      kv::db::Conditions conditions;
      ASSERT_TRUE(conditions.addFilter(c.column, c.tag, QString::fromUtf8(c.value)));
      const QStringList viaView = kv::test::rows(
          *ls().maindb, conditions.statement(grouping.select, grouping.groupAndOrder),
          conditions.params());
      const QStringList program =
          rowTexts(reports::openStatistics(*ls().maindb, grouping, conditions));
      EXPECT_EQ(program, viaView);
      EXPECT_FALSE(program.isEmpty());
      const auto plans = kv::test::statementsRunBy(
          *ls().maindb, [&] { reports::openStatistics(*ls().maindb, grouping, conditions); });
      ASSERT_EQ(plans.size(), 1u);
      const QString plan = plans[0].planText();
      if (!c.planStart) {
        EXPECT_TRUE(plan.contains("xpml")) << plan.toStdString();
      } else if (!perProduct) {
        EXPECT_TRUE(plan.startsWith(c.planStart) && !plan.contains("xpml")) << plan.toStdString();
      }
    }
  }
}

// The ranking's groupings read as the statistics do, and give the rows of the sales view on the
// odd cases: a product gone whose lines keep their own names, a code stored twice, a line's code
// in other letters' case, a customer's name stored with blanks around it.
TEST_F(StatisticsQueryTest, RankingGivesTheRowsOfTheFullView) {
  db().execute("DELETE FROM xpml WHERE xpbm = 'B12'");
  db().execute("INSERT INTO xpml (xpbm, xpname, lp, pb) VALUES ('c01', '可乐二', '可口', '01')");
  db().execute(
      "INSERT INTO xsdk (xsdh, ddate, kfname, xsname) VALUES "
      "('S9', '2024-03-31 10:15', ' 张三 ', '批发')");
  db().execute(
      "INSERT INTO xsdk1 (xsdh, cinvcode, cinvname, sl1, ja) VALUES "
      "('S9', 'B12', '黑啤', 1, 7), ('S9', 'c01', '可乐', 1, 2.5)");
  // Codes that differ only in letter case are one group; which spelling the engine shows for it
  // is its own choice.
  const auto rows = [](kv::db::Recordset rs) {
    QStringList out = rowTexts(std::move(rs));
    for (QString& row : out) row = row.toLower();
    return out;
  };
  using kv::db::FilterTag;
  const struct {
    kv::db::FixedSql column;
    const char* value;
    FilterTag tag;
  } cases[] = {
      {"kfname", "", FilterTag::Exact},           {"ddate", "2024-03-16", FilterTag::DateFrom},
      {"ddate", "2024-03-31", FilterTag::DateTo}, {"kfname", "张三", FilterTag::Exact},
      {"cinvcode", "C01", FilterTag::Exact},      {"xpname", "可乐", FilterTag::Exact},
  };
  for (const reports::StatisticsGrouping& grouping : reports::rankingGroupings()) {
    for (const auto& c : cases) {
      SCOPED_TRACE(testing::Message()
                   << grouping.caption << " " << c.column.text().toStdString() << " " << c.value);
      kv::db::Conditions conditions;
      ASSERT_TRUE(conditions.addFilter(c.column, c.tag, QString::fromUtf8(c.value)));
      const QStringList viaView = rows(ls().maindb->openRecordset(
          conditions.statement(grouping.select, grouping.groupAndOrder), conditions.params()));
      EXPECT_EQ(rows(reports::openStatistics(*ls().maindb, grouping, conditions)), viaView);
      EXPECT_FALSE(viaView.isEmpty());
    }
  }
}

}  // namespace
