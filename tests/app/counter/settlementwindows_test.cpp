// The daily settlement the counter's F9 shows and the period settlement: the figures of a few
// slips (cash, credit, change given, a return), the working date as the day, the date pickers,
// and printing the window's picture.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <functional>

#include "app/counter/frmjs.h"
#include "app/counter/frmlslq.h"
#include "app/counter/frmrjs.h"
#include "app/shell/frmdate.h"
#include "app/shell/loginstate.h"
#include "platform/printing/recordingprinterservice.h"
#include "tests/support/shelltest.h"

namespace {

using kv::print::RecordingPrinterService;
using kv::print::ScopedPrinterService;

// Checks the daily and period settlement windows, their date pickers and their printing against
// seven slips dated around the working date, 5 March 2024. Daily figures are read while the modal
// window is open, through whileModal; the period window is driven directly through its boxes and
// buttons. Both are expected to give the same total for the working date.
class SettlementTest : public kv::test::ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    addUser("clerk", "pw", {2, 3, 6});
    // The working date is ten days before the clock's today (15 March), so a window that took the
    // wrong one would show it.
    loginAs("clerk", QDate(2024, 3, 5));
    // (number, date, total, received, outstanding)
    ls().maindb->execute(
        "INSERT INTO xsdk (xsdh, ddate, kfname, ja1, ja2, ja3) VALUES "
        "('XSD0000001', '2024-03-05', '客户', 100, 100, 0),"    // cash
        "('XSD0000002', '2024-03-05', '张三', 50, 20, 30),"     // part on credit
        "('XSD0000003', '2024-03-05', '李四', 80, 0, 80),"      // all on credit
        "('XSD0000004', '2024-03-05', '客户', 95, 100, -5),"    // change given
        "('XSD0000005', '2024-03-05', '张三', -30, 0, -30),"    // a return, nothing paid out
        "('XSD0000006', '2024-03-04', '李四', 1000, 0, 1000),"  // the day before
        "('XSD0000007', '2024-03-07', '客户', 7, 7, 0)");
  }

  // Runs body on the modal window that opens while show runs.
  static void whileModal(const std::function<void()>& show,
                         const std::function<void(QWidget*)>& body) {
    bool ran = false;
    // Queued before show, because show blocks until the window closes; the timer then fires inside
    // the modal loop. The body must close the window or show never returns.
    QTimer::singleShot(0, [&] {
      QWidget* w = QApplication::activeModalWidget();
      ASSERT_NE(w, nullptr);
      ran = true;
      body(w);
    });
    show();
    // A failed assertion in the callback leaves only the callback, so this also catches a window
    // that never opened.
    EXPECT_TRUE(ran);
  }
  static QString text(QWidget* w, const char* name) {
    if (auto* box = w->findChild<QLineEdit*>(name)) return box->text();
    return w->findChild<QLabel*>(name)->text();
  }
};

TEST_F(SettlementTest, F9ShowsTheTakingsOfTheWorkingDate) {
  whileModal([] { EXPECT_TRUE(Frmjs::showDaily()); },
             [](QWidget* w) {
               EXPECT_EQ(w->windowTitle(), "零售日结算");
               EXPECT_EQ(text(w, "Label2"), "日期：2024年3月5日");
               EXPECT_EQ(text(w, "Label7"), "截止时间：09:30:00");
               // 100 + 50 + 80 + 95 - 30; credit: 30 + 80 - 30 (the change slip left out).
               EXPECT_EQ(text(w, "Text2"), "295");
               EXPECT_EQ(text(w, "Text4"), "80");
               // The total less the credit: 295 - 80 = 215. It agrees with the money received, 100
               // + 20 + 100, less the 5 given in change.
               EXPECT_EQ(text(w, "Text3"), "215");
               EXPECT_TRUE(w->findChild<QLineEdit*>("Text2")->isReadOnly());
               w->findChild<QPushButton*>("Command1")->click();
             });

  ls().workdate = QDate(2024, 3, 6);  // no slips
  whileModal([] { Frmjs::showDaily(); },
             [](QWidget* w) {
               // A day without slips shows zeros, not empty boxes.
               for (const char* box : {"Text2", "Text3", "Text4"}) EXPECT_EQ(text(w, box), "0");
               w->close();
             });
}

TEST_F(SettlementTest, ThePeriodTotalTakesBothDaysAndRefusesADateThatIsNone) {
  Frmrjs w;
  EXPECT_EQ(w.windowTitle(), "销售额结表");
  auto* from = w.findChild<QLineEdit*>("Text1");
  auto* to = w.findChild<QLineEdit*>("Text7");
  EXPECT_EQ(from->text(), "2024-03-05");
  EXPECT_EQ(to->text(), "2024-03-05");
  // The wide range gives 295 + 1000 + 7 = 1302. The date 2024-3-5 must be read as a date: compared
  // as text it would sort after 2024-03-07 and find nothing instead of 302. Reversed dates give 0
  // without a message.
  const struct {
    const char* from;
    const char* to;
    const char* total;
  } cases[] = {
      {"2024-03-05", "2024-03-05", "295"}, {"2024-03-04", "2024-03-07", "1302"},
      {"2024-3-5", "2024-03-07", "302"},   {"2024-03-07", "2024-03-04", "0"},
      {"2024-03-08", "2024-12-31", "0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.from << ".." << c.to);
    from->setText(c.from);
    to->setText(c.to);
    w.findChild<QPushButton*>("Command4")->click();
    EXPECT_EQ(text(&w, "Text2"), c.total);
  }
  EXPECT_TRUE(prompter->boxes.empty());

  for (const char* bad : {"", "三月", "2024-02-30"}) {
    // Settles a good period first, so that the total box holds 295 and its clearing by the bad
    // date can be seen.
    from->setText("2024-03-05");
    to->setText("2024-03-05");
    w.findChild<QPushButton*>("Command4")->click();
    ASSERT_EQ(text(&w, "Text2"), "295");
    to->setText(bad);
    w.findChild<QPushButton*>("Command4")->click();
    EXPECT_EQ(text(&w, "Text2"), "") << bad;  // no total of the last period stays
    EXPECT_FALSE(w.settle()) << bad;
  }
  // Three bad dates, each refused twice, once by the button and once by settle, make six messages.
  EXPECT_EQ(prompter->texts(), QStringList(6, "请输入正确的日期！"));
}

TEST_F(SettlementTest, ADatePickerOpensOnTheWorkingDateAndGivesTodayWhenLeftWithoutAChoice) {
  Frmrjs period;
  Frmlslq query;
  const struct {
    QWidget* window;
    const char* button;
    const char* box;
  } pickers[] = {{&period, "Command3", "Text1"},
                 {&period, "Command5", "Text7"},
                 {&query, "Command3", "Text1_1"},
                 {&query, "Command4", "Text1_2"}};
  for (const auto& p : pickers) {
    SCOPED_TRACE(p.box);
    auto* button = p.window->findChild<QPushButton*>(p.button);
    whileModal([&] { button->click(); },
               [](QWidget* w) {
                 ASSERT_NE(qobject_cast<Frmdate*>(w), nullptr);
                 w->close();
               });
    EXPECT_EQ(text(p.window, p.box), "2024-03-15");  // the clock's today
    // The box now holds 2024-03-15, yet confirming gives the working date: the picker does not
    // start from the box's content.
    whileModal([&] { button->click(); },
               [](QWidget* w) { w->findChild<QPushButton*>("Command1")->click(); });
    EXPECT_EQ(text(p.window, p.box), "2024-03-05");  // the working date it opened on
  }
}

TEST_F(SettlementTest, PrintingPutsTheWindowPictureOnThePageOrReportsThePrinter) {
  ScopedPrinterService<RecordingPrinterService> printer;
  Frmjs daily;
  // Filling the window directly lets it be printed without opening it modally.
  daily.fill(*ls().maindb, ls().workdate, QTime(18, 0));
  Frmrjs period;
  QWidget* windows[] = {&daily, &period};
  for (QWidget* w : windows) {
    // Both windows print to the same recorder, so the journal is emptied to count one job's three
    // entries.
    printer->journal.clear();
    // The print button is Command2 on the daily window, where Command1 closes it, and Command1 on
    // the period window.
    w->findChild<QPushButton*>(w == &daily ? "Command2" : "Command1")->click();
    ASSERT_EQ(printer->journal.size(), 3) << printer->journal.join('\n').toStdString();
    EXPECT_TRUE(printer->journal[1].startsWith("picture 0,0 "));
    EXPECT_EQ(printer->journal[2], "enddoc");
    EXPECT_EQ(printer->jobNames.last(), w->windowTitle());
  }
  EXPECT_TRUE(prompter->boxes.empty());

  // Without a page the recorder stands for a missing printer: printImage returns false and shows
  // one message.
  printer->page.reset();
  EXPECT_FALSE(daily.printImage());
  ASSERT_EQ(prompter->boxes.size(), 1u);
  EXPECT_TRUE(prompter->boxes[0].text.contains("没有安装打印机"));
}

}  // namespace
