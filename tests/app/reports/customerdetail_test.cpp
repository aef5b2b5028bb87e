// The customer detail's reads: one customer's lines are found through the index of the slips'
// customer names, and then each slip's lines through their slip number; no table is scanned.
#include "app/reports/customerdetail.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

#include "tests/app/reports/customersales.h"
#include "tests/support/queryplans.h"

namespace {

class CustomerDetailTest : public reports::test::CustomerSalesTest {};

TEST_F(CustomerDetailTest, OneCustomersLinesAreSearchedNotScanned) {
  const auto statements = kv::test::statementsRunBy(db(), [this] {
    const kv::db::Conditions none;
    for (auto mode : {reports::DetailMode::Detail, reports::DetailMode::Summary})
      reports::customerSalesLines(db(), none, {QStringLiteral("张三"), false}, mode);
  });
  ASSERT_EQ(statements.size(), 2u);
  for (const auto& s : statements) {
    const QString plan = s.planText();
    EXPECT_TRUE(
        plan.contains(QRegularExpression("SEARCH xsdk USING (COVERING )?INDEX xsdk_kfname "
                                         "\\(kfname=\\?\\)")))
        << plan.toStdString();
    EXPECT_FALSE(plan.contains("SCAN xsdk")) << plan.toStdString();
    EXPECT_FALSE(plan.contains("SCAN xsdk1")) << plan.toStdString();
  }
}

}  // namespace
