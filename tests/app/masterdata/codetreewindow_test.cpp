/*
 * Drives the category window Frmpb and the brand window Frmpb1 through their widgets. A test fills
 * the table through the fixture, opens a window, triggers toolbar buttons by index or clicks
 * nodes, then compares the tree, the two boxes, the recorded message boxes and the stored rows. An
 * answer to a question has to be put into prompter->answers before the click that raises the
 * question.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidgetItem>

#include "app/masterdata/categorytreeview.h"
#include "app/masterdata/frmpb.h"
#include "app/masterdata/frmpb1.h"
#include "platform/forms/indexedtoolbar.h"
#include "tests/app/masterdata/masterdatafixture.h"
#include "tests/support/windows.h"

namespace {

using masterdata::CategoryTreeView;

// Widgets are found by object name, so the helpers serve both windows as long as these keep the
// same names. Node positions count from 1, in tree order.
class CodeTreeWindowTest : public kv::test::MasterDataTest {
 protected:
  // Shows the window and makes it active, so that focus moves between its boxes.
  static void showActive(QWidget& w) { ASSERT_TRUE(kv::test::showActive(w)); }
  static CategoryTreeView* tree(QWidget& w) { return w.findChild<CategoryTreeView*>("TreeV1"); }
  static QLineEdit* code(QWidget& w) { return w.findChild<QLineEdit*>("Text1"); }
  static QLineEdit* name(QWidget& w) { return w.findChild<QLineEdit*>("Text2"); }
  static QPushButton* button(QWidget& w, const char* n) { return w.findChild<QPushButton*>(n); }
  // Indices used in the tests: 3 adds, 4 changes, 5 deletes, 8 exits, 9 saves and 10 cancels.
  static QAction* tool(QWidget& w, int index) {
    return w.findChild<kv::forms::IndexedToolBar*>("Toolbar1")->button(index);
  }
  static void click(QWidget& w, int index) { tool(w, index)->trigger(); }
  // The tree as node texts, children indented by two blanks.
  static QStringList shape(QWidget& w) {
    QStringList out;
    for (int i = 1; i <= tree(w)->nodeCount(); ++i) {
      QTreeWidgetItem* n = tree(w)->node(i);
      out << (n->parent() ? "  " : "") + n->text(0);
    }
    return out;
  }
  // Emits the tree's signal directly instead of sending a mouse event, so it works in a window
  // that was not shown. The emit itself does not move the tree's current item.
  static void clickNode(QWidget& w, int position) {
    emit tree(w)->itemClicked(tree(w)->node(position), 0);
  }
  static QString shown(QWidget& w) { return code(w)->text() + "|" + name(w)->text(); }
};

TEST_F(CodeTreeWindowTest, CategoriesShowAsATreeAndANodeClickShowsItsRow) {
  // The rows go in unsorted, so the expected tree also shows that the window lists them in code
  // order: 0201 is inserted first but appears last, under 02.
  for (const char* c : {"0201", "01", "0102", "02", "0101"}) addCategory(c, QString("类") + c);
  Frmpb w;
  EXPECT_EQ(w.windowTitle(), "商品分类");
  EXPECT_TRUE(
      w.findChild<QLabel*>("Label3")->text().startsWith("   注意：商品分类最多可采用二级编码"));
  EXPECT_EQ(shape(w), QStringList({"(01)类01", "  (0101)类0101", "  (0102)类0102", "(02)类02",
                                   "  (0201)类0201"}));
  EXPECT_EQ(tree(w)->key(3), "'0102'");
  // Opening shows the first category, browsing.
  EXPECT_EQ(shown(w), "01|类01");
  EXPECT_TRUE(code(w)->isReadOnly());
  EXPECT_FALSE(button(w, "Command1")->isEnabled());
  EXPECT_FALSE(tool(w, 9)->isVisible());
  for (int hidden : {1, 2, 6}) EXPECT_FALSE(tool(w, hidden)->isVisible());

  clickNode(w, 3);
  EXPECT_EQ(shown(w), "0102|类0102");
  EXPECT_FALSE(button(w, "Command1")->isEnabled());
}

TEST_F(CodeTreeWindowTest, NewCategoryIsAppendedToTheListUntilTheWindowOpensAgain) {
  for (const char* c : {"01", "0101", "02"}) addCategory(c, c);
  {
    // The block destroys this window before the second one is built, so what that one shows comes
    // from the table.
    Frmpb w;
    click(w, 3);  // 增加
    EXPECT_TRUE(w.adding());
    EXPECT_EQ(shown(w), "|");
    EXPECT_FALSE(code(w)->isReadOnly());
    EXPECT_TRUE(tool(w, 9)->isEnabled());
    EXPECT_FALSE(tool(w, 5)->isEnabled());  // no delete while adding
    // The blanks must not reach the table: the query after the block looks for exactly '0102'.
    code(w)->setText(" 0102 ");
    name(w)->setText("新类");
    EXPECT_TRUE(button(w, "Command1")->isEnabled());
    button(w, "Command1")->click();
    // The new node goes last and at top level, behind 02, although its 01 is in the tree. The
    // boxes return to the first category rather than to the new one.
    EXPECT_EQ(shape(w), QStringList({"(01)01", "  (0101)0101", "(02)02", "(0102)新类"}));
    EXPECT_EQ(shown(w), "01|01");
    EXPECT_FALSE(w.adding());
    EXPECT_FALSE(w.editing());
    EXPECT_TRUE(code(w)->isReadOnly());
    EXPECT_TRUE(tool(w, 5)->isEnabled());
  }
  EXPECT_EQ(rows("select pbbm, pbname from pb where pbbm = '0102'"), QStringList({"0102|新类"}));
  // A fresh window reads the rows in code order, which brings 0102 right behind 0101 and so under
  // 01.
  Frmpb again;
  EXPECT_EQ(shape(again), QStringList({"(01)01", "  (0101)0101", "  (0102)新类", "(02)02"}));
}

TEST_F(CodeTreeWindowTest, DuplicateCodeIsWarnedOnLeavingTheCodeBoxWhileAdding) {
  addCategory("01", "食品");
  Frmpb w;
  // The duplicate check runs when the code box loses the focus, and focus moves between the boxes
  // only in an active window.
  showActive(w);
  click(w, 3);
  code(w)->setText("01");
  name(w)->setFocus();
  EXPECT_EQ(prompter->texts(), QStringList({"分类编码重复"}));
  EXPECT_TRUE(code(w)->hasFocus());
  // Cancelled: leaving the code box checks nothing.
  click(w, 10);
  code(w)->setFocus();
  name(w)->setFocus();
  // Still the single box from before the cancel, although the code box was left again with 01 in
  // it.
  EXPECT_EQ(prompter->boxes.size(), 1u);
  EXPECT_EQ(shown(w), "01|食品");
}

TEST_F(CodeTreeWindowTest, RefusedSaveKeepsTheModeAndWhatWasTyped) {
  addCategory("01", "食品");
  Frmpb w;
  click(w, 3);
  // The window is not shown, so the check on leaving the code box does not come first and the save
  // itself meets the existing 01.
  code(w)->setText("01");
  name(w)->setText("重复");
  click(w, 9);  // 保存
  ASSERT_EQ(prompter->boxes.size(), 1u);
  EXPECT_EQ(prompter->boxes[0].text, "数据保存错误！请检查编码是否重复！");
  EXPECT_EQ(prompter->boxes[0].title, "系统提示");
  // The window has to stay in adding mode: the next save must insert a row, not change the
  // existing 01.
  EXPECT_TRUE(w.adding());
  EXPECT_EQ(shown(w), "01|重复");
  // A further save repeats the same add.
  code(w)->setText("02");
  EXPECT_TRUE(w.saveda());
  EXPECT_EQ(rows("select pbbm, pbname from pb order by pbbm"), QStringList({"01|食品", "02|重复"}));
}

TEST_F(CodeTreeWindowTest, EditingAParentCodeMakesItsChildrenTopLevel) {
  for (const char* c : {"01", "0101", "0102"}) addCategory(c, c);
  Frmpb w;
  click(w, 4);  // 修改 the first category
  EXPECT_TRUE(w.editing());
  EXPECT_FALSE(w.adding());
  code(w)->setText("05");
  click(w, 9);
  // The changed node keeps its place at the head of the list, while the children no longer have a
  // 01 before them. Only the sorted query below puts 05 last.
  EXPECT_EQ(shape(w), QStringList({"(05)01", "(0101)0101", "(0102)0102"}));
  EXPECT_EQ(rows("select pbbm from pb order by pbbm"), QStringList({"0101", "0102", "05"}));
}

TEST_F(CodeTreeWindowTest, DeleteIsRefusedForACategoryWithChildrenOrInUse) {
  for (const char* c : {"01", "0101", "0102"}) addCategory(c, c);
  addProduct("P1", "苹果", "0102");
  addLedger("P1", "W1", 2, 0);
  Frmpb w;
  // The window opens on 01, which is refused for its children. Node 3 is 0102, which has none but
  // is the category of product P1, so the second refusal has a different reason.
  click(w, 5);
  clickNode(w, 3);
  click(w, 5);
  EXPECT_EQ(prompter->texts(),
            QStringList({"还有二级分类！不能删除", "此商品分类已经使用！不能删改！"}));
  EXPECT_EQ(prompter->box(0).title, "系统提示");
  EXPECT_EQ(shown(w), "01|01");  // the first category after either refusal
  EXPECT_EQ(count("pb"), 3);
}

TEST_F(CodeTreeWindowTest, DeleteAsksAndRemovesOnlyOnYes) {
  for (const char* c : {"01", "02"}) addCategory(c, c);
  Frmpb w;
  clickNode(w, 2);
  // Answer 7 is No and 6 is Yes.
  prompter->answers = {7};
  click(w, 5);
  EXPECT_EQ(count("pb"), 2);
  clickNode(w, 2);
  prompter->answers = {6};
  click(w, 5);
  EXPECT_EQ(prompter->texts(), QStringList({"是否删除当前记录！", "是否删除当前记录！"}));
  // The mask keeps only the default-button bits of the style, so this pins the second button as
  // the preselected one and ignores which buttons and icon are shown.
  EXPECT_EQ(prompter->box(0).style & 0xF00, int(kv::forms::MsgDefaultButton2));
  EXPECT_EQ(shape(w), QStringList({"(01)01"}));
  EXPECT_EQ(shown(w), "01|01");
  prompter->answers = {6};
  click(w, 5);  // the only category
  EXPECT_EQ(tree(w)->nodeCount(), 0);
  EXPECT_EQ(count("pb"), 0);
}

TEST_F(CodeTreeWindowTest, ExitWhileAddingAsksToSave) {
  addCategory("01", "食品");
  {
    Frmpb w;
    showActive(w);
    click(w, 3);
    code(w)->setText("02");
    prompter->answers = {2};  // Cancel: closed without saving
    click(w, 8);
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(prompter->texts(), QStringList({"没有保存，是否保存？"}));
  }
  EXPECT_EQ(count("pb"), 1);
  Frmpb w;
  showActive(w);
  click(w, 3);
  code(w)->setText("01");
  prompter->answers = {6};  // Yes, but the save is refused: the window stays
  click(w, 8);
  EXPECT_TRUE(w.isVisible());
  EXPECT_TRUE(w.adding());
  // With a free code the same path succeeds: Yes saves the row, the window closes, and the table
  // grows from one row to two.
  code(w)->setText("03");
  prompter->answers = {6};
  click(w, 8);
  EXPECT_FALSE(w.isVisible());
  EXPECT_EQ(count("pb"), 2);
}

TEST_F(CodeTreeWindowTest, EmptyListShowsNothingAndRefusesAChange) {
  Frmpb w;
  EXPECT_EQ(tree(w)->nodeCount(), 0);
  // Cancel and delete stay silent on an empty list. A change can be started, but there is no row
  // to write it to, so its save ends in the error message and inserts nothing.
  click(w, 10);
  click(w, 5);
  EXPECT_TRUE(prompter->boxes.empty());
  click(w, 4);
  code(w)->setText("01");
  click(w, 9);
  EXPECT_EQ(prompter->texts(), QStringList({"数据保存错误！请检查编码是否重复！"}));
  EXPECT_EQ(count("pb"), 0);
}

TEST_F(CodeTreeWindowTest, BrandsAreAFlatListDeletedWithoutChecks) {
  for (const char* c : {"01", "0101", "0102", "02"}) addBrand(c, QString("牌") + c);
  // The product holds the brand by its name 牌02, so node 4 below is a brand in use. It is deleted
  // after the question all the same, where a category in use would be refused.
  addProduct("P1", "苹果", "01", 0, 0, "牌02");
  Frmpb1 w;
  EXPECT_EQ(w.windowTitle(), "品牌");
  EXPECT_EQ(w.findChild<QLabel*>("Label1")->text(), "品牌编码：");
  EXPECT_EQ(w.findChild<QLabel*>("Label3"), nullptr);
  EXPECT_EQ(shape(w), QStringList({"(01)牌01", "(0101)牌0101", "(0102)牌0102", "(02)牌02"}));
  clickNode(w, 4);
  prompter->answers = {6};
  click(w, 5);
  EXPECT_EQ(shape(w), QStringList({"(01)牌01", "(0101)牌0101", "(0102)牌0102"}));
  EXPECT_EQ(rows("select lp from xpml"), QStringList({"牌02"}));  // products keep the name
  clickNode(w, 2);
  prompter->answers = {6};
  click(w, 5);
  EXPECT_EQ(rows("select lpbm from lp order by lpbm"), QStringList({"01", "0102"}));
}

TEST_F(CodeTreeWindowTest, EnterInTheBrandCodeBoxChecksTheCodeWhileAdding) {
  addBrand("01", "甲");
  Frmpb1 w;
  showActive(w);
  click(w, 3);
  code(w)->setText("01");
  // Return goes on to the name box only if the code is free. 01 exists, so the warning appears and
  // the focus stays; 02 then passes without a second box.
  QTest::keyClick(code(w), Qt::Key_Return);
  EXPECT_EQ(prompter->texts(), QStringList({"品牌编码重复"}));
  EXPECT_TRUE(code(w)->hasFocus());
  code(w)->setText("02");
  QTest::keyClick(code(w), Qt::Key_Return);
  EXPECT_TRUE(name(w)->hasFocus());
  EXPECT_EQ(prompter->boxes.size(), 1u);
  name(w)->setText("乙");
  click(w, 9);
  // The new brand's node is the last one and shows the new row.
  clickNode(w, 2);
  EXPECT_EQ(shown(w), "02|乙");
}

TEST_F(CodeTreeWindowTest, ModalOpeningWaitsForTheWindowAlreadyOpen) {
  addCategory("01", "食品");
  // The default window is left in a change with unsaved text, which makes it possible to tell this
  // very window from a newly built one.
  Frmpb& open = kv::forms::showDefault<Frmpb>();
  tool(open, 4)->trigger();
  name(open)->setText("正在改");
  QWidget* seen = nullptr;
  QString typed;
  // showModal blocks until the window closes, so the check is queued beforehand and runs inside
  // its event loop. The callback must also close the window, or showModal would not return.
  QTimer::singleShot(0, [&] {
    seen = QApplication::activeModalWidget();
    typed = name(*seen)->text();
    seen->close();
  });
  Frmpb::showModal(nullptr);
  EXPECT_EQ(seen, &open);
  EXPECT_EQ(typed, "正在改");
  EXPECT_FALSE(kv::forms::isLoaded<Frmpb>());
  // With no window open, a new one is shown.
  QTimer::singleShot(0, [&] {
    seen = QApplication::activeModalWidget();
    typed = code(*seen)->text();
    seen->close();
  });
  // 01 is the code of the first category, which a new window shows on opening.
  Frmpb::showModal(nullptr);
  EXPECT_EQ(typed, "01");
}

}  // namespace
