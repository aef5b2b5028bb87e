#include "app/sales/statement.h"

#include <gtest/gtest.h>

#include "app/counter/counterline.h"
#include "app/counter/counterproducts.h"
#include "app/counter/countersave.h"
#include "app/counter/counterslip.h"
#include "app/shell/loginstate.h"
#include "tests/support/shelltest.h"

namespace {

using counter::CounterProduct;
using counter::CounterSlip;

class StatementTest : public kv::test::ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    db().execute("INSERT INTO pb (pbbm, pbname) VALUES ('01', '饮料')");
    db().execute(
        "INSERT INTO xpml (xpbm, xpname, pb, dw) VALUES ('C01', '可乐', '01', '瓶'), "
        "('T01', '茶', '01', '盒')");
    db().execute(
        "INSERT INTO kf (kfbm, kfname) VALUES ('K1', '张三商店'), ('K2', '李四商行'), "
        "('K3', '张三分店')");
  }
  kv::db::Database& db() { return *ls().maindb; }

  static CounterProduct product(const char* code, const char* name, double price) {
    CounterProduct p;
    p.code = code;
    p.name = name;
    p.unit = "瓶";
    p.price = price;
    p.purchasePrice = 1;
    return p;
  }
  struct Sale {
    CounterProduct product;
    QString quantity, invoicedPrice;
  };
  // Saves a cash slip through the counter, with invoiced prices kept apart.
  QString sell(const QDate& date, const char* code, const char* customer,
               const std::vector<Sale>& sales) {
    CounterSlip slip(counter::LineOptions{true, false});
    slip.startNew("XSD0000001", date, "王", "01", "总仓");
    slip.header.customerCode = code;
    slip.header.customerName = customer;
    for (const Sale& s : sales) {
      const int row = slip.appendLine(counter::lineFromProduct(s.product, "01", "总仓"));
      EXPECT_TRUE(slip.setQuantity(row, s.quantity).applied());
      EXPECT_TRUE(slip.setInvoicedPrice(row, s.invoicedPrice).applied());
    }
    slip.header.cash = "10000";
    const auto r = counter::SavePosSlip(
        db(), slip, [] { return false; }, QTime(9, 0));
    EXPECT_TRUE(r.saved()) << r.detail.toStdString();
    return r.number;
  }
  static QStringList column(const std::vector<QStringList>& rows, int c) {
    QStringList cells;
    for (const QStringList& row : rows) cells << row[c];
    return cells;
  }
};

TEST_F(StatementTest, TwoSlipsGiveTheirLinesSubtotalsAndTheGrandTotal) {
  const CounterProduct cola = product("C01", "可乐", 3), tea = product("T01", "茶", 5);
  const QString first =
      sell(QDate(2024, 3, 1), "K1", "张三商店", {{cola, "2", "2.50"}, {tea, "1.5", "4.05"}});
  sell(QDate(2024, 3, 2), "K2", "李四商行", {{cola, "9", "1"}});
  const QString second = sell(QDate(2024, 3, 5), "K3", "张三分店", {{tea, "3", "4.333"}});

  const auto rows = sales::statementRows(db(), {"张三", {}, {}});
  ASSERT_EQ(rows.size(), 6u);
  EXPECT_EQ(column(rows, 0),
            QStringList({"2024-03-01", "2024-03-01", "小计", "2024-03-05", "小计", "合计"}));
  EXPECT_EQ(column(rows, 1), QStringList({first, first, "", second, "", ""}));
  EXPECT_EQ(column(rows, 2), QStringList({"可乐", "茶", "", "茶", "", ""}));
  EXPECT_EQ(column(rows, 3), QStringList({"2", "1.5", "", "3", "", ""}));
  EXPECT_EQ(column(rows, 4), QStringList({"2.50", "4.05", "", "4.33", "", ""}));
  // 2 x 2.50 = 5.00 and 1.5 x 4.05 = 6.075 -> 6.08; 3 x 4.33 = 12.99.
  EXPECT_EQ(column(rows, 5), QStringList({"5.00", "6.08", "11.08", "12.99", "12.99", "24.07"}));

  // Dates bound the slips, the end day included.
  const auto bounded = sales::statementRows(db(), {"张三", QDate(2024, 3, 2), QDate(2024, 3, 5)});
  EXPECT_EQ(column(bounded, 1), QStringList({second, "", ""}));
  const auto upTo = sales::statementRows(db(), {"张三", {}, QDate(2024, 3, 1)});
  EXPECT_EQ(column(upTo, 5), QStringList({"5.00", "6.08", "11.08", "11.08"}));
}

TEST_F(StatementTest, ASlipStoredWithATimeOfDayBelongsToItsDay) {
  const CounterProduct cola = product("C01", "可乐", 3);
  const QString number = sell(QDate(2024, 3, 31), "K1", "张三商店", {{cola, "2", "2.50"}});
  sell(QDate(2024, 4, 1), "K1", "张三商店", {{cola, "1", "2.50"}});
  db().execute("UPDATE xsdk SET ddate = '2024-03-31 10:15' WHERE xsdh = ?", {number});
  const struct {
    const char* what;
    std::optional<QDate> from, to;
  } cases[] = {{"end day", {}, QDate(2024, 3, 31)},
               {"start and end day", QDate(2024, 3, 31), QDate(2024, 3, 31)}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const auto rows = sales::statementRows(db(), {"张三", c.from, c.to});
    EXPECT_EQ(column(rows, 1), QStringList({number, "", ""}));
    EXPECT_EQ(column(rows, 0), QStringList({"2024-03-31", "小计", "合计"}));
    EXPECT_EQ(rows.back()[5], "5.00");
  }
}

TEST_F(StatementTest, NothingFoundGivesAZeroSubtotalAndTotal) {
  const auto rows = sales::statementRows(db(), {"王五'%", {}, {}});
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0], QStringList({"小计", "", "", "", "", "0.00", ""}));
  EXPECT_EQ(rows[1], QStringList({"合计", "", "", "", "", "0.00", ""}));
  EXPECT_EQ(sales::statementHeading("张三", "", "2024-03-05"), "客户：张三  日期： 至 2024-03-05");
}

}  // namespace
