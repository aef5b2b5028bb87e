/*
 * Tests the customer window, where a grid lists the kf table and seven boxes show the current row.
 * Clickable labels open a record for adding or changing, save it, delete or quit; while a record
 * is open, the window refuses to change rows or close. The fixture inserts three customers and
 * shows the window before each test, which then checks boxes, visible labels, messages and stored
 * rows.
 */
#include "app/masterdata/frmkfadd.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>

#include "app/masterdata/customerrecords.h"
#include "app/shell/labelbutton.h"
#include "app/shell/loginstate.h"
#include "platform/forms/datacontrol.h"
#include "platform/forms/dbgrid.h"
#include "tests/support/rowtexts.h"
#include "tests/support/shelltest.h"

namespace {

// Indices of the Label10_n labels, as taken by button, press and shown.
enum { kAdd = 0, kChange = 1, kSave = 2, kDelete = 3, kQuit = 4 };

class CustomerWindowTest : public kv::test::ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    // The rows go in before the window is built, as the tests expect to find them in its grid at
    // once. The blanks around C02 let the tests see where a code is trimmed and where it is kept
    // as stored.
    for (const char* code : {"C01", " C02 ", "C03"})
      ls().maindb->execute(
          "INSERT INTO kf (kfbm, kfname, tel, fax, aderr, emill, lxr) VALUES (?,?,?,?,?,?,?)",
          {code, QStringLiteral("客户%1").arg(QString::fromUtf8(code).trimmed()), "111", "222",
           "长安街1号", "a@b.cn", "王五"});
    w = new Frmkfadd;
    w->show();
  }
  void TearDown() override {
    // The window is deleted first so that it does not outlive what ShellTest has set up.
    delete w;
    ShellTest::TearDown();
  }

  QLineEdit* box(int i) { return w->findChild<QLineEdit*>(QStringLiteral("Text1_%1").arg(i)); }
  ClickableLabel* button(int i) {
    return w->findChild<ClickableLabel*>(QStringLiteral("Label10_%1").arg(i));
  }
  kv::forms::DbGrid* grid() { return w->findChild<kv::forms::DbGrid*>("MSFlexGrid1"); }
  void press(int i) { QTest::mouseClick(button(i), Qt::LeftButton); }
  // Chooses a row of the list with the mouse, as the user does.
  void clickRow(int row) {
    // The mouse event goes to the viewport, so the centre of the cell is mapped from grid to
    // viewport coordinates. Row 0 is the caption row; the first customer is row 1.
    QWidget* vp = grid()->viewport();
    QTest::mouseClick(vp, Qt::LeftButton, {},
                      vp->mapFrom(grid(), grid()->cellRect(row, 1).center()));
  }
  // Every customer as "code|name|tel|fax|address|mail|contact", in table order.
  QStringList rows() {
    // A newly inserted customer gets the highest rowid here, so the tests find it with
    // rows().last().
    return kv::test::rows(
        *ls().maindb, "SELECT kfbm, kfname, tel, fax, aderr, emill, lxr FROM kf ORDER BY rowid");
  }
  // isVisible is false for every child of a hidden window, so this means something only while the
  // window is shown.
  bool shown(int i) { return button(i)->isVisible(); }

  Frmkfadd* w = nullptr;
};

TEST_F(CustomerWindowTest, OpensOnTheFirstCustomerReadOnlyWithoutDelete) {
  EXPECT_EQ(w->windowTitle(), "客户资料");
  EXPECT_EQ(grid()->rows(), 4);
  EXPECT_EQ(grid()->textMatrix(0, 5), "emill");
  EXPECT_EQ(grid()->colWidth(4), 3000);
  EXPECT_EQ(box(2)->text(), "C01");
  EXPECT_EQ(box(3)->text(), "长安街1号");
  EXPECT_TRUE(box(2)->isReadOnly());
  EXPECT_TRUE(shown(kAdd) && shown(kChange) && shown(kQuit));
  EXPECT_FALSE(shown(kSave));
  EXPECT_FALSE(shown(kDelete));  // offered once a row has been chosen

  clickRow(2);
  // The box shows the code with its blanks as stored.
  EXPECT_EQ(box(2)->text(), " C02 ");
  EXPECT_TRUE(shown(kDelete));
}

TEST_F(CustomerWindowTest, AddWritesTheBoxesAsTypedAndMakesTheLastRowCurrent) {
  press(kAdd);
  EXPECT_TRUE(shown(kSave));
  EXPECT_FALSE(shown(kAdd) || shown(kChange) || shown(kDelete));
  EXPECT_EQ(box(2)->text(), "");
  // Text1(0) name, (1) telephone, (2) code, (3) address, (4) contact, (5) fax, (6) e-mail.
  const char* typed[7] = {"新客户", "555", " C09", " 海淀路 ", "赵六", "666", "x@y.cn"};
  // Boxes and columns are in different orders: typed[2] is stored first, as the code, and typed[0]
  // second, as the name. The blanks in " C09" and " 海淀路 " must survive the save.
  for (int i = 0; i < 7; ++i) box(i)->setText(QString::fromUtf8(typed[i]));
  press(kSave);

  EXPECT_TRUE(prompter->boxes.empty());
  EXPECT_EQ(rows().last(), " C09|新客户|555|666| 海淀路 |x@y.cn|赵六");
  EXPECT_EQ(grid()->rows(), 5);
  EXPECT_EQ(grid()->row(), 4);
  EXPECT_EQ(grid()->textMatrix(4, 1), "新客户");
  EXPECT_TRUE(box(2)->isReadOnly());
  EXPECT_TRUE(shown(kAdd) && shown(kDelete));
  EXPECT_FALSE(shown(kSave));
}

TEST_F(CustomerWindowTest, ChangeWritesIntoTheChosenCustomerAndKeepsTheRow) {
  clickRow(3);
  press(kChange);
  box(0)->setText("改名客户");
  press(kSave);
  // rows() has no caption row, so grid row 3 is index 2. The next check makes sure that the
  // customer shown on opening was not changed instead.
  EXPECT_EQ(rows()[2], "C03|改名客户|111|222|长安街1号|a@b.cn|王五");
  EXPECT_EQ(rows()[0], "C01|客户C01|111|222|长安街1号|a@b.cn|王五");
  EXPECT_EQ(grid()->row(), 3);
  EXPECT_EQ(grid()->textMatrix(3, 1), "改名客户");
}

TEST_F(CustomerWindowTest, EmptyOrBlankCodeIsRefusedAndTheRecordStaysOpen) {
  // A code of blanks counts as empty, although blanks around a real code are stored as typed.
  for (const char* code : {"", "   "}) {
    press(kAdd);
    box(0)->setText("无编码");
    box(2)->setText(QString::fromUtf8(code));
    press(kSave);
    ASSERT_EQ(prompter->boxes.size(), 1u);
    EXPECT_EQ(prompter->boxes[0].text, "客户编码必须录入");
    EXPECT_EQ(prompter->boxes[0].title, "Korvane");
    EXPECT_EQ(prompter->boxes[0].style, 0);
    EXPECT_TRUE(shown(kSave));
    EXPECT_EQ(box(0)->text(), "无编码");
    EXPECT_EQ(rows().size(), 3);
    // Mend it and save: the record is written.
    box(2)->setText("C10");
    press(kSave);
    EXPECT_EQ(rows().size(), 4);
    // Brings the table back to three customers, so the counts hold in the second round too.
    ls().maindb->execute("DELETE FROM kf WHERE kfbm = 'C10'");
    prompter->boxes.clear();
  }
}

TEST_F(CustomerWindowTest, OpenRecordIsNotLeftByAnotherRowExitOrTheCloseBox) {
  for (bool adding : {true, false}) {
    SCOPED_TRACE(adding ? "adding" : "changing");
    clickRow(1);
    press(adding ? kAdd : kChange);
    box(0)->setText("还没保存");
    prompter->boxes.clear();

    clickRow(3);
    QTest::keyClick(grid(), Qt::Key_Down);
    press(kQuit);
    EXPECT_FALSE(w->close());
    // Four attempts, one box each: the click on row 3, the Down key, the quit label and the close
    // call.
    ASSERT_EQ(prompter->boxes.size(), 4u);
    for (const auto& b : prompter->boxes) {
      EXPECT_EQ(b.text, "数据未保存");
      EXPECT_EQ(b.title, "系统");
    }
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(grid()->row(), 1);
    EXPECT_EQ(box(0)->text(), "还没保存");
    EXPECT_TRUE(shown(kSave));

    // A new record needs a code of its own, while the change keeps the C01 of row 1. Saving ends
    // the open record, so the next round can choose a row again.
    box(2)->setText(adding ? "C20" : "C01");
    press(kSave);
    EXPECT_FALSE(w->recordOpen());
  }
  EXPECT_EQ(rows()[0], "C01|还没保存|111|222|长安街1号|a@b.cn|王五");
  // Only code and name were filled in, so the other five columns are empty.
  EXPECT_EQ(rows().last(), "C20|还没保存|||||");
  prompter->boxes.clear();
  press(kQuit);
  EXPECT_FALSE(w->isVisible());
  EXPECT_TRUE(prompter->boxes.empty());
}

TEST_F(CustomerWindowTest, DeleteAsksWithTheTrimmedCodeAndOnlyYesDeletes) {
  clickRow(2);
  for (int answer : {kv::forms::AnsNo, kv::forms::AnsCancel}) {
    prompter->answers = {answer};
    press(kDelete);
    EXPECT_EQ(rows().size(), 3);
    EXPECT_EQ(grid()->rows(), 4);
  }
  prompter->answers = {kv::forms::AnsYes};
  press(kDelete);
  // One question for each of the three presses. The code is shown trimmed, though it is stored as
  // " C02 ".
  EXPECT_EQ(prompter->texts(), QStringList(3, "是否删除[C02]?"));
  EXPECT_EQ(prompter->box(0).style,
            kv::forms::MsgYesNoCancel | kv::forms::MsgQuestion | kv::forms::MsgDefaultButton2);
  EXPECT_EQ(rows().size(), 2);
  EXPECT_EQ(grid()->rows(), 3);
  EXPECT_EQ(grid()->row(), 1);  // the row above
  EXPECT_EQ(box(2)->text(), "C01");
}

TEST_F(CustomerWindowTest, DeletingEveryCustomerLeavesAnEmptyUsableWindow) {
  for (int i = 0; i < 3; ++i) {
    // Row 1 is chosen in each round because the remaining customers move up after a delete.
    clickRow(1);
    prompter->answers = {kv::forms::AnsYes};
    press(kDelete);
  }
  EXPECT_TRUE(rows().isEmpty());
  EXPECT_EQ(grid()->rows(), 1);
  EXPECT_EQ(box(2)->text(), "");
  prompter->boxes.clear();
  // Without a current customer, delete asks nothing and change opens no record; only adding still
  // works.
  press(kDelete);
  press(kChange);
  EXPECT_TRUE(prompter->boxes.empty());
  EXPECT_FALSE(w->recordOpen());
  press(kAdd);
  box(2)->setText("C30");
  press(kSave);
  EXPECT_EQ(rows(), QStringList{"C30||||||"});
}

TEST_F(CustomerWindowTest, RefusedWriteKeepsWhatWasTyped) {
  // The code typed below is not empty and so passes the window's own check; the refusal comes from
  // the database during the insert.
  ls().maindb->execute(
      "CREATE TRIGGER kf_refuse BEFORE INSERT ON kf BEGIN SELECT RAISE(ABORT, 'refused'); END");
  press(kAdd);
  box(2)->setText("C40");
  box(0)->setText("被拒客户");
  press(kSave);
  EXPECT_EQ(prompter->texts(), QStringList{"数据保存错误！请检查编码是否重复！"});
  EXPECT_TRUE(w->recordOpen());
  EXPECT_EQ(box(0)->text(), "被拒客户");
  EXPECT_EQ(rows().size(), 3);

  ls().maindb->execute("DROP TRIGGER kf_refuse");
  // With the trigger gone, saving again writes the same typed values without any retyping.
  press(kSave);
  EXPECT_FALSE(w->recordOpen());
  EXPECT_EQ(rows().last(), "C40|被拒客户|||||");
}

}  // namespace
