// The shared document window on a kind shaped unlike the purchase receipt: seven columns and
// their totals, every document in the header list, the kind's hidden buttons, header boxes
// typed into only while entering, Enter back to the first column of the same line, the
// quantity check whatever its length, and add, change, delete and show through the toolbar.
#include <gtest/gtest.h>

#include <QApplication>
#include <memory>

#include "app/documents/documenttoolbar.h"
#include "tests/app/documents/documentbuilder.h"
#include "tests/app/documents/documentwindowdriver.h"
#include "tests/app/documents/testkind.h"

namespace {

using kv::test::TestSlipWindow;

// The test kind's ground: warehouse 01 总仓, product P100 可乐, a clerk, and two stored slips of
// which the later date has the lower number.
kv::test::DocumentGround testKindGround() {
  kv::test::DocumentGround g;
  g.rows = {"INSERT INTO warehouse (cwhcode, cwhname) VALUES ('01', '总仓')",
            "INSERT INTO xpml (xpbm, xpname, dw, jj) VALUES ('P100', '可乐', '瓶', 2.5)"};
  g.users = {{"clerk", {0, 1}}};
  g.kind = &kv::test::testSlipKind();
  const std::vector<documents::DocumentLine> lines = {
      kv::test::documentLine("P100", "可乐", "", 2, 2.5)};
  for (const QDate& d : {QDate(2024, 3, 20), QDate(2024, 3, 15)}) {
    g.documents.push_back(
        {kv::test::documentHeader(d).customer("王五").warehouse("01", "").totalOf(lines), lines});
  }
  return g;
}

class TestKindWindow : public kv::test::DocumentWindowTest {
 protected:
  TestKindWindow() : DocumentWindowTest(testKindGround()) {}
  void SetUp() override {
    DocumentWindowTest::SetUp();
    w = std::make_unique<TestSlipWindow>();
    ASSERT_TRUE(kv::test::showActive(*w));
  }
  void TearDown() override {
    w.reset();
    DocumentWindowTest::TearDown();
  }

  std::unique_ptr<TestSlipWindow> w;
};

TEST_F(TestKindWindow, OpensOnTheFirstNumberOfAllDocumentsWithSevenColumns) {
  EXPECT_EQ(lines(*w)->cols(), 7);
  EXPECT_EQ(totals(*w)->cols(), 7);
  EXPECT_EQ(row(lines(*w), 0), "商品编号|商品名称|单位|数量|单价|金额");
  EXPECT_EQ(text1(*w, 0)->text(), "XSD0000001");
  EXPECT_EQ(text1(*w, 1)->text(), "2024-03-20");  // not of the working date 2024-03-15
  EXPECT_EQ(row(lines(*w), 1), "P100|可乐||2|2.5|5");
  EXPECT_EQ(row(totals(*w), 0), "合计|||2||5");
  click(*w, documents::kCmdNext);
  EXPECT_EQ(text1(*w, 0)->text(), "XSD0000002");

  // The kind's hidden buttons stay hidden through every state.
  for (int index : {documents::kCmdAdd, documents::kCmdCancel}) {
    click(*w, index);
    EXPECT_FALSE(button(*w, documents::kCmdPreview)->isVisible());
    EXPECT_FALSE(button(*w, documents::kCmdCheck)->isVisible());
    EXPECT_TRUE(button(*w, documents::kCmdQuery)->isVisible());
  }
}

TEST_F(TestKindWindow, AddsChangesAndDeletesADocument) {
  click(*w, documents::kCmdAdd);
  EXPECT_EQ(text1(*w, 0)->text(), "XSD0000003");
  // Date, memo and customer take typing while entering; the number and the maker do not.
  for (int i : {1, 4, 6}) EXPECT_FALSE(text1(*w, i)->isReadOnly()) << i;
  for (int i : {0, 2}) EXPECT_TRUE(text1(*w, i)->isReadOnly()) << i;

  toLine(*w, 1);
  typeCell(*w, "P100");  // four characters: looked up
  EXPECT_EQ(row(lines(*w), 1), "P100|可乐|瓶|1|2.5|2.5");
  EXPECT_EQ(lines(*w)->col(), 4);
  typeCell(*w, "3");  // one character, checked all the same
  ASSERT_EQ(w->checks.size(), 1u);
  EXPECT_EQ(w->checks[0].row, 1);
  EXPECT_EQ(w->checks[0].text, "3");
  EXPECT_EQ(lines(*w)->col(), 5);
  typeCell(*w, "4");
  // Enter in the price goes back to the first column of the same line, not down.
  EXPECT_EQ(lines(*w)->row(), 1);
  EXPECT_EQ(lines(*w)->col(), 1);
  EXPECT_EQ(totals(*w)->textMatrix(0, 6), "12");

  // A blank customer is refused with its box named; a name alone is enough.
  click(*w, documents::kCmdSave);
  EXPECT_EQ(prompter->texts().value(0), "客户必须录入！");
  EXPECT_EQ(QApplication::focusWidget(), text1(*w, 6));
  text1(*w, 6)->setText("散客");
  text1(*w, 4)->setText("送货上门");
  click(*w, documents::kCmdSave);
  EXPECT_FALSE(w->isAdding());
  EXPECT_TRUE(text1(*w, 4)->isReadOnly());
  EXPECT_EQ(db().scalar("SELECT kfname || '|' || memo || '|' || ja1 FROM xsdk "
                        "WHERE xsdh = 'XSD0000003'")
                .toString(),
            "散客|送货上门|12.0");
  EXPECT_EQ(db().scalar("SELECT sl FROM xpmxk WHERE dh = 'XSD0000003'").toDouble(), -3);

  // Change the memo of the shown document.
  click(*w, documents::kCmdChange);
  ASSERT_TRUE(w->isEditing());
  EXPECT_FALSE(text1(*w, 4)->isReadOnly());
  text1(*w, 4)->setText("自提");
  click(*w, documents::kCmdSave);
  EXPECT_EQ(db().scalar("SELECT memo FROM xsdk WHERE xsdh = 'XSD0000003'").toString(), "自提");
  EXPECT_EQ(db().scalar("SELECT count(*) FROM xsdk1 WHERE xsdh = 'XSD0000003'").toInt(), 1);

  // Show it again from the list, then delete it.
  click(*w, documents::kCmdFirst);
  click(*w, documents::kCmdLast);
  EXPECT_EQ(text1(*w, 0)->text(), "XSD0000003");
  EXPECT_EQ(text1(*w, 4)->text(), "自提");
  EXPECT_EQ(row(lines(*w), 1), "P100|可乐|瓶|3|4|12");
  prompter->answers.push_back(kv::forms::AnsYes);
  click(*w, documents::kCmdDelete);
  EXPECT_EQ(db().scalar("SELECT count(*) FROM xsdk WHERE xsdh = 'XSD0000003'").toInt(), 0);
  EXPECT_EQ(db().scalar("SELECT count(*) FROM xpmxk WHERE dh = 'XSD0000003'").toInt(), 0);
  EXPECT_EQ(text1(*w, 0)->text(), "XSD0000001");
}

}  // namespace
