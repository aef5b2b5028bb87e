// The grid sales slip window: the slips of the working date, entering a slip with the product
// lookup and the stock warning, the save's refusals in their order, change and delete with
// their right and the slips they refuse, giving up, and the text print on the port.
#include "app/sales/frmxsd.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QLabel>

#include "app/documents/documenttoolbar.h"
#include "app/sales/gridslipprint.h"
#include "platform/forms/datacontrol.h"
#include "platform/forms/windowregistry.h"
#include "tests/app/sales/gridslipground.h"
#include "tests/support/fakeport.h"
#include "tests/support/modal.h"

namespace {

using namespace documents;
using kv::test::whileModal;

class FrmxsdTest : public sales::test::GridSlipWindowTest {};

TEST_F(FrmxsdTest, OpensOnTheSlipsOfTheWorkingDate) {
  Frmxsd& w = open();
  EXPECT_EQ(w.windowTitle(), "商品销售单");
  EXPECT_EQ(w.findChild<QLabel*>("Label1")->text(), "商品销售单");
  EXPECT_EQ(w.customerCodes(), QStringList({"K01", "K02", "K03"}));
  EXPECT_EQ(w.warehouseCodes(), QStringList({"01", "02"}));
  EXPECT_EQ(w.methodCodes(), QStringList({"X1", "X2"}));

  EXPECT_EQ(w.Data1()->recordset().recordCount(), 2);
  EXPECT_EQ(text1(w, 0)->text(), "XSD0000001");
  EXPECT_EQ(text1(w, 1)->text(), "2024-03-15");
  EXPECT_EQ(text1(w, 4)->text(), "备注");
  EXPECT_EQ(text1(w, 5)->text(), "08:00:00");
  EXPECT_EQ(combo1(w, 0)->currentText(), "王五");
  EXPECT_EQ(combo1(w, 1)->currentText(), "总仓");
  EXPECT_EQ(combo2(w)->currentText(), "现金");
  EXPECT_EQ(row(lines(w), 0), "商品编号|商品名称|单位|数量|单价|金额");
  EXPECT_EQ(row(lines(w), 1), "P001|可乐|瓶|2|2.5|5");
  EXPECT_EQ(row(totals(w), 0), "合计|||2||5");
  EXPECT_EQ(states(w), "+++++--++++++..+");
  // Browsing: the lists and both pickers take no input.
  for (QWidget* c : {static_cast<QWidget*>(combo1(w, 0)), static_cast<QWidget*>(combo1(w, 1)),
                     static_cast<QWidget*>(combo2(w)), static_cast<QWidget*>(button(w, "Command2")),
                     static_cast<QWidget*>(button(w, "Command3"))})
    EXPECT_FALSE(c->isEnabled()) << c->objectName().toStdString();

  // Paging stays among the slips of the working date.
  click(w, kCmdNext);
  EXPECT_EQ(text1(w, 0)->text(), "XSD0000003");
  EXPECT_EQ(combo1(w, 1)->currentText(), "门店");
  click(w, kCmdNext);
  EXPECT_EQ(text1(w, 0)->text(), "XSD0000003");
  EXPECT_EQ(states(w), "+++++--++--++..+");
}

TEST_F(FrmxsdTest, EntersASlipWithLookupAndStockWarning) {
  Frmxsd& w = open();
  click(w, kCmdAdd);
  EXPECT_TRUE(w.isAdding());
  EXPECT_EQ(text1(w, 0)->text(), "XSD0000004");
  EXPECT_EQ(text1(w, 1)->text(), "2024-03-15");
  EXPECT_EQ(text1(w, 2)->text(), "seller");
  EXPECT_EQ(text1(w, 5)->text(), "09:30:00");
  EXPECT_EQ(combo1(w, 0)->currentText(), "");
  EXPECT_EQ(combo1(w, 1)->currentText(), "");
  EXPECT_EQ(combo2(w)->currentText(), "现金");  // the first sales method
  EXPECT_TRUE(button(w, "Command3")->isEnabled());
  EXPECT_EQ(states(w), "-----++----++..-");

  // An unknown code stays as typed; a quantity without a warehouse is named.
  toLine(w, 1);
  typeCell(w, "P999");
  EXPECT_EQ(lines(w)->textMatrix(1, 1), "P999");
  typeCell(w, "2");
  ASSERT_EQ(prompter->boxes.size(), 2u);
  EXPECT_EQ(prompter->boxes[0].text, "商品名称编码错误!");
  EXPECT_EQ(prompter->boxes[0].title, "系统提示");
  EXPECT_EQ(prompter->boxes[1].text, "出货仓库没有录入!");

  // The product sells by the piece at its sale price, also one kept in packages; a quantity
  // above the warehouse's stock (10 in, 2 sold) warns and stays.
  combo1(w, 1)->setCurrentIndex(0);
  toLine(w, 1);
  typeCell(w, "P001");
  EXPECT_EQ(row(lines(w), 1), "P001|可乐|瓶|1|2.5|2.5");
  EXPECT_EQ(lines(w)->col(), 4);
  typeCell(w, "9");
  EXPECT_EQ(prompter->texts().value(2), "库存数量少于销售数量!");
  EXPECT_EQ(lines(w)->col(), 5);
  typeCell(w, "2.25");
  EXPECT_EQ(lines(w)->row(), 1);  // back to the code of the same line
  EXPECT_EQ(lines(w)->col(), 1);
  // A product the warehouse never held gives no warning.
  toLine(w, 2);
  typeCell(w, "P002");
  typeCell(w, "1.5");
  typeCell(w, "2.25");
  EXPECT_EQ(prompter->boxes.size(), 3u);
  EXPECT_EQ(row(lines(w), 2), "P002|饼干|包|1.5|2.25|3.38");
  EXPECT_EQ(row(totals(w), 0), "合计|||10.5||23.63");

  // The customer picker selects by the code, the second of two 王五.
  whileModal([&] { button(w, "Command3")->click(); },
             [](QDialog& picker) {
               ls().selbm = "K02";
               picker.accept();
             });
  EXPECT_EQ(combo1(w, 0)->currentIndex(), 1);
  whileModal([&] { button(w, "Command3")->click(); }, [](QDialog& picker) { picker.reject(); });
  EXPECT_EQ(combo1(w, 0)->currentIndex(), 1);

  click(w, kCmdSave);
  ASSERT_FALSE(w.isAdding()) << prompter->texts().join("|").toStdString();
  EXPECT_EQ(counter(), 4);
  EXPECT_EQ(
      slipRows("XSD0000004"),
      QStringList({"XSD0000004|2024-03-15|seller|09:30:00||K02|王五|现金|01|总仓|23.63|0|23.63",
                   "P001|可乐|瓶|9|2.25|20.25|9|2.25", "P002|饼干|包|1.5|2.25|3.38|1.5|2.25",
                   "02|2024-03-15|01|P001|0|9|2.25", "02|2024-03-15|01|P002|0|1.5|2.25"}));
  EXPECT_EQ(states(w), "+++++--++++++..+");
  EXPECT_FALSE(combo1(w, 0)->isEnabled());
  // The list stands on the saved slip, so that 修改 works on it.
  EXPECT_EQ(w.Data1()->recordset().recordCount(), 3);
  EXPECT_EQ(text1(w, 0)->text(), "XSD0000004");
}

TEST_F(FrmxsdTest, TheSaveRefusesInItsOrderAndWritesNothing) {
  Frmxsd& w = open();
  struct Case {
    const char* name;
    const char* customer;
    const char* warehouse;
    int lineRow;  // the grid line the product is typed into
    const char* message;
    const char* focus;  // the box that gets the focus, or ""
    const char* date = "2024-03-15";
  };
  const Case cases[] = {
      {"no customer before no first line", "", "总仓", 2, "客户必须录入！", "Combo1_0"},
      {"no warehouse", "赵六", " ", 1, "发货仓库必须录入！", "Combo1_1"},
      {"a warehouse not listed", "赵六", "后仓", 1, "发货仓库不在仓库列表中，请从列表中选择！",
       "Combo1_1"},
      {"first line empty, the second not", "赵六", "总仓", 2, "没有商品销售明细！不须保存 ", ""},
      // A slip without a date would drop out of the day's slips and every report by date.
      {"a date that is no date", "赵六", "总仓", 1, "请输入正确的日期！", "Text1_1", "3月15日"},
      {"no date", "赵六", "总仓", 1, "请输入正确的日期！", "Text1_1", " "},
  };
  for (const Case& c : cases) {
    prompter->boxes.clear();
    click(w, kCmdAdd);
    combo1(w, 0)->setEditText(QString::fromUtf8(c.customer));
    combo1(w, 1)->setEditText(QString::fromUtf8(c.warehouse));
    text1(w, 1)->setText(QString::fromUtf8(c.date));
    toLine(w, c.lineRow);
    typeCell(w, "P002");
    click(w, kCmdSave);
    EXPECT_EQ(prompter->lastBox().text, QString::fromUtf8(c.message)) << c.name;
    if (*c.focus) {
      EXPECT_EQ(QApplication::focusWidget()->objectName(), c.focus) << c.name;
    }
    EXPECT_TRUE(w.isAdding()) << c.name;
    click(w, kCmdCancel);
  }
  EXPECT_EQ(counter(), 3);
  EXPECT_EQ(rows("SELECT xsdh FROM xsdk").size(), 3);
}

TEST_F(FrmxsdTest, AFailedSaveKeepsTheEntryAndWritesNothing) {
  Frmxsd& w = open();
  click(w, kCmdAdd);
  combo1(w, 0)->setEditText("赵六");
  combo1(w, 1)->setCurrentIndex(0);
  toLine(w, 1);
  typeCell(w, "P002");
  db().execute(
      "CREATE TRIGGER refuse_ledger BEFORE INSERT ON xpmxk BEGIN SELECT RAISE(ABORT, 'no'); END");
  click(w, kCmdSave);
  EXPECT_EQ(prompter->texts(), QStringList({"保存数据出现错误!请检查"}));
  EXPECT_TRUE(w.isAdding());
  EXPECT_EQ(counter(), 3);
  EXPECT_TRUE(slipRows("XSD0000004").isEmpty());

  db().execute("DROP TRIGGER refuse_ledger");
  click(w, kCmdSave);
  EXPECT_FALSE(w.isAdding());
  EXPECT_EQ(slipRows("XSD0000004").size(), 3);
}

TEST_F(FrmxsdTest, ChangesAndDeletesUnderTheRightOfArea3) {
  addUser("viewer", "pw", {0, 1});
  loginAs("viewer");
  Frmxsd& w = open();
  click(w, kCmdChange);
  click(w, kCmdDelete);
  EXPECT_EQ(prompter->texts(), QStringList({"你没有权限使用此功能！", "你没有权限使用此功能！"}));
  EXPECT_FALSE(w.isEditing());

  loginAs("seller");
  click(w, kCmdChange);
  ASSERT_TRUE(w.isEditing());
  EXPECT_EQ(states(w), "-----++----+++.-");
  EXPECT_TRUE(combo1(w, 1)->isEnabled());
  // The maker and the checker are typed in; the number and the time made are not.
  for (int box : {2, 3}) EXPECT_FALSE(text1(w, box)->isReadOnly()) << box;
  for (int box : {0, 5}) EXPECT_TRUE(text1(w, box)->isReadOnly()) << box;
  text1(w, 3)->setText("老张");
  // A new line below, then the first line deleted with 分录.
  toLine(w, 2);
  typeCell(w, "P002");
  typeCell(w, "3");
  typeCell(w, "1.25");
  toLine(w, 1);
  click(w, kCmdDeleteLine);
  EXPECT_EQ(row(lines(w), 1), "P002|饼干|包|3|1.25|3.75");
  text1(w, 4)->setText("改过");
  click(w, kCmdSave);
  ASSERT_FALSE(w.isEditing());
  EXPECT_EQ(counter(), 3);
  EXPECT_EQ(
      slipRows("XSD0000001"),
      QStringList({"XSD0000001|2024-03-15|seller|08:00:00|改过|K01|王五|现金|01|总仓|3.75|0|3.75",
                   "P002|饼干|包|3|1.25|3.75|3|1.25", "02|2024-03-15|01|P002|0|3|1.25"}));
  EXPECT_EQ(db().scalar("SELECT shr FROM xsdk WHERE xsdh = 'XSD0000001'").toString(), "老张");
  EXPECT_TRUE(text1(w, 3)->isReadOnly());

  // 删除 answered No keeps the slip; Yes removes all of it and shows the set's first slip.
  prompter->answers = {kv::forms::AnsNo, kv::forms::AnsYes};
  click(w, kCmdDelete);
  EXPECT_EQ(slipRows("XSD0000001").size(), 3);
  click(w, kCmdDelete);
  EXPECT_EQ(prompter->texts().mid(2), QStringList({"是否删除此销售单!", "是否删除此销售单!"}));
  EXPECT_TRUE(slipRows("XSD0000001").isEmpty());
  EXPECT_EQ(text1(w, 0)->text(), "XSD0000003");
  EXPECT_EQ(counter(), 3);
}

TEST_F(FrmxsdTest, ASlipWithReceivablesOrPackageLinesIsNotOpenedForChange) {
  const char* marks[] = {"INSERT INTO ap_bill (cvouchid, imoney) VALUES ('XSD0000001', 5)",
                         "UPDATE xsdk1 SET sz = 1 WHERE xsdh = 'XSD0000001'"};
  for (const char* mark : marks) {
    db().execute("DELETE FROM ap_bill");
    db().execute("UPDATE xsdk1 SET sz = 0");
    db().execute(mark);
    Frmxsd& w = open();
    prompter->boxes.clear();
    click(w, kCmdChange);
    click(w, kCmdDelete);  // refused before the question
    const QString refusal = "此销售单有应收款或整件销售的商品，不能在这里修改、删除！";
    EXPECT_EQ(prompter->texts(), QStringList({refusal, refusal})) << mark;
    EXPECT_FALSE(w.isEditing()) << mark;
    EXPECT_EQ(slipRows("XSD0000001").size(), 3) << mark;
  }
}

TEST_F(FrmxsdTest, GivingUpShowsTheSlipAgainOrClosesAnEmptyWindow) {
  Frmxsd& w = open();
  click(w, kCmdAdd);
  toLine(w, 1);
  typeCell(w, "P001");
  click(w, kCmdExit);
  EXPECT_EQ(prompter->texts(), QStringList({"数据没有保存，请保存数据再退出！"}));
  EXPECT_TRUE(w.isVisible());
  click(w, kCmdCancel);
  EXPECT_EQ(text1(w, 0)->text(), "XSD0000001");
  EXPECT_EQ(row(lines(w), 1), "P001|可乐|瓶|2|2.5|5");
  EXPECT_FALSE(combo1(w, 0)->isEnabled());
  click(w, kCmdExit);
  EXPECT_FALSE(kv::forms::isLoaded<Frmxsd>());

  // A working date without slips: nothing shown, nothing to change; 放弃 closes the window.
  loginAs("seller", QDate(2024, 4, 1));
  Frmxsd& empty = open();
  EXPECT_EQ(text1(empty, 0)->text(), "");
  EXPECT_EQ(row(lines(empty), 0), "商品编号|商品名称|单位|数量|单价|金额");
  EXPECT_EQ(totals(empty)->textMatrix(0, 1), "合计");
  prompter->boxes.clear();
  click(empty, kCmdChange);
  click(empty, kCmdDelete);
  EXPECT_TRUE(prompter->boxes.empty());
  EXPECT_FALSE(empty.isEditing());
  click(empty, kCmdAdd);
  click(empty, kCmdCancel);
  EXPECT_FALSE(kv::forms::isLoaded<Frmxsd>());
}

TEST_F(FrmxsdTest, PrintsTheSlipOnTheScreenToThePort) {
  kv::test::ScopedPort port;
  Frmxsd& w = open();
  click(w, kCmdPreview);  // no action
  EXPECT_TRUE(port->bytes.isEmpty());

  click(w, kCmdPrint);
  EXPECT_TRUE(prompter->boxes.empty()) << prompter->texts().join("|").toStdString();
  EXPECT_EQ(port->opened, QStringList({"LPT1"}));
  sales::GridSlipText want;
  want.number = "XSD0000001";
  want.date = QDate(2024, 3, 15);
  want.time = "08:00:00";
  want.method = "现金";
  want.customer = "王五";
  want.remark = "备注";
  want.maker = "seller";
  want.lines = {{"P001", "可乐", "瓶", "2", "2.5", "5"}};
  want.total = "5";
  EXPECT_EQ(port->bytes, *sales::gridSlipBytes(want));

  // A total the form's seven places cannot hold is not printed.
  db().execute("UPDATE xsdk1 SET dj = 5000000, ja = 10000000 WHERE xsdh = 'XSD0000001'");
  port->bytes.clear();
  click(w, kCmdFirst);
  click(w, kCmdPrint);
  EXPECT_EQ(prompter->texts(), QStringList({"合计金额超出打印格式"}));
  EXPECT_TRUE(port->bytes.isEmpty());
}

}  // namespace
