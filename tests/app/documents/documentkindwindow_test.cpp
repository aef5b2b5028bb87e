// The shared document window on a kind shaped unlike the purchase receipt: seven columns and
// their totals, every document in the header list, the kind's hidden buttons, header boxes
// typed into only while entering, Enter back to the first column of the same line, the
// quantity check whatever its length, and add, change, delete and show through the toolbar.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QTest>
#include <memory>
#include <string>

#include "app/documents/documentstore.h"
#include "app/documents/documenttoolbar.h"
#include "platform/forms/flexgrid.h"
#include "tests/app/documents/testkind.h"
#include "tests/support/shelltest.h"

namespace {

using kv::forms::FlexGrid;
using kv::test::TestSlipWindow;

class TestKindWindow : public kv::test::ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    db().execute("INSERT INTO warehouse (cwhcode, cwhname) VALUES ('01', '总仓')");
    db().execute("INSERT INTO xpml (xpbm, xpname, dw, jj) VALUES ('P100', '可乐', '瓶', 2.5)");
    addUser("clerk", "pw", {0, 1});
    loginAs("clerk");
    // Two stored slips: the later date has the lower number.
    documents::DocumentStore store(db(), kv::test::testSlipKind());
    for (const QDate& d : {QDate(2024, 3, 20), QDate(2024, 3, 15)}) {
      documents::DocumentHeader h;
      h.date = d;
      h.customerName = "王五";
      h.warehouseCode = "01";
      documents::DocumentLine l;
      l.code = "P100";
      l.name = "可乐";
      l.quantity = 2;
      l.price = 2.5;
      l.amount = 5;
      h.total = 5;
      ASSERT_TRUE(store.saveNew(h, {l}).ok());
    }
    w = std::make_unique<TestSlipWindow>();
    w->show();
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
  }
  void TearDown() override {
    w.reset();
    ShellTest::TearDown();
  }
  static kv::db::Database& db() { return *ls().maindb; }

  QAction* button(int index) {
    return w->findChild<QAction*>(QStringLiteral("Toolbar1_%1").arg(index));
  }
  void click(int index) {
    button(index)->trigger();
    QApplication::processEvents();
  }
  FlexGrid* lines() { return w->findChild<FlexGrid*>(QStringLiteral("MSFGd1")); }
  FlexGrid* totals() { return w->findChild<FlexGrid*>(QStringLiteral("MSFGd2")); }
  QLineEdit* text1(int i) { return w->findChild<QLineEdit*>(QStringLiteral("Text1_%1").arg(i)); }
  QLineEdit* editor() { return w->findChild<QLineEdit*>(QStringLiteral("Text4")); }
  void typeCell(const QString& text) {
    QTest::keyClick(lines(), text.at(0).toLatin1());
    if (text.size() > 1) QTest::keyClicks(editor(), text.mid(1));
    QTest::keyClick(editor(), Qt::Key_Return);
    QApplication::processEvents();
  }
  // Columns 1 to the last of a grid row, joined by "|".
  std::string row(FlexGrid* g, int r) {
    QStringList cells;
    for (int c = 1; c < g->cols(); ++c) cells << g->textMatrix(r, c);
    return cells.join(u'|').toStdString();
  }

  std::unique_ptr<TestSlipWindow> w;
};

TEST_F(TestKindWindow, OpensOnTheFirstNumberOfAllDocumentsWithSevenColumns) {
  EXPECT_EQ(lines()->cols(), 7);
  EXPECT_EQ(totals()->cols(), 7);
  EXPECT_EQ(row(lines(), 0), "商品编号|商品名称|单位|数量|单价|金额");
  EXPECT_EQ(text1(0)->text(), "XSD0000001");
  EXPECT_EQ(text1(1)->text(), "2024-03-20");  // not of the working date 2024-03-15
  EXPECT_EQ(row(lines(), 1), "P100|可乐||2|2.5|5");
  EXPECT_EQ(row(totals(), 0), "合计|||2||5");
  click(documents::kCmdNext);
  EXPECT_EQ(text1(0)->text(), "XSD0000002");

  // The kind's hidden buttons stay hidden through every state.
  for (int index : {documents::kCmdAdd, documents::kCmdCancel}) {
    click(index);
    EXPECT_FALSE(button(documents::kCmdPreview)->isVisible());
    EXPECT_FALSE(button(documents::kCmdCheck)->isVisible());
    EXPECT_TRUE(button(documents::kCmdQuery)->isVisible());
  }
}

TEST_F(TestKindWindow, AddsChangesAndDeletesADocument) {
  click(documents::kCmdAdd);
  EXPECT_EQ(text1(0)->text(), "XSD0000003");
  // Date, memo and customer take typing while entering; the number and the maker do not.
  for (int i : {1, 4, 6}) EXPECT_FALSE(text1(i)->isReadOnly()) << i;
  for (int i : {0, 2}) EXPECT_TRUE(text1(i)->isReadOnly()) << i;

  lines()->setFocus();
  lines()->setRow(1);
  lines()->setCol(1);
  typeCell("P100");  // four characters: looked up
  EXPECT_EQ(row(lines(), 1), "P100|可乐|瓶|1|2.5|2.5");
  EXPECT_EQ(lines()->col(), 4);
  typeCell("3");  // one character, checked all the same
  ASSERT_EQ(w->checks.size(), 1u);
  EXPECT_EQ(w->checks[0].row, 1);
  EXPECT_EQ(w->checks[0].text, "3");
  EXPECT_EQ(lines()->col(), 5);
  typeCell("4");
  // Enter in the price goes back to the first column of the same line, not down.
  EXPECT_EQ(lines()->row(), 1);
  EXPECT_EQ(lines()->col(), 1);
  EXPECT_EQ(totals()->textMatrix(0, 6), "12");

  // A blank customer is refused with its box named; a name alone is enough.
  click(documents::kCmdSave);
  EXPECT_EQ(prompter->texts().value(0), "客户必须录入！");
  EXPECT_EQ(QApplication::focusWidget(), text1(6));
  text1(6)->setText("散客");
  text1(4)->setText("送货上门");
  click(documents::kCmdSave);
  EXPECT_FALSE(w->isAdding());
  EXPECT_TRUE(text1(4)->isReadOnly());
  EXPECT_EQ(db().scalar("SELECT kfname || '|' || memo || '|' || ja1 FROM xsdk "
                        "WHERE xsdh = 'XSD0000003'")
                .toString(),
            "散客|送货上门|12.0");
  EXPECT_EQ(db().scalar("SELECT sl FROM xpmxk WHERE dh = 'XSD0000003'").toDouble(), -3);

  // Change the memo of the shown document.
  click(documents::kCmdChange);
  ASSERT_TRUE(w->isEditing());
  EXPECT_FALSE(text1(4)->isReadOnly());
  text1(4)->setText("自提");
  click(documents::kCmdSave);
  EXPECT_EQ(db().scalar("SELECT memo FROM xsdk WHERE xsdh = 'XSD0000003'").toString(), "自提");
  EXPECT_EQ(db().scalar("SELECT count(*) FROM xsdk1 WHERE xsdh = 'XSD0000003'").toInt(), 1);

  // Show it again from the list, then delete it.
  click(documents::kCmdFirst);
  click(documents::kCmdLast);
  EXPECT_EQ(text1(0)->text(), "XSD0000003");
  EXPECT_EQ(text1(4)->text(), "自提");
  EXPECT_EQ(row(lines(), 1), "P100|可乐|瓶|3|4|12");
  prompter->answers.push_back(kv::forms::AnsYes);
  click(documents::kCmdDelete);
  EXPECT_EQ(db().scalar("SELECT count(*) FROM xsdk WHERE xsdh = 'XSD0000003'").toInt(), 0);
  EXPECT_EQ(db().scalar("SELECT count(*) FROM xpmxk WHERE dh = 'XSD0000003'").toInt(), 0);
  EXPECT_EQ(text1(0)->text(), "XSD0000001");
}

}  // namespace
