/*
 * Exercises the product window both as a list to maintain and as a picker. Clicking a tree node
 * fills the grid with the products of exactly that category, and the toolbar then works on the
 * current grid row. Steps for a window that opens modally are queued with onModal before the
 * action that opens it. A pick travels back through ls().selbm and ls().selname, and pickProduct()
 * reports whether there was one. The deletion tests add stock ledger rows, and one of them writes
 * through a second connection while the question is open.
 */
#include "app/masterdata/frmxp.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTest>
#include <QTimer>
#include <QTreeWidgetItem>
#include <functional>
#include <memory>

#include "app/masterdata/categorytreeview.h"
#include "app/masterdata/frmxpadd.h"
#include "app/masterdata/products.h"
#include "app/shell/labelbutton.h"
#include "platform/forms/datacontrol.h"
#include "platform/forms/dbgrid.h"
#include "platform/forms/indexedtoolbar.h"
#include "platform/forms/prompter.h"
#include "tests/app/masterdata/masterdatafixture.h"

namespace {

using masterdata::CategoryTreeView;

// Tree positions count from 1 in code order, sub-categories right after their parent: 1 is 01, 2
// is 0101, 3 is 0102, 4 is 02 and 5 is 03.
class ProductListTest : public kv::test::MasterDataTest {
 protected:
  void SetUp() override {
    MasterDataTest::SetUp();
    for (const char* c : {"01", "0101", "0102", "02", "03"}) addCategory(c, QString("类") + c);
    // Stored out of code order, so that A1 before B2 in the grid shows sorting by code. The two
    // numbers are the sale price and the purchase price.
    addProduct("B2", "香蕉", "0101", 12.5, 3);
    addProduct("A1", "苹果", "0101", 2, 1.256);
    addProduct("C3", "梨", "03", 4, 2);
  }
  static CategoryTreeView* tree(QWidget& w) { return w.findChild<CategoryTreeView*>("TreeV1"); }
  static kv::forms::DbGrid* grid(QWidget& w) {
    return w.findChild<kv::forms::DbGrid*>("MSFlexGrid1");
  }
  // Button 3 adds, 4 changes, 5 deletes and 8 leaves the window.
  static QAction* tool(QWidget& w, int i) {
    return w.findChild<kv::forms::IndexedToolBar*>("Toolbar1")->button(i);
  }
  // Shows the node, as a click on it does.
  static void clickNode(QWidget& w, int position) {
    // Emitting the signal does not itself move the tree's current item; the window learns the node
    // from the argument.
    emit tree(w)->itemClicked(tree(w)->node(position), 0);
  }
  // Column 0 of every product row.
  static QStringList codes(QWidget& w) {
    QStringList out;
    for (int r = 1; r < grid(w)->rows(); ++r) out << grid(w)->textMatrix(r, 0);
    return out;
  }
  // The text a price cell shows.
  static QString shownPrice(QWidget& w, int row, int col) {
    kv::forms::DbGrid* g = grid(w);
    // The two decimals come from the column's delegate, not from the model, so the text has to be
    // asked for there. Without such a delegate the result is empty and the comparison fails.
    auto* d = dynamic_cast<QStyledItemDelegate*>(g->itemDelegateForColumn(col));
    if (!d) return QString();
    // The model does not count the caption row: grid row 1 is model row 0.
    return d->displayText(g->model()->index(row - 1, col).data(), QLocale());
  }
  // Runs body on the modal window that the next action opens.
  static void onModal(std::function<void(QWidget*)> body) {
    // body is copied into the lambda because the parameter is gone by the time the modal window's
    // event loop runs it.
    QTimer::singleShot(0, [body] { body(QApplication::activeModalWidget()); });
  }
  static void doubleClick(QWidget& w, int row, int col) {
    kv::forms::DbGrid* g = grid(w);
    // The click is sent to the viewport, so the cell's centre is shifted from grid to viewport
    // coordinates.
    QTest::mouseDClick(g->viewport(), Qt::LeftButton, {},
                       g->cellRect(row, col).center() - g->viewport()->pos());
  }
};

TEST_F(ProductListTest, ShowsTheProductsOfTheChosenCategoryWithTwoDecimalPrices) {
  Frmxp w;
  EXPECT_EQ(w.windowTitle(), "商品信息管理");
  EXPECT_EQ(tree(w)->nodeCount(), 5);
  EXPECT_EQ(tree(w)->node(1)->childCount(), 2);
  EXPECT_TRUE(codes(w).isEmpty());  // category 01 holds no product
  clickNode(w, 2);
  EXPECT_EQ(codes(w), QStringList({"A1", "B2"}));
  QStringList captions;
  for (int c = 0; c < grid(w)->cols(); ++c) captions << grid(w)->textMatrix(0, c);
  EXPECT_EQ(captions,
            QStringList({"商品编码", "商品名称", "品牌", "单位", "分类", "销售价", "进价"}));
  EXPECT_EQ(grid(w)->colWidth(0), 1600);
  EXPECT_EQ(grid(w)->colWidth(1), 3400);
  // Display pads and rounds to two decimals: 2 becomes 2.00, 1.256 becomes 1.26 and 12.5 becomes
  // 12.50.
  EXPECT_EQ(shownPrice(w, 1, 5), "2.00");
  EXPECT_EQ(shownPrice(w, 1, 6), "1.26");
  EXPECT_EQ(shownPrice(w, 2, 5), "12.50");
  clickNode(w, 5);  // a single product
  EXPECT_EQ(codes(w), QStringList({"C3"}));
  EXPECT_EQ(shownPrice(w, 1, 5), "4.00");
  EXPECT_FALSE(tool(w, 2)->isVisible());
  EXPECT_FALSE(tool(w, 6)->isVisible());
}

TEST_F(ProductListTest, AddIsRefusedWithoutCategoriesAndOnACategoryWithSubCategories) {
  Frmxp w;
  tool(w, 3)->trigger();  // the first category has sub-categories
  // The table is emptied behind the window, so the tree follows only once the categories button
  // has rebuilt it. Closing the categories window lets the click below return.
  ls().maindb->execute("delete from pb");
  onModal([](QWidget* categories) { categories->close(); });
  w.findChild<QPushButton*>("Command1")->click();
  EXPECT_EQ(tree(w)->nodeCount(), 0);
  tool(w, 3)->trigger();
  EXPECT_EQ(prompter->texts(), QStringList({"请选择二级分类！", "请首先录入商品分类！"}));
  EXPECT_EQ(prompter->box(0).title, "系统提示");
}

TEST_F(ProductListTest, AddOpensTheCardOnTheCurrentCategoryAndShowsTheNewProduct) {
  Frmxp w;
  clickNode(w, 5);  // 03: top level without sub-categories
  onModal([](QWidget* m) {
    auto* card = qobject_cast<Frmxpadd*>(m);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->Tag, "A");
    EXPECT_EQ(card->combo1(1)->currentText(), "类03");
    EXPECT_EQ(card->combo1(0)->currentText(), "套");
    card->text1(0)->setText("D4");
    card->text1(1)->setText("桃");
    card->text1(4)->setText("牌");
    // Label10_2 saves but leaves the card open, so reject() is needed to end the modal call.
    QTest::mouseClick(card->findChild<ClickableLabel*>("Label10_2"), Qt::LeftButton);
    card->reject();
  });
  tool(w, 3)->trigger();
  EXPECT_EQ(codes(w), QStringList({"C3", "D4"}));
  // The card shows the category by name, yet its code 03 is what gets stored.
  EXPECT_EQ(rows("select pb, dw from xpml where xpbm = 'D4'"), QStringList({"03|套"}));
}

TEST_F(ProductListTest, EditChangesTheProductOfTheCurrentRowOnly) {
  Frmxp w;
  clickNode(w, 2);
  // Rows are sorted by code, so row 2 is B2 although it was stored first.
  grid(w)->setRow(2);
  onModal([](QWidget* m) {
    auto* card = qobject_cast<Frmxpadd*>(m);
    ASSERT_NE(card, nullptr);
    // Tag tells the card its mode: "A" adds, "B" changes.
    EXPECT_EQ(card->Tag, "B");
    EXPECT_EQ(card->text1(0)->text(), "B2");
    // The card gets the plain number, not the grid's 12.50.
    EXPECT_EQ(card->text1(2)->text(), "12.5");
    EXPECT_EQ(card->combo1(1)->currentText(), "类0101");
    card->text1(1)->setText("大香蕉");
    QTest::mouseClick(card->findChild<ClickableLabel*>("Label10_2"), Qt::LeftButton);
    card->reject();
  });
  tool(w, 4)->trigger();
  EXPECT_EQ(rows("select xpbm, xpname from xpml order by xpbm"),
            QStringList({"A1|苹果", "B2|大香蕉", "C3|梨"}));
  EXPECT_EQ(grid(w)->textMatrix(2, 1), "大香蕉");
}

TEST_F(ProductListTest, DeleteIsRefusedWhileStockRemainsAndOtherwiseAsked) {
  // The last two arguments are the quantities in and out: A1 keeps 3 - 1 = 2 in stock, B2 keeps 3
  // - 3 = 0.
  addLedger("A1", "W1", 3, 1);
  addLedger("B2", "W1", 3, 3);
  Frmxp w;
  clickNode(w, 2);
  tool(w, 5)->trigger();  // A1, stock 2
  EXPECT_EQ(prompter->texts(), QStringList({" 此商品编码已开始使用，不能删除！"}));
  EXPECT_EQ(prompter->box(0).title, "系统提示");
  grid(w)->setRow(2);
  prompter->answers = {6};
  tool(w, 5)->trigger();  // B2, stock 0
  EXPECT_EQ(prompter->lastBox().text,
            "此商品编码已开始使用，但库存数为零！是否删除[B2] 商品信息！");
  EXPECT_EQ(codes(w), QStringList({"A1"}));
  // Deleting B2 takes its ledger row along; A1's stays.
  EXPECT_EQ(rows("select cinvcode from xpmxk"), QStringList({"A1"}));
}

// Answers Yes to every question after running meanwhile, as another workstation saving while
// the question waits; records the boxes and whether a transaction was open at the question.
class BusyShopPrompter : public kv::test::ScriptedPrompter {
 public:
  std::function<void()> meanwhile;
  bool transactionAtQuestion = false;
  int messageBox(const QString& text, const QString& title, int style) override {
    // The low four bits of a message box style select the buttons, so icon flags do not disturb
    // the test. Other boxes are recorded without running meanwhile.
    if ((style & 0xF) != kv::forms::MsgYesNoCancel)
      return ScriptedPrompter::messageBox(text, title, style);
    // Once true it stays true, so the check at the end of the test covers each question asked.
    transactionAtQuestion = transactionAtQuestion || ls().maindb->inTransaction();
    // Runs before the answer is returned, which places the other save between the question and the
    // deletion.
    if (meanwhile) meanwhile();
    answers = {kv::forms::AnsYes};
    return ScriptedPrompter::messageBox(text, title, style);
  }
};

TEST_F(ProductListTest, DeleteAsksWhileOthersCanSaveAndRefusesWhenTheStockChangedMeanwhile) {
  // In and out cancel to stock 0, so A1 is asked about instead of being refused straight away.
  addLedger("A1", "W1", 3, 3);
  auto owned = std::make_unique<BusyShopPrompter>();
  // Ownership moves to setPrompter() below; this reference keeps the meanwhile hook and the
  // recorded boxes within reach.
  BusyShopPrompter& busy = *owned;
  kv::forms::setPrompter(std::move(owned));
  auto other = kv::db::Database::open(ls().maindb->path());
  sqlite3_busy_timeout(other->handle(), 0);  // fails at once on a lock held here
  Frmxp w;
  clickNode(w, 2);

  // The sale takes A1 from 0 to -1 after the question was put. The Yes answers an outdated figure,
  // so a second box refuses and A1 stays.
  busy.meanwhile = [&] {  // a sale of A1 in another warehouse
    other->execute("insert into xpmxk (dh, cwhcode, cinvcode, sl1) values ('XSD9', 'W2', 'A1', 1)");
  };
  tool(w, 5)->trigger();
  EXPECT_EQ(busy.texts(),
            QStringList({"此商品编码已开始使用，但库存数为零！是否删除[A1] 商品信息！",
                         masterdata::kStockChangedText}));
  EXPECT_EQ(busy.box(1).title, "系统提示");
  EXPECT_EQ(codes(w), QStringList({"A1", "B2"}));

  // A ledger write for another product must not block the deletion; just a change to the product
  // asked about does.
  busy.meanwhile = [&] {  // a save that touches neither product
    other->execute("insert into xpmxk (dh, cwhcode, cinvcode, sl) values ('JHD9', 'W1', 'Z9', 1)");
  };
  grid(w)->setRow(2);
  tool(w, 5)->trigger();  // B2, never moved
  EXPECT_EQ(busy.lastBox().text, "是否删除[B2] 商品信息！");
  EXPECT_EQ(codes(w), QStringList({"A1"}));
  EXPECT_FALSE(busy.transactionAtQuestion);
  // A1 appears twice, for its first ledger row and the sale made meanwhile; the refused deletion
  // removed neither.
  EXPECT_EQ(rows("select cinvcode from xpmxk order by cinvcode"), QStringList({"A1", "A1", "Z9"}));
}

TEST_F(ProductListTest, CategoriesButtonRebuildsTheTreeAndShowsTheFirstCategory) {
  Frmxp w;
  clickNode(w, 2);
  onModal([](QWidget* categories) {
    addCategory("0201", "新类");
    categories->close();
  });
  w.findChild<QPushButton*>("Command1")->click();
  // 0201 sorts between 02 and 03, so it takes position 5, which 03 held before, and hangs under 02
  // at position 4.
  EXPECT_EQ(tree(w)->node(5)->text(0), "(0201)新类");
  EXPECT_EQ(tree(w)->node(5)->parent(), tree(w)->node(4));
  // 0101 was shown before; the rebuild goes back to category 01, which has no products of its own.
  EXPECT_EQ(tree(w)->currentItem(), tree(w)->node(1));
  EXPECT_TRUE(codes(w).isEmpty());
}

TEST_F(ProductListTest, PickerPicksOnADoubleClickFromTheBrandColumnOnOrOnEnter) {
  // Recognisable old values show whether a double-click that should pick nothing left the results
  // alone.
  ls().selbm = "old";
  ls().selname = "旧";
  {
    Frmxp w(Frmxp::Mode::Picker);
    w.show();
    clickNode(w, 2);
    doubleClick(w, 2, 0);  // code and name cells pick nothing
    doubleClick(w, 2, 1);
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(ls().selbm, "old");
    doubleClick(w, 2, 5);
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(w.result(), QDialog::Accepted);
    EXPECT_EQ(ls().selbm, "B2");
    EXPECT_EQ(ls().selname, "香蕉");
  }
  Frmxp w(Frmxp::Mode::Picker);
  w.show();
  clickNode(w, 2);
  // Enter picks whatever the current column is, even on the code column where a double-click does
  // not.
  grid(w)->setCol(0);
  QTest::keyClick(grid(w), Qt::Key_Return);
  EXPECT_EQ(ls().selbm, "A1");
  EXPECT_EQ(ls().selname, "苹果");
  EXPECT_EQ(w.result(), QDialog::Accepted);
}

TEST_F(ProductListTest, PickerLeftWithoutAPickReturnsFalseAndKeepsTheResults) {
  ls().selbm = "";
  ls().selname = "";
  onModal([](QWidget* m) {
    auto* picker = qobject_cast<Frmxp*>(m);
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->mode(), Frmxp::Mode::Picker);
    EXPECT_NE(picker->findChild<QWidget*>("Label1"), nullptr);
    EXPECT_EQ(tree(*picker)->currentItem(), tree(*picker)->node(1));
    QTest::keyClick(grid(*picker), Qt::Key_Return);  // 01 holds no product: no pick
    tool(*picker, 8)->trigger();
  });
  // The steps queued above run inside this call; the picker's own result decides what it returns.
  EXPECT_FALSE(Frmxp::pickProduct());
  EXPECT_EQ(ls().selbm, "");
  EXPECT_EQ(ls().selname, "");
  onModal([](QWidget* m) {
    clickNode(*m, 5);
    // No row is set first: the first product is already current after the node is shown.
    QTest::keyClick(grid(*m), Qt::Key_Return);
  });
  EXPECT_TRUE(Frmxp::pickProduct());
  EXPECT_EQ(ls().selbm, "C3");
}

}  // namespace
