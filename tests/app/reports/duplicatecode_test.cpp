// A product code stored twice (the product card only warns): every reader takes the first
// stored row of the code, so each sales line, purchase line and stock row counts once, and the
// product shows with the name and category of its first row.
#include <gtest/gtest.h>

#include "app/reports/customerdetail.h"
#include "app/reports/frmkftj.h"
#include "app/reports/salesranking.h"
#include "app/reports/statisticsquery.h"
#include "app/reports/stockquery.h"
#include "app/sales/statement.h"
#include "app/shell/loginstate.h"
#include "tests/app/reports/salesreportfixture.h"

namespace {

using kv::db::FilterTag;

class DuplicateCodeTest : public reports::test::SalesReportTest {
 protected:
  void SetUp() override {
    SalesReportTest::SetUp();
    // The cola's code once more, in other letters' case, name and category.
    db().execute("INSERT INTO xpml (xpbm, xpname, lp, pb) VALUES ('c01', '可乐二', '可口', '01')");
  }
  // The sum of a column over every row, in cents, and the number of rows.
  static std::pair<qint64, int> summed(kv::db::Recordset rs, int column) {
    qint64 cents = 0;
    int rows = 0;
    for (; !rs.eof(); rs.moveNext(), ++rows) cents += std::llround(rs.number(column) * 100);
    return {cents, rows};
  }
};

TEST_F(DuplicateCodeTest, EveryGroupingOfStatisticsAndRankingCountsEachLineOnce) {
  // Walk-in: beer 60.00, cola 12.50 on 03-15; 张三: cola 25.00 on 03-16.
  const struct {
    kv::db::FixedSql column;
    const char* value;
    FilterTag tag;
    qint64 cents;
  } conditions[] = {
      {"kfname", "", FilterTag::Exact, 9750},
      {"ddate", "2024-03-16", FilterTag::DateFrom, 2500},
      {"kfname", "张三", FilterTag::Exact, 2500},
      {"cinvcode", "C01", FilterTag::Exact, 3750},
      {"pbname", "饮料", FilterTag::Exact, 3750},
  };
  std::vector<std::pair<QString, const reports::StatisticsGrouping*>> groupings;
  for (const auto& g : reports::salesGroupings())
    groupings.push_back({QStringLiteral("统计") + g.caption, &g});
  for (const auto& g : reports::rankingGroupings())
    groupings.push_back({QStringLiteral("排行") + g.caption, &g});
  for (const auto& c : conditions) {
    kv::db::Conditions where;
    where.addFilter(c.column, c.tag, QString::fromUtf8(c.value));
    for (const auto& [name, g] : groupings) {
      SCOPED_TRACE((name + " " + c.column.text() + " " + c.value).toStdString());
      const int amount = g->summed[1];
      EXPECT_EQ(summed(reports::openStatistics(db(), *g, where), amount).first, c.cents);
    }
  }
  // By product the cola is one row, under the name of its first row.
  kv::db::Recordset byProduct = reports::openStatistics(
      db(), reports::rankingGroupings()[reports::RankByProduct], kv::db::Conditions());
  ASSERT_EQ(byProduct.recordCount(), 2);
  EXPECT_EQ(byProduct.text(1), "啤酒");
  byProduct.moveNext();
  EXPECT_EQ(byProduct.text(1), "可乐");
  EXPECT_EQ(summed(reports::openStatistics(db(), reports::salesGroupings()[1], {}), 2).second, 2);
}

TEST_F(DuplicateCodeTest, DetailStatementPurchasesAndStockListEachLineOnce) {
  const kv::db::Conditions none;
  EXPECT_EQ(summed(reports::allSalesLines(db(), none), 6), std::make_pair(qint64(9750), 3));
  const reports::DetailCustomer zhang{"张三", false};
  for (auto mode : {reports::DetailMode::Detail, reports::DetailMode::Summary})
    EXPECT_EQ(summed(reports::customerSalesLines(db(), none, zhang, mode),
                     reports::detailSummed(mode)[1]),
              std::make_pair(qint64(2500), 1));
  // The statement: the line, the slip's subtotal and the total.
  const auto rows = sales::statementRows(db(), {"张三", {}, {}});
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0][2], "可乐");
  EXPECT_EQ(rows[2][5], "25.00");

  db().execute("INSERT INTO jhdk (jhdh, ddate, gxname) VALUES ('JHD1', '2024-03-01', '东方')");
  db().execute(
      "INSERT INTO jhdk1 (jhdh, cinvcode, cinvname, sl1, ja) VALUES ('JHD1', 'C01', '可乐', 24, "
      "60)");
  EXPECT_EQ(
      db().scalar("SELECT count(*) || '/' || sum(ja) || '/' || min(lp) FROM vjhdk").toString(),
      "1/60.0/百事");
  // The stock list and the stock view show the cola once.
  EXPECT_EQ(db().scalar("SELECT count(*) FROM vvxpzk WHERE cinvcode = 'C01'").toInt(), 1);
  kv::db::Recordset stock =
      reports::openStockList(db(), reports::StockFilter(), QString(), reports::StockUnit::Base);
  int colas = 0;
  for (; !stock.eof(); stock.moveNext()) colas += stock.text(1) == "C01" ? 1 : 0;
  EXPECT_EQ(colas, 1);
}

TEST_F(DuplicateCodeTest, CustomerStatisticsWindowCountsEachLineOnce) {
  Frmkftj w;
  ASSERT_TRUE(w.runQuery());
  EXPECT_EQ(shown(w),
            QStringList({"客户名称|销售方式|商品编码|商品名称|数量|金额",
                         "客户|销售|B12|啤酒|24.00|60.00", "客户|销售|C01|可乐|1.00|12.50",
                         "张三|销售|C01|可乐|2.00|25.00", " 合  计 ||||27.00|97.50", "|||||"}));
}

}  // namespace
