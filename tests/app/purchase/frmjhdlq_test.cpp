// The purchase receipt query: which receipts the filled boxes find, and the hand-over of the
// picked one to the purchase receipt window.
#include "app/purchase/frmjhdlq.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>

#include "app/purchase/frmjhd.h"
#include "platform/forms/datacontrol.h"
#include "tests/app/documents/documentwindowdriver.h"

namespace {

// Fills the boxes of a receipt query window, runs it, and compares what its grid lists or what the
// purchase window shows afterwards. The fixture puts three receipts straight into jhdk, with
// dates, suppliers and numbers chosen so that each condition picks out a known subset. The pick
// tests call runQuery() first, because that fills MSFlexGrid1; Return on the grid or pick() then
// passes the receipt to a Frmjhd that is open, busy with a new entry, or not yet loaded. listed()
// reads the numbers back from the grid, starting below the heading row and sorting them, so the
// query's own order doesn't matter.
class FrmjhdlqTest : public kv::test::DocumentWindowTest {
 protected:
  FrmjhdlqTest() : DocumentWindowTest(kv::test::purchaseGround()) {}
  void SetUp() override {
    DocumentWindowTest::SetUp();
    db().execute(
        "INSERT INTO jhdk (jhdh, ddate, gxcode, gxname, ja1) VALUES "
        "('JHD0000007', '2024-03-01', 'V1', '东方批发', 10), "
        "('JHD0000017', '2024-03-10', 'V2', '南方', 20), "
        "('JHD0000020', '2024-02-01', 'V1', '东方批发', 30)");
  }
  // The numbers listed, sorted.
  static QStringList listed(Frmjhdlq& q) {
    auto* grid = q.findChild<kv::forms::GridBase*>("MSFlexGrid1");
    QStringList out;
    for (int r = 1; r < grid->rows(); ++r) out << grid->textMatrix(r, 2);
    out.sort();
    return out;
  }
};

// The start date is inclusive: 2024-03-01 keeps JHD0000007 of that very day and drops JHD0000020
// of February. A start later than the end lists nothing and still counts as a successful query. In
// the last row the date alone would admit all three receipts, so the empty result shows that % in
// the number box is an ordinary character, not a wildcard.
TEST_F(FrmjhdlqTest, TheFilledBoxesMakeTheConditions) {
  const struct {
    const char* start;
    const char* end;
    const char* supplier;
    const char* number;
    QStringList expected;
  } cases[] = {
      {"", "", "", "", {"JHD0000007", "JHD0000017", "JHD0000020"}},
      {"", "", "", "7", {"JHD0000007"}},
      {"2024-03-01", "", "", "7", {"JHD0000007", "JHD0000017"}},
      {"", "", "", "JHD0000007", {"JHD0000007", "JHD0000017", "JHD0000020"}},
      {"2024-03-05", "2024-03-01", "", "", {}},
      {"", "2024-03-05", "东方批发", "", {"JHD0000007", "JHD0000020"}},
      {"", "", "南方", "", {"JHD0000017"}},
      {"2024-01-01", "", "", "%", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << c.start << "|" << c.end << "|" << c.supplier << "|" << c.number);
    // A new window for each case keeps one case's box contents from becoming conditions of the
    // next.
    Frmjhdlq q;
    q.findChild<QLineEdit*>("Text1")->setText(c.start);
    q.findChild<QLineEdit*>("Text2")->setText(c.end);
    q.findChild<QComboBox*>("Combo1")->setEditText(c.supplier);
    q.findChild<QLineEdit*>("Text3")->setText(c.number);
    ASSERT_TRUE(q.runQuery());
    EXPECT_EQ(listed(q), c.expected);
    EXPECT_FALSE(q.findChild<QWidget*>("Picture1")->isVisibleTo(&q));
  }
}

TEST_F(FrmjhdlqTest, ListsDateSupplierNumberAndAmountAndRefusesADateThatIsNone) {
  Frmjhdlq q;
  EXPECT_EQ(q.windowTitle(), "进货单查询");
  EXPECT_EQ(q.supplierCodes(), QStringList({"V1", "V2"}));
  q.findChild<QLineEdit*>("Text1")->setText("三月");
  EXPECT_FALSE(q.runQuery());
  EXPECT_EQ(prompter->texts(), QStringList({"请输入正确的日期！"}));
  EXPECT_TRUE(q.findChild<QWidget*>("Picture1")->isVisibleTo(&q));

  // The month has one digit here while jhdk stores 2024-03-10. As plain text "2024-3-10" sorts
  // after "2024-03-10", so the row is found only if the entry is read as a date first.
  q.findChild<QLineEdit*>("Text1")->setText("2024-3-10");
  ASSERT_TRUE(q.runQuery());
  auto* grid = q.findChild<kv::forms::GridBase*>("MSFlexGrid1");
  EXPECT_EQ(grid->textMatrix(0, 0), "进货日期");
  EXPECT_EQ(grid->textMatrix(0, 1), "供商名称");
  EXPECT_EQ(grid->textMatrix(0, 2), "进货单号");
  EXPECT_EQ(grid->textMatrix(0, 3), "金额");
  EXPECT_EQ(grid->textMatrix(1, 2), "JHD0000017");
  EXPECT_EQ(grid->textMatrix(1, 3), "20.00");  // amounts with two decimals
  EXPECT_EQ(grid->colWidth(1), 3400);
}

TEST_F(FrmjhdlqTest, APickBecomesTheOnlyReceiptOfThePurchaseWindow) {
  Frmjhd& w = open<Frmjhd>();
  Frmjhdlq q(&w);
  q.findChild<QLineEdit*>("Text3")->setText("17");
  ASSERT_TRUE(q.runQuery());
  // Return on the grid both hands over the receipt and closes the query as accepted, without a
  // call to pick().
  QTest::keyClick(q.findChild<kv::forms::GridBase*>("MSFlexGrid1"), Qt::Key_Return);
  EXPECT_EQ(q.result(), QDialog::Accepted);
  ASSERT_EQ(w.Data1()->recordset().recordCount(), 1);
  w.DispBill();
  EXPECT_EQ(text1(w, 0)->text(), "JHD0000017");
  EXPECT_EQ(combo1(w, 0)->currentText(), "南方");
  // Stepping stays on that receipt.
  for (int command : {documents::kCmdNext, documents::kCmdLast, documents::kCmdFirst}) {
    click(w, command);
    EXPECT_EQ(text1(w, 0)->text(), "JHD0000017");
  }
}

TEST_F(FrmjhdlqTest, APickWhileAReceiptIsEnteredKeepsTheEntryUntilItIsGivenUp) {
  Frmjhd& w = open<Frmjhd>();
  click(w, documents::kCmdAdd);
  Frmjhdlq q(&w);  // as the stocktaking window's query would
  q.findChild<QLineEdit*>("Text3")->setText("7");
  ASSERT_TRUE(q.runQuery());
  q.pick();
  EXPECT_TRUE(w.isAdding());
  EXPECT_EQ(text1(w, 0)->text(), "JHD0000001");
  EXPECT_EQ(text1(w, 3)->text(), "clerk");
  // The entry hid the picked receipt but did not discard it: giving up the entry brings up
  // JHD0000007.
  click(w, documents::kCmdCancel);
  EXPECT_EQ(text1(w, 0)->text(), "JHD0000007");
}

TEST_F(FrmjhdlqTest, APickWithoutAnOpenWindowLoadsItHidden) {
  Frmjhdlq q;
  q.findChild<QLineEdit*>("Text3")->setText("7");
  ASSERT_TRUE(q.runQuery());
  q.pick();
  // Checked before defaultInstance() is called, so that call can have no part in the answer.
  ASSERT_TRUE(kv::forms::isLoaded<Frmjhd>());
  Frmjhd& w = kv::forms::defaultInstance<Frmjhd>();
  EXPECT_FALSE(w.isVisible());
  EXPECT_EQ(w.Data1()->recordset().recordCount(), 1);
}

}  // namespace
