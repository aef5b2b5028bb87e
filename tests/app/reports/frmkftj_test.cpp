// The customer sales statistics on the two counter slips: one row per customer, sales method
// and product with its totals, the criteria line, and the panel that does not come back.
#include "app/reports/frmkftj.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "platform/forms/dbgrid.h"
#include "platform/printing/recordingprinterservice.h"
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
  db().execute("ALTER TABLE xsdk1 RENAME TO xsdk1_gone");
  EXPECT_FALSE(w.runQuery());
  EXPECT_EQ(shown(w), before);
  EXPECT_EQ(prompter->boxes.size(), 1u);
  EXPECT_TRUE(w.findChild<QWidget*>("Picture2")->isVisibleTo(&w));
}

// A long result shows its first rows at once and reads the others as the grid is scrolled and
// while the window waits; its totals row comes once every row has been read, and the printout
// takes every row.
TEST_F(FrmkftjTest, ALongResultShowsItsFirstRowsAtOnceAndTheRestAsItIsRead) {
  // 买家 and 700 more customers (买家1 ...) buy one cola each on 03-17, 12.50 each.
  const QString slip = sell(QDate(2024, 3, 17), "买家", {{cola(), "1"}});
  const char* const copies =
      "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 700) ";
  db().execute(
      QString::fromUtf8(copies) +
          "INSERT INTO xsdk (xsdh, ddate, kfname, xsname) "
          "SELECT xsdh || '-' || i, ddate, kfname || i, xsname FROM xsdk, n WHERE xsdh = ?",
      {slip});
  db().execute(QString::fromUtf8(copies) +
                   "INSERT INTO xsdk1 (xsdh, cinvcode, cinvname, dw, sl, dj, ja, sl1, dj1) "
                   "SELECT xsdh || '-' || i, cinvcode, cinvname, dw, sl, dj, ja, sl1, dj1 "
                   "FROM xsdk1, n WHERE xsdh = ?",
               {slip});
  const int rows = 3 + 701;
  const QStringList totals = {" 合  计 ", "728.00", "8860.00"};
  const auto totalsRow = [](kv::forms::GridBase* g) {
    const int r = g->rows() - 2;
    return QStringList({g->textMatrix(r, 0), g->textMatrix(r, 4), g->textMatrix(r, 5)});
  };

  Frmkftj w;
  kv::forms::GridBase* g = grid(w);
  ASSERT_TRUE(w.runQuery());
  const int first = g->rows() - 1;
  EXPECT_GT(first, 0);
  EXPECT_LT(first, rows);  // no totals row yet
  EXPECT_EQ(g->textMatrix(1, 0), "客户");
  // Scrolled to its end, the view asks for the next rows.
  QAbstractItemModel* model = g->model();
  ASSERT_TRUE(model->canFetchMore(QModelIndex()));
  model->fetchMore(QModelIndex());
  EXPECT_GT(g->rows() - 1, first);
  // The rest is read while the window waits.
  ASSERT_TRUE(QTest::qWaitFor([&] { return !model->canFetchMore(QModelIndex()); }));
  EXPECT_EQ(g->rows(), 1 + rows + 2);
  EXPECT_EQ(totalsRow(g), totals);
  EXPECT_EQ(g->textMatrix(g->rows() - 1, 0), "");

  // Printing at once prints every row, and the totals.
  kv::print::ScopedPrinterService<kv::print::RecordingPrinterService> printers;
  Frmkftj again;
  g = grid(again);
  ASSERT_TRUE(again.runQuery());
  ASSERT_LT(g->rows() - 1, rows);
  again.findChild<QPushButton*>("Command6")->click();
  EXPECT_EQ(g->rows(), 1 + rows + 2);
  EXPECT_EQ(totalsRow(g), totals);
  EXPECT_EQ(printers->journal.count("newpage"), (rows + 2 + 44) / 45 - 1);
  EXPECT_EQ(printers->journal.last(), "enddoc");
}

}  // namespace
