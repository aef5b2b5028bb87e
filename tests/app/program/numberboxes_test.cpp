// Every box of the windows that reads a number refuses one that is out of range (infinite, or
// too large for an amount held to the cent) with the box's own message, and nothing of it
// reaches the slip, the product or the receipt.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <functional>
#include <memory>

#include "app/counter/fpos.h"
#include "app/masterdata/frmxpadd.h"
#include "app/masterdata/products.h"
#include "app/purchase/frmjhd.h"
#include "app/shell/labelbutton.h"
#include "platform/forms/datacontrol.h"
#include "platform/forms/flexgrid.h"
#include "platform/forms/windowregistry.h"
#include "tests/support/casenames.h"
#include "tests/support/shelltest.h"
#include "tests/support/windows.h"

// Texts in failure messages as text.
void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
void PrintTo(const QStringList& l, std::ostream* os) {
  *os << '{' << l.join(QStringLiteral(" | ")).toStdString() << '}';
}

namespace {

using kv::forms::FlexGrid;

class NumberBoxes;

// A number box: drive types the text where the window reads it (and reads it: Enter, leaving
// the box, saving); the window must show message, and unchanged must hold afterwards.
struct NumberBox {
  const char* name;
  const char* message;
  std::function<void(NumberBoxes&, const QString&)> drive;
  std::function<void(NumberBoxes&)> unchanged;
};

void PrintTo(const NumberBox& box, std::ostream* os) { *os << box.name; }

class NumberBoxes : public kv::test::ShellTest, public ::testing::WithParamInterface<NumberBox> {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    db().execute("INSERT INTO warehouse (cwhcode, cwhname) VALUES ('01', '总仓')");
    db().execute("INSERT INTO vendor (cvencode, cvenname) VALUES ('V1', '东方批发')");
    db().execute("INSERT INTO pb (pbbm, pbname) VALUES ('01', '食品')");
    db().execute(
        "INSERT INTO xpml (xpbm, xpname, lp, pb, dw, dj, sl, flag, jj) VALUES "
        "('P2', '饼干', '甲牌', '01', '包', 2.5, 1, 0, 2)");
    db().execute(
        "INSERT INTO xpmxk (dh, lp, cwhcode, cinvcode, sl) VALUES ('CSD0000001', '03', '01', "
        "'P2', 100)");
    addUser("clerk", "pw", {0, 1, 2});
    loginAs("clerk");
  }

 public:
  static kv::db::Database& db() { return *ls().maindb; }
  QStringList messages() { return prompter->texts(); }
  void clearMessages() { prompter->boxes.clear(); }

  template <class W>
  static W& activate(W& w) {
    kv::test::showActive(w);
    return w;
  }
  // Types into the box (replacing its text) and presses Enter, as a cashier does.
  static void type(QLineEdit* box, const QString& text) {
    if (QApplication::activeWindow() != box->window()) activate(*box->window());
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, text);
    QTest::keyClick(box, Qt::Key_Return);
    QApplication::processEvents();
  }

  // The counter with one line: 饼干, 1 包 at 2.50.
  Fpos& counter() {
    if (!fpos_) {
      fpos_ = &activate(kv::forms::showDefault<Fpos>());
      type(counterBox(10), "P2");
    }
    return *fpos_;
  }
  QLineEdit* counterBox(int n) {
    return counter().findChild<QLineEdit*>(QStringLiteral("Text%1").arg(n));
  }
  void counterUnchanged() {
    const counter::CounterLine& line = *counter().slip().line(1);
    EXPECT_EQ(line.quantity, "1");
    EXPECT_EQ(line.price, "2.5");
    EXPECT_EQ(line.amount, "2.50");
    EXPECT_EQ(counterBox(13)->text(), "2.50");
    EXPECT_EQ(db().scalar("SELECT count(*) FROM xsdk").toInt(), 0);
  }

  // The product card adding 曲奇 over the product list of category 01.
  Frmxpadd& card() {
    if (!card_) {
      list_.setRecordset(masterdata::openProducts(db(), "01"));
      card_ = std::make_unique<Frmxpadd>(list_);
      card_->Tag = "A";
      card_->selectCategory("01");
      card_->selectFirstUnit();
      activate(*card_);
    }
    return *card_;
  }
  void saveCard(int priceBox, const QString& text) {
    Frmxpadd& c = card();
    c.text1(0)->setText("P9");
    c.text1(1)->setText("曲奇");
    c.text1(4)->setText("乙牌");
    c.text1(priceBox)->setText(text);
    QTest::mouseClick(c.findChild<ClickableLabel*>("Label10_2"), Qt::LeftButton);
  }
  void productsUnchanged() { EXPECT_EQ(db().scalar("SELECT count(*) FROM xpml").toInt(), 1); }

  // A purchase receipt from 东方批发 into 总仓 with one line of P2, saved.
  Frmjhd& receipt() {
    if (!jhd_) jhd_ = &activate(kv::forms::showDefault<Frmjhd>());
    return *jhd_;
  }
  void saveReceipt(const QString& quantity, const QString& price) {
    Frmjhd& w = receipt();
    auto* lines = w.findChild<FlexGrid*>("MSFGd1");
    if (!adding_) {
      w.findChild<QAction*>("Toolbar1_3")->trigger();
      w.findChild<QComboBox*>("Combo1_0")->setEditText("东方批发");
      w.findChild<QComboBox*>("Combo1_1")->setEditText("总仓");
      adding_ = true;
    }
    auto* editor = w.findChild<QLineEdit*>("Text4");
    if (editor->isVisible()) editor->clear();  // a cell refused before: typed over
    lines->setFocus();
    lines->setRow(1);
    for (const auto& [col, text] :
         {std::pair{1, QStringLiteral("P2")}, {4, quantity}, {5, price}}) {
      lines->setCol(col);
      QTest::keyClick(lines, text.at(0).toLatin1());
      editor->setText(text);
      QTest::keyClick(editor, Qt::Key_Return);
      QApplication::processEvents();
      if (!messages().isEmpty()) return;  // refused at the cell: the box stays open on it
    }
    w.findChild<QAction*>("Toolbar1_6")->trigger();
    QApplication::processEvents();
  }
  void receiptUnchanged() {
    EXPECT_EQ(db().scalar("SELECT count(*) FROM jhdk").toInt(), 0);
    EXPECT_EQ(db().scalar("SELECT count(*) FROM jhdk1").toInt(), 0);
    EXPECT_EQ(db().scalar("SELECT jj FROM xpml WHERE xpbm = 'P2'").toDouble(), 2);
    EXPECT_TRUE(receipt().findChild<QAction*>("Toolbar1_6")->isEnabled());  // still entering
  }

 private:
  Fpos* fpos_ = nullptr;
  kv::forms::DataControl list_;
  std::unique_ptr<Frmxpadd> card_;
  Frmjhd* jhd_ = nullptr;
  bool adding_ = false;
};

TEST_P(NumberBoxes, ANumberOutOfRangeIsRefusedWithTheBoxsOwnMessage) {
  const NumberBox& box = GetParam();
  for (const char* text : {"1e400", "-1e400", "1e13", "-12345678901234.5"}) {
    SCOPED_TRACE(text);
    clearMessages();
    box.drive(*this, QString::fromLatin1(text));
    EXPECT_EQ(messages(), QStringList{QString::fromUtf8(box.message)});
    box.unchanged(*this);
  }
  // A number in range is taken.
  clearMessages();
  box.drive(*this, QStringLiteral("3"));
  EXPECT_EQ(messages(), QStringList());
}

INSTANTIATE_TEST_SUITE_P(
    LandedWindows, NumberBoxes,
    ::testing::Values(NumberBox{
                          "CounterQuantity", "发现错误!",
                          [](NumberBoxes& t, const QString& s) { t.type(t.counterBox(11), s); },
                          [](NumberBoxes& t) { t.counterUnchanged(); }},
                      NumberBox{"CounterPrice", "发现错误!",
                                [](NumberBoxes& t, const QString& s) {
                                  t.type(t.counterBox(16), s);  // Enter moves on: the box is left
                                },
                                [](NumberBoxes& t) { t.counterUnchanged(); }},
                      NumberBox{"CounterCashAndSave", "发现错误!",
                                [](NumberBoxes& t, const QString& s) {
                                  t.type(t.counterBox(14), s);
                                  if (t.messages().isEmpty()) return;  // taken: no save wanted here
                                  t.clearMessages();
                                  QTest::keyClick(&t.counter(),
                                                  Qt::Key_F5);  // the save reads it again
                                  QApplication::processEvents();
                                },
                                [](NumberBoxes& t) { t.counterUnchanged(); }},
                      NumberBox{"ProductCardSalePrice", "销售价格必须是数字!",
                                [](NumberBoxes& t, const QString& s) { t.saveCard(2, s); },
                                [](NumberBoxes& t) { t.productsUnchanged(); }},
                      NumberBox{"ProductCardPurchasePrice", "商品进价必须是数字!",
                                [](NumberBoxes& t, const QString& s) { t.saveCard(3, s); },
                                [](NumberBoxes& t) { t.productsUnchanged(); }},
                      NumberBox{"ReceiptQuantity", "数字超出范围！",
                                [](NumberBoxes& t, const QString& s) { t.saveReceipt(s, "2"); },
                                [](NumberBoxes& t) { t.receiptUnchanged(); }},
                      NumberBox{"ReceiptPrice", "数字超出范围！",
                                [](NumberBoxes& t, const QString& s) { t.saveReceipt("2", s); },
                                [](NumberBoxes& t) { t.receiptUnchanged(); }}),
    kv::test::CaseName());

// Quantity and price each in range whose amount is not: the receipt is refused as well.
TEST_F(NumberBoxes, AReceiptLineWhoseAmountIsOutOfRangeIsRefused) {
  saveReceipt("9999999", "9999999");
  EXPECT_EQ(messages(), QStringList{"数字超出范围！"});
  receiptUnchanged();
}

// A quantity and a price each in range whose amount is not: the counter refuses the edit.
TEST_F(NumberBoxes, ACounterLineWhoseAmountIsOutOfRangeIsRefused) {
  type(counterBox(16), "9999999");
  EXPECT_EQ(counter().slip().line(1)->amount, "9999999.00");
  type(counterBox(11), "9999999");
  EXPECT_EQ(messages(), QStringList({"库存数量少于销售数量!", "发现错误!"}));
  EXPECT_EQ(counter().slip().line(1)->quantity, "1");
  EXPECT_EQ(counterBox(13)->text(), "9999999.00");
}

}  // namespace
