// How the statistics read a shop's history: every grouping of the sales statistics, the ranking
// and the purchase statistics gives the rows of its stored query under every filter, on the odd
// data a shop has, and reads by the index its conditions offer: a period from its slips' dates,
// a customer from the customer index, a product code from the product index, a category or
// brand from its products; the products' rows are joined once per product, not once a line.
#include "app/reports/statisticsquery.h"

#include <gtest/gtest.h>

#include "app/reports/frmjhtj.h"
#include "app/reports/frmxstj.h"
#include "app/reports/salesranking.h"
#include "app/shell/loginstate.h"
#include "tests/app/reports/salesreportfixture.h"
#include "tests/support/queryplans.h"
#include "tests/support/rowtexts.h"

namespace {

using kv::db::FilterTag;
using kv::test::rowTexts;

// The first table the plan reads, and how.
QString firstRead(const QStringList& plan) {
  for (const QString& line : plan)
    if (line.startsWith("SCAN ") || line.startsWith("SEARCH ")) return line;
  return QString();
}

class StatisticsQueryTest : public reports::test::SalesReportTest {
 protected:
  // The odd data of a shop: a product gone whose lines keep their own names (one of them
  // another name), a code stored twice, a line's code in other letters' case, a name stored
  // with blanks around it, a slip stored with a time of day on the last day of a period; and
  // two purchase receipts like them.
  void addOddData() {
    db().execute("DELETE FROM xpml WHERE xpbm = 'B12'");
    db().execute(
        "INSERT INTO xpml (xpbm, xpname, lp, pb) VALUES ('c01', '可乐二', '可口', '01'),"
        " ('D07', ' 雪碧 ', '百事', '02')");
    db().execute(
        "INSERT INTO xsdk (xsdh, ddate, kfname, xsname) VALUES "
        "('S9', '2024-03-31 10:15', ' 张三 ', '批发')");
    db().execute(
        "INSERT INTO xsdk1 (xsdh, cinvcode, cinvname, sl1, ja, jj) VALUES "
        "('S9', 'B12', '黑啤', 1, 7, 4), ('S9', 'c01', '可乐', 1, 2.5, 1.5),"
        " ('S9', 'D07', '雪碧', 2, 5, 1.25)");
    db().execute(
        "INSERT INTO jhdk (jhdh, ddate, gxname, xsname) VALUES "
        "('JHD1', '2024-03-01', '东方', '现金'), ('JHD2', '2024-03-31 08:00', ' 南方 ', '赊购')");
    db().execute(
        "INSERT INTO jhdk1 (jhdh, cinvcode, cinvname, sl1, ja) VALUES "
        "('JHD1', 'C01', '可乐', 24, 60), ('JHD1', 'B12', '啤酒', 12, 30),"
        " ('JHD2', 'c01', '可乐 ', 12, 30), ('JHD2', 'B12', '黑啤', 6, 15.5),"
        " ('JHD2', 'D07', '雪碧', 6, 12.25)");
  }
};

// Every grouping under every filter gives the rows of its stored query. Codes that differ only
// in letter case are one group; which spelling the engine shows for it is its own choice.
TEST_F(StatisticsQueryTest, EveryGroupingGivesTheRowsOfItsStoredQuery) {
  addOddData();
  const auto lowered = [](QStringList rows) {
    for (QString& row : rows) row = row.toLower();
    return rows;
  };
  struct Filter {
    kv::db::FixedSql column;
    FilterTag tag;
    const char* value;
  };
  // Columns the purchase lines do not have are left out for them.
  const std::vector<std::vector<Filter>> filters = {
      {},
      {{"ddate", FilterTag::DateFrom, "2024-03-16"}},
      {{"ddate", FilterTag::DateTo, "2024-03-31"}},
      {{"ddate", FilterTag::DateFrom, "2024-03-16"}, {"ddate", FilterTag::DateTo, "2024-03-31"}},
      {{"cinvcode", FilterTag::Exact, "C01"}},
      {{"lp", FilterTag::Name, "百事"}},
      {{"lp", FilterTag::Name, "百*"}},
      {{"pbname", FilterTag::Name, "饮料"}},
      {{"ddate", FilterTag::DateFrom, "2024-03-16"}, {"lp", FilterTag::Name, "百事"}},
      {{"cinvcode", FilterTag::Exact, "c01"}, {"pbname", FilterTag::Name, "饮?"}},
      {{"xsname", FilterTag::Name, "批发"}, {"lp", FilterTag::Name, "百事"}},
      {{"kfname", FilterTag::Name, "张三"}},
      {{"kfname", FilterTag::Name, "张三"}, {"pbname", FilterTag::Name, "饮料"}},
      {{"xpname", FilterTag::Name, "可乐"}},
      {{"xpname", FilterTag::Name, "*啤"}, {"ddate", FilterTag::DateTo, "2024-03-31"}},
      {{"gxname", FilterTag::Name, "东方"}},
      {{"gxname", FilterTag::Name, "东方"}, {"lp", FilterTag::Name, "百事"}},
      {{"cinvname", FilterTag::Name, "可乐*"}},
  };
  std::vector<const reports::StatisticsGrouping*> groupings;
  for (const auto& g : reports::salesGroupings()) groupings.push_back(&g);
  for (const auto& g : reports::rankingGroupings()) groupings.push_back(&g);
  for (const auto& g : Frmjhtj::groupings()) groupings.push_back(&g);
  for (const reports::StatisticsGrouping* grouping : groupings) {
    const bool purchase = grouping->select.text().contains("vjhdk");
    for (const auto& filter : filters) {
      kv::db::Conditions conditions;
      QString named;
      bool fits = true;
      for (const Filter& f : filter) {
        const QString column = f.column.text();
        fits = fits && (purchase ? column != "kfname" && column != "xpname"
                                 : column != "gxname" && column != "cinvname");
        ASSERT_TRUE(conditions.addFilter(f.column, f.tag, QString::fromUtf8(f.value)));
        named += " " + column + " " + QString::fromUtf8(f.value);
      }
      if (!fits) continue;
      SCOPED_TRACE((QString::fromUtf8(grouping->caption) + named).toStdString());
      const QStringList viaView = lowered(rowTexts(ls().maindb->openRecordset(
          conditions.statement(grouping->select, grouping->groupAndOrder), conditions.params())));
      EXPECT_EQ(lowered(rowTexts(reports::openStatistics(*ls().maindb, *grouping, conditions))),
                viaView);
    }
  }
}

// The first read of every grouping under a filter, sales and purchases alike.
TEST_F(StatisticsQueryTest, EachFilterLeadsTheReadThroughItsIndex) {
  const struct {
    kv::db::FixedSql column;
    FilterTag tag;
    const char* value;
    const char* sales;     // the first read of the sales statistics
    const char* purchase;  // of the purchase statistics
  } cases[] = {
      {"ddate", FilterTag::DateFrom, "2024-03-16", "SEARCH xsdk USING INDEX xsdk_ddate",
       "SEARCH jhdk USING INDEX jhdk_ddate"},
      {"ddate", FilterTag::DateTo, "2024-03-16", "SEARCH xsdk USING INDEX xsdk_ddate",
       "SEARCH jhdk USING INDEX jhdk_ddate"},
      {"cinvcode", FilterTag::Exact, "C01", "SEARCH xsdk1 USING INDEX xsdk1_cinvcode",
       "SEARCH jhdk1 USING INDEX jhdk1_cinvcode"},
      // A category or a brand: its products, then their lines through the product index.
      {"lp", FilterTag::Name, "百事", "products", "products"},
      {"pbname", FilterTag::Name, "饮*", "products", "products"},
  };
  const auto check = [](const reports::StatisticsGrouping& grouping, const auto& c,
                        const char* expected, const char* productIndex) {
    SCOPED_TRACE(std::string(grouping.caption) + " " + c.column.text().toStdString());
    kv::db::Conditions conditions;
    ASSERT_TRUE(conditions.addFilter(c.column, c.tag, QString::fromUtf8(c.value)));
    const auto statements = kv::test::statementsRunBy(
        *ls().maindb, [&] { reports::openStatistics(*ls().maindb, grouping, conditions); });
    ASSERT_EQ(statements.size(), 1u);
    const QString first = firstRead(statements[0].plan);
    const QString plan = statements[0].planText();
    if (QString::fromUtf8(expected) == "products") {
      // A category's products may come from the category first.
      EXPECT_TRUE(first.startsWith("SCAN xpml") || first.startsWith("SCAN pb"))
          << plan.toStdString();
      EXPECT_TRUE(plan.contains(QString::fromUtf8(productIndex))) << plan.toStdString();
    } else {
      EXPECT_TRUE(first.startsWith(QString::fromUtf8(expected))) << plan.toStdString();
    }
    // A product's row is read once for the product, after its lines are summed.
    if (plan.contains("xpml")) {
      EXPECT_TRUE(plan.contains("CO-ROUTINE t") || plan.contains("MATERIALIZE t"))
          << plan.toStdString();
    }
  };
  for (const auto& c : cases) {
    for (const auto& g : reports::salesGroupings())
      check(g, c, c.sales, "SEARCH xsdk1 USING INDEX xsdk1_cinvcode (cinvcode=?)");
    for (const auto& g : Frmjhtj::groupings())
      check(g, c, c.purchase, "SEARCH jhdk1 USING INDEX jhdk1_cinvcode (cinvcode=?)");
  }
}

TEST_F(StatisticsQueryTest, ByCustomerTheLinesAreReadWithoutTheirProducts) {
  kv::db::Conditions whole, period;
  ASSERT_TRUE(period.addFilter("ddate", FilterTag::DateFrom, "2024-03-16"));
  ASSERT_TRUE(period.addFilter("ddate", FilterTag::DateTo, "2024-03-31"));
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

}  // namespace
