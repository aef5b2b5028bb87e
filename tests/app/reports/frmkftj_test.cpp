// The customer sales statistics on the two counter slips: one row per customer, sales method
// and product with its totals, the criteria line, and the panel that does not come back.
#include "app/reports/frmkftj.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "tests/app/reports/customersales.h"

namespace {

class FrmkftjTest : public reports::test::CustomerSalesTest {};

TEST_F(FrmkftjTest, TotalsEachCustomerProductAndMethod) {
  const struct {
    const char* category;
    const char* from;
    QStringList rows;
    QString criteria;
  } cases[] = {
      // Walk-in: beer 24 / 60.00 and cola 1 / 12.50; 张三: cola 2 / 25.00.
      {"",
       "",
       {"客户名称|销售方式|商品编码|商品名称|数量|金额", "客户|销售|B12|啤酒|24.00|60.00",
        "客户|销售|C01|可乐|1.00|12.50", "张三|销售|C01|可乐|2.00|25.00", " 合  计 ||||27.00|97.50",
        "|||||"},
       ""},
      {"饮料",
       "2024-03-15",
       {"客户名称|销售方式|商品编码|商品名称|数量|金额", "客户|销售|C01|可乐|1.00|12.50",
        "张三|销售|C01|可乐|2.00|25.00", " 合  计 ||||3.00|37.50", "|||||"},
       "     开始日期：2024-03-15     分类：饮料"},
      // A typed ? stands for any one character.
      {"饮?",
       "",
       {"客户名称|销售方式|商品编码|商品名称|数量|金额", "客户|销售|C01|可乐|1.00|12.50",
        "张三|销售|C01|可乐|2.00|25.00", " 合  计 ||||3.00|37.50", "|||||"},
       "     分类：饮?"},
      {"烟",
       "",
       {"客户名称|销售方式|商品编码|商品名称|数量|金额", " 合  计 ||||0.00|0.00", "|||||"},
       "     分类：烟"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.category);
    Frmkftj w;
    // Before the query: the captions over one empty row, 单价 among them.
    EXPECT_EQ(shown(w),
              QStringList({"客户名称|销售方式|商品编码|商品名称|数量|单价|金额", "||||||"}));
    w.findChild<QComboBox*>("Combo1_1")->setEditText(c.category);
    w.findChild<QLineEdit*>("Text1_0")->setText(c.from);
    ASSERT_TRUE(w.runQuery());
    EXPECT_EQ(shown(w), c.rows);
    EXPECT_EQ(w.findChild<QLabel*>("Label7")->text(), c.criteria);
    EXPECT_FALSE(w.findChild<QWidget*>("Picture2")->isVisibleTo(&w));
  }
}

TEST_F(FrmkftjTest, CustomersComeInTheShopsOrderInTheReportFont) {
  // 李 (li) comes before 张 (zhang), as the shop reads them, though not in code point order.
  sell(QDate(2024, 3, 17), "李四", {{cola(), "1"}});
  Frmkftj w;
  ASSERT_TRUE(w.runQuery());
  const QStringList rows = shown(w);
  ASSERT_EQ(rows.size(), 7);
  EXPECT_TRUE(rows[3].startsWith("李四|")) << rows[3].toStdString();
  EXPECT_TRUE(rows[4].startsWith("张三|")) << rows[4].toStdString();
  EXPECT_EQ(grid(w)->font().pointSize(), 9);
}

TEST_F(FrmkftjTest, AQueryTheDatabaseRefusesKeepsTheGridAndThePanel) {
  Frmkftj w;
  const QStringList before = shown(w);
  db().execute("DROP VIEW vxsdk");
  EXPECT_FALSE(w.runQuery());
  EXPECT_EQ(shown(w), before);
  EXPECT_EQ(prompter->boxes.size(), 1u);
  EXPECT_TRUE(w.findChild<QWidget*>("Picture2")->isVisibleTo(&w));
}

}  // namespace
