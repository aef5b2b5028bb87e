// The purchase receipt window: its toolbar through a receipt's life, the grid entry of
// products, the rights of change and delete, the close box while entering, and what a command
// does with a cell still being edited.
#include "app/purchase/frmjhd.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QHeaderView>
#include <QInputMethodEvent>

#include "app/purchase/frmjhdlq.h"
#include "app/purchase/purchasekind.h"
#include "platform/forms/datacontrol.h"
#include "tests/app/documents/documentbuilder.h"
#include "tests/app/documents/documentwindowdriver.h"
#include "tests/support/modal.h"

namespace {

using documents::kCmdAdd;
using documents::kCmdCancel;
using documents::kCmdChange;
using documents::kCmdDelete;
using documents::kCmdQuery;
using documents::kCmdSave;
using kv::test::whileModal;

class FrmjhdTest : public kv::test::DocumentWindowTest {
 protected:
  FrmjhdTest() : DocumentWindowTest(kv::test::purchaseGround()) {}
  // A stored receipt of the working date with `count` lines of P2, saved through the store.
  static QString storeReceipt(double quantity, int count = 1) {
    const std::vector<documents::DocumentLine> lines(
        static_cast<size_t>(count),
        kv::test::documentLine("P2", "饼干", "包", quantity, 2.5).packedBy(1));
    const documents::DocumentHeader h = kv::test::documentHeader(ls().workdate)
                                            .supplier("V1", "东方批发")
                                            .warehouse("01", "总仓")
                                            .totalOf(lines);
    return documents::DocumentStore(db(), purchase::purchaseKind()).saveNew(h, lines).number;
  }
  // Line 1 is the top line of the lines grid, right under the caption row.
  static bool firstLineOnTop(Frmjhd& w) {
    return lines(w)->topRow() == 1 && lines(w)->rowViewportPosition(0) == 0;
  }
};

TEST_F(FrmjhdTest, OpensOnTheWorkingDateWithTheListsFilled) {
  Frmjhd& w = open<Frmjhd>();
  EXPECT_EQ(w.windowTitle(), "商品进货单");
  EXPECT_EQ(states(w), "--+----++++++..+");
  EXPECT_EQ(lines(w)->rows(), 16);
  EXPECT_EQ(lines(w)->textMatrix(0, 1), "商品编号");
  EXPECT_EQ(lines(w)->textMatrix(0, 6), "金额");
  EXPECT_EQ(totals(w)->textMatrix(0, 1), "合计");
  EXPECT_EQ(combo1(w, 0)->count(), 2);
  EXPECT_EQ(w.supplierCodes(), QStringList({"V1", "V2"}));
  EXPECT_EQ(w.warehouseCodes(), QStringList({"01"}));
  EXPECT_EQ(combo1(w, 2)->itemText(0), "现金");
  EXPECT_FALSE(w.findChild<QCheckBox*>("Check2")->isEnabled());
  EXPECT_EQ(w.Fgi(2, 3), 23);
  EXPECT_EQ(w.Fgi1(0, 6), 6);
}

TEST_F(FrmjhdTest, AddSaveQueryChangeDeleteWithTheLedgerFollowing) {
  Frmjhd& w = open<Frmjhd>();
  startDocument(w, {"东方批发", "总仓"});
  EXPECT_EQ(text1(w, 0)->text(), "JHD0000001");
  EXPECT_EQ(text1(w, 1)->text(), "2024-03-15");
  EXPECT_EQ(text1(w, 3)->text(), "clerk");
  EXPECT_EQ(states(w), "-----++----++..-");

  // A code, then a name typed through an input method.
  typeCell(w, "P2");
  EXPECT_EQ(lines(w)->textMatrix(1, 2), "饼干");
  typeCell(w, "4");
  typeCell(w, "3");
  QInputMethodEvent ime;
  ime.setCommitString("可乐");
  QApplication::sendEvent(lines(w), &ime);
  QTest::keyClick(editor(w), Qt::Key_Return);
  QApplication::processEvents();
  EXPECT_EQ(lines(w)->textMatrix(2, 1), "P1");
  EXPECT_EQ(lines(w)->textMatrix(2, 3), "箱");
  EXPECT_EQ(lines(w)->textMatrix(2, 5), "60.00");
  EXPECT_TRUE(w.findChild<QCheckBox*>("Check1")->isChecked());
  typeCell(w, "2");
  typeCell(w, "60");
  EXPECT_EQ(totals(w)->textMatrix(0, 6), "132.00");

  click(w, kCmdSave);
  EXPECT_FALSE(w.isAdding());
  EXPECT_EQ(states(w), "+++++--++++++..+");
  EXPECT_EQ(text1(w, 0)->text(), "JHD0000001");
  EXPECT_EQ(num("SELECT ja1 FROM jhdk WHERE jhdh = 'JHD0000001'"), 132);
  EXPECT_EQ(num("SELECT count(*) FROM xpmxk WHERE dh = 'JHD0000001' AND lp = '01'"), 2);
  EXPECT_EQ(stock("P1"), 24);
  EXPECT_EQ(stock("P2"), 4);
  EXPECT_EQ(num("SELECT jj FROM xpml WHERE xpbm = 'P2'"), 3);

  // Another receipt, so that the query has a choice.
  startDocument(w, {"东方批发", "总仓"});
  typeCell(w, "P2");
  click(w, kCmdSave);
  ASSERT_EQ(num("SELECT count(*) FROM jhdk"), 2);

  // The query finds the first by its serial and hands it over.
  whileModal([&] { click(w, kCmdQuery); },
             [](QDialog& d) {
               d.findChild<QLineEdit*>("Text3")->setText("1");
               auto& q = static_cast<Frmjhdlq&>(d);
               ASSERT_TRUE(q.runQuery());
               q.pick();
             });
  QApplication::processEvents();
  EXPECT_EQ(text1(w, 0)->text(), "JHD0000001");
  EXPECT_EQ(w.Data1()->recordset().recordCount(), 1);
  EXPECT_EQ(lines(w)->textMatrix(2, 2), "可乐");

  // Change: the quantity of the first line, under the same number.
  click(w, kCmdChange);
  EXPECT_TRUE(w.isEditing());
  EXPECT_EQ(states(w), "-----++----+++.-");
  lines(w)->setFocus();
  lines(w)->setRow(1);
  lines(w)->setCol(4);
  typeCell(w, "10");
  click(w, kCmdSave);
  EXPECT_FALSE(w.isEditing());
  EXPECT_EQ(num("SELECT count(*) FROM jhdk WHERE jhdh = 'JHD0000001'"), 1);
  EXPECT_EQ(num("SELECT ja1 FROM jhdk WHERE jhdh = 'JHD0000001'"), 150);
  EXPECT_EQ(num("SELECT maxdh FROM maxdh WHERE lp = '商品进货单'"), 2);
  EXPECT_EQ(stock("P2"), 11);  // 10 here and 1 on the second receipt

  // Delete, answering Yes.
  prompter->answers.push_back(kv::forms::AnsYes);
  click(w, kCmdDelete);
  EXPECT_EQ(prompter->lastBox().text, "是否删除此进货单!");
  EXPECT_EQ(num("SELECT count(*) FROM jhdk WHERE jhdh = 'JHD0000001'"), 0);
  EXPECT_EQ(num("SELECT count(*) FROM jhdk1 WHERE jhdh = 'JHD0000001'"), 0);
  EXPECT_EQ(num("SELECT count(*) FROM xpmxk WHERE dh = 'JHD0000001'"), 0);
  EXPECT_EQ(stock("P1"), 0);
  EXPECT_EQ(stock("P2"), 1);
  EXPECT_EQ(text1(w, 0)->text(), "");  // the handed-over list is empty now
}

TEST_F(FrmjhdTest, TheCloseBoxAsksWhileAddingAndGivingUpOnAnEmptyDayCloses) {
  Frmjhd& w = open<Frmjhd>();
  click(w, kCmdAdd);
  w.close();
  ASSERT_EQ(prompter->boxes.size(), 1u);
  EXPECT_EQ(prompter->boxes[0].text, "数据没有保存，请保存数据再退出！");
  EXPECT_EQ(prompter->boxes[0].title, "系统提示");
  EXPECT_TRUE(w.isVisible());
  EXPECT_TRUE(w.isAdding());

  click(w, 13);  // 退出 answers the same
  EXPECT_EQ(prompter->boxes.size(), 2u);
  EXPECT_TRUE(w.isVisible());

  click(w, kCmdCancel);
  EXPECT_FALSE(kv::forms::isLoaded<Frmjhd>());
}

TEST_F(FrmjhdTest, ChangeAndDeleteNeedTheRightOfArea1) {
  const QString number = storeReceipt(2);
  addUser("viewer", "pw", {0});
  loginAs("viewer");
  Frmjhd& w = open<Frmjhd>();
  ASSERT_EQ(text1(w, 0)->text(), number);
  for (int command : {kCmdChange, kCmdDelete}) {
    SCOPED_TRACE(command);
    prompter->boxes.clear();
    click(w, command);
    ASSERT_EQ(prompter->texts(), QStringList({"你没有权限使用此功能！"}));
    EXPECT_FALSE(w.isEditing());
  }
  EXPECT_EQ(num("SELECT count(*) FROM jhdk WHERE jhdh = ?", {number}), 1);
}

TEST_F(FrmjhdTest, AReceiptIsShownFromItsFirstLine) {
  storeReceipt(1, 4);
  storeReceipt(2, 30);
  Frmjhd& w = open<Frmjhd>();
  ASSERT_EQ(lines(w)->textMatrix(4, 1), "P2");
  EXPECT_TRUE(firstLineOnTop(w));

  // Shown while the grid is still small (a window manager may give the window its size after
  // showing it), then given more room, though not enough for all its rows.
  kv::forms::FlexGrid* grid = lines(w);
  const int minimum = grid->minimumHeight();
  const int room = grid->height() - 3 * grid->verticalHeader()->defaultSectionSize();
  grid->setFixedHeight(grid->horizontalHeader()->height() + 30);
  QApplication::processEvents();
  w.DispBill();
  grid->setFixedHeight(room);
  QApplication::processEvents();
  EXPECT_TRUE(firstLineOnTop(w));
  grid->setMinimumHeight(minimum);
  grid->setMaximumHeight(QWIDGETSIZE_MAX);

  for (int command : {documents::kCmdNext, documents::kCmdFirst, documents::kCmdLast}) {
    SCOPED_TRACE(command);
    click(w, command);
    EXPECT_TRUE(firstLineOnTop(w));
  }
  EXPECT_EQ(lines(w)->rows(), 31);
  EXPECT_EQ(lines(w)->row(), 30);  // the current line is the last one, as the lines were shown
}

TEST_F(FrmjhdTest, WithNoReceiptShownChangeAndDeleteAreOffAndRefused) {
  const QString number = storeReceipt(2);
  Frmjhd& w = open<Frmjhd>();
  ASSERT_EQ(text1(w, 0)->text(), number);
  prompter->answers.push_back(kv::forms::AnsYes);
  click(w, kCmdDelete);
  ASSERT_EQ(num("SELECT count(*) FROM jhdk"), 0);
  EXPECT_EQ(text1(w, 0)->text(), "");
  EXPECT_EQ(states(w), "--+----++++++..+");

  // Even when asked for directly, nothing is changed, deleted or written.
  prompter->boxes.clear();
  w.toolbarClick(kCmdChange);
  EXPECT_FALSE(w.isEditing());
  w.toolbarClick(kCmdSave);
  w.toolbarClick(kCmdDelete);
  EXPECT_TRUE(prompter->boxes.empty());
  EXPECT_EQ(num("SELECT count(*) FROM jhdk"), 0);
  EXPECT_EQ(num("SELECT count(*) FROM xpmxk"), 0);

  // A new receipt brings them back.
  startDocument(w, {"东方批发", "总仓"});
  typeCell(w, "P2");
  click(w, kCmdSave);
  EXPECT_EQ(states(w), "+++++--++++++..+");
  EXPECT_EQ(num("SELECT count(*) FROM jhdk WHERE trim(jhdh) = ''"), 0);
}

TEST_F(FrmjhdTest, AToolbarCommandCommitsTheCellStillBeingEdited) {
  Frmjhd& w = open<Frmjhd>();
  startDocument(w, {"东方批发", "总仓"});
  typeCell(w, "P2");
  QTest::keyClick(lines(w), '7');  // the quantity typed, Enter not pressed
  ASSERT_TRUE(editor(w)->isVisible());
  click(w, kCmdSave);
  EXPECT_EQ(num("SELECT sl FROM jhdk1 WHERE jhdh = 'JHD0000001'"), 7);
  EXPECT_EQ(num("SELECT ja1 FROM jhdk WHERE jhdh = 'JHD0000001'"), 17.5);
}

TEST_F(FrmjhdTest, SeveralNameHitsAreOfferedInTheChooser) {
  db().execute(
      "INSERT INTO xpml (xpbm, xpname, dw, sl, flag, jj) VALUES ('P3', '可乐大瓶', '瓶', 1, 0, 8)");
  Frmjhd& w = open<Frmjhd>();
  startDocument(w, {"东方批发", "总仓"});
  QTest::keyClick(lines(w), 'x');
  editor(w)->setText("可乐");
  whileModal(
      [&] {
        QTest::keyClick(editor(w), Qt::Key_Return);
        // The chosen product fills the line, its price too.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !lines(w)->textMatrix(1, 5).isEmpty(); }));
      },
      [](QDialog& d) {
        EXPECT_EQ(d.windowTitle(), "商品选择");
        auto* list = d.findChild<kv::forms::GridBase*>("MSFlexGrid1");
        list->setRow(2);
        QTest::keyClick(list, Qt::Key_Return);
      });
  EXPECT_EQ(lines(w)->textMatrix(1, 1), "P3");
  EXPECT_EQ(lines(w)->textMatrix(1, 5), "8.00");
  EXPECT_TRUE(prompter->boxes.empty());
}

TEST_F(FrmjhdTest, ThePackageBoxFollowsTheLineAndAClickConvertsIt) {
  Frmjhd& w = open<Frmjhd>();
  startDocument(w, {"东方批发", "总仓"});
  typeCell(w, "P1");
  typeCell(w, "2");
  auto* check1 = w.findChild<QCheckBox*>("Check1");
  lines(w)->setRow(2);
  EXPECT_FALSE(check1->isVisible());
  lines(w)->setRow(1);
  EXPECT_TRUE(check1->isVisible());
  EXPECT_TRUE(check1->isChecked());
  EXPECT_EQ(lines(w)->textMatrix(1, 3), "箱");  // moving converts nothing

  check1->click();
  EXPECT_EQ(lines(w)->textMatrix(1, 3), "瓶");
  EXPECT_EQ(lines(w)->textMatrix(1, 5), "5");
  EXPECT_EQ(lines(w)->textMatrix(1, 9), "0");
  EXPECT_EQ(lines(w)->textMatrix(1, 6), "10.00");
  check1->click();
  EXPECT_EQ(lines(w)->textMatrix(1, 3), "箱");
  EXPECT_EQ(lines(w)->textMatrix(1, 5), "60");
  EXPECT_EQ(totals(w)->textMatrix(0, 6), "120.00");
}

TEST_F(FrmjhdTest, AReceiptWhoseLinesNoLongerAddUpIsLocked) {
  const QString number = storeReceipt(2);
  db().execute("UPDATE jhdk SET ja1 = 99 WHERE jhdh = ?", {number});
  Frmjhd& w = open<Frmjhd>();
  EXPECT_TRUE(w.findChild<QLineEdit*>("Text2")->isVisible());
  EXPECT_EQ(w.findChild<QLineEdit*>("Text2")->text(), "此单不能修改、删除！");
  EXPECT_EQ(states(w), "+++----++++++..+");
}

}  // namespace
