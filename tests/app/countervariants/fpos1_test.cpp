// The slip editor: a slip handed over by the slip query opens for changes only when its lines
// add up to its total (in cents), is changed and saved again under its number, and is not left
// with unsaved changes without a question.
#include "app/countervariants/fpos1.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>

#include "app/counter/frmlslq.h"
#include "app/countervariants/countervariantwindows.h"
#include "app/shell/frmmain.h"
#include "platform/text/codepage.h"
#include "platform/text/vb.h"
#include "tests/app/countervariants/storedsliptest.h"

namespace {

class Fpos1Test : public countervariants::test::StoredSlipTest {
 protected:
  static Fpos1& openEditor(const QString& number) {
    ls().selxsdh = number;
    return kv::test::openDefault<Fpos1>();
  }
};

TEST_F(Fpos1Test, ASlipOpensForChangesOnlyWhenItsLinesAddUpToItsTotal) {
  struct Case {
    const char* what;
    double total;
    std::vector<countervariants::test::StoredLine> lines;
    bool open;
  };
  const Case cases[] = {
      // 0.1 + 0.2 is not 0.3 in binary; in cents it is.
      {"cents add up", 0.3, {{"P2", "饼干", 1, 0.1, 0.1}, {"P3", "夹心饼干", 1, 0.2, 0.2}}, true},
      {"a line was deleted", 12.5, {{"P2", "饼干", 2, 2.5, 5}}, false},
      {"no lines and no total", 0, {}, true},
      {"no lines but a total", 5, {}, false},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const QString number = QStringLiteral("XSD000010%1").arg(n++);
    storeSlip(number, c.total, 0, c.total, c.lines);
    Fpos1& w = openEditor(number);
    w.LoadPosSlip();
    EXPECT_EQ(box(w, 1)->text(), number);
    EXPECT_EQ(box(w, 5)->text(), "2024-03-10");
    EXPECT_EQ(box(w, 9)->text(), "李");
    EXPECT_EQ(w.slip().lineCount(), static_cast<int>(c.lines.size()));
    QLineEdit* message = box(w, 20);
    EXPECT_EQ(message->isVisible(), !c.open);
    EXPECT_EQ(box(w, 11)->isReadOnly(), !c.open);
    EXPECT_EQ(box(w, 14)->isReadOnly(), !c.open);
    EXPECT_FALSE(button(w, Fpos::kSave)->isEnabled());
    if (c.open) {
      EXPECT_TRUE(w.slip().editable());
      EXPECT_EQ(box(w, 13)->text(), kv::text::Format2(c.total));
    } else {
      EXPECT_FALSE(w.slip().editable());
      EXPECT_EQ(message->text(), "此单数据有商品编码被删除！不能修改！");
      EXPECT_EQ(box(w, 13)->text(), counter::plainText(c.total));  // the stored total
    }
  }
  EXPECT_TRUE(prompter->boxes.empty()) << prompter->texts().join('|').toStdString();
}

TEST_F(Fpos1Test, AChangedSlipIsSavedAgainUnderItsNumber) {
  storeSlip("XSD0000042", 25, 25, 0, {{"P2", "饼干", 10, 2.5, 25}});
  Fpos1& w = openEditor("XSD0000042");
  ASSERT_TRUE(w.slip().editable());
  EXPECT_EQ(box(w, 10)->text(), "P2");  // the first line is selected

  type(w, 11, "4");
  EXPECT_EQ(box(w, 13)->text(), "10.00");
  EXPECT_TRUE(button(w, Fpos::kSave)->isEnabled());
  type(w, 14, "10");
  click(w, Fpos::kSave);

  EXPECT_TRUE(prompter->boxes.empty()) << prompter->texts().join('|').toStdString();
  EXPECT_EQ(count("xsdk"), 1);
  EXPECT_EQ(db().scalar("SELECT ja1 FROM xsdk WHERE xsdh = 'XSD0000042'").toDouble(), 10);
  EXPECT_EQ(db().scalar("SELECT makeer FROM xsdk").toString(), "李  ");
  EXPECT_EQ(db().scalar("SELECT ddate FROM xsdk").toString(), "2024-03-10");
  EXPECT_EQ(db().scalar("SELECT sl1 FROM xpmxk WHERE dh = 'XSD0000042'").toDouble(), 4);
  EXPECT_EQ(count("xpmxk WHERE dh = 'XSD0000042'"), 1);
  EXPECT_FALSE(button(w, Fpos::kSave)->isEnabled());
  EXPECT_TRUE(box(w, 11)->isReadOnly());

  // A code typed over the selected line replaces it; the line count stays.
  storeSlip("XSD0000043", 5, 5, 0, {{"P2", "饼干", 2, 2.5, 5}});
  ls().selxsdh = "XSD0000043";
  click(w, Fpos::kQuery);
  ASSERT_TRUE(w.slip().editable());
  type(w, 10, "P3");
  ASSERT_EQ(w.slip().lineCount(), 1);
  EXPECT_EQ(w.slip().line(1)->code, "P3");
  EXPECT_EQ(box(w, 13)->text(), "4.00");
  type(w, 10, "X9");
  EXPECT_EQ(prompter->texts(), QStringList({"条形码录入错误！"}));
  EXPECT_EQ(box(w, 10)->text(), "");
}

TEST_F(Fpos1Test, UnsavedChangesAreNotDroppedWithoutAQuestion) {
  storeSlip("XSD0000042", 25, 25, 0, {{"P2", "饼干", 10, 2.5, 25}});
  Fpos1& w = openEditor("XSD0000042");
  type(w, 16, "3");  // a price alone is a change too
  box(w, 11)->setFocus();
  QApplication::processEvents();
  ASSERT_TRUE(button(w, Fpos::kSave)->isEnabled());

  click(w, Fpos::kCancel);  // 放弃 shows the stored slip again
  EXPECT_EQ(w.slip().line(1)->price, "2.5");
  ASSERT_FALSE(button(w, Fpos::kSave)->isEnabled());
  type(w, 22, "南京路2号");  // so is the address
  ASSERT_TRUE(button(w, Fpos::kSave)->isEnabled());

  prompter->answers = {kv::forms::AnsNo};
  EXPECT_FALSE(w.close());
  EXPECT_EQ(prompter->texts(), QStringList({"数据没有保存！放弃所做的修改吗？"}));
  click(w, Fpos::kCancel);
  EXPECT_EQ(box(w, 22)->text(), "北京路1号");
  EXPECT_FALSE(button(w, Fpos::kSave)->isEnabled());
  EXPECT_TRUE(w.close());
}

// The discount box acts when it is left, as on Enter: the line, the price box and what a save
// stores carry the discount.
TEST_F(Fpos1Test, ADiscountLeftWithTabIsApplied) {
  ls().optzk = 1;
  storeSlip("XSD0000042", 25, 25, 0, {{"P2", "饼干", 10, 2.5, 25}});  // list price 2.50
  Fpos1& w = openEditor("XSD0000042");
  type(w, 17, "80", Qt::Key_Tab);
  ASSERT_NE(QApplication::focusWidget(), box(w, 17));
  EXPECT_EQ(w.slip().line(1)->price, "2.00");
  EXPECT_EQ(box(w, 16)->text(), "2.00");
  EXPECT_EQ(box(w, 13)->text(), "20.00");
  ASSERT_TRUE(button(w, Fpos::kSave)->isEnabled());
  click(w, Fpos::kSave);
  EXPECT_TRUE(prompter->boxes.empty()) << prompter->texts().join('|').toStdString();
  EXPECT_EQ(db().scalar("SELECT dj FROM xsdk1 WHERE xsdh = 'XSD0000042'").toDouble(), 2);
  EXPECT_EQ(db().scalar("SELECT d1 FROM xsdk1 WHERE xsdh = 'XSD0000042'").toDouble(), 80);
}

// Left by a click on another line, the discount goes to the line it was typed for; the boxes
// show the line clicked, its price untouched, and passing through its price box keeps it.
TEST_F(Fpos1Test, ADiscountLeftByAClickOnAnotherLineStaysWithItsLine) {
  ls().optzk = 1;
  storeSlip("XSD0000042", 45, 45, 0, {{"P2", "饼干", 10, 2.5, 25}, {"P3", "夹心饼干", 5, 4, 20}});
  Fpos1& w = openEditor("XSD0000042");
  kv::forms::FlexGrid* grid = lines(w);
  QLineEdit* discount = box(w, 17);
  discount->setFocus();
  QApplication::processEvents();
  discount->selectAll();
  QTest::keyClicks(discount, "80");
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                    grid->cellRect(2, 0).center() - grid->viewport()->pos());
  QApplication::processEvents();
  EXPECT_EQ(w.slip().line(1)->price, "2.00");
  EXPECT_EQ(kv::text::Val(w.slip().line(2)->price), 4);
  EXPECT_EQ(box(w, 10)->text(), "P3");
  EXPECT_EQ(box(w, 16)->text(), "4.00");
  box(w, 16)->setFocus();  // the price box passed through, nothing typed
  QApplication::processEvents();
  box(w, 11)->setFocus();
  QApplication::processEvents();
  EXPECT_EQ(kv::text::Val(w.slip().line(2)->price), 4);
  EXPECT_EQ(box(w, 13)->text(), "40.00");  // 20.00 + 20.00
}

// 查询 with a number no slip has (a blank one too) keeps the slip on the screen: as it is when
// nothing was changed, as it is stored when its changes were dropped; either way 保存 is off.
TEST_F(Fpos1Test, AQueryThatFindsNoSlipLeavesTheLoadedSlipAsStored) {
  storeSlip("XSD0000042", 25, 25, 0, {{"P2", "饼干", 10, 2.5, 25}});
  const QStringList before = stored();
  Fpos1& w = openEditor("XSD0000042");
  for (const char* number : {"", "XSD0009999"}) {
    SCOPED_TRACE(number);
    prompter->boxes.clear();
    type(w, 11, "4");
    ASSERT_TRUE(button(w, Fpos::kSave)->isEnabled());
    ls().selxsdh = number;
    prompter->answers = {kv::forms::AnsYes};
    click(w, Fpos::kQuery);
    EXPECT_EQ(prompter->texts(), QStringList({"数据没有保存！放弃所做的修改吗？"}));
    EXPECT_EQ(box(w, 1)->text(), "XSD0000042");
    ASSERT_EQ(w.slip().lineCount(), 1);
    EXPECT_EQ(w.slip().line(1)->quantity, "10");
    EXPECT_EQ(lines(w)->textMatrix(1, 0), "饼干");
    EXPECT_EQ(box(w, 13)->text(), "25.00");
    EXPECT_FALSE(button(w, Fpos::kSave)->isEnabled());
    EXPECT_TRUE(w.slip().editable());
  }
  prompter->boxes.clear();
  click(w, Fpos::kQuery);  // nothing changed: nothing asked, the slip stays
  EXPECT_TRUE(prompter->boxes.empty());
  EXPECT_EQ(lines(w)->textMatrix(1, 0), "饼干");
  EXPECT_EQ(stored(), before);
}

// Looking at the lines changes nothing: a click on a line (the price box left unchanged) leaves
// 保存 off; an empty row shows no line, and a code typed there is a new line from the slip's
// warehouse.
TEST_F(Fpos1Test, SelectingLinesChangesNothing) {
  storeSlip("XSD0000042", 45, 45, 0, {{"P2", "饼干", 10, 2.5, 25}, {"P3", "夹心饼干", 5, 4, 20}});
  Fpos1& w = openEditor("XSD0000042");
  kv::forms::FlexGrid* grid = lines(w);
  const auto clickRow = [&](int row) {
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                      grid->cellRect(row, 0).center() - grid->viewport()->pos());
    QApplication::processEvents();
  };
  box(w, 16)->setFocus();  // the price looked at, not typed
  QApplication::processEvents();
  clickRow(2);
  EXPECT_EQ(box(w, 10)->text(), "P3");
  EXPECT_EQ(QApplication::focusWidget(), box(w, 11));
  EXPECT_FALSE(button(w, Fpos::kSave)->isEnabled());
  EXPECT_FALSE(button(w, Fpos::kCancel)->isEnabled());

  clickRow(3);
  for (int n : {10, 11, 12, 16}) EXPECT_EQ(box(w, n)->text(), "") << n;
  EXPECT_FALSE(w.findChild<QCheckBox*>("Check3")->isVisible());
  EXPECT_FALSE(button(w, Fpos::kSave)->isEnabled());
  type(w, 10, "P1");  // never sold to this customer: no earlier price is offered
  ASSERT_EQ(w.slip().lineCount(), 3);
  EXPECT_EQ(w.slip().line(3)->warehouseCode, "01");
  EXPECT_EQ(w.slip().line(2)->code, "P3");
  EXPECT_TRUE(button(w, Fpos::kSave)->isEnabled());
}

// The editor shows no invoiced total and has no help button.
TEST_F(Fpos1Test, NoInvoicedTotalAndNoHelp) {
  ls().optkdj = 1;
  storeSlip("XSD0000042", 25, 25, 0, {{"P2", "饼干", 10, 2.5, 25}});
  Fpos1& w = openEditor("XSD0000042");
  EXPECT_TRUE(box(w, 21)->isVisible());  // the invoiced price is
  EXPECT_FALSE(box(w, 24)->isVisible());
  EXPECT_FALSE(w.findChild<QLabel*>("Label19")->isVisible());
  EXPECT_FALSE(button(w, Fpos::kHelp)->isVisible());
  w.toolbarClick(Fpos::kHelp);
  EXPECT_TRUE(prompter->boxes.empty()) << prompter->texts().join('|').toStdString();
  EXPECT_TRUE(launcher->starts.empty());
}

TEST_F(Fpos1Test, TheSlipQueryPickOpensTheEditor) {
  frmmain::clearOpeners();
  Frmlslq::setSlipEditorOpener({});
  registerCounterVariantWindows();
  EXPECT_TRUE(Frmlslq::pickEnabled());
  Frmlslq::setSlipEditorOpener({});
  frmmain::clearOpeners();
}

}  // namespace
