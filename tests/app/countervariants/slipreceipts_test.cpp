// The receipts booked against a slip: counted however the receivables log padded the slip's
// number, and found through their own index, however long the log of every sale grows.
#include <gtest/gtest.h>

#include "app/countervariants/slipresave.h"
#include "tests/app/counter/counterfixture.h"
#include "tests/support/queryplans.h"

namespace {

class SlipReceipts : public counter::test::CounterDbTest {
 protected:
  void log(const char* type, double amount, const QString& cvouch) {
    db().execute(
        "INSERT INTO ap_billmx (ddate, cvouchtype, cdwname, ismoney, cvouch) "
        "VALUES ('2024-03-20', ?, '张三', ?, ?)",
        {QString::fromLatin1(type), amount, cvouch});
  }
};

TEST_F(SlipReceipts, PaddedNumbersCountAndOnlyReceiptsCount) {
  log("04", 10, "XSD0000001");
  log("04", 2.5, "XSD0000001  ");
  log("04", 1, " XSD0000001");
  log("03", 80, "XSD0000001  ");  // the sale row of the slip's receivable
  log("04", 7, "XSD0000002");
  const countervariants::SlipReceipts r = countervariants::receiptsOf(db(), " XSD0000001 ");
  EXPECT_TRUE(r.any);
  EXPECT_DOUBLE_EQ(r.amount, 13.5);
  EXPECT_FALSE(countervariants::receiptsOf(db(), "XSD0000003").any);
}

TEST_F(SlipReceipts, AreSearchedThroughTheirIndex) {
  const auto statements =
      kv::test::statementsRunBy(db(), [&] { countervariants::receiptsOf(db(), "XSD0000001"); });
  ASSERT_EQ(statements.size(), 1u);
  EXPECT_EQ(statements[0].plan,
            QStringList({"SEARCH ap_billmx USING INDEX ap_billmx_receipts (<expr>=?)"}));
}

}  // namespace
