// The sales slip query window: opened by the slip window's 查询, its filters (dates, number,
// the customer picked by code), its refusals, and the hand-over of a slip of another day, on
// which the slip window then stays.
#include "app/sales/frmxsdlq.h"

#include <gtest/gtest.h>

#include <QDialog>

#include "app/documents/documenttoolbar.h"
#include "platform/forms/datacontrol.h"
#include "platform/forms/dbgrid.h"
#include "tests/app/sales/gridslipground.h"
#include "tests/support/modal.h"

namespace {

using namespace documents;
using kv::test::whileModal;

class FrmxsdlqTest : public sales::test::GridSlipWindowTest {
 protected:
  static QLineEdit* box(QDialog& d, const char* name) {
    return d.findChild<QLineEdit*>(QString::fromLatin1(name));
  }
  // The slip numbers the result grid lists.
  static QStringList listed(QDialog& d) {
    auto* grid = d.findChild<kv::forms::DbGrid*>(QStringLiteral("MSFlexGrid1"));
    QStringList out;
    for (int r = 1; r < grid->rows(); ++r) out << grid->textMatrix(r, 2);
    return out;
  }
  // Opens the query from the slip window and runs act on it; the query must close.
  void query(Frmxsd& w, const std::function<void(Frmxsdlq&)>& act) {
    whileModal([&] { click(w, kCmdQuery); },
               [&](QDialog& d) {
                 EXPECT_EQ(d.windowTitle(), "销售单查询");
                 act(static_cast<Frmxsdlq&>(d));
                 if (d.isVisible()) d.reject();
               });
    QApplication::processEvents();
  }
};

TEST_F(FrmxsdlqTest, FiltersAndRefusals) {
  Frmxsd& w = open();
  struct Case {
    const char* name;
    const char *from, *to, *number;
    const char* pickedCode;  // chosen in the customer picker, or nullptr
    QStringList want;
  };
  const Case cases[] = {
      {"no filter", "", "", "", nullptr, {"XSD0000001", "XSD0000002", "XSD0000003"}},
      {"up to a date", "", "2024-03-10", "", nullptr, {"XSD0000002"}},
      {"from a date", "2024-03-15", "", "", nullptr, {"XSD0000001", "XSD0000003"}},
      {"number with blanks", "", "", " XSD0000003 ", nullptr, {"XSD0000003"}},
      {"part of a number", "", "", "0000003", nullptr, {}},
      // Two customers are named 王五: only the slips of the picked code.
      {"customer by code", "", "", "", "K02", {"XSD0000002"}},
  };
  for (const Case& c : cases) {
    query(w, [&](Frmxsdlq& q) {
      box(q, "Text1")->setText(c.from);
      box(q, "Text2")->setText(c.to);
      box(q, "Text3")->setText(c.number);
      if (c.pickedCode)
        whileModal([&] { q.findChild<QPushButton*>("Command5")->click(); },
                   [&](QDialog& picker) {
                     ls().selbm = c.pickedCode;
                     picker.accept();
                   });
      ASSERT_TRUE(q.runQuery()) << c.name;
      EXPECT_FALSE(q.findChild<QWidget*>("Picture1")->isVisible()) << c.name;
      EXPECT_EQ(listed(q), c.want) << c.name;
    });
  }
  EXPECT_TRUE(prompter->boxes.empty());

  // A date that is no date, and a customer none of the list: no query, the panel stays.
  query(w, [&](Frmxsdlq& q) {
    EXPECT_EQ(q.customerCodes(), QStringList({"K01", "K02", "K03"}));
    box(q, "Text1")->setText("3月15日");
    EXPECT_FALSE(q.runQuery());
    box(q, "Text1")->clear();
    q.findChild<QComboBox*>("Combo1")->setEditText("钱七");
    EXPECT_FALSE(q.runQuery());
    EXPECT_TRUE(q.findChild<QWidget*>("Picture1")->isVisible());
  });
  EXPECT_EQ(prompter->texts(),
            QStringList({"请输入正确的日期！", "客户不在客户列表中，请从列表中选择！"}));
}

TEST_F(FrmxsdlqTest, HandsOverASlipOfAnotherDayAndTheWindowStaysOnIt) {
  Frmxsd& w = open();
  query(w, [&](Frmxsdlq& q) {
    box(q, "Text3")->setText("XSD0000002");
    ASSERT_TRUE(q.runQuery());
    q.pick();
    EXPECT_FALSE(q.isVisible());
  });
  EXPECT_EQ(text1(w, 0)->text(), "XSD0000002");
  EXPECT_EQ(text1(w, 1)->text(), "2024-03-10");
  EXPECT_EQ(combo1(w, 0)->currentIndex(), 1);  // the 王五 of the slip's code K02
  EXPECT_EQ(row(lines(w), 1), "P001|可乐|瓶|1|2.5|2.5");
  EXPECT_EQ(w.Data1()->recordset().recordCount(), 1);
  click(w, kCmdNext);
  click(w, kCmdFirst);
  EXPECT_EQ(text1(w, 0)->text(), "XSD0000002");

  // A query closed without a pick leaves the slip window as it was.
  query(w, [](Frmxsdlq& q) { q.reject(); });
  EXPECT_EQ(text1(w, 0)->text(), "XSD0000002");
}

}  // namespace
