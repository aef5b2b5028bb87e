/*
 * Drives the date picker through its calendar and buttons and watches ls().seldate, the shared
 * field in which the picker leaves its result. A chosen day must reach that field and close the
 * window; leaving any other way must not touch it.
 */
#include "app/shell/frmdate.h"

#include <gtest/gtest.h>

#include <QCalendarWidget>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <functional>

#include "app/shell/loginstate.h"
#include "tests/support/shelltest.h"

namespace {

class DatePickerTest : public kv::test::ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    loginAs("clerk", QDate(2004, 3, 15));
    // A date unlike the working date and the days picked below, so a test can tell whether the
    // picker wrote to the field.
    ls().seldate = QDate(2001, 1, 1);
  }

  QCalendarWidget* calendar(Frmdate& d) { return d.findChild<QCalendarWidget*>("MonthView1"); }

  // Where the day of the shown month is drawn in the calendar's grid.
  static QPoint dayCell(QCalendarWidget* cal, int day, QTableView** view) {
    *view = cal->findChild<QTableView*>();
    const auto* model = (*view)->model();
    // Row 0 of the grid holds the weekday names. The search returns the first cell with the
    // number, so it suits days like the 10th; a late day such as the 30th may be met first among
    // the previous month's days at the top.
    for (int r = 1; r < model->rowCount(); ++r)
      for (int c = 0; c < model->columnCount(); ++c) {
        const QModelIndex i = model->index(r, c);
        if (model->data(i).toString() == QString::number(day))
          return (*view)->visualRect(i).center();
      }
    return {};
  }
};

TEST_F(DatePickerTest, OpensAtTheWorkingDateWithinTheCalendarRange) {
  Frmdate d;
  EXPECT_EQ(d.windowTitle(), "日期");
  auto* cal = calendar(d);
  ASSERT_NE(cal, nullptr);
  EXPECT_EQ(cal->selectedDate(), QDate(2004, 3, 15));
  EXPECT_EQ(cal->minimumDate(), QDate(1753, 1, 1));
  EXPECT_EQ(cal->maximumDate(), QDate(9999, 12, 31));
}

TEST_F(DatePickerTest, ClickShowsTheDayAndConfirmOrDoubleClickChoosesIt) {
  for (bool doubleClick : {false, true}) {
    SCOPED_TRACE(doubleClick);
    // The previous round has stored its choice here, so the marker date is put back.
    ls().seldate = QDate(2001, 1, 1);
    Frmdate d;
    d.show();
    QTableView* view = nullptr;
    const QPoint at = dayCell(calendar(d), 10, &view);
    if (doubleClick) {  // the events of a real double click: click, double click, release
      QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
      QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, at);
      QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, at);
    } else {
      QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
      EXPECT_EQ(d.findChild<QLineEdit*>("Text1")->text(), "2004-03-10");
      EXPECT_EQ(ls().seldate, QDate(2001, 1, 1));  // a click alone chooses nothing
      QTest::mouseClick(d.findChild<QPushButton*>("Command1"), Qt::LeftButton);
    }
    EXPECT_EQ(ls().seldate, QDate(2004, 3, 10));
    EXPECT_FALSE(d.isVisible());
  }
}

TEST_F(DatePickerTest, CancelOrCloseBoxLeavesTheChosenDateAlone) {
  const std::function<void(Frmdate&)> leaves[] = {
      [](Frmdate& d) { QTest::mouseClick(d.findChild<QPushButton*>("Command2"), Qt::LeftButton); },
      [](Frmdate& d) { d.close(); }};
  for (const auto& leave : leaves) {
    Frmdate d;
    d.show();
    // Selecting a day without confirming gives the picker something it could wrongly store on
    // leaving.
    calendar(d)->setSelectedDate(QDate(2004, 3, 10));
    leave(d);
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(ls().seldate, QDate(2001, 1, 1));
  }
}

}  // namespace
