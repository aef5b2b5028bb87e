// The counter window: the road of a sale through its boxes and keys (entry, cash and credit
// save, next sale), its prints, the working day's slips shown again read-only, and what the
// window refuses: leaving with unsaved lines, text that is not a number, edits of empty rows.
#include "app/counter/fpos.h"

#include <gtest/gtest.h>

#include <QCheckBox>

#include "app/counter/counterreceipt.h"
#include "platform/forms/flexgrid.h"
#include "platform/printing/recordingprinterservice.h"
#include "tests/app/counter/fpostest.h"
#include "tests/support/fakeport.h"
#include "tests/support/journal.h"

// Texts in failure messages as text.
void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
void PrintTo(const QStringList& l, std::ostream* os) {
  *os << '{' << l.join(QStringLiteral(" | ")).toStdString() << '}';
}

namespace {

using counter::test::FposTest;
using kv::print::RecordingPrinterService;
using kv::print::ScopedPrinterService;

QStringList rowOf(kv::forms::FlexGrid* grid, int row, int cols = 5) {
  QStringList cells;
  for (int c = 0; c < cols; ++c) cells << grid->textMatrix(row, c);
  return cells;
}

TEST_F(FposTest, OpensWithANewSlipOfTheWalkInCustomer) {
  db().execute("UPDATE maxdh SET maxdh = 41 WHERE lp = '商品销售单'");
  Fpos& w = open();
  EXPECT_EQ(w.windowTitle(), "POS系统");
  EXPECT_EQ(box(w, 1)->text(), "XSD0000042");
  EXPECT_EQ(box(w, 5)->text(), "2024-03-15");
  EXPECT_EQ(box(w, 7)->text(), "99999");
  EXPECT_EQ(box(w, 8)->text(), "客户");
  EXPECT_EQ(box(w, 9)->text(), "clerk");
  EXPECT_EQ(box(w, 12)->text(), "总仓");
  EXPECT_EQ(QApplication::focusWidget(), box(w, 7));
  for (int b : {Fpos::kPrint, Fpos::kSave, Fpos::kCancel}) EXPECT_FALSE(button(w, b)->isEnabled());
  // Without the option flags the list price, discount and invoiced boxes are not shown.
  for (int n : {17, 21, 23, 24}) EXPECT_FALSE(box(w, n)->isVisible()) << n;
  EXPECT_EQ(lines(w)->textMatrix(0, 0), "商品名称");
}

TEST_F(FposTest, ACodeTypedWithEnterAppendsACompleteLine) {
  Fpos& w = open();
  enterCode(w, "P1");
  ASSERT_EQ(w.slip().lineCount(), 1);
  EXPECT_EQ(rowOf(lines(w), 1), QStringList({"可乐罐装", "40.00", "箱", "1", "40.00"}));
  EXPECT_EQ(box(w, 10)->text(), "P1");
  EXPECT_EQ(box(w, 11)->text(), "1");
  EXPECT_EQ(box(w, 16)->text(), "40.00");
  EXPECT_EQ(box(w, 13)->text(), "40.00");
  auto* whole = w.findChild<QCheckBox*>("Check3");
  EXPECT_TRUE(whole->isVisible());
  EXPECT_TRUE(whole->isChecked());
  EXPECT_TRUE(button(w, Fpos::kSave)->isEnabled());
  // Enter moved on to the quantity: 3 cases.
  EXPECT_EQ(QApplication::focusWidget(), box(w, 11));
  type(w, 11, "3");
  EXPECT_EQ(rowOf(lines(w), 1), QStringList({"可乐罐装", "40.00", "箱", "3", "120.00"}));
  EXPECT_EQ(box(w, 13)->text(), "120.00");

  // The same code again is a second line; the total counts both.
  enterCode(w, "P1");
  EXPECT_EQ(w.slip().lineCount(), 2);
  EXPECT_EQ(box(w, 13)->text(), "160.00");
}

TEST_F(FposTest, ANamePartOffersTheChooserAndAnUnknownCodeIsRefused) {
  Fpos& w = open();
  whileModal([&] { enterCode(w, "饼干"); },
             [](QDialog& chooser) {
               auto* list = chooser.findChild<kv::forms::FlexGrid*>("MSFlexGrid1");
               ASSERT_NE(list, nullptr);
               EXPECT_EQ(list->textMatrix(2, 0), "夹心饼干");
               list->setRow(2);
               QTest::keyClick(list, Qt::Key_Return);
             });
  ASSERT_EQ(w.slip().lineCount(), 1);
  EXPECT_EQ(lines(w)->textMatrix(1, 0), "夹心饼干");
  EXPECT_EQ(box(w, 10)->text(), "P3");

  enterCode(w, "X9");
  EXPECT_EQ(prompter->texts(), QStringList({"商品编码录入错误！"}));
  EXPECT_EQ(box(w, 10)->text(), "X9");  // kept for correcting
  EXPECT_EQ(w.slip().lineCount(), 1);
}

TEST_F(FposTest, F5SavesACashSlipAndLeavesItInert) {
  Fpos& w = open();
  enterCode(w, "P2");
  type(w, 11, "2");
  type(w, 14, "10");
  EXPECT_EQ(box(w, 15)->text(), "-5.00");  // change given
  key(w, Qt::Key_F5);

  EXPECT_TRUE(prompter->boxes.empty());  // nothing owed: no question
  EXPECT_EQ(box(w, 1)->text(), "XSD0000001");
  EXPECT_EQ(count("xsdk"), 1);
  EXPECT_EQ(count("xsdk1"), 1);
  EXPECT_EQ(count("xpmxk WHERE lp = '02'"), 1);
  EXPECT_EQ(count("ap_bill"), 0);
  EXPECT_DOUBLE_EQ(db().scalar("SELECT ja3 FROM xsdk").toDouble(), -5);
  EXPECT_EQ(box(w, 15)->text(), "-5.00");
  EXPECT_TRUE(button(w, Fpos::kPrint)->isEnabled());
  EXPECT_FALSE(button(w, Fpos::kSave)->isEnabled());
  for (int n : {6, 7, 8, 10, 11, 14, 16}) EXPECT_TRUE(box(w, n)->isReadOnly()) << n;

  // Inert: a new quantity, a new price and F5 again change and write nothing.
  lines(w)->setRow(1);
  type(w, 11, "7");
  type(w, 16, "99");
  box(w, 10)->setFocus();
  QApplication::processEvents();
  key(w, Qt::Key_F5);
  EXPECT_EQ(w.slip().line(1)->quantity, "2");
  EXPECT_EQ(w.slip().line(1)->amount, "5.00");
  EXPECT_EQ(count("xsdk"), 1);
  EXPECT_TRUE(prompter->boxes.empty()) << prompter->texts().join('|').toStdString();
}

TEST_F(FposTest, F5WithAnAmountOwedAsksAndSavesACreditSlip) {
  Fpos& w = open();
  type(w, 8, "张");  // one customer contains it
  EXPECT_EQ(box(w, 7)->text(), "K1");
  EXPECT_EQ(box(w, 22)->text(), "北京路1号");
  EXPECT_EQ(QApplication::focusWidget(), box(w, 10));
  enterCode(w, "P1");
  type(w, 14, "15");

  prompter->answers = {kv::forms::AnsNo};
  key(w, Qt::Key_F5);
  EXPECT_EQ(prompter->texts(), QStringList({"是否为欠单？", "请收款后再保存！"}));
  EXPECT_EQ(QApplication::focusWidget(), box(w, 14));
  EXPECT_EQ(count("xsdk"), 0);

  prompter->boxes.clear();
  prompter->answers = {kv::forms::AnsYes};
  key(w, Qt::Key_F5);
  EXPECT_EQ(prompter->texts(), QStringList({"是否为欠单？"}));
  EXPECT_EQ(box(w, 1)->text(), "XSD0000001");
  EXPECT_EQ(box(w, 15)->text(), "25.00");
  EXPECT_EQ(count("ap_bill"), 1);
  EXPECT_DOUBLE_EQ(db().scalar("SELECT irmoney FROM ap_bill").toDouble(), 25);
  EXPECT_EQ(db().scalar("SELECT trim(cdwcode) FROM ap_bill").toString(), "K1");
}

TEST_F(FposTest, F4StartsTheNextSaleWithEveryCustomerBoxCleared) {
  Fpos& w = open();
  type(w, 8, "张");
  enterCode(w, "P2");
  type(w, 14, "5");
  key(w, Qt::Key_F5);
  ASSERT_EQ(count("xsdk"), 1);

  key(w, Qt::Key_F4);
  EXPECT_EQ(w.slip().lineCount(), 0);
  EXPECT_TRUE(w.slip().isNewSlip);
  EXPECT_EQ(box(w, 1)->text(), "XSD0000002");
  EXPECT_EQ(box(w, 7)->text(), "99999");
  EXPECT_EQ(box(w, 8)->text(), "客户");
  EXPECT_EQ(box(w, 6)->text(), "");
  EXPECT_EQ(box(w, 22)->text(), "");
  EXPECT_EQ(box(w, 10)->text(), "");
  EXPECT_EQ(lines(w)->textMatrix(1, 0), "");
  EXPECT_FALSE(box(w, 11)->isReadOnly());
  EXPECT_FALSE(button(w, Fpos::kPrint)->isEnabled());
  EXPECT_EQ(QApplication::focusWidget(), box(w, 7));
}

class FposPrintTest : public FposTest {
 protected:
  // The texts printed, in order, each as "x text".
  QStringList texts() {
    QStringList out;
    for (const auto& t : kv::test::printedTexts(printers->journal)) out << t.x + ' ' + t.text;
    return out;
  }
  // Table rows: the first cell of each row draws its left side at x = 400.
  int tableRows() { return kv::test::linesDownAt(printers->journal, 400); }
  ScopedPrinterService<RecordingPrinterService> printers;
};

TEST_F(FposPrintTest, F8WithRoute0PrintsThePageSlip) {
  Fpos& w = open();
  enterCode(w, "P1");
  type(w, 14, "10");  // partly paid and not saved: it prints all the same
  key(w, Qt::Key_F8);

  ASSERT_EQ(printers->jobNames, QStringList({"商品销售单 XSD0000001"}));
  const QStringList t = texts();
  // Texts in order; where the layout places a text, "@x " gives its left edge.
  const QStringList start = {
      "测试商店",
      "商品销售单",
      "@400 日期：2024-03-15",
      "@400 客户：客户",
      "@4200   电话：",
      "@400 地址：",
      "@8500 NO：XSD0000001",
      "@400 销售金额：40.00元        已收现金：10元        应收金额：30.00元",
      "商品编码",
      "商品名称",
      "单位",
      "数量",
      "单价",
      "金额",
      "P1",
      "可乐罐装",
      "箱",
      "1.00",
      "40.00",
      "40.00"};
  ASSERT_GE(t.size(), start.size() + 1);
  auto textOf = [](const QString& s) { return s.section(' ', 1); };
  for (int i = 0; i < start.size(); ++i) {
    const QString& want = start.at(i);
    const QString& got = t.at(i + 1);  // the printer's job opens with an empty line
    if (want.startsWith('@')) {
      EXPECT_EQ(got.toStdString(), want.mid(1).toStdString()) << i;
    } else {
      EXPECT_EQ(textOf(got).toStdString(), want.toStdString()) << i;
    }
  }
  QStringList end;
  for (const QString& s : t.mid(t.size() - 5)) end << textOf(s);
  EXPECT_EQ(end, QStringList({"合计(大写) ", "肆拾零元零角零分    小写：￥40.00元",
                              "  制单：              送货人：             收货单位签收(盖章)：",
                              "    ", "[Tamsworth软件]"}));
  // Heading and one line, 11 empty rows up to 12, the total and signature rows.
  EXPECT_EQ(tableRows(), 1 + 12 + 2);
  EXPECT_TRUE(prompter->boxes.empty());
}

TEST_F(FposTest, F8WithAnotherRouteSendsTheReceiptToThePort) {
  kv::test::ScopedPort port;
  ls().spos = "1";
  Fpos& w = open();
  enterCode(w, "P2");
  type(w, 14, "5");
  key(w, Qt::Key_F5);
  key(w, Qt::Key_F8);
  EXPECT_EQ(port->opened, QStringList({"LPT1"}));
  EXPECT_EQ(port->bytes, counter::receiptBytes(w.slip(), {"测试商店", " ", QTime(9, 30)}));
  EXPECT_TRUE(port->bytes.contains("XSD0000001"));

  // A port that cannot be opened: a message, and the slip stays saved.
  port->bytes.clear();
  port->failOpen = true;
  key(w, Qt::Key_F8);
  ASSERT_EQ(prompter->boxes.size(), 1u);
  EXPECT_TRUE(prompter->boxes.front().text.contains("端口不可用"));
  EXPECT_EQ(count("xsdk"), 1);
  EXPECT_EQ(box(w, 1)->text(), "XSD0000001");
  EXPECT_FALSE(w.slip().isNewSlip);
}

TEST_F(FposTest, F6AsksBeforeDiscardingAndReloadsASlipReadOnly) {
  Fpos& w = open();
  enterCode(w, "P1");
  enterCode(w, "P2");
  type(w, 14, "50");
  key(w, Qt::Key_F5);
  key(w, Qt::Key_F4);
  enterCode(w, "P2");  // an unsaved slip with a line

  prompter->answers = {kv::forms::AnsNo};
  key(w, Qt::Key_F6);
  EXPECT_EQ(prompter->boxes.size(), 1u) << prompter->texts().join('|').toStdString();
  EXPECT_EQ(w.slip().lineCount(), 1);  // kept

  // Yes, then the list closed without a pick: still kept.
  prompter->answers = {kv::forms::AnsYes};
  whileModal([&] { key(w, Qt::Key_F6); }, [](QDialog& list) { list.reject(); });
  EXPECT_EQ(w.slip().lineCount(), 1);
  EXPECT_TRUE(w.slip().isNewSlip);

  prompter->answers = {kv::forms::AnsYes};
  whileModal([&] { key(w, Qt::Key_F6); },
             [](QDialog& list) {
               EXPECT_EQ(list.windowTitle(), "销售单列表");
               auto* grid = list.findChild<kv::forms::GridBase*>("MSFgd1");
               ASSERT_NE(grid, nullptr);
               EXPECT_EQ(grid->textMatrix(1, 0), "XSD0000001");
               EXPECT_EQ(grid->textMatrix(1, 1), "42.50");
               grid->setRow(1);
               QTest::keyClick(grid, Qt::Key_Return);
             });
  EXPECT_EQ(box(w, 1)->text(), "XSD0000001");
  EXPECT_EQ(w.slip().lineCount(), 2);
  EXPECT_EQ(lines(w)->textMatrix(2, 0), "饼干");
  EXPECT_EQ(box(w, 13)->text(), "42.50");
  EXPECT_EQ(box(w, 10)->text(), "P1");  // line 1 in the entry boxes
  EXPECT_FALSE(button(w, Fpos::kSave)->isEnabled());
  EXPECT_FALSE(button(w, Fpos::kPrint)->isEnabled());  // as the new slip left it; F8 prints

  // Read-only: the boxes are inert and F5 writes nothing.
  for (int n : {7, 8, 10, 11, 12, 14, 16}) EXPECT_TRUE(box(w, n)->isReadOnly()) << n;
  const double serial = db().scalar("SELECT maxdh FROM maxdh WHERE lp = '商品销售单'").toDouble();
  lines(w)->setRow(1);
  type(w, 11, "9");
  key(w, Qt::Key_F5);
  EXPECT_EQ(w.slip().line(1)->quantity, "1");
  EXPECT_EQ(count("xsdk"), 1);
  EXPECT_EQ(db().scalar("SELECT maxdh FROM maxdh WHERE lp = '商品销售单'").toDouble(), serial);

  // F4 opens the counter for entry again.
  key(w, Qt::Key_F4);
  EXPECT_FALSE(box(w, 11)->isReadOnly());
  enterCode(w, "P2");
  EXPECT_EQ(w.slip().lineCount(), 1);
}

TEST_F(FposTest, ASavedSlipKeepsThePrintButtonWhenShownAgain) {
  Fpos& w = open();
  enterCode(w, "P2");
  type(w, 14, "5");
  key(w, Qt::Key_F5);
  ASSERT_TRUE(button(w, Fpos::kPrint)->isEnabled());
  whileModal([&] { key(w, Qt::Key_F6); },
             [](QDialog& list) {
               auto* grid = list.findChild<kv::forms::GridBase*>("MSFgd1");
               ASSERT_NE(grid, nullptr);
               grid->setRow(1);
               QTest::keyClick(grid, Qt::Key_Return);
             });
  ASSERT_EQ(w.slip().lineCount(), 1);
  EXPECT_TRUE(button(w, Fpos::kPrint)->isEnabled());
  // The day list shows a slip to be looked at: the cost of a line is not read back.
  EXPECT_EQ(w.slip().line(1)->cost, "");
}

TEST_F(FposTest, TheWarehouseBoxTakesTypingWhileASlipIsEnteredAndIsLockedAfterTheSave) {
  Fpos& w = open();
  EXPECT_FALSE(box(w, 12)->isReadOnly());
  enterCode(w, "P2");
  type(w, 14, "5");
  key(w, Qt::Key_F5);
  ASSERT_EQ(count("xsdk"), 1);
  EXPECT_TRUE(box(w, 12)->isReadOnly());
  // It looks as locked as the quantity box.
  EXPECT_EQ(box(w, 12)->palette().color(QPalette::Base),
            box(w, 11)->palette().color(QPalette::Base));
  key(w, Qt::Key_F4);
  EXPECT_FALSE(box(w, 12)->isReadOnly());
  EXPECT_EQ(box(w, 12)->palette().color(QPalette::Base),
            box(w, 11)->palette().color(QPalette::Base));
}

TEST_F(FposTest, SeveralCustomersContainingTheNameAreListedToPickFrom) {
  db().execute(
      "INSERT INTO kf (kfbm, kfname, tel, aderr) VALUES "
      "('K2', '张三丰', '0571-88886666', '武当山'), ('K3', '小张', '', '')");
  Fpos& w = open();
  type(w, 8, "张");
  auto* list = w.findChild<kv::forms::FlexGrid*>("MSFlexGrid1");
  ASSERT_TRUE(list->isVisible());
  EXPECT_EQ(list->rows(), 5);  // three customers and an empty row
  EXPECT_EQ(rowOf(list, 0, 4), QStringList({"客户编码", "客户名称", "客户电话", "客户地址"}));
  EXPECT_EQ(rowOf(list, 2, 4), QStringList({"K2", "张三丰", "0571-88886666", "武当山"}));
  EXPECT_EQ(rowOf(list, 4, 4), QStringList(4, QString()));
  // A landline with its area code shows whole.
  EXPECT_LE(list->fontMetrics().horizontalAdvance("0571-88886666") + 8,
            kv::forms::FlexGrid::twipsToPixels(list->colWidth(2)));
  EXPECT_EQ(QApplication::focusWidget(), list);
  list->setRow(2);
  QTest::keyClick(list, Qt::Key_Return);
  EXPECT_FALSE(list->isVisible());
  EXPECT_EQ(box(w, 7)->text(), "K2");
  EXPECT_EQ(box(w, 8)->text(), "张三丰");
  EXPECT_EQ(box(w, 6)->text(), "0571-88886666");
  EXPECT_EQ(box(w, 22)->text(), "武当山");
  EXPECT_EQ(QApplication::focusWidget(), box(w, 10));
}

TEST_F(FposTest, EnterInTheCustomerNameLooksUpAfterASaveToo) {
  Fpos& w = open();
  box(w, 8)->setText("张");  // typed, and the cashier went on without Enter
  enterCode(w, "P2");
  type(w, 14, "5");
  key(w, Qt::Key_F5);
  ASSERT_EQ(count("xsdk"), 1);
  EXPECT_EQ(count("kf"), 1);  // part of 张三: no new customer
  ASSERT_TRUE(box(w, 8)->isReadOnly());

  box(w, 8)->setFocus();
  key(w, Qt::Key_Return);
  EXPECT_EQ(box(w, 7)->text(), "K1");
  EXPECT_EQ(box(w, 8)->text(), "张三");
  EXPECT_EQ(box(w, 6)->text(), "13800000000");
  EXPECT_EQ(QApplication::focusWidget(), box(w, 10));
  EXPECT_EQ(count("xsdk WHERE kfbm = 'K1'"), 0);  // the stored slip is not changed
}

TEST_F(FposTest, LeavingIsRefusedOnlyWhileANewSlipHasLines) {
  Fpos& w = open();
  enterCode(w, "P2");
  click(w, Fpos::kExit);
  EXPECT_EQ(prompter->texts(), QStringList({"数据没有保存！请保存后再退出！"}));
  EXPECT_TRUE(w.isVisible());
  w.close();  // the close box alike
  EXPECT_TRUE(w.isVisible());
  EXPECT_EQ(prompter->boxes.size(), 2u);

  type(w, 14, "5");
  key(w, Qt::Key_F5);
  QPointer<Fpos> closed = &w;
  click(w, Fpos::kExit);
  EXPECT_EQ(prompter->boxes.size(), 2u);
  EXPECT_FALSE(closed && closed->isVisible());
}

TEST_F(FposTest, TextThatIsNoNumberGivesAMessageAndChangesNothing) {
  ls().optkdj = 1;
  ls().optzk = 1;
  Fpos& w = open();
  enterCode(w, "P2");
  const counter::CounterLine before = *w.slip().line(1);
  for (int n : {11, 23, 17, 16, 21, 14}) {
    SCOPED_TRACE(n);
    prompter->boxes.clear();
    lines(w)->setRow(1);
    type(w, n, "abc");
    box(w, 10)->setFocus();  // the price boxes act when they are left
    QApplication::processEvents();
    EXPECT_EQ(prompter->texts(), QStringList({"发现错误!"}));
    box(w, n)->setText(n == 14 ? "" : "1");
  }
  const counter::CounterLine& after = *w.slip().line(1);
  EXPECT_EQ(after.quantity, before.quantity);
  EXPECT_EQ(after.amount, before.amount);
  EXPECT_EQ(w.slip().lineCount(), 1);
}

TEST_F(FposTest, EditsOnRowsWithoutALineAreIgnored) {
  Fpos& w = open();
  type(w, 11, "5");  // no line yet
  EXPECT_EQ(w.slip().lineCount(), 0);
  EXPECT_EQ(lines(w)->textMatrix(0, 3), "销售数量");

  enterCode(w, "P1");  // sold by the case: 整件销售 shown and ticked
  auto* package = w.findChild<QCheckBox*>("Check3");
  ASSERT_TRUE(package->isVisible() && package->isChecked());
  lines(w)->setRow(3);  // an empty row: nothing of line 1 stays in the boxes
  for (int n : {10, 11, 12, 16}) EXPECT_EQ(box(w, n)->text(), "") << n;
  EXPECT_FALSE(package->isVisible());
  EXPECT_FALSE(package->isChecked());
  type(w, 11, "5");
  type(w, 16, "8");
  box(w, 7)->setFocus();
  QApplication::processEvents();
  EXPECT_EQ(w.slip().lineCount(), 1);
  EXPECT_EQ(w.slip().line(1)->quantity, "1");
  EXPECT_EQ(rowOf(lines(w), 3), QStringList(5, QString()));
  EXPECT_TRUE(prompter->boxes.empty());
  // A product entered now comes from the slip's warehouse all the same.
  enterCode(w, "P2");
  ASSERT_EQ(w.slip().lineCount(), 2);
  EXPECT_EQ(w.slip().line(2)->warehouseCode, "01");
  EXPECT_EQ(box(w, 12)->text(), "总仓");
}

// Back from the case to the can, the list price is the can's: the Enter path through the
// list-price and discount boxes then prices cans, not cases.
TEST_F(FposTest, ThePackageSwitchTakesTheListPriceOfTheUnitSold) {
  ls().optzk = 1;
  Fpos& w = open();
  enterCode(w, "P1");  // a case of 12 at 40.00
  EXPECT_EQ(box(w, 23)->text(), "40.00");
  w.findChild<QCheckBox*>("Check3")->click();
  QApplication::processEvents();
  EXPECT_EQ(box(w, 16)->text(), "3.5");
  EXPECT_EQ(box(w, 23)->text(), "3.50");
  EXPECT_EQ(lines(w)->textMatrix(1, 6), "3.50");

  type(w, 11, "5");
  ASSERT_EQ(QApplication::focusWidget(), box(w, 23));
  key(w, Qt::Key_Return);  // 销售定价
  EXPECT_EQ(QApplication::focusWidget(), box(w, 17));
  const counter::CounterLine& line = *w.slip().line(1);
  EXPECT_EQ(line.listPrice, "3.50");
  EXPECT_EQ(line.price, "3.50");
  EXPECT_EQ(line.amount, "17.50");
  EXPECT_EQ(box(w, 13)->text(), "17.50");
  EXPECT_TRUE(prompter->boxes.empty()) << prompter->texts().join('|').toStdString();
}

TEST_F(FposTest, F3StartsTheCalculatorOrSaysThereIsNone) {
  Fpos& w = open();
  key(w, Qt::Key_F3);
  EXPECT_EQ(prompter->texts(), QStringList({"找不到计算器程序！"}));
  EXPECT_TRUE(launcher->starts.empty());

  launcher->programs["gnome-calculator"] = "/usr/bin/gnome-calculator";
  prompter->boxes.clear();
  key(w, Qt::Key_F3);
  ASSERT_EQ(launcher->starts.size(), 1u);
  EXPECT_EQ(launcher->starts.front().program, "/usr/bin/gnome-calculator");
  EXPECT_TRUE(prompter->boxes.empty());
  // The key reached the customer code box too: its F3 empties code and name.
  EXPECT_EQ(box(w, 7)->text(), "");
}

}  // namespace
