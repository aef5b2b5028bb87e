// The sales ranking on counter slips: each grouping's totals, largest amount first with equal
// amounts in the order of their names (brands by name only), the filters and their criteria
// line, a new query, and the printout.
#include "app/reports/frmkftj1.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "app/reports/salesranking.h"
#include "platform/forms/gridbase.h"
#include "platform/printing/recordingprinterservice.h"
#include "tests/app/reports/customersales.h"
#include "tests/support/journal.h"
#include "tests/support/modal.h"

namespace {

class Frmkftj1Test : public reports::test::CustomerSalesTest {
 protected:
  void SetUp() override {
    CustomerSalesTest::SetUp();
    // Over the ground's 03-15 walk-in 客户 (beer 24 bottles 60.00, cola 1 12.50: 25, 72.50)
    // and 张三's 03-16 cola 2 (25.00): 王五 on 03-16, also two colas (25.00), saved after 张三;
    // 赵六 on 03-17, three cases of beer (36, 90.00) and a cola (12.50): 37, 102.50.
    sell(QDate(2024, 3, 16), "王五", {{cola(), "2"}});
    sell(QDate(2024, 3, 17), "赵六", {{beer(), "3"}, {cola(), "1"}});
  }
  static void fill(Frmkftj1& w, const char* name, const QString& text) {
    if (auto* box = w.findChild<QLineEdit*>(name))
      box->setText(text);
    else
      w.findChild<QComboBox*>(name)->setEditText(text);
  }
  static QString criteria(Frmkftj1& w) { return w.findChild<QLabel*>("Label7")->text(); }
  static bool panelShown(Frmkftj1& w) { return w.findChild<QWidget*>("Picture2")->isVisibleTo(&w); }
  const QStringList emptyGrid = {"客户名称|数量|金额| |  |   |    ", "||||||"};
};

TEST_F(Frmkftj1Test, EachGroupingRanksByAmountAndBrandsComeByName) {
  const struct {
    int by;
    QStringList rows;
  } cases[] = {
      // The names come 客户, 王五, 张三, 赵六; 王五 and 张三 tie at 25.00 and keep that order.
      // (A selection sort that exchanges rows would list 张三 first: 赵六 and 客户 each change
      // places with the row they take, which sends 王五 below 张三.) 25 + 2 + 2 + 37 = 66,
      // 225.00 in all.
      {reports::RankByCustomer,
       {"客户名称|数量|金额", "赵六|37.00|102.50", "客户|25.00|72.50", "王五|2.00|25.00",
        "张三|2.00|25.00", " 合  计 |66.00|225.00", "||"}},
      // Beer 24 + 36 = 60 bottles, 150.00; cola 1 + 2 + 2 + 1 = 6, 75.00.
      {reports::RankByCategory,
       {"分类名称|数量|金额", "酒类|60.00|150.00", "饮料|6.00|75.00", " 合  计 |66.00|225.00",
        "||"}},
      // Ranked by the amount (column 3), not the quantity.
      {reports::RankByProduct,
       {"商品编码|商品名称|数量|金额", "B12|啤酒|60.00|150.00", "C01|可乐|6.00|75.00",
        " 合  计 ||66.00|225.00", "|||"}},
      // Unranked: 百事 before 青岛 by name, the smaller amount first.
      {reports::RankByBrand,
       {"品牌|数量|金额", "百事|6.00|75.00", "青岛|60.00|150.00", " 合  计 |66.00|225.00", "||"}},
  };
  Frmkftj1 w;  // one window: each grouping follows another one's result
  EXPECT_EQ(shown(w), emptyGrid);
  EXPECT_EQ(w.grouping(), reports::RankByCustomer);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.by);
    w.choose(c.by);
    ASSERT_TRUE(w.runQuery());
    EXPECT_EQ(shown(w), c.rows);
    EXPECT_FALSE(panelShown(w));
    EXPECT_EQ(criteria(w), "");
  }
}

TEST_F(Frmkftj1Test, FiltersNarrowTheLinesAndMakeTheCriteriaLine) {
  const struct {
    std::vector<std::pair<const char*, QString>> boxes;
    QStringList rows;  // by customer, between the caption row and the empty last row
    QString criteria;
  } cases[] = {
      // Colas only: 王五 and 张三 tie at 25.00, 客户 and 赵六 at 12.50, each pair by name.
      {{{"Text1_2", "C01"}},
       {"王五|2.00|25.00", "张三|2.00|25.00", "客户|1.00|12.50", "赵六|1.00|12.50",
        " 合  计 |6.00|75.00"},
       "     商品编码：C01"},
      {{{"Text1_0", "2024-03-16"}, {"Text1_1", "2024-03-16"}, {"Combo1_1", "饮料"}},
       {"王五|2.00|25.00", "张三|2.00|25.00", " 合  计 |4.00|50.00"},
       "     开始日期：2024-03-16     终止日期：2024-03-16     分类：饮料"},
      // A brand with a wildcard, a category with one; a typed % matches only itself.
      {{{"Text1_3", "青*"}},
       {"赵六|36.00|90.00", "客户|24.00|60.00", " 合  计 |60.00|150.00"},
       "     品牌：青*"},
      {{{"Combo1_1", "?料"}, {"Text1_3", "百事"}},
       {"王五|2.00|25.00", "张三|2.00|25.00", "客户|1.00|12.50", "赵六|1.00|12.50",
        " 合  计 |6.00|75.00"},
       "     品牌：百事     分类：?料"},
      {{{"Text1_3", "青%"}}, {" 合  计 |0.00|0.00"}, "     品牌：青%"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.criteria.toStdString());
    Frmkftj1 w;
    for (const auto& [box, text] : c.boxes) fill(w, box, text);
    ASSERT_TRUE(w.runQuery());
    const QStringList rows = shown(w);
    EXPECT_EQ(rows.mid(1, rows.size() - 2), c.rows);
    EXPECT_EQ(criteria(w), c.criteria);
  }
}

TEST_F(Frmkftj1Test, ANewQueryBringsThePanelBackOverAnEmptyGrid) {
  Frmkftj1 w;
  fill(w, "Text1_2", "C01");
  ASSERT_TRUE(w.runQuery());
  w.findChild<QPushButton*>("Command7")->click();
  EXPECT_TRUE(panelShown(w));
  EXPECT_EQ(shown(w), emptyGrid);
  EXPECT_EQ(w.findChild<QLineEdit*>("Text1_2")->text(), "C01");
  EXPECT_EQ(criteria(w), "     商品编码：C01");  // until the next query
  w.choose(reports::RankByCategory);
  ASSERT_TRUE(w.runQuery());
  EXPECT_EQ(shown(w),
            QStringList({"分类名称|数量|金额", "饮料|6.00|75.00", " 合  计 |6.00|75.00", "||"}));
}

TEST_F(Frmkftj1Test, ADateBoxWithoutADateRunsNothing) {
  Frmkftj1 w;
  fill(w, "Text1_1", "2024-13-01");
  EXPECT_FALSE(w.runQuery());
  EXPECT_EQ(prompter->texts(), QStringList({"请输入正确的日期！"}));
  EXPECT_TRUE(panelShown(w));
  EXPECT_EQ(shown(w), emptyGrid);
  EXPECT_FALSE(w.findChild<QLabel*>("Label7")->isVisibleTo(&w));
}

TEST_F(Frmkftj1Test, TheBrandButtonPicksFromTheBrandList) {
  db().execute("INSERT INTO lp (lpbm, lpname) VALUES ('1', '青岛'), ('2', '百事')");
  Frmkftj1 w;
  kv::test::whileModal([&] { w.findChild<QPushButton*>("Command8")->click(); },
                       [](QDialog& d) {
                         EXPECT_EQ(d.windowTitle(), "品牌选择");
                         auto* g = d.findChild<kv::forms::GridBase*>();
                         ASSERT_NE(g, nullptr);
                         g->setRow(2);  // 青岛, after 百事 by name
                         QTest::keyClick(g, Qt::Key_Return);
                       });
  EXPECT_EQ(w.findChild<QLineEdit*>("Text1_3")->text(), "青岛");
}

TEST_F(Frmkftj1Test, PrintsTheTitleAndTheCriteriaOnEveryPage) {
  // 44 more customers: 48 ranked rows, the totals row and the empty row make two pages.
  for (int i = 0; i < 44; ++i)
    sell(QDate(2024, 3, 20), QStringLiteral("客%1").arg(i, 2, 10, QLatin1Char('0')),
         {{cola(), "1"}});
  kv::print::ScopedPrinterService<kv::print::RecordingPrinterService> printers;
  Frmkftj1 w;
  fill(w, "Text1_0", "2024-03-15");
  ASSERT_TRUE(w.runQuery());
  ASSERT_EQ(grid(w)->rows(), 1 + 48 + 2);
  w.findChild<QPushButton*>("Command6")->click();
  const auto pages = kv::test::journalPages(printers->journal);
  ASSERT_EQ(pages.size(), 2u);
  for (const QStringList& page : pages) {
    const auto texts = kv::test::printedTexts(page);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].text, "销售排行榜");
    EXPECT_EQ(texts[0].at(), "3300,150");
    EXPECT_EQ(texts[1].text, "     开始日期：2024-03-15");
    EXPECT_EQ(texts[1].at(), "150,720");
    const QStringList pictures = kv::test::journalLines(page, "picture");
    ASSERT_EQ(pictures.size(), 1);
    EXPECT_TRUE(pictures[0].startsWith("picture 150,1020")) << pictures[0].toStdString();
  }
  EXPECT_EQ(printers->journal.last(), "enddoc");
  EXPECT_EQ(grid(w)->rows(), 51);
}

}  // namespace
