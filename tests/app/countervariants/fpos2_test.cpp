// The slip viewer: the slip handed over is shown as stored, printed on a page or as the text
// receipt, loaded again each time it is handed over, and nothing done in it is written.
#include "app/countervariants/fpos2.h"

#include <gtest/gtest.h>

#include "app/countervariants/countervariantwindows.h"
#include "platform/printing/recordingprinterservice.h"
#include "platform/text/codepage.h"
#include "platform/text/vb.h"
#include "tests/app/countervariants/storedsliptest.h"
#include "tests/support/fakeport.h"

namespace {

class Fpos2Test : public countervariants::test::StoredSlipTest {
 protected:
  void SetUp() override {
    StoredSlipTest::SetUp();
    storeSlip("XSD0000007", 40, 10, 30,
              {{"P2", "饼干", 3, 2.5, 7.5}, {"P3", "夹心饼干", 8, 4, 32}});
    storeSlip("XSD0000008", 5, 5, 0, {{"P2", "饼干", 2, 2.5, 5}});
  }
  static Fpos2& view(const QString& number) {
    showSlipViewer(number);
    auto& w = kv::forms::defaultInstance<Fpos2>();
    kv::test::showActive(w);
    return w;
  }
};

TEST_F(Fpos2Test, TheSlipIsShownAsStoredAndNothingDoneHereIsWritten) {
  const QStringList before = stored();
  Fpos2& w = view(" XSD0000007 ");
  EXPECT_EQ(box(w, 1)->text(), "XSD0000007");
  EXPECT_EQ(lines(w)->cols(), 6);
  EXPECT_EQ(lines(w)->textMatrix(1, 1), "2.5");
  EXPECT_EQ(lines(w)->textMatrix(1, 4), "7.5");
  EXPECT_EQ(lines(w)->textMatrix(2, 0), "夹心饼干");
  EXPECT_EQ(box(w, 13)->text(), "39.50");  // the lines' sum
  EXPECT_EQ(box(w, 14)->text(), "10");
  EXPECT_EQ(box(w, 15)->text(), "30");
  for (int n : {17, 21, 22, 23, 24}) EXPECT_FALSE(box(w, n)->isVisible()) << n;
  EXPECT_FALSE(button(w, Fpos::kSave)->isVisible());
  EXPECT_FALSE(button(w, Fpos::kAdd)->isVisible());

  // Typing, keys and buttons change nothing stored.
  type(w, 11, "99");
  type(w, 10, "P3");
  type(w, 14, "0");
  for (Qt::Key k : {Qt::Key_F5, Qt::Key_F4, Qt::Key_F2, Qt::Key_F9}) key(w, k);
  click(w, Fpos::kSave);
  EXPECT_EQ(w.slip().line(1)->quantity, "3");
  EXPECT_EQ(stored(), before);
  EXPECT_TRUE(prompter->boxes.empty()) << prompter->texts().join('|').toStdString();

  // Handed over again while open: the new slip is loaded; a number of no slip shows nothing.
  view("XSD0000008");
  EXPECT_EQ(box(w, 1)->text(), "XSD0000008");
  EXPECT_EQ(w.slip().lineCount(), 1);
  w.close();
  Fpos2& empty = view("XSD0000099");
  type(empty, 10, "P2");
  EXPECT_EQ(empty.slip().lineCount(), 0);
  EXPECT_EQ(stored(), before);
}

TEST_F(Fpos2Test, PrintsThePageSlipOrTheTextReceiptWithTheAmountsAsSold) {
  kv::print::ScopedPrinterService<kv::print::RecordingPrinterService> printers;
  Fpos2& w = view("XSD0000007");
  key(w, Qt::Key_F8);
  ASSERT_EQ(printers->jobNames, QStringList({"商品销售单 XSD0000007"}));
  const QString page = printers->journal.join('\n');
  EXPECT_TRUE(page.contains("销售金额：39.50元        已收现金：10元        应收金额：30元"));
  EXPECT_TRUE(page.contains("叁拾玖元伍角零分    小写：￥39.50元"));
  EXPECT_TRUE(page.contains("32.00"));

  kv::test::ScopedPort port;
  ls().spos = "1";
  click(w, Fpos::kPrint);
  const QString receipt = kv::text::fromGbk(port->bytes);
  EXPECT_TRUE(receipt.contains("7.5"));    // the line amount as sold
  EXPECT_TRUE(receipt.contains("39.50"));  // the slip total
}

}  // namespace
