// The returns counter: exact-code entry as the box is left, a negative quantity, the refund
// saved as a cash slip, the customer lookup of any typed name, and its page slip's title.
#include "app/countervariants/fpos4.h"

#include <gtest/gtest.h>

#include "platform/printing/recordingprinterservice.h"
#include "tests/app/counter/fpostest.h"

namespace {

class Fpos4Test : public counter::test::FposTest {
 protected:
  static Fpos4& openReturns() { return kv::test::openDefault<Fpos4>(); }
  // A code typed and the box left with Tab, as a scanner ends a code.
  static void scan(Fpos& w, const QString& code) {
    QLineEdit* b = box(w, 10);
    b->setFocus();
    QApplication::processEvents();
    b->selectAll();
    b->insert(code);
    QTest::keyClick(b, Qt::Key_Tab);
    QApplication::processEvents();
  }
};

TEST_F(Fpos4Test, AReturnIsEnteredByExactCodeAndSavedAsARefund) {
  Fpos4& w = openReturns();
  EXPECT_EQ(w.objectName(), "Fpos4");
  EXPECT_EQ(w.windowTitle(), "商品退换");

  scan(w, "饼干");  // a name is no code here
  EXPECT_EQ(prompter->texts(), QStringList({"条形码录入错误！"}));
  EXPECT_EQ(box(w, 10)->text(), "");
  EXPECT_EQ(w.slip().lineCount(), 0);
  prompter->boxes.clear();

  scan(w, "P2");
  ASSERT_EQ(w.slip().lineCount(), 1);
  EXPECT_EQ(box(w, 11)->text(), "1");
  type(w, 11, "-2");
  EXPECT_EQ(lines(w)->textMatrix(1, 4), "-5.00");
  EXPECT_EQ(box(w, 13)->text(), "-5.00");
  EXPECT_TRUE(prompter->boxes.empty());  // stock of 100 is no shortage

  type(w, 14, "-5");
  key(w, Qt::Key_F5);
  EXPECT_TRUE(prompter->boxes.empty()) << prompter->texts().join('|').toStdString();
  EXPECT_EQ(box(w, 1)->text(), "XSD0000001");
  EXPECT_EQ(db().scalar("SELECT ja1 FROM xsdk").toDouble(), -5);
  EXPECT_EQ(db().scalar("SELECT sl1 FROM xpmxk WHERE lp = '02'").toDouble(), -2);
  EXPECT_EQ(count("ap_bill"), 0);
}

TEST_F(Fpos4Test, TheStockWarningCountsTheCasesOfAPackageLine) {
  Fpos4& w = openReturns();
  scan(w, "P1");  // sold by the case of 12; 100 cans in stock
  ASSERT_TRUE(w.slip().line(1)->isByPackage());
  type(w, 11, "8");  // 96 cans
  EXPECT_TRUE(prompter->boxes.empty());
  type(w, 11, "9");  // 108 cans
  EXPECT_EQ(prompter->texts(), QStringList({"库存数量少于销售数量!"}));
  EXPECT_EQ(w.slip().line(1)->quantity, "9");  // a warning only
}

TEST_F(Fpos4Test, TheCustomerNameIsLookedUpWhateverItSays) {
  Fpos4& w = openReturns();
  type(w, 8, "客户");  // no customer's name contains it: the code stays
  EXPECT_EQ(box(w, 7)->text(), "99999");
  EXPECT_EQ(QApplication::focusWidget(), box(w, 5));

  type(w, 8, "张");
  EXPECT_EQ(box(w, 7)->text(), "K1");
  EXPECT_EQ(box(w, 6)->text(), "13800000000");
  EXPECT_EQ(QApplication::focusWidget(), box(w, 10));

  // The telephone box only moves on, a new customer without a telephone included.
  box(w, 7)->clear();
  type(w, 6, "");
  EXPECT_TRUE(prompter->boxes.empty());
}

TEST_F(Fpos4Test, ThePageSlipIsTitledAsAReturn) {
  kv::print::ScopedPrinterService<kv::print::RecordingPrinterService> printers;
  Fpos4& w = openReturns();
  scan(w, "P2");
  key(w, Qt::Key_F8);
  EXPECT_EQ(printers->jobNames, QStringList({"商品退换单 XSD0000001"}));
  EXPECT_TRUE(printers->journal.join('\n').contains("商品退换单"));
}

}  // namespace
