// The customer receivables window: its listings, receipts shown in the listed row, what it
// refuses, the slip viewer it hands a sale to, and its print.
#include "app/reports/frmys.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>

#include "app/countervariants/fpos2.h"
#include "platform/forms/flexgrid.h"
#include "platform/forms/windowregistry.h"
#include "platform/printing/recordingprinterservice.h"
#include "tests/app/reports/openamountsfixture.h"
#include "tests/support/journal.h"
#include "tests/support/modal.h"

namespace {

class FrmysTest : public reports::test::OpenAmountsTest {
 protected:
  static void fill(QWidget& w, const char* name, const QString& text) {
    if (auto* combo = w.findChild<QComboBox*>(name)) {
      combo->setEditText(text);
      return;
    }
    w.findChild<QLineEdit*>(name)->setText(text);
  }
  static QString text(QWidget& w, const char* name) {
    return w.findChild<QLineEdit*>(name)->text();
  }
  static void click(QWidget& w, const char* name) { w.findChild<QPushButton*>(name)->click(); }
  static bool visible(QWidget& w, const char* name) {
    return w.findChild<QWidget*>(name)->isVisibleTo(&w);
  }
  // A receipt typed against the listed row (1 = the first).
  static void receive(Frmys& w, int row, const QString& amount) {
    grid(w)->setRow(row);
    w.openEntry();
    fill(w, "Text4", amount);
    click(w, "Command2");
  }
};

const QString kOneCaptions = "日期|单号|销售额|已收金额|应收额";
const QString kAllCaptions = "客户名称|" + kOneCaptions;

TEST_F(FrmysTest, OpensEmptyAndListsAllCustomersOrTheOneTyped) {
  Frmys w;
  w.show();
  auto* combo = w.findChild<QComboBox*>("Combo1");
  ASSERT_EQ(combo->count(), 3);
  EXPECT_EQ(combo->itemText(0), " 全部");
  EXPECT_EQ(combo->currentText(), " 全部");
  EXPECT_TRUE(w.listing().rows.empty());
  EXPECT_TRUE(visible(w, "Frame1"));
  EXPECT_FALSE(visible(w, "Picture1"));

  fill(w, "Text11_0", "2024-03-16");
  click(w, "Command10");
  EXPECT_EQ(shown(w), QStringList({kAllCaptions, "李四|2024-03-16|XSD0000003|25.00|0.00|25.00",
                                   "张三|2024-03-17|XSD0000004|30.00|10.00|20.00"}));
  EXPECT_EQ(text(w, "Text1"), "45.00");
  EXPECT_FALSE(visible(w, "Frame1"));

  // A typed pattern lists one customer's layout; the dates still apply.
  fill(w, "Combo1", "张*");
  click(w, "Command1");
  EXPECT_EQ(shown(w), QStringList({kOneCaptions, "2024-03-17|XSD0000004|30.00|10.00|20.00"}));
  EXPECT_EQ(text(w, "Text1"), "20.00");

  // An emptied box means every customer again.
  fill(w, "Combo1", " ");
  click(w, "Command1");
  EXPECT_EQ(combo->currentText(), " 全部");
  EXPECT_EQ(grid(w)->cols(), 6);
  EXPECT_TRUE(prompter->boxes.empty());
}

TEST_F(FrmysTest, AReceiptShowsInTheListedRowWhateverTheBoxSaysNow) {
  Frmys w;
  fill(w, "Combo1", "张*");
  ASSERT_TRUE(w.runList());
  grid(w)->setRow(1);
  w.openEntry();
  EXPECT_TRUE(visible(w, "Picture1"));
  EXPECT_EQ(text(w, "Text2"), "XSD0000001");
  EXPECT_EQ(text(w, "Text5"), "50.00");
  EXPECT_EQ(text(w, "Text6"), "20.00");
  EXPECT_EQ(text(w, "Text3"), "30.00");
  EXPECT_EQ(text(w, "Text4"), "");
  fill(w, "Text4", "30");
  click(w, "Command2");
  EXPECT_FALSE(visible(w, "Picture1"));
  // Received in full: the row stays with 0.00 until the list runs again.
  EXPECT_EQ(shown(w), QStringList({kOneCaptions, "2024-03-15|XSD0000001|50.00|50.00|0.00",
                                   "2024-03-17|XSD0000004|30.00|10.00|20.00"}));
  EXPECT_EQ(text(w, "Text1"), "20.00");

  // The box now says every customer, but the list shown is still the one-customer list.
  fill(w, "Combo1", " 全部");
  receive(w, 2, " 25 ");
  EXPECT_EQ(shown(w).at(2), "2024-03-17|XSD0000004|30.00|35.00|-5.00");
  EXPECT_EQ(text(w, "Text1"), "-5.00");
  // Each log row names the sale's customer, never the pattern typed.
  EXPECT_EQ(receiptLog(), QStringList({"2024-04-01|04|张三|30|收款|XSD0000001",
                                       "2024-04-01|04|张三|25|收款|XSD0000004"}));
  EXPECT_EQ(receivables(), QStringList({"XSD0000001|0", "XSD0000003|25", "XSD0000004|-5"}));

  ASSERT_TRUE(w.runList());
  EXPECT_EQ(shown(w), QStringList({kAllCaptions, "李四|2024-03-16|XSD0000003|25.00|0.00|25.00",
                                   "张三|2024-03-17|XSD0000004|30.00|35.00|-5.00"}));
  EXPECT_EQ(text(w, "Text1"), "20.00");
  EXPECT_TRUE(prompter->boxes.empty());
}

TEST_F(FrmysTest, AReceiptAfterTheListRanAgainShowsInTheSalesNewRow) {
  Frmys w;
  ASSERT_TRUE(w.runList());
  grid(w)->setRow(2);
  w.openEntry();
  ASSERT_EQ(text(w, "Text2"), "XSD0000001");
  // GO while the panel is open: the sale comes back in another layout and place.
  fill(w, "Combo1", "张三");
  ASSERT_TRUE(w.runList());
  fill(w, "Text4", "10");
  click(w, "Command2");
  EXPECT_EQ(shown(w), QStringList({kOneCaptions, "2024-03-15|XSD0000001|50.00|30.00|20.00",
                                   "2024-03-17|XSD0000004|30.00|10.00|20.00"}));
  EXPECT_EQ(text(w, "Text1"), "40.00");
  EXPECT_EQ(receiptLog(), QStringList({"2024-04-01|04|张三|10|收款|XSD0000001"}));
}

TEST_F(FrmysTest, RefusedReceiptsLeaveTheListAndTheTablesAsTheyWere) {
  Frmys w;
  w.show();
  ASSERT_TRUE(w.runList());
  const QStringList list = shown(w);
  const QStringList bills = receivables();
  const struct {
    const char* amount;
    QStringList messages;
    bool panelStays;
  } cases[] = {
      {"  ", {}, false},    // blank: refused silently
      {"0.00", {}, false},  // nothing to receive: no log row either
      {"-0", {}, false},
      {"1e20", {"请输入正确的金额！"}, true},
      {"abc", {"请输入正确的金额！"}, true},   // not 0.00
      {"12,5", {"请输入正确的金额！"}, true},  // not 12.00
      {"25元", {"请输入正确的金额！"}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.amount);
    prompter->boxes.clear();
    receive(w, 1, c.amount);
    EXPECT_EQ(prompter->texts(), c.messages);
    EXPECT_EQ(visible(w, "Picture1"), c.panelStays);
    EXPECT_EQ(receivables(), bills);
    EXPECT_TRUE(receiptLog().isEmpty());
  }
  // Another workstation keeps the database busy: the program's own message, nothing written.
  prompter->boxes.clear();
  {
    auto other = kv::db::Database::open(db().path());
    other->execute("BEGIN IMMEDIATE");
    sqlite3_busy_timeout(db().handle(), 20);
    receive(w, 1, "10");
    other->execute("ROLLBACK");
  }
  EXPECT_EQ(prompter->texts(),
            QStringList{"数据库正被其他工作站使用，本次金额没有记入，请稍后再试！"});
  EXPECT_TRUE(visible(w, "Picture1"));
  EXPECT_EQ(shown(w), list);
  EXPECT_EQ(receivables(), bills);
  EXPECT_TRUE(receiptLog().isEmpty());
  // The database refuses: its message, the panel kept, nothing written.
  prompter->boxes.clear();
  db().execute(
      "CREATE TRIGGER refuse BEFORE INSERT ON ap_billmx BEGIN SELECT RAISE(ABORT, '日志已满'); "
      "END");
  receive(w, 1, "10");
  ASSERT_EQ(prompter->boxes.size(), 1u);
  EXPECT_TRUE(prompter->boxes[0].text.contains("日志已满"));
  EXPECT_TRUE(visible(w, "Picture1"));
  EXPECT_EQ(shown(w), list);
  EXPECT_EQ(receivables(), bills);
  EXPECT_TRUE(receiptLog().isEmpty());
}

// A receipt the file refuses, the disk full or the file read-only: a message in the program's
// words names the cause, nothing is written, the panel keeps the amount typed, and that amount
// posts once the file takes writes again.
TEST_F(FrmysTest, AReceiptRefusedByTheFileNamesTheCauseAndKeepsTheAmount) {
  Frmys w;
  w.show();
  ASSERT_TRUE(w.runList());
  for (const WriteRefusal& c : writeRefusals()) {
    SCOPED_TRACE(c.cause);
    const QStringList list = shown(w);
    const QStringList bills = receivables();
    const QStringList log = receiptLog();
    prompter->boxes.clear();
    c.refuse(db());
    receive(w, 1, "10");
    EXPECT_EQ(prompter->texts(), QStringList{c.message});
    EXPECT_TRUE(visible(w, "Picture1"));
    EXPECT_EQ(text(w, "Text4"), "10");
    EXPECT_EQ(shown(w), list);
    EXPECT_EQ(receivables(), bills);
    EXPECT_EQ(receiptLog(), log);

    c.allow(db());
    click(w, "Command2");
    EXPECT_EQ(prompter->texts(), QStringList{c.message});  // no further message
    EXPECT_FALSE(visible(w, "Picture1"));
    EXPECT_EQ(receiptLog().size(), log.size() + 1);
    EXPECT_NE(receivables(), bills);
  }
}

TEST_F(FrmysTest, ADateBoxWithoutADateRunsNothing) {
  Frmys w;
  w.show();
  fill(w, "Text11_1", "2024-02-30");
  click(w, "Command10");
  EXPECT_EQ(prompter->texts(), QStringList({"请输入正确的日期！"}));
  EXPECT_TRUE(visible(w, "Frame1"));
  EXPECT_TRUE(w.listing().rows.empty());
}

TEST_F(FrmysTest, TheListedSlipGoesToTheSlipViewerEachTime) {
  Frmys w;
  ASSERT_TRUE(w.runList());
  grid(w)->setRow(1);  // 李四
  click(w, "Command5");
  ASSERT_TRUE(kv::forms::isLoaded<Fpos2>());
  Fpos2& viewer = kv::forms::defaultInstance<Fpos2>();
  EXPECT_TRUE(viewer.isVisible());
  EXPECT_EQ(viewer.findChild<QLineEdit*>("Text1")->text(), "XSD0000003");
  grid(w)->setRow(3);
  click(w, "Command5");
  EXPECT_EQ(viewer.findChild<QLineEdit*>("Text1")->text(), "XSD0000004");
  EXPECT_TRUE(prompter->boxes.empty());
}

TEST_F(FrmysTest, PickersLeaveTheirResultsInTheBoxes) {
  Frmys w;
  w.show();
  ls().selbm = "K2";
  ls().selname = "李四";
  kv::test::whileModal([&] { click(w, "Command6"); }, [](QDialog& d) { d.reject(); });
  EXPECT_EQ(w.findChild<QComboBox*>("Combo1")->currentText(), "李四");
  EXPECT_EQ(ls().selbm, "");
  // The date picker closed without a choice leaves the date box as it was.
  kv::test::whileModal([&] { click(w, "Command8"); }, [](QDialog& d) { d.reject(); });
  EXPECT_EQ(text(w, "Text11_0"), "");
}

TEST_F(FrmysTest, PrintsTheTitleTheCustomerAndTheDatesOverTheList) {
  kv::print::ScopedPrinterService<kv::print::RecordingPrinterService> printers;
  Frmys w;
  w.show();
  fill(w, "Text11_0", "2024-03-16");
  ASSERT_TRUE(w.confirmDates());
  click(w, "Command4");
  EXPECT_EQ(kv::test::printedTextList(printers->journal),
            QStringList({"客户应收款", "客户名称   全部              合计应收金额  45.00",
                         "日期: 2024-03-16  ---  "}));
  EXPECT_EQ(kv::test::journalLines(printers->journal, "picture").size(), 1);
}

}  // namespace
