// The customer sales statistics, read customer by customer, give the rows of the one grouped
// query over the sales view the window ran before: the same columns, order and figures, also on
// the odd data a shop has; and each customer's rows are found through the customer index.
#include "app/reports/customerstats.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <climits>

#include "app/shell/loginstate.h"
#include "tests/app/reports/customersales.h"
#include "tests/support/queryplans.h"

namespace {

using kv::db::FilterTag;

class CustomerStatsTest : public reports::test::CustomerSalesTest {
 protected:
  void SetUp() override {
    CustomerSalesTest::SetUp();
    // The cola's code stored once more, with another name: its first row names it.
    db().execute("INSERT INTO xpml (xpbm, xpname, lp, pb) VALUES ('C01', '可乐二', '可口', '01')");
    // 李四 buys beer on 03-17, and a product whose card has gone since (its stored name shows).
    sell(QDate(2024, 3, 17), "李四", {{beer(), "1"}});
    const QString gone = sell(QDate(2024, 3, 17), "李四", {{cola(), "3"}});
    db().execute("UPDATE xsdk1 SET cinvcode = 'X09', cinvname = '旧货' WHERE xsdh = ?", {gone});
    // 张三 buys cola by another sales method, on the end day at a time of day.
    const QString wholesale = sell(QDate(2024, 3, 18), "张三", {{cola(), "4"}});
    db().execute("UPDATE xsdk SET xsname = '批发', ddate = '2024-03-18 14:30:00' WHERE xsdh = ?",
                 {wholesale});
    // A slip stored without a customer.
    const QString nobody = sell(QDate(2024, 3, 18), "王五", {{beer(), "1"}});
    db().execute("UPDATE xsdk SET kfname = NULL WHERE xsdh = ?", {nobody});
  }

  static QStringList texts(kv::db::Recordset rs) {
    QStringList rows;
    QStringList names;
    for (int c = 0; c < rs.fieldCount(); ++c) names << rs.fieldName(c);
    rows << names.join('|');
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
      QStringList cells;
      for (int c = 0; c < 4; ++c) cells << rs.text(c);
      for (int c = 4; c < 6; ++c) cells << QString::number(rs.number(c), 'f', 2);
      rows << cells.join('|');
    }
    return rows;
  }
};

TEST_F(CustomerStatsTest, GivesTheRowsOfTheOneGroupedQuery) {
  const struct {
    kv::db::FixedSql column;
    const char* value;
    FilterTag tag;
  } filters[] = {
      {"ddate", "", FilterTag::Exact},  // no filter
      {"ddate", "2024-03-18", FilterTag::DateTo},
      {"ddate", "2024-03-17", FilterTag::DateFrom},
      {"cinvcode", "C01", FilterTag::Exact},
      {"pbname", "饮料", FilterTag::Name},
      {"pbname", "酒?", FilterTag::Name},
  };
  for (const auto& f : filters) {
    SCOPED_TRACE(QStringLiteral("%1 %2").arg(f.column.text(), f.value).toStdString());
    kv::db::Conditions c;
    ASSERT_TRUE(c.addFilter(f.column, f.tag, QString::fromUtf8(f.value)));
    const QStringList before = texts(db().openRecordset(
        c.statement("select kfname as 客户名称,xsname  as 销售方式, cinvcode as 商品编码,"
                    "xpname as 商品名称,sum(sl1) as 数量,sum(ja) as 金额 from vxsdk ",
                    " group by kfname,xsname,cinvcode,xpname order by kfname COLLATE GBK,"
                    "cinvcode "),
        c.params()));
    // Read a row at a time, across every customer's read.
    kv::db::Recordset rs = reports::openCustomerStatistics(db(), c, 1);
    EXPECT_FALSE(rs.complete());
    while (rs.fetch(1) > 0) {
    }
    EXPECT_TRUE(rs.complete());
    EXPECT_EQ(texts(rs), before);
    EXPECT_FALSE(db().inTransaction());
  }
  // The odd rows are there: the gone product by its stored name, the code stored twice by its
  // first name, the slip without a customer first, both sales methods of 张三's cola.
  kv::db::Recordset all = reports::openCustomerStatistics(db(), {}, INT_MAX);
  EXPECT_EQ(
      texts(all),
      QStringList({"客户名称|销售方式|商品编码|商品名称|数量|金额", "|销售|B12|啤酒|12.00|30.00",
                   "客户|销售|B12|啤酒|24.00|60.00", "客户|销售|C01|可乐|1.00|12.50",
                   "李四|销售|B12|啤酒|12.00|30.00", "李四|销售|X09|旧货|3.00|37.50",
                   "张三|批发|C01|可乐|4.00|50.00", "张三|销售|C01|可乐|2.00|25.00"}));
}

// Each customer's rows come through the customer index, a period's by its dates there too, and
// the lines of its slips through their number: no read goes through every slip or line.
TEST_F(CustomerStatsTest, EachCustomerIsReadThroughItsIndex) {
  for (const char* category : {"", "饮料"}) {
    SCOPED_TRACE(category);
    kv::db::Conditions c;
    c.addFilter("ddate", FilterTag::DateFrom, "2024-03-16");
    c.addFilter("ddate", FilterTag::DateTo, "2024-03-17");
    c.addFilter("pbname", FilterTag::Name, QString::fromUtf8(category));
    const auto statements = kv::test::statementsRunBy(db(), [&] {
      EXPECT_EQ(reports::openCustomerStatistics(db(), c, INT_MAX).recordCount(), *category ? 1 : 3);
    });
    int reads = 0;
    for (const auto& s : statements) {
      if (!s.sql.contains("sum(sl1)")) continue;
      ++reads;
      const QString plan = s.planText();
      EXPECT_TRUE(
          plan.contains("SEARCH xsdk USING COVERING INDEX xsdk_kfname (kfname=? AND "
                        "ddate>? AND ddate<?)"))
          << plan.toStdString();
      EXPECT_TRUE(plan.contains("SEARCH xsdk1 USING INDEX xsdk1_xsdh (xsdh=?)"))
          << plan.toStdString();
      EXPECT_FALSE(plan.contains("SCAN xsdk")) << plan.toStdString();
    }
    EXPECT_GE(reads, 1);
  }
}

}  // namespace
