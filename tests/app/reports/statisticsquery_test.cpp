// How the sales statistics read a shop's history: by customer, whole or of a period, the
// slips come from the covering index on the customer, never from the slips' own rows; by
// category, each line's product gives its category from the covering index on the code.
#include "app/reports/statisticsquery.h"

#include <gtest/gtest.h>

#include "app/reports/frmxstj.h"
#include "app/shell/loginstate.h"
#include "tests/app/reports/salesreportfixture.h"
#include "tests/support/queryplans.h"

namespace {

class StatisticsQueryTest : public reports::test::SalesReportTest {};

TEST_F(StatisticsQueryTest, ByCustomerTheSlipsComeFromTheCoveringIndex) {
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
    EXPECT_TRUE(plan.contains("SCAN xsdk USING COVERING INDEX xsdk_kfname")) << plan.toStdString();
    EXPECT_FALSE(plan.contains("TEMP B-TREE")) << plan.toStdString();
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

}  // namespace
