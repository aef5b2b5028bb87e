/*
 * Drives the quotation window as a user does, through its toolbar, grid and text boxes, then
 * checks the rows saved in bj and bj1, the messages shown and the pages printed. Every test starts
 * logged in on 15 March 2024 with three products and a freshly opened window. A cell is typed by
 * keys sent to the grid, which opens the editor Text3; Enter or a toolbar command then takes the
 * text. Messages gather in prompter->boxes, so tests check its size to catch one too many as well
 * as one missing.
 */
#include "app/sales/frmbj.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "app/shell/loginstate.h"
#include "platform/forms/flexgrid.h"
#include "platform/forms/indexedtoolbar.h"
#include "platform/forms/windowregistry.h"
#include "platform/printing/recordingprinterservice.h"
#include "tests/support/modal.h"
#include "tests/support/shelltest.h"
#include "tests/support/windows.h"

namespace {

using kv::test::whileModal;

class FrmbjTest : public kv::test::ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    addUser("店长", "pw", {0});
    loginAs("店长", QDate(2024, 3, 15));
    // Two names contain 可乐 and one contains 茶, so a typed part of a name can meet several products
    // or exactly one.
    ls().maindb->execute(
        "INSERT INTO xpml (xpbm, xpname, dw) VALUES ('K01', '可乐', '瓶'), ('K02', '可乐大瓶', "
        "'瓶'), ('T01', '茶叶', '盒')");
    w = &kv::test::openDefault<Frmbj>();
  }
  void TearDown() override {
    // A test may have closed the window already, as the deletion does, so the registry is asked
    // before w is used. Events queued by the close run before the base fixture is torn down.
    if (kv::forms::isLoaded<Frmbj>()) w->close();
    QApplication::processEvents();
    ShellTest::TearDown();
  }
  QAction* button(int index) {
    return w->findChild<kv::forms::IndexedToolBar*>("Toolbar1")->button(index);
  }
  kv::forms::FlexGrid* grid() { return w->findChild<kv::forms::FlexGrid*>("MSFlexGrid1"); }
  kv::forms::FlexGrid* totals() { return w->findChild<kv::forms::FlexGrid*>("MSFGd2"); }
  QLineEdit* box(const char* name) { return w->findChild<QLineEdit*>(name); }
  // Sends typed characters (Chinese too) as key events with their text.
  static void keys(QWidget* target, const QString& text) {
    for (const QChar c : text) {
      // A Chinese character has no key code of its own, so the receiver has to go by the event's
      // text. sendEvent delivers at once: the character is handled when the call returns.
      QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
      QApplication::sendEvent(target, &press);
    }
  }
  // Types into a cell through the cell editor and presses Enter. Returns once the editor has
  // closed and, in the name column, the lookup has answered: the line holds a product's name
  // in place of what was typed or shows a unit, or a message says there is no such product.
  void type(int row, int col, const QString& text) {
    grid()->setRow(row);
    grid()->setCol(col);
    grid()->setFocus();
    // The first character opens the editor and the rest goes into it: for "K01" the grid gets "K"
    // and Text3 gets "01".
    keys(grid(), text.left(1));
    keys(box("Text3"), text.mid(1));
    // Counted before Enter, so that a message raised during the key press itself is seen as an
    // answer.
    const size_t messages = prompter->boxes.size();
    QTest::keyClick(box("Text3"), Qt::Key_Return);
    const auto answered = [&] {
      if (prompter->boxes.size() > messages) return true;
      if (box("Text3")->isVisible()) return false;
      // A closed editor is enough in the number columns. In the name column "K01" turning into 可乐
      // shows by the changed text; a full name typed exactly stays the same, and only the unit
      // tells that it was found.
      return col != 0 || grid()->textMatrix(row, 0) != text ||
             !grid()->textMatrix(row, 1).isEmpty();
    };
    ASSERT_TRUE(QTest::qWaitFor(answered)) << "typing " << text.toStdString();
  }
  double num(const char* sql) { return ls().maindb->scalar(QString::fromUtf8(sql)).toDouble(); }
  Frmbj* w = nullptr;
};

TEST_F(FrmbjTest, AQuotationIsTypedLookedUpTotalledAndSaved) {
  EXPECT_FALSE(button(Frmbj::CmdPrint)->isEnabled());
  grid()->setRow(1);
  grid()->setCol(0);
  keys(grid(), "x");
  EXPECT_FALSE(box("Text3")->isVisible());  // browsing: no editing

  button(Frmbj::CmdAdd)->trigger();
  EXPECT_TRUE(w->addmode());
  EXPECT_EQ(box("Text1")->text(), "2024-03-15");
  EXPECT_FALSE(button(Frmbj::CmdAdd)->isEnabled());
  box("Text2")->setText("张三");
  type(1, 0, "K01");  // a code: the product's name and unit
  EXPECT_EQ(grid()->textMatrix(1, 0), "可乐");
  EXPECT_EQ(grid()->textMatrix(1, 1), "瓶");
  EXPECT_EQ(grid()->col(), 2);  // Enter in the name moves to the quantity
  type(1, 2, "1.5");
  type(1, 3, "2.25");
  EXPECT_EQ(grid()->textMatrix(1, 4), "3.38");
  type(2, 0, "茶");  // contained in one name
  EXPECT_EQ(grid()->textMatrix(2, 0), "茶叶");
  type(2, 2, "1.5");
  type(2, 3, "2.25");
  // The total adds the rounded line amounts: 1.5 × 2.25 = 3.375 shows as 3.38, and two such lines
  // give 6.76, where the unrounded amounts would give 6.75.
  EXPECT_EQ(totals()->textMatrix(0, 4), "6.76");
  EXPECT_EQ(totals()->textMatrix(0, 2), "3");
  type(3, 0, "咖啡");  // no such product: the text stays
  ASSERT_EQ(prompter->boxes.size(), 1u);
  EXPECT_EQ(prompter->boxes[0].text, "商品不存在！");
  EXPECT_EQ(grid()->textMatrix(3, 0), "咖啡");
  // With its name emptied, row 3 is left out of the save: bj1 holds two lines below.
  grid()->setTextMatrix(3, 0, "");

  button(Frmbj::CmdSave)->trigger();
  // Still the one message from the failed lookup; saving added none.
  EXPECT_EQ(prompter->boxes.size(), 1u) << prompter->texts().join("|").toStdString();
  EXPECT_EQ(w->number(), "1");
  EXPECT_FALSE(w->addmode());
  EXPECT_TRUE(button(Frmbj::CmdPrint)->isEnabled());
  EXPECT_FALSE(button(Frmbj::CmdSave)->isEnabled());
  EXPECT_EQ(num("SELECT ja FROM bj WHERE dh = '1'"), 6.76);
  EXPECT_EQ(num("SELECT count(*) FROM bj1 WHERE dh = '1'"), 2);

  // Put in place before the print command, so that its job is recorded here.
  kv::print::ScopedPrinterService<kv::print::RecordingPrinterService> printers;
  button(Frmbj::CmdPrint)->trigger();
  EXPECT_EQ(printers->jobNames.size(), 1);
  button(Frmbj::CmdExport)->trigger();
  EXPECT_EQ(launcher->opened.size(), 1);
  // The export leaves a file on disk and passes its path to the launcher, so the test has to
  // remove it.
  for (const QString& f : launcher->opened) QFile::remove(f);
}

TEST_F(FrmbjTest, ACommandTakesTheCellStillBeingTyped) {
  button(Frmbj::CmdAdd)->trigger();
  box("Text2")->setText("张三");
  type(1, 0, "K01");
  type(1, 2, "2");
  // The price typed and the button clicked without Enter.
  const auto typeOpen = [this](int col, const QString& text) {
    grid()->setRow(1);
    grid()->setCol(col);
    grid()->setFocus();
    keys(grid(), text.left(1));
    keys(box("Text3"), text.mid(1));
  };
  // The comma makes this no number, so the save stops with the editor still open and the quotation
  // still in add mode.
  typeOpen(3, "12,5");
  button(Frmbj::CmdSave)->trigger();  // refused where it stands: nothing saved
  ASSERT_EQ(prompter->boxes.size(), 1u);
  EXPECT_EQ(prompter->boxes[0].text, "请输入正确的数字！");
  EXPECT_TRUE(w->addmode());
  EXPECT_TRUE(box("Text3")->isVisible());
  EXPECT_EQ(num("SELECT count(*) FROM bj"), 0);

  box("Text3")->setText("3.5");
  button(Frmbj::CmdSave)->trigger();
  EXPECT_EQ(prompter->boxes.size(), 1u) << prompter->texts().join("|").toStdString();
  EXPECT_FALSE(w->addmode());
  // 2 × 3.5 = 7: the price from the open editor reached both the line and the total before the
  // save.
  EXPECT_EQ(num("SELECT ja FROM bj"), 7);
  EXPECT_EQ(num("SELECT dj FROM bj1"), 3.5);
}

TEST_F(FrmbjTest, TheDateBoxTakesTheDateFormsOfEveryDateBox) {
  kv::print::ScopedPrinterService<kv::print::RecordingPrinterService> printers;
  // Separators, missing leading zeros and surrounding spaces may vary, but the year has to be
  // there and the day has to exist, which rules out 30 February.
  const struct {
    const char* typed;
    const char* stored;  // nullptr: refused
  } cases[] = {{"2024-03-05", "2024-03-05"}, {"2024-3-5", "2024-03-05"},
               {"2024/03/05", "2024-03-05"}, {" 2024.3.5 ", "2024-03-05"},
               {"3月5日", nullptr},          {"2024-02-30", nullptr}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    // Cleared for each case, so that the sizes below count this case's messages alone.
    prompter->boxes.clear();
    button(Frmbj::CmdAdd)->trigger();
    box("Text1")->setText(QString::fromUtf8(c.typed));
    box("Text2")->setText("张三");
    type(1, 0, "K01");
    type(1, 2, "2");
    type(1, 3, "1.5");
    button(Frmbj::CmdSave)->trigger();
    if (!c.stored) {
      ASSERT_EQ(prompter->boxes.size(), 1u);
      EXPECT_EQ(prompter->boxes[0].text, sales::kQuotationBadDate);
      EXPECT_TRUE(w->addmode());
      w->toolbarClick(Frmbj::CmdCancel);
      QApplication::processEvents();
      w = &kv::test::openDefault<Frmbj>();  // active, so that its cells are looked up
      continue;
    }
    EXPECT_TRUE(prompter->boxes.empty()) << prompter->texts().join("|").toStdString();
    EXPECT_EQ(ls().maindb->scalar("SELECT ddate FROM bj WHERE dh = ?", {w->number()}).toString(),
              c.stored);
    // All accepted forms print the same date, so a page left from an earlier case would satisfy
    // the check below.
    printers->journal.clear();
    button(Frmbj::CmdPrint)->trigger();
    EXPECT_TRUE(printers->journal.join("\n").contains("日期：2024年3月5日"));
  }
}

TEST_F(FrmbjTest, SeveralNamesOpenTheChooser) {
  button(Frmbj::CmdAdd)->trigger();
  grid()->setRow(1);
  grid()->setCol(0);
  grid()->setFocus();
  keys(grid(), "可");
  keys(box("Text3"), "乐");
  // The first function blocks in the key press while the chooser is open; the second works the
  // chooser and ends it. The wait for the unit therefore stands after the key press, once a choice
  // has been made.
  whileModal(
      [&] {
        QTest::keyClick(box("Text3"), Qt::Key_Return);
        // The choice is written into the line with its unit.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !grid()->textMatrix(1, 1).isEmpty(); }));
      },
      [](QDialog& chooser) {
        auto* list = chooser.findChild<kv::forms::FlexGrid*>("MSFlexGrid1");
        // The heading is counted too, which makes four; row 2 is the second product, 可乐大瓶.
        EXPECT_EQ(list->rows(), 4);  // two products and an empty row
        EXPECT_EQ(list->row(), 1);
        list->setRow(2);
        QTest::keyClick(list, Qt::Key_Return);
      });
  EXPECT_EQ(grid()->textMatrix(1, 0), "可乐大瓶");
}

TEST_F(FrmbjTest, AQueriedQuotationIsChangedUnderItsNumberAndDeleted) {
  // Stored directly, without the window, and numbered in the order of saving: 李四 gets 1 and 张三
  // gets 2.
  sales::QuotationStore store(*ls().maindb);
  store.saveNew({"2024-03-01", "李四", "10.00", {{"茶叶", "盒", "2", "5", "10.00", "x"}}});
  store.saveNew({"2024-03-02", "张三", "4.00", {{"可乐", "瓶", "2", "2", "4.00", ""}}});

  button(Frmbj::CmdEdit)->trigger();  // nothing on view
  ASSERT_EQ(prompter->boxes.size(), 1u);
  EXPECT_FALSE(w->editmode());

  button(Frmbj::CmdAdd)->trigger();  // then a query: the add mark is dropped
  whileModal([&] { button(Frmbj::CmdQuery)->trigger(); },
             [](QDialog& lq) {
               lq.findChild<QLineEdit*>("Text1")->setText("李");
               lq.findChild<QPushButton*>("Command1")->click();
               auto* list = lq.findChild<kv::forms::FlexGrid*>("MSFlexGrid1");
               // Heading, the one quotation whose customer contains 李, and an empty row; column 3
               // holds its number.
               EXPECT_EQ(list->rows(), 3);
               EXPECT_EQ(list->textMatrix(1, 3), "1");
               QTest::keyClick(list, Qt::Key_Return);
             });
  EXPECT_EQ(w->number(), "1");
  EXPECT_FALSE(w->addmode());
  EXPECT_EQ(box("Text2")->text(), "李四");
  EXPECT_EQ(grid()->textMatrix(1, 0), "茶叶");
  EXPECT_EQ(totals()->textMatrix(0, 4), "10.00");

  button(Frmbj::CmdEdit)->trigger();
  // Changing a quotation puts the login date in place of the stored 2024-03-01, and the save below
  // writes it.
  EXPECT_EQ(box("Text1")->text(), "2024-03-15");
  type(1, 2, "3");
  button(Frmbj::CmdSave)->trigger();
  EXPECT_EQ(w->number(), "1");
  // Still two quotations: the save replaced number 1 and added none. Its total follows the new
  // quantity, 3 × 5 = 15.
  EXPECT_EQ(num("SELECT count(*) FROM bj"), 2);
  EXPECT_EQ(num("SELECT ja FROM bj WHERE dh = '1'"), 15);
  EXPECT_EQ(ls().maindb->scalar("SELECT ddate FROM bj WHERE dh = '1'").toString(), "2024-03-15");

  // The answer is set before the click, because the question is asked while the command runs. No
  // leaves the window open; Yes removes the quotation with its lines, closes the window and leaves
  // the other quotation alone.
  prompter->answers = {kv::forms::AnsNo};
  button(Frmbj::CmdDelete)->trigger();
  EXPECT_TRUE(kv::forms::isLoaded<Frmbj>());
  prompter->answers = {kv::forms::AnsYes};
  button(Frmbj::CmdDelete)->trigger();
  QApplication::processEvents();
  EXPECT_FALSE(kv::forms::isLoaded<Frmbj>());
  EXPECT_EQ(num("SELECT count(*) FROM bj WHERE dh = '1'"), 0);
  EXPECT_EQ(num("SELECT count(*) FROM bj1 WHERE dh = '1'"), 0);
  EXPECT_EQ(num("SELECT count(*) FROM bj"), 1);
}

}  // namespace
