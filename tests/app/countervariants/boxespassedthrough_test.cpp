// The line boxes of the counter windows (the sales counter, the returns counter and the slip
// editor): a box passed through without typing changes nothing, whatever the line holds (a
// price typed over the list price, a whole-unit discount); Enter, and a value typed and left,
// still act.
#include <gtest/gtest.h>

#include "app/countervariants/fpos1.h"
#include "app/countervariants/fpos4.h"
#include "platform/text/vb.h"
#include "tests/app/countervariants/storedsliptest.h"

namespace {

using counter::PosMode;

class BoxesPassedThroughTest : public countervariants::test::StoredSlipTest {
 protected:
  // The window of the mode with one line: 10 of 饼干 (P2) at its list price 2.50.
  static Fpos& openWithLine(PosMode mode) {
    if (mode == PosMode::Editor) {
      storeSlip("XSD0000042", 25, 25, 0, {{"P2", "饼干", 10, 2.5, 25}});
      ls().selxsdh = "XSD0000042";
      return kv::test::openDefault<Fpos1>();
    }
    Fpos& w = mode == PosMode::Returns ? static_cast<Fpos&>(kv::test::openDefault<Fpos4>())
                                       : kv::test::openDefault<Fpos>();
    enterCode(w, "P2");
    type(w, 11, "10");
    return w;
  }
  // The box gets the focus and is left with Tab, nothing typed.
  static void passThrough(Fpos& w, int n) {
    if (QApplication::activeWindow() != &w) kv::test::showActive(w);
    QLineEdit* b = box(w, n);
    b->setFocus();
    QApplication::processEvents();
    QTest::keyClick(b, Qt::Key_Tab);
    QApplication::processEvents();
  }
  static double price(Fpos& w) { return kv::text::Val(w.slip().line(1)->price); }
};

TEST_F(BoxesPassedThroughTest, ABoxPassedThroughChangesNothingInEveryCounterMode) {
  ls().optzk = 1;   // list price and discount boxes shown
  ls().optkdj = 1;  // the invoiced price box too
  for (PosMode mode : {PosMode::Sale, PosMode::Returns, PosMode::Editor}) {
    Fpos& w = openWithLine(mode);
    SCOPED_TRACE(w.objectName().toStdString());
    ASSERT_EQ(w.slip().lineCount(), 1);
    ASSERT_EQ(box(w, 13)->text(), "25.00");
    const bool saveOn = button(w, Fpos::kSave)->isEnabled();
    EXPECT_EQ(saveOn, mode != PosMode::Editor);  // a loaded slip is not changed yet

    // The line at its list price: 100 % of 2.50 would be cut to 2.00.
    for (int n : {23, 17, 16, 21}) passThrough(w, n);
    EXPECT_EQ(price(w), 2.5);
    EXPECT_EQ(box(w, 16)->text(), "2.50");
    EXPECT_EQ(box(w, 13)->text(), "25.00");
    EXPECT_EQ(button(w, Fpos::kSave)->isEnabled(), saveOn);

    // Enter in the discount box runs the discount as it stands: the price is cut to whole
    // units, the amount (10 x 2.50) is whole already.
    box(w, 17)->setFocus();
    QApplication::processEvents();
    key(w, Qt::Key_Return);
    EXPECT_EQ(price(w), 2);
    EXPECT_EQ(box(w, 16)->text(), "2.00");
    EXPECT_EQ(box(w, 13)->text(), "25.00");

    // A price typed over the list price stays.
    type(w, 16, "2.2");
    EXPECT_EQ(box(w, 13)->text(), "22.00");
    for (int n : {23, 17, 21}) passThrough(w, n);
    EXPECT_EQ(price(w), 2.2);
    EXPECT_EQ(box(w, 13)->text(), "22.00");

    // A discount cut to whole units keeps its amount: 10 x 90 % of 2.50 is 22.00, not 10 x 2.00.
    type(w, 17, "90");
    EXPECT_EQ(price(w), 2);
    EXPECT_EQ(box(w, 13)->text(), "22.00");
    for (int n : {16, 23, 21}) passThrough(w, n);
    EXPECT_EQ(price(w), 2);
    EXPECT_EQ(box(w, 13)->text(), "22.00");

    // A discount typed and left with Tab applies where leaving the box applies it.
    type(w, 17, "80", Qt::Key_Tab);
    EXPECT_EQ(box(w, 13)->text(), w.mode().discountOnLeave ? "20.00" : "22.00");
    EXPECT_TRUE(prompter->boxes.empty()) << prompter->texts().join('|').toStdString();
  }
}

}  // namespace
