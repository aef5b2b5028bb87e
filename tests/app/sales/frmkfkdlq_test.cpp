/*
 * Checks the window that lists a customer's sales lines with their prices. Text1 to Text3 on the
 * panel Frame1 take the customer, the product and the starting date, and Command1 runs the query.
 * A refused query shows one message and keeps the panel; one that succeeds hides it and fills the
 * grid. The product and date pickers are modal, so the tests work them through whileModal.
 */
#include "app/sales/frmkfkdlq.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCalendarWidget>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "app/shell/loginstate.h"
#include "platform/forms/flexgrid.h"
#include "tests/support/modal.h"
#include "tests/support/shelltest.h"

namespace {

using kv::test::whileModal;

class FrmkfkdlqTest : public kv::test::ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    addUser("店长", "pw", {0});
    loginAs("店长", QDate(2024, 3, 15));
    kv::db::Database& db = *ls().maindb;
    db.execute("INSERT INTO xpml (xpbm, xpname) VALUES ('P1', '苹果'), ('P2', '香梨')");
    db.execute(
        "INSERT INTO xsdk (xsdh, ddate, kfname) VALUES ('S1', '2024-03-01', '张三商店'), "
        "('S2', '2024-03-10', '张三分店')");
    // Both customer names contain 张三, so that part finds both slips. The NULL price has to come
    // out as an empty cell.
    db.execute(
        "INSERT INTO xsdk1 (xsdh, cinvcode, cinvname, dj, d2) VALUES "
        "('S1', 'P1', '苹果', 5, 4.5), ('S2', 'P2', '香梨', 6, NULL)");
    w.show();
    w.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
  }
  QLineEdit* text(int i) { return w.findChild<QLineEdit*>(QStringLiteral("Text%1").arg(i)); }
  QPushButton* button(const char* name) { return w.findChild<QPushButton*>(name); }
  QWidget* frame() { return w.findChild<QWidget*>("Frame1"); }
  kv::forms::FlexGrid* grid() { return w.findChild<kv::forms::FlexGrid*>("MSFlexGrid1"); }
  QStringList column(int c) {
    QStringList cells;
    // Row 0 is the heading and is skipped; the empty row after the data is kept, so expected lists
    // end in "".
    for (int r = 1; r < grid()->rows(); ++r) cells << grid()->textMatrix(r, c);
    return cells;
  }
  // A member, so it is built before SetUp logs in and fills the tables, and destroyed after
  // TearDown.
  Frmkfkdlq w;
};

TEST_F(FrmkfkdlqTest, ABlankCustomerIsRefusedAndThePanelStays) {
  EXPECT_EQ(w.windowTitle(), "客户开单价查询");
  EXPECT_EQ(grid()->rows(), 2);
  EXPECT_EQ(grid()->textMatrix(0, 4), "开单价");
  text(1)->setText("   ");
  button("Command1")->click();
  ASSERT_EQ(prompter->boxes.size(), 1u);
  EXPECT_EQ(prompter->boxes[0].text, "客户必须录入！");
  EXPECT_TRUE(frame()->isVisible());
}

TEST_F(FrmkfkdlqTest, AQueryListsTheLinesWithAnEmptyRowAfterAndHidesThePanel) {
  text(1)->setText("张三");
  // The date is a lower bound that includes its own day: the slip of 1 March is listed along with
  // the later one.
  text(3)->setText("2024-03-01");
  button("Command1")->click();
  EXPECT_TRUE(prompter->boxes.empty()) << prompter->texts().join("|").toStdString();
  EXPECT_FALSE(frame()->isVisible());
  EXPECT_EQ(w.findChild<QLabel*>("Label5")->text(), "客户：张三");
  EXPECT_EQ(column(0), QStringList({"2024-03-01", "2024-03-10", ""}));
  EXPECT_EQ(column(3), QStringList({"5", "6", ""}));
  EXPECT_EQ(column(4), QStringList({"4.5", "", ""}));
}

TEST_F(FrmkfkdlqTest, APickedProductFiltersByItsCodeUntilItsTextIsEdited) {
  whileModal([&] { button("Command3")->click(); },
             [](QDialog& picker) {
               // The picker hands over its choice through selbm and selname, so both are set
               // before it is accepted.
               ls().selbm = "P2";
               ls().selname = "香梨";
               picker.accept();
             });
  EXPECT_EQ(text(2)->text(), "香梨");
  EXPECT_EQ(w.productCode(), QString("P2"));
  EXPECT_EQ(w.focusWidget(), text(3));

  // A picker closed without a choice changes nothing.
  whileModal([&] { button("Command3")->click(); }, [](QDialog& picker) { picker.reject(); });
  EXPECT_EQ(w.productCode(), QString("P2"));

  text(2)->setFocus();
  // End puts the cursor after the name, so the key makes it 香梨x. An edit drops the picked code;
  // otherwise the query would still filter by P2 while the box says something else.
  QTest::keyClick(text(2), Qt::Key_End);
  QTest::keyClicks(text(2), "x");
  EXPECT_EQ(w.productCode(), std::nullopt);
  text(1)->setText("张三");
  button("Command1")->click();
  ASSERT_EQ(prompter->boxes.size(), 1u);  // "香梨x" is no product
  EXPECT_EQ(prompter->boxes[0].text, "没有这个商品！");
  EXPECT_TRUE(frame()->isVisible());

  text(2)->setText("苹果");  // typed by hand: found by its name
  button("Command1")->click();
  EXPECT_EQ(column(1), QStringList({"P1", ""}));
}

TEST_F(FrmkfkdlqTest, TheDatePickerWritesItsChoiceAndACancelLeavesTheBox) {
  text(3)->setText("2024-01-01");
  whileModal([&] { button("Command4")->click(); }, [](QDialog& picker) { picker.reject(); });
  EXPECT_EQ(text(3)->text(), "2024-01-01");
  whileModal([&] { button("Command4")->click(); },
             [](QDialog& picker) {
               auto* calendar = picker.findChild<QCalendarWidget*>("MonthView1");
               calendar->setSelectedDate(QDate(2024, 3, 2));
               // Selecting a date does not emit activated, the signal a user's double click or
               // Enter gives, so it is emitted here to complete the choice.
               emit calendar->activated(QDate(2024, 3, 2));
             });
  EXPECT_EQ(text(3)->text(), "2024-03-02");
  EXPECT_EQ(w.focusWidget(), button("Command1"));

  text(1)->setText("张三");
  // Without a year this is no date the query accepts.
  text(3)->setText("3月2日");
  button("Command1")->click();
  ASSERT_EQ(prompter->boxes.size(), 1u);
  EXPECT_EQ(prompter->boxes[0].text, "请输入正确的日期！");
}

TEST_F(FrmkfkdlqTest, ResizingKeepsTheDesignProportions) {
  const QRect grid0 = grid()->geometry(), box0 = text(1)->geometry();
  const QSize design = w.size();
  w.resize(design.width() * 2, design.height());
  // Only the width doubles, so x and width double while y stays; the 2 pixels allow for rounding.
  EXPECT_NEAR(grid()->x(), grid0.x() * 2, 2);
  EXPECT_NEAR(grid()->width(), grid0.width() * 2, 2);
  EXPECT_EQ(grid()->y(), grid0.y());
  EXPECT_NEAR(text(1)->x(), box0.x() * 2, 2);  // inside the panel too
  // At 1 × 1 the positions collapse. They come back exactly only if each resize is worked out from
  // the design geometry and not from the last, rounded one.
  w.resize(1, 1);
  w.resize(design);
  EXPECT_EQ(grid()->geometry(), grid0);
  EXPECT_EQ(text(1)->geometry(), box0);
}

}  // namespace
