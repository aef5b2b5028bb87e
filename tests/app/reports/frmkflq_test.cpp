// The customer sales detail on counter slips: the tree of customers (trimmed, each once), a
// customer's lines and their summary with the totals row, the filter that 确定 takes once for
// every later query, and the printout.
#include "app/reports/frmkflq.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include "platform/forms/dbgrid.h"
#include "platform/forms/documentfont.h"
#include "platform/printing/recordingprinterservice.h"
#include "tests/app/reports/customersales.h"
#include "tests/support/journal.h"

namespace {

class FrmkflqTest : public reports::test::CustomerSalesTest {
 protected:
  void SetUp() override {
    CustomerSalesTest::SetUp();
    // Over the ground's 03-15 walk-in slip (beer 24 bottles 60.00, cola 1 12.50) and 张三's
    // 03-16 cola 2 (25.00):
    // 03-17 张三: a case of beer (12 bottles at 2.5, 30.00) and a cola (12.50).
    sell(QDate(2024, 3, 17), "张三", {{beer(), "1"}, {cola(), "1"}});
    // 03-17 李四, stored by an earlier program with blanks round the name: a cola (12.50);
    // 03-18 李四: a case of beer (30.00).
    const QString padded = sell(QDate(2024, 3, 17), "李四", {{cola(), "1"}});
    db().execute("UPDATE xsdk SET kfname = ' 李四 ' WHERE xsdh = ?", {padded});
    sell(QDate(2024, 3, 18), "李四", {{beer(), "1"}});
    // 03-18, a slip without a name: a cola.
    const QString blank = sell(QDate(2024, 3, 18), "王五", {{cola(), "1"}});
    db().execute("UPDATE xsdk SET kfname = '  ' WHERE xsdh = ?", {blank});
  }

  static QTreeWidget* tree(Frmkflq& w) { return w.findChild<QTreeWidget*>("TreeView1"); }
  static QTreeWidgetItem* node(Frmkflq& w, const QString& name) {
    const auto found = tree(w)->findItems(name, Qt::MatchExactly | Qt::MatchRecursive);
    return found.isEmpty() ? nullptr : found.first();
  }
  static void click(Frmkflq& w, const QString& name) {
    QTreeWidgetItem* n = node(w, name);
    ASSERT_NE(n, nullptr) << name.toStdString();
    tree(w)->setCurrentItem(n);
  }
  static void toggle(Frmkflq& w) { w.findChild<QPushButton*>("Command6")->click(); }
  static bool panelShown(Frmkflq& w) { return w.findChild<QWidget*>("Picture2")->isVisibleTo(&w); }

  const QStringList emptyGrid = {"日期|销售方式|商品编码|商品名称|数量|单价|金额", "||||||"};
  // 张三: cola 2 + 1 = 3 (37.50), beer 12 (30.00): 15 in all, 67.50.
  const QStringList zhangDetail = {"销售日期|销售方式|商品编码|商品名称|数量|单价|金额",
                                   "2024-03-16|销售|C01|可乐|2.00|12.5|25.00",
                                   "2024-03-17|销售|B12|啤酒|12.00|2.5|30.00",
                                   "2024-03-17|销售|C01|可乐|1.00|12.5|12.50"};
  const QStringList zhangSummary = {"销售方式|商品编码|商品名称|数量|金额",
                                    "销售|C01|可乐|3.00|37.50", "销售|B12|啤酒|12.00|30.00"};
};

TEST_F(FrmkflqTest, TheTreeListsEachCustomerOnceByItsTrimmedName) {
  Frmkflq w;
  QTreeWidgetItem* root = tree(w)->topLevelItem(0);
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(tree(w)->topLevelItemCount(), 1);
  EXPECT_EQ(root->text(0), "客户");
  EXPECT_TRUE(root->isExpanded());
  // The blank name is left out, " 李四 " and "李四" make one customer; names in GB order.
  QStringList names;
  for (int i = 0; i < root->childCount(); ++i) names << root->child(i)->text(0);
  EXPECT_EQ(names, QStringList({"客户", "李四", "张三"}));
  EXPECT_EQ(shown(w), emptyGrid);
  EXPECT_TRUE(panelShown(w));
  EXPECT_EQ(w.findChild<QPushButton*>("Command6")->text(), "统计");
}

TEST_F(FrmkflqTest, ACustomerShowsItsLinesOrTheirSummaryWithATotalsRow) {
  Frmkflq w;
  click(w, "张三");
  EXPECT_EQ(shown(w), zhangDetail + QStringList({" 合  计 ||||15.00||67.50", "||||||"}));

  // The summary by the toggle, then the detail again: totals as plain figures.
  toggle(w);
  EXPECT_EQ(w.mode(), reports::DetailMode::Summary);
  EXPECT_EQ(w.findChild<QPushButton*>("Command6")->text(), "明细");
  EXPECT_EQ(shown(w), zhangSummary + QStringList({" 合  计 |||15|67.5", "||||"}));
  toggle(w);
  EXPECT_EQ(w.findChild<QPushButton*>("Command6")->text(), "统计");
  EXPECT_EQ(shown(w), zhangDetail + QStringList({" 合  计 ||||15||67.5", "||||||"}));
  // A mouse click on the customer already chosen runs its query again.
  QTreeWidgetItem* zhang = node(w, "张三");
  QTest::mouseClick(tree(w)->viewport(), Qt::LeftButton, {},
                    tree(w)->visualItemRect(zhang).center());
  EXPECT_EQ(shown(w), zhangDetail + QStringList({" 合  计 ||||15.00||67.50", "||||||"}));

  // The names stored with blanks are found too: 12.50 + 30.00.
  click(w, "李四");
  EXPECT_EQ(shown(w), QStringList({"销售日期|销售方式|商品编码|商品名称|数量|单价|金额",
                                   "2024-03-17|销售|C01|可乐|1.00|12.5|12.50",
                                   "2024-03-18|销售|B12|啤酒|12.00|2.5|30.00",
                                   " 合  计 ||||13.00||42.50", "||||||"}));

  // The root empties the grid; the toggle then has no customer to show.
  click(w, "客户");
  ASSERT_EQ(tree(w)->currentItem(), tree(w)->topLevelItem(0));
  EXPECT_EQ(shown(w), emptyGrid);
  toggle(w);
  EXPECT_EQ(shown(w), emptyGrid);
  // A click in summary mode: the summary, its totals plain.
  click(w, "张三");
  EXPECT_EQ(shown(w), zhangSummary + QStringList({" 合  计 |||15|67.5", "||||"}));
  EXPECT_TRUE(prompter->boxes.empty());
}

// The grid and the title are drawn in an installed family that writes Chinese.
TEST_F(FrmkflqTest, TheGridAndTheTitleAreInTheDocumentsFont) {
  const QStringList chinese = QFontDatabase::families(QFontDatabase::SimplifiedChinese);
  if (chinese.isEmpty()) GTEST_SKIP() << "no font for Simplified Chinese is installed";
  Frmkflq w;
  const QFont grid = w.findChild<kv::forms::DbGrid*>("MSFlexGrid1")->font();
  EXPECT_TRUE(chinese.contains(QFontInfo(grid).family())) << QFontInfo(grid).family().toStdString();
  EXPECT_EQ(QFontInfo(grid).family(), QFontInfo(kv::forms::documentFont(grid, 9, false)).family());
  EXPECT_EQ(grid.pointSize(), 9);
  const QFont title = w.findChild<QLabel*>("Label7")->font();
  EXPECT_TRUE(chinese.contains(QFontInfo(title).family()))
      << QFontInfo(title).family().toStdString();
}

TEST_F(FrmkflqTest, TheConfirmedFilterNarrowsEveryLaterQuery) {
  const struct {
    const char* box;
    QString text;
    int lines;            // every customer's lines after 确定
    QStringList detail;   // 张三's rows after the caption row
    QStringList summary;  // 张三's summary rows after the caption row
  } cases[] = {
      // Nothing filled: all eight lines.
      {"", "", 8, zhangDetail.mid(1) + QStringList{" 合  计 ||||15.00||67.50", "||||||"},
       zhangSummary.mid(1) + QStringList{" 合  计 |||15|67.5", "||||"}},
      {"Text1_2",
       "C01",
       5,
       {zhangDetail[1], zhangDetail[3], " 合  计 ||||3.00||37.50", "||||||"},
       {zhangSummary[1], " 合  计 |||3|37.5", "||||"}},
      // The lines of the day itself count (both bounds, see the next case).
      {"Text1_1",
       "2024-03-16",
       3,
       {zhangDetail[1], " 合  计 ||||2.00||25.00", "||||||"},
       {"销售|C01|可乐|2.00|25.00", " 合  计 |||2|25", "||||"}},
      {"Text1_0",
       "2024-03-17",
       5,
       {zhangDetail[2], zhangDetail[3], " 合  计 ||||13.00||42.50", "||||||"},
       {"销售|C01|可乐|1.00|12.50", zhangSummary[2], " 合  计 |||13|42.5", "||||"}},
      // A category typed with a wildcard; a typed % matches only itself.
      {"Combo1_1",
       "酒*",
       3,
       {zhangDetail[2], " 合  计 ||||12.00||30.00", "||||||"},
       {zhangSummary[2], " 合  计 |||12|30", "||||"}},
      {"Combo1_1", "酒%", 0, {" 合  计 ||||0.00||0.00", "||||||"}, {" 合  计 |||0|0", "||||"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(QStringLiteral("%1 %2").arg(QString::fromUtf8(c.box), c.text).toStdString());
    Frmkflq w;
    if (auto* box = w.findChild<QLineEdit*>(c.box)) box->setText(c.text);
    if (auto* box = w.findChild<QComboBox*>(c.box)) box->setEditText(c.text);
    ASSERT_TRUE(w.confirmFilter());
    EXPECT_FALSE(panelShown(w));
    // Every customer's lines, without a totals row.
    EXPECT_EQ(grid(w)->rows(), 1 + c.lines);
    EXPECT_EQ(grid(w)->textMatrix(0, 0), "销售日期");
    click(w, "张三");
    QStringList rows = shown(w);
    EXPECT_EQ(rows.mid(1), c.detail);
    toggle(w);
    rows = shown(w);
    EXPECT_EQ(rows.mid(1), c.summary);
    EXPECT_FALSE(panelShown(w));
  }
}

TEST_F(FrmkflqTest, AllLinesComeByDateSalesMethodAndProduct) {
  Frmkflq w;
  w.findChild<QLineEdit*>("Text1_1")->setText("2024-03-16");
  ASSERT_TRUE(w.confirmFilter());
  EXPECT_EQ(shown(w), QStringList({"销售日期|销售方式|商品编码|商品名称|数量|单价|金额",
                                   "2024-03-15|销售|B12|啤酒|24|2.5|60",
                                   "2024-03-15|销售|C01|可乐|1|12.5|12.5",
                                   "2024-03-16|销售|C01|可乐|2|12.5|25"}));
  EXPECT_EQ(tree(w)->currentItem(), nullptr);
}

TEST_F(FrmkflqTest, BeforeConfirmingTheTreeWorksUnfilteredAndThePanelStays) {
  Frmkflq w;
  w.findChild<QLineEdit*>("Text1_2")->setText("C01");  // not taken before 确定
  click(w, "张三");
  EXPECT_EQ(shown(w), zhangDetail + QStringList({" 合  计 ||||15.00||67.50", "||||||"}));
  EXPECT_TRUE(panelShown(w));
}

TEST_F(FrmkflqTest, ADateBoxWithoutADateRunsNothing) {
  Frmkflq w;
  w.findChild<QLineEdit*>("Text1_0")->setText("2024-02-30");
  EXPECT_FALSE(w.confirmFilter());
  EXPECT_EQ(prompter->texts(), QStringList({"请输入正确的日期！"}));
  EXPECT_TRUE(panelShown(w));
  EXPECT_EQ(shown(w), emptyGrid);
  // The filter was not taken: a customer still shows all its lines.
  w.findChild<QLineEdit*>("Text1_0")->setText("2024-03-17");
  click(w, "张三");
  EXPECT_EQ(grid(w)->rows(), 6);
}

TEST_F(FrmkflqTest, AQueryTheDatabaseRefusesChangesNothing) {
  Frmkflq w;
  click(w, "张三");
  const QStringList before = shown(w);
  db().execute("DROP VIEW vxsdk");
  toggle(w);
  EXPECT_EQ(w.mode(), reports::DetailMode::Detail);
  EXPECT_EQ(w.findChild<QPushButton*>("Command6")->text(), "统计");
  click(w, "李四");
  EXPECT_EQ(tree(w)->currentItem(), node(w, "张三"));
  EXPECT_FALSE(w.confirmFilter());
  EXPECT_EQ(shown(w), before);
  ASSERT_EQ(prompter->boxes.size(), 3u);
  EXPECT_EQ(prompter->boxes[0].title, "错误信息");
  EXPECT_TRUE(panelShown(w));
}

// A long result shows its first rows at once and reads the others as the grid is scrolled and
// while the window waits; its totals row comes once every row has been read, and the printout
// takes every row.
TEST_F(FrmkflqTest, ALongResultShowsItsFirstRowsAtOnceAndTheRestAsItIsRead) {
  // 张三 buys 1,200 more colas on 03-19: 1,203 lines, 1,215 pieces, 67.50 + 15,000.00.
  const QString slip = sell(QDate(2024, 3, 19), "张三", {{cola(), "1"}});
  db().execute(
      "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 1199) "
      "INSERT INTO xsdk1 (xsdh, cinvcode, cinvname, dw, sl, dj, ja, sl1, dj1) "
      "SELECT xsdh, cinvcode, cinvname, dw, sl, dj, ja, sl1, dj1 FROM xsdk1, n WHERE xsdh = ?",
      {slip});
  const int lines = 1203;
  Frmkflq w;
  auto* grid = w.findChild<kv::forms::DbGrid*>("MSFlexGrid1");
  ASSERT_NE(grid, nullptr);
  const auto totalsRow = [&] {
    const int r = grid->rows() - 2;
    return QStringList({grid->textMatrix(r, 0), grid->textMatrix(r, 4), grid->textMatrix(r, 6)});
  };
  const QStringList totals = {" 合  计 ", "1215.00", "15067.50"};

  click(w, "张三");
  const int first = grid->rows() - 1;
  EXPECT_GT(first, 0);
  EXPECT_LT(first, lines);  // no totals row yet
  EXPECT_EQ(grid->textMatrix(1, 0), "2024-03-16");
  // Scrolled to its end, the view asks for the next rows.
  QAbstractItemModel* model = grid->model();
  ASSERT_TRUE(model->canFetchMore(QModelIndex()));
  model->fetchMore(QModelIndex());
  EXPECT_GT(grid->rows() - 1, first);
  // The rest is read while the window waits.
  ASSERT_TRUE(QTest::qWaitFor([&] { return !model->canFetchMore(QModelIndex()); }));
  EXPECT_EQ(grid->rows(), 1 + lines + 2);
  EXPECT_EQ(totalsRow(), totals);
  EXPECT_EQ(grid->textMatrix(grid->rows() - 1, 0), "");

  // The toggle's summary and back: the totals as plain figures.
  toggle(w);
  toggle(w);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !model->canFetchMore(QModelIndex()); }));
  EXPECT_EQ(totalsRow(), QStringList({" 合  计 ", "1215", "15067.5"}));

  // Printing at once prints every row, and the totals.
  kv::print::ScopedPrinterService<kv::print::RecordingPrinterService> printers;
  click(w, "客户");
  click(w, "张三");
  ASSERT_LT(grid->rows() - 1, lines);
  w.findChild<QPushButton*>("Command7")->click();
  EXPECT_EQ(grid->rows(), 1 + lines + 2);
  EXPECT_EQ(totalsRow(), totals);
  EXPECT_EQ(printers->journal.last(), "enddoc");
}

TEST_F(FrmkflqTest, PrintsTheTitleAndTheChosenNodeOverTheGrid) {
  kv::print::ScopedPrinterService<kv::print::RecordingPrinterService> printers;
  Frmkflq w;
  click(w, "张三");
  w.findChild<QPushButton*>("Command7")->click();
  const auto texts = kv::test::printedTexts(printers->journal);
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0].text, "客户销售明细");
  EXPECT_EQ(texts[0].at(), "5220,180");
  EXPECT_EQ(texts[1].text, "张三");
  EXPECT_EQ(texts[1].at(), "150,510");
  const QStringList pictures = kv::test::journalLines(printers->journal, "picture");
  ASSERT_EQ(pictures.size(), 1);
  EXPECT_TRUE(pictures[0].startsWith("picture 30,810")) << pictures[0].toStdString();
  EXPECT_EQ(printers->journal.last(), "enddoc");
}

}  // namespace
