// The sales statistics on two slips saved by the counter: each grouping's rows with their
// quantity, amount, cost and profit, the filters that narrow them, the title that names the
// grouping, and a date box that holds no date.
#include "app/reports/frmxstj.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTime>

#include "platform/forms/gridbase.h"
#include "platform/forms/indexedtoolbar.h"
#include "platform/printing/recordingprinterservice.h"
#include "tests/app/reports/customersales.h"
#include "tests/support/journal.h"

namespace {

// Runs the sales statistics window against slips saved in the fixture's database and compares what
// the grid, labels and printer journal show with figures worked out by hand. The tests follow one
// path: fill boxes, choose a grouping, call runQuery, then read the rows back as cells joined by
// "|". A successful query hides the filter panel Picture1, while a rejected date leaves it up. The
// figures rest on the slips set up by the base fixture, so a change to those changes the expected
// totals here.
class FrmxstjTest : public reports::test::CustomerSalesTest {
 protected:
  static void fill(Frmxstj& w, const char* name, const QString& text) {
    // A line edit is looked for first, then a combo box, so the name must belong to one of the
    // two. setEditText lets a combo box hold text that is not in its list, such as "张*".
    if (auto* box = w.findChild<QLineEdit*>(name))
      box->setText(text);
    else
      w.findChild<QComboBox*>(name)->setEditText(text);
  }
};

// Profit is amount less cost: for beer 60.00 - 48.00 = 12.00. The five groupings split the same
// three lines, so the totals row is the same in each: 27 pieces, 97.50, 66.00, 31.50. In the
// product grouping C01 comes before B12, so those rows are not in code order.
TEST_F(FrmxstjTest, EachGroupingTotalsTheSavedLines) {
  const struct {
    int grouping;
    QStringList rows;
  } cases[] = {
      // Beer 24 / 60.00 / 48.00 / 12.00; cola 1 + 2 = 3 / 37.50 / 18.00 / 19.50.
      {Frmxstj::ByCategory,
       {"商品分类|数量|金额|成本|利润", "酒类|24.00|60.00|48.00|12.00",
        "饮料|3.00|37.50|18.00|19.50", " 合  计 |27.00|97.50|66.00|31.50", "||||"}},
      // Walk-in: 25 / 72.50 / 54.00 / 18.50; 张三: 2 / 25.00 / 12.00 / 13.00.
      {Frmxstj::ByCustomer,
       {"客户名称|数量|金额|成本|利润", "客户|25.00|72.50|54.00|18.50",
        "张三|2.00|25.00|12.00|13.00", " 合  计 |27.00|97.50|66.00|31.50", "||||"}},
      {Frmxstj::BySalesMethod,
       {"销售方式|数量|金额|成本|利润", "销售|27.00|97.50|66.00|31.50",
        " 合  计 |27.00|97.50|66.00|31.50", "||||"}},
      {Frmxstj::ByBrand,
       {"品牌|数量|金额|成本|利润", "百事|3.00|37.50|18.00|19.50", "青岛|24.00|60.00|48.00|12.00",
        " 合  计 |27.00|97.50|66.00|31.50", "||||"}},
      {Frmxstj::ByProduct,
       {"商品编码|商品名称|数量|金额|成本|利润", "C01|可乐|3.00|37.50|18.00|19.50",
        "B12|啤酒|24.00|60.00|48.00|12.00", " 合  计 ||27.00|97.50|66.00|31.50", "|||||"}},
  };
  Frmxstj w;  // one window: each grouping follows another one's result
  for (const auto& c : cases) {
    SCOPED_TRACE(c.grouping);
    w.choose(c.grouping);
    ASSERT_TRUE(w.runQuery());
    EXPECT_EQ(shown(w), c.rows);
    // The panel is hidden after the first query, so the later groupings also show that choose and
    // runQuery work without it.
    EXPECT_FALSE(w.findChild<QWidget*>("Picture1")->isVisibleTo(&w));
  }
}

TEST_F(FrmxstjTest, FiltersNarrowTheLinesAndAreEchoed) {
  // Both date bounds include their own day: from 03-16 keeps 张三's slip of that day (25.00), and up
  // to 03-15 keeps the walk-in slip (60.00 + 12.50 = 72.50). A filter that matches nothing still
  // succeeds and gives a totals row of zeros.
  const struct {
    const char* box;
    QString text;
    QStringList rows;  // by category, without the caption row and the empty last row
    QString echo;
  } cases[] = {
      {"Text1_0",
       "2024-03-16",
       {"饮料|2.00|25.00|12.00|13.00", " 合  计 |2.00|25.00|12.00|13.00"},
       "起始时间：2024-03-16"},
      {"Text1_1",
       "2024-03-15",
       {"酒类|24.00|60.00|48.00|12.00", "饮料|1.00|12.50|6.00|6.50",
        " 合  计 |25.00|72.50|54.00|18.50"},
       "终止时间：2024-03-15"},
      {"Text1_2",
       "B12",
       {"酒类|24.00|60.00|48.00|12.00", " 合  计 |24.00|60.00|48.00|12.00"},
       "商品编号：B12"},
      {"Text1_3",
       "百事",
       {"饮料|3.00|37.50|18.00|19.50", " 合  计 |3.00|37.50|18.00|19.50"},
       "品牌：百事"},
      {"Combo1_2",
       "张三",
       {"饮料|2.00|25.00|12.00|13.00", " 合  计 |2.00|25.00|12.00|13.00"},
       " 客户：张三"},
      // Name boxes take * and ? as wildcards; % and _, quotes, and anything typed in the
      // product code box match only themselves.
      {"Combo1_2",
       "张*",
       {"饮料|2.00|25.00|12.00|13.00", " 合  计 |2.00|25.00|12.00|13.00"},
       " 客户：张*"},
      {"Text1_3",
       "青?",
       {"酒类|24.00|60.00|48.00|12.00", " 合  计 |24.00|60.00|48.00|12.00"},
       "品牌：青?"},
      {"Combo1_0", "酒%", {" 合  计 |0.00|0.00|0.00|0.00"}, "分类：酒%"},
      {"Text1_2", "B%", {" 合  计 |0.00|0.00|0.00|0.00"}, "商品编号：B%"},
      {"Combo1_0", "酒'类", {" 合  计 |0.00|0.00|0.00|0.00"}, "分类：酒'类"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.box);
    // A new window for each case, so that no filter carries over from the case before.
    Frmxstj w;
    w.choose(Frmxstj::ByCategory);
    fill(w, c.box, c.text);
    ASSERT_TRUE(w.runQuery());
    QStringList rows = shown(w);
    // Drops the caption row and the empty last row. With no match three rows are shown, and mid(1,
    // 1) leaves just the totals row.
    EXPECT_EQ(rows.mid(1, rows.size() - 2), c.rows);
    EXPECT_EQ(w.findChild<QLabel*>("Label4_0")->text(), c.echo);
  }
}

TEST_F(FrmxstjTest, NamesComeInTheShopsOrder) {
  // 李 (li) comes before 张 (zhang), as the shop reads them, though not in code point order.
  // The counter adds the new customer to the customer list.
  sell(QDate(2024, 3, 17), "李四", {{cola(), "1"}});
  Frmxstj w;
  w.choose(Frmxstj::ByCustomer);
  ASSERT_TRUE(w.runQuery());
  // The extra cola adds 1 piece, 12.50, 6.00 and 6.50 to the totals: 97.50 + 12.50 = 110.00.
  EXPECT_EQ(shown(w), QStringList({"客户名称|数量|金额|成本|利润", "客户|25.00|72.50|54.00|18.50",
                                   "李四|1.00|12.50|6.00|6.50", "张三|2.00|25.00|12.00|13.00",
                                   " 合  计 |28.00|110.00|72.00|38.00", "||||"}));
  Frmxstj reopened;
  auto* customers = reopened.findChild<QComboBox*>("Combo1_2");
  // Two entries against three customer rows: the walk-in name 客户 has sales but is not in the list.
  ASSERT_EQ(customers->count(), 2);
  EXPECT_EQ(customers->itemText(0), "李四");
}

TEST_F(FrmxstjTest, TheTitleNamesTheGroupingAndTheListsAreLoaded) {
  Frmxstj w;
  auto* title = w.findChild<QLabel*>("Label1");
  // Before any call to choose, the grouping is by product.
  EXPECT_EQ(title->text(), "商品销售统计（按商品）");
  w.choose(Frmxstj::BySalesMethod);
  EXPECT_EQ(title->text(), "商品销售统计（按销售方式）");
  auto* categories = w.findChild<QComboBox*>("Combo1_0");
  ASSERT_EQ(categories->count(), 2);
  EXPECT_EQ(categories->itemText(0), "酒类");
  // The list is loaded but nothing is preselected; a preselected category would narrow the first
  // query.
  EXPECT_EQ(categories->currentText(), "");
  EXPECT_EQ(w.findChild<QComboBox*>("Combo1_2")->itemText(0), "张三");
  EXPECT_FALSE(w.findChild<QComboBox*>("Combo1_1")->isVisibleTo(&w));
}

TEST_F(FrmxstjTest, ADateBoxWithoutADateRunsNothing) {
  Frmxstj w;
  // Neither month 13 nor day 45 exists, so the text has the shape of a date without being one.
  fill(w, "Text1_1", "2024-13-45");
  EXPECT_FALSE(w.runQuery());
  EXPECT_EQ(prompter->texts(), QStringList({"请输入正确的日期！"}));
  EXPECT_TRUE(w.findChild<QWidget*>("Picture1")->isVisibleTo(&w));
  // At most the caption row: no result and no totals row.
  EXPECT_EQ(grid(w)->rows() <= 1, true);
}

TEST_F(FrmxstjTest, AQueryTheDatabaseRefusesKeepsTheResultAsShown) {
  Frmxstj w;
  w.choose(Frmxstj::ByProduct);
  ASSERT_TRUE(w.runQuery());
  const QStringList before = shown(w);
  // Dropped after the product query has filled the grid, so there is a result to keep when the
  // category query fails.
  db().execute("DROP TABLE pb");  // the categories
  w.choose(Frmxstj::ByCategory);
  EXPECT_FALSE(w.runQuery());
  // The comparison includes the caption row, so the six product columns must stay although the
  // category grouping is now chosen.
  EXPECT_EQ(shown(w), before);
  EXPECT_EQ(prompter->boxes.size(), 1u);
}

TEST_F(FrmxstjTest, PrintsTheTitleAndTheFiltersOverTheGrid) {
  // Set up before the print button is triggered, so that the output goes to a journal the test can
  // read.
  kv::print::ScopedPrinterService<kv::print::RecordingPrinterService> printers;
  Frmxstj w;
  w.show();
  w.choose(Frmxstj::ByCustomer);
  fill(w, "Text1_0", "2024-03-15");
  fill(w, "Combo1_2", "张三");
  ASSERT_TRUE(w.runQuery());
  w.findChild<kv::forms::IndexedToolBar*>("Toolbar1")->button(1)->trigger();

  const QStringList texts = kv::test::journalLines(printers->journal, "text");
  ASSERT_EQ(texts.size(), 3);
  EXPECT_TRUE(texts[0].contains("\"商品销售统计（按客户）\"")) << texts[0].toStdString();
  // Both filters are printed on one line, and the padding between and after them is part of the
  // expected text.
  EXPECT_TRUE(texts[1].contains("\"起始时间：2024-03-15         客户：张三         \""))
      << texts[1].toStdString();
  EXPECT_EQ(kv::test::journalLines(printers->journal, "picture").size(), 1);
  EXPECT_EQ(printers->journal.last(), "enddoc");
}

TEST_F(FrmxstjTest, TheProductGridPrintsWithinThePaperAndItsLastColumnWhole) {
  kv::print::ScopedPrinterService<kv::print::RecordingPrinterService> printers;
  Frmxstj w;
  w.show();
  w.choose(Frmxstj::ByProduct);
  ASSERT_TRUE(w.runQuery());
  w.findChild<kv::forms::IndexedToolBar*>("Toolbar1")->button(1)->trigger();

  const QStringList pictures = kv::test::journalLines(printers->journal, "picture");
  ASSERT_EQ(pictures.size(), 1);
  // "picture x,y WxH": the grid's right edge (利润 its last column) is on the paper.
  static const QRegularExpression place(QStringLiteral("^picture ([\\d.]+),[\\d.]+ ([\\d.]+)x"));
  // Group 1 is the left edge and group 2 the width; the top and the height are matched but not
  // kept. "picture 30,810 9000x5000" would give 30 + 9000 = 9030 as the right edge.
  const auto m = place.match(pictures[0]);
  ASSERT_TRUE(m.hasMatch()) << pictures[0].toStdString();
  // The one unit added to the page width leaves room for rounding.
  EXPECT_LE(m.captured(1).toDouble() + m.captured(2).toDouble(), printers->page->scaleWidth + 1);
}

}  // namespace
