// The supplier payables window: the list it opens with, payments that read the list again, and
// the purchase receipt window it hands a receipt to.
#include "app/reports/frmyf.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "app/purchase/frmjhd.h"
#include "platform/forms/datacontrol.h"
#include "platform/forms/windowregistry.h"
#include "platform/printing/recordingprinterservice.h"
#include "tests/app/reports/openamountsfixture.h"
#include "tests/support/journal.h"

namespace {

// Works the supplier payables window by the object names of its widgets and checks what it shows
// against what is stored. The fixture saves three purchase receipts before each test, two of them
// open, and each test then builds its own window. A payment goes in by choosing a grid row,
// opening the entry panel, typing into Text4 and clicking Command2. The tests then compare the
// grid, the total in Text1 and the message boxes, and where money moves also the jhdk rows read by
// payables(). Grid row 0 holds the captions, so receipts count from row 1.
class FrmyfTest : public reports::test::OpenAmountsTest {
 protected:
  static void click(QWidget& w, const char* name) { w.findChild<QPushButton*>(name)->click(); }
  static QString text(QWidget& w, const char* name) {
    return w.findChild<QLineEdit*>(name)->text();
  }
  static void pay(Frmyf& w, int row, const QString& amount) {
    grid(w)->setRow(row);
    w.openEntry();
    w.findChild<QLineEdit*>("Text4")->setText(amount);
    click(w, "Command2");
  }
};

const QString kOneCaptions = "日期|单号|进货额|已付金额|应付额";
// Built from kOneCaptions, so it must stay below it: constants in one source file are initialized
// in the order they are written.
const QString kAllCaptions = "供商名称|" + kOneCaptions;
// Written without the supplier, as the one-supplier layout shows it; tests of the full list put
// the name and a bar in front.
const QString kFirst = "2024-03-15|JHD0000001|132.50|0.00|132.50";
const QString kSecond = "2024-03-16|JHD0000002|7.50|0.00|7.50";

TEST_F(FrmyfTest, OpensWithEverySupplierAndListsOneByItsExactName) {
  Frmyf w;
  // No button is clicked first: the constructor alone fills the list. JHD0000003 is missing
  // because it is paid in full, and the total is 132.50 + 7.50 = 140.00.
  EXPECT_EQ(shown(w), QStringList({kAllCaptions, "东方|" + kFirst, "南方|" + kSecond}));
  EXPECT_EQ(text(w, "Text1"), "140.00");
  auto* combo = w.findChild<QComboBox*>("Combo1");
  const struct {
    const char* supplier;
    QStringList rows;
    const char* total;
  } cases[] = {
      {"东方", {kOneCaptions, kFirst}, "132.50"},
      {"东", {kOneCaptions}, "0.00"},
      {"", {kOneCaptions}, "0.00"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.supplier);
    combo->setEditText(c.supplier);
    // Typing in the box does not change the list; this click runs it. A name that matches no
    // supplier leaves the caption row and a total of 0.00, without a message.
    click(w, "Command1");
    EXPECT_EQ(shown(w), c.rows);
    EXPECT_EQ(text(w, "Text1"), c.total);
  }
  EXPECT_TRUE(prompter->boxes.empty());
}

TEST_F(FrmyfTest, APaymentReadsTheListShownAgain) {
  Frmyf w;
  grid(w)->setRow(1);
  w.openEntry();
  EXPECT_EQ(text(w, "Text2"), "JHD0000001");
  EXPECT_EQ(text(w, "Text5"), "132.50");
  EXPECT_EQ(text(w, "Text6"), "0.00");
  EXPECT_EQ(text(w, "Text3"), "132.50");
  w.findChild<QLineEdit*>("Text4")->setText("100");
  click(w, "Command2");
  // 132.50 less 100.00 leaves 32.50 open, so the receipt stays listed, and the total falls to
  // 32.50 + 7.50 = 40.00.
  EXPECT_EQ(shown(w), QStringList({kAllCaptions, "东方|2024-03-15|JHD0000001|132.50|100.00|32.50",
                                   "南方|" + kSecond}));
  EXPECT_EQ(text(w, "Text1"), "40.00");

  // Paid off while the box names another supplier: the list shown loses the receipt.
  w.findChild<QComboBox*>("Combo1")->setEditText("南方");
  pay(w, 1, "32.5");
  // The payments are now 100 + 32.5 = 132.5, so nothing is open and the row goes. The supplier
  // column is still there, which shows that the reread repeats the list on show and ignores the
  // name now in the box.
  EXPECT_EQ(shown(w), QStringList({kAllCaptions, "南方|" + kSecond}));
  EXPECT_EQ(text(w, "Text1"), "7.50");

  // More than is open: listed with a negative amount, which lowers the total.
  pay(w, 1, "10");
  EXPECT_EQ(shown(w), QStringList({kAllCaptions, "南方|2024-03-16|JHD0000002|7.50|10.00|-2.50"}));
  EXPECT_EQ(text(w, "Text1"), "-2.50");
  // The stored columns are total, paid and open. The overpaid receipt keeps its negative 7.5 - 10
  // = -2.5, and JHD0000003 is untouched.
  EXPECT_EQ(payables(), QStringList({"JHD0000001|132.5|132.5|0", "JHD0000002|7.5|10|-2.5",
                                     "JHD0000003|60|60|0"}));
  EXPECT_TRUE(prompter->boxes.empty());
}

TEST_F(FrmyfTest, APaymentThatIsNotWhollyANumberOrZeroWritesNothing) {
  Frmyf w;
  // Taken once before the loop, since no case may change the list or the table.
  const QStringList list = shown(w);
  const QStringList receipts = payables();
  const struct {
    const char* amount;
    QStringList messages;
    bool panelStays;
  } cases[] = {
      {"0", {}, false},
      {"abc", {"请输入正确的金额！"}, true},   // not 0.00
      {"12,5", {"请输入正确的金额！"}, true},  // not 12.00
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.amount);
    // The prompter gathers boxes across cases, so without this the second refusal would see the
    // first one's message too.
    prompter->boxes.clear();
    pay(w, 1, c.amount);
    EXPECT_EQ(prompter->texts(), c.messages);
    // isVisibleTo asks whether the panel would show if the window did, so it works here although
    // the window is never shown.
    EXPECT_EQ(w.findChild<QWidget*>("Picture1")->isVisibleTo(&w), c.panelStays);
    EXPECT_EQ(shown(w), list);
    EXPECT_EQ(payables(), receipts);
  }
}

// A payment the file refuses, the disk full or the file read-only: a message in the program's
// words names the cause, nothing is written, the panel keeps the amount typed, and that amount
// posts once the file takes writes again.
TEST_F(FrmyfTest, APaymentRefusedByTheFileNamesTheCauseAndKeepsTheAmount) {
  Frmyf w;
  w.show();
  for (const WriteRefusal& c : writeRefusals()) {
    SCOPED_TRACE(c.cause);
    // Read afresh for each cause, because the retry at the end of the previous pass did post 10
    // and changed both.
    const QStringList list = shown(w);
    const QStringList receipts = payables();
    prompter->boxes.clear();
    c.refuse(db());
    pay(w, 1, "10");
    EXPECT_EQ(prompter->texts(), QStringList{c.message});
    EXPECT_TRUE(w.findChild<QWidget*>("Picture1")->isVisibleTo(&w));
    EXPECT_EQ(text(w, "Text4"), "10");
    EXPECT_EQ(shown(w), list);
    EXPECT_EQ(payables(), receipts);

    c.allow(db());
    // Clicks again without reopening the panel or retyping, so the payment can post only from the
    // row and amount the panel kept.
    click(w, "Command2");
    EXPECT_EQ(prompter->texts(), QStringList{c.message});  // no further message
    EXPECT_FALSE(w.findChild<QWidget*>("Picture1")->isVisibleTo(&w));
    EXPECT_NE(payables(), receipts);
  }
}

TEST_F(FrmyfTest, TheListedReceiptOpensInThePurchaseReceiptWindow) {
  Frmyf w;
  grid(w)->setRow(2);
  click(w, "Command5");
  // Checked before defaultInstance is called, so the test stops here if the click loaded no
  // window.
  ASSERT_TRUE(kv::forms::isLoaded<Frmjhd>());
  Frmjhd& viewer = kv::forms::defaultInstance<Frmjhd>();
  EXPECT_TRUE(viewer.isVisible());
  EXPECT_EQ(viewer.Data1()->recordset().text(viewer.Data1()->recordset().fieldIndex("jhdh")),
            "JHD0000002");
  EXPECT_TRUE(prompter->boxes.empty());
}

TEST_F(FrmyfTest, PrintsTheTitleAndTheSupplierOverTheList) {
  // Declared before the window, so it is destroyed after it and outlives anything the window does
  // with the printer.
  kv::print::ScopedPrinterService<kv::print::RecordingPrinterService> printers;
  Frmyf w;
  w.show();
  click(w, "Command4");
  EXPECT_EQ(kv::test::printedTextList(printers->journal),
            QStringList({"供应商应付款", "供应商   全部              合计应付金额  140.00"}));
}

}  // namespace
