// Other windows show a stored receipt in the purchase receipt window as a viewer.
#include <gtest/gtest.h>

#include <QAction>
#include <QLineEdit>

#include "app/purchase/frmjhd.h"
#include "app/purchase/purchasewindows.h"
#include "platform/forms/datacontrol.h"
#include "tests/app/documents/documentwindowdriver.h"

namespace {

// Drives showReceiptViewer against two receipts stored directly in jhdk and looks at the default
// Frmjhd window it fills. The tests cover handing over one receipt after another, a receipt from
// another day than the working date, and the refusal while a receipt is being entered.
class ReceiptViewerTest : public kv::test::DocumentWindowTest {
 protected:
  ReceiptViewerTest() : DocumentWindowTest(kv::test::purchaseGround()) {}
  void SetUp() override {
    DocumentWindowTest::SetUp();
    db().execute(
        "INSERT INTO jhdk (jhdh, ddate, gxcode, gxname, ja1) VALUES "
        "('JHD0000007', '2024-03-01', 'V1', '东方批发', 10), "
        "('JHD0000017', '2024-03-10', 'V2', '南方', 20)");
  }
};

TEST_F(ReceiptViewerTest, ShowsTheReceiptHandedOverEachTimeWithEntryHidden) {
  ASSERT_TRUE(showReceiptViewer(" JHD0000007 "));
  // The reference is kept across the second call below, so reading JHD0000017 through it shows
  // that the same window was refilled.
  Frmjhd& w = kv::forms::defaultInstance<Frmjhd>();
  EXPECT_TRUE(w.isVisible());
  // Two receipts are stored, so a count of 1 means the window holds just the one handed over.
  EXPECT_EQ(w.Data1()->recordset().recordCount(), 1);
  EXPECT_EQ(text1(w, 0)->text(), "JHD0000007");
  for (int command : {documents::kCmdAdd, documents::kCmdChange, documents::kCmdDelete,
                      documents::kCmdSave, documents::kCmdCancel})
    EXPECT_FALSE(button(w, command)->isVisible()) << command;

  ASSERT_TRUE(showReceiptViewer("JHD0000017"));  // the window is open: the new one shows
  EXPECT_EQ(text1(w, 0)->text(), "JHD0000017");
  EXPECT_TRUE(prompter->boxes.empty());
}

// The working date has no receipts of its own: the receipt handed over still prints.
TEST_F(ReceiptViewerTest, PrintsAndPreviewsAReceiptOfAnotherDay) {
  // Set before the viewer opens, and later than both stored receipts, which are from March.
  ls().workdate = QDate(2024, 5, 1);
  ASSERT_TRUE(showReceiptViewer("JHD0000007"));
  Frmjhd& w = kv::forms::defaultInstance<Frmjhd>();
  EXPECT_EQ(text1(w, 0)->text(), "JHD0000007");
  EXPECT_TRUE(button(w, documents::kCmdPrint)->isEnabled());
  EXPECT_TRUE(button(w, documents::kCmdPreview)->isEnabled());
}

TEST_F(ReceiptViewerTest, AReceiptBeingEnteredIsNeverReplaced) {
  Frmjhd& w = open<Frmjhd>();
  click(w, documents::kCmdAdd);
  text1(w, 3)->setText("typed");
  EXPECT_FALSE(showReceiptViewer("JHD0000007"));
  EXPECT_EQ(prompter->texts(), QStringList({"进货单正在录入或修改，请先保存或放弃后再查看！"}));
  EXPECT_TRUE(w.isAdding());
  // The number given on adding is still there, so neither the stored receipt nor the refusal
  // touched the entry.
  EXPECT_EQ(text1(w, 0)->text(), "JHD0000001");
  EXPECT_EQ(text1(w, 3)->text(), "typed");
  EXPECT_TRUE(button(w, documents::kCmdSave)->isVisible());
}

}  // namespace
