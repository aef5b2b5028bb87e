/*
 * Tests the customer statement, which lists the invoiced lines of the matching slips with a
 * subtotal after each slip and a grand total at the end. Most slips are sold through the real
 * counter code, so what the statement reads is what SavePosSlip stores; the test on odd data
 * writes its rows straight into xsdk and xsdk1 instead. Each statement row is a list of seven
 * cells: date, slip number, product, quantity, price, amount and memo. Subtotal and total rows
 * carry their label in the date cell and leave the slip number empty, and the helpers here tell
 * them apart by that.
 */
#include "app/sales/statement.h"

#include <gtest/gtest.h>

#include "app/counter/counterline.h"
#include "app/counter/counterproducts.h"
#include "app/counter/countersave.h"
#include "app/counter/counterslip.h"
#include "app/shell/loginstate.h"
#include "platform/db/recordset.h"
#include "tests/support/shelltest.h"

namespace {

using counter::CounterProduct;
using counter::CounterSlip;

class StatementTest : public kv::test::ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    db().execute("INSERT INTO pb (pbbm, pbname) VALUES ('01', '饮料')");
    // The products refer to the category inserted just before. Two of the three customers share
    // the first two characters of their names, so a search by that part finds both and leaves the
    // third out.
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
  // Quantity and invoiced price are texts, as they would be typed at the counter; the slip's
  // setters parse them and report whether they were applied.
  struct Sale {
    CounterProduct product;
    QString quantity, invoicedPrice;
  };
  // Saves a cash slip through the counter, with invoiced prices kept apart.
  QString sell(const QDate& date, const char* code, const char* customer,
               const std::vector<Sale>& sales) {
    CounterSlip slip(counter::LineOptions{true, false});
    // Each slip is opened with the same number, so callers have to rely on the one returned by the
    // save.
    slip.startNew("XSD0000001", date, "王", "01", "总仓");
    slip.header.customerCode = code;
    slip.header.customerName = customer;
    for (const Sale& s : sales) {
      // The line must exist before its quantity and price can be set, as both setters address it
      // by the row that appendLine returns.
      const int row = slip.appendLine(counter::lineFromProduct(s.product, "01", "总仓"));
      EXPECT_TRUE(slip.setQuantity(row, s.quantity).applied());
      EXPECT_TRUE(slip.setInvoicedPrice(row, s.invoicedPrice).applied());
    }
    // Far more than any slip in these tests costs, so the cash covers the sale.
    slip.header.cash = "10000";
    const auto r = counter::SavePosSlip(
        db(), slip, [] { return false; }, QTime(9, 0));
    EXPECT_TRUE(r.saved()) << r.detail.toStdString();
    return r.number;
  }
  static QStringList column(const sales::StatementRows& rows, int c) {
    QStringList cells;
    for (const auto& row : rows) cells << row[c];
    return cells;
  }
};

TEST_F(StatementTest, TwoSlipsGiveTheirLinesSubtotalsAndTheGrandTotal) {
  // The sale to the second customer lies between the other two in date and must not show up in any
  // cell or sum.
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
  // With a single slip left, its subtotal and the grand total are both 11.08.
  const auto upTo = sales::statementRows(db(), {"张三", {}, QDate(2024, 3, 1)});
  EXPECT_EQ(column(upTo, 5), QStringList({"5.00", "6.08", "11.08", "11.08"}));
}

TEST_F(StatementTest, ASlipStoredWithATimeOfDayBelongsToItsDay) {
  const CounterProduct cola = product("C01", "可乐", 3);
  const QString number = sell(QDate(2024, 3, 31), "K1", "张三商店", {{cola, "2", "2.50"}});
  sell(QDate(2024, 4, 1), "K1", "张三商店", {{cola, "1", "2.50"}});
  // Dates are stored as text, and "2024-03-31 10:15" sorts after "2024-03-31". An end bound
  // compared with the whole text would lose this slip on its own day, so only the day part may
  // count.
  db().execute("UPDATE xsdk SET ddate = '2024-03-31 10:15' WHERE xsdh = ?", {number});
  const struct {
    const char* what;
    std::optional<QDate> from, to;
  } cases[] = {{"end day", {}, QDate(2024, 3, 31)},
               {"start and end day", QDate(2024, 3, 31), QDate(2024, 3, 31)}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const auto rows = sales::statementRows(db(), {"张三", c.from, c.to});
    // The slip of April 1 stays out, and the date cell shows the day without the time.
    EXPECT_EQ(column(rows, 1), QStringList({number, "", ""}));
    EXPECT_EQ(column(rows, 0), QStringList({"2024-03-31", "小计", "合计"}));
    EXPECT_EQ(rows.back()[5], "5.00");
  }
}

// The search text holds a quote and a percent sign, and neither makes the query fail or match
// more. An empty result still ends in both closing rows, so a caller can count on at least two
// rows.
TEST_F(StatementTest, NothingFoundGivesAZeroSubtotalAndTotal) {
  const auto rows = sales::statementRows(db(), {"王五'%", {}, {}});
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(QStringList(rows[0]), QStringList({"小计", "", "", "", "", "0.00", ""}));
  EXPECT_EQ(QStringList(rows[1]), QStringList({"合计", "", "", "", "", "0.00", ""}));
  // An empty start date leaves a gap in the heading; the words around it stay.
  EXPECT_EQ(sales::statementHeading("张三", "", "2024-03-05"), "客户：张三  日期： 至 2024-03-05");
}

}  // namespace

namespace {

// The statement reads its rows slip-first, and they are those of the statement view under the
// same conditions, on the odd cases a shop's data holds.
TEST_F(StatementTest, RowsAreThoseOfTheStatementViewOnOddData) {
  // Adds a product whose code differs from C01 only in letter case, and one whose category ZZ is
  // not inserted here.
  db().execute(
      "INSERT INTO xpml (xpbm, xpname, pb) VALUES ('c01', '可乐二', '01'), "
      "('N01', '无类', 'ZZ')");
  db().execute(
      "INSERT INTO xsdk (xsdh, ddate, kfname) VALUES "
      "('S1', '2024-03-01', '张三商店'), ('S2', '2024-03-31 10:15', ' 张三商店 '), "
      "('S3', '2024-02-29', '张三商店'), ('S4', '2024-04-01', '大张三分店'), "
      "('S5', '2024-03-10', 'abc店'), ('S6', '2024-03-11', 'Abc店'), "
      "('S7', '2024-03-12', '李四商行'), ('S8', '2024-03-12', NULL)");
  db().execute(
      "INSERT INTO xsdk1 (xsdh, cinvcode, sl1, d2, d3, memo) VALUES "
      "('S1', 'C01', 2, 2.5, 5, '甲'), ('S1', 'T01', 1, 3, 3, NULL), ('S1', 'X99', 1, 9, 9, ''), "
      "('S2', 'c01', 1, 2.5, 2.5, ''), ('S2', 'N01', 1, 1, 1, ''), ('S3', 'T01', 4, 3, 12, ''), "
      "('S4', 'C01', 1, 2.5, 2.5, ''), ('S5', 'T01', 1, 3, 3, ''), ('S6', 'C01', 3, 2.5, 7.5, ''), "
      "('S7', 'T01', 2, 3, 6, ''), ('S8', 'T01', 1, 3, 3, '')");
  // Builds the reference result straight from the view vkfdj. The parameters are pushed in the
  // order in which their question marks enter the SQL: start, end, customer. The start bound can
  // compare the whole text, since a time only makes it sort later; the end bound has to cut it to
  // the ten characters of the day.
  const auto viewRows = [&](const sales::StatementCriteria& c) {
    QString sql = "SELECT ddate, xsdh, xpname, sl1, d2, d3, memo FROM vkfdj WHERE ";
    kv::db::Params params;
    if (c.from) {
      sql += "ddate >= ? AND ";
      params.push_back(c.from->toString(Qt::ISODate));
    }
    if (c.to) {
      sql += "substr(ddate, 1, 10) <= ? AND ";
      params.push_back(c.to->toString(Qt::ISODate));
    }
    sql += "instr(kfname, ?) > 0 ORDER BY xsdh";
    params.push_back(c.customer);
    QStringList rows;
    kv::db::Recordset rs = db().openRecordset(sql, params);
    for (; !rs.eof(); rs.moveNext())
      rows << rs.text(1) + "|" + rs.text(2) + "|" + QString::number(rs.number(5), 'f', 2);
    rows.sort();
    return rows;
  };
  // Brings the program's rows into the same form as viewRows. Subtotals and totals have no slip
  // number and are dropped, as the view has none. Both lists are sorted, so this comparison says
  // nothing about order.
  const auto programRows = [&](const sales::StatementCriteria& c) {
    QStringList rows;
    for (const auto& r : sales::statementRows(db(), c))
      if (!r[1].isEmpty()) rows << r[1] + "|" + r[2] + "|" + r[5];
    rows.sort();
    return rows;
  };
  const QDate march1(2024, 3, 1), march31(2024, 3, 31);
  // The 5 lines of the first case come from S1 to S4, which hold 7: X99 has no product row and N01
  // no known category, and both lines are left out. S3 lies a day before March and S4 a day after,
  // so each open side adds one line to the 3 within the month.
  const struct {
    sales::StatementCriteria criteria;
    int lines;
  } cases[] = {
      {{"张三", {}, {}}, 5},           // padded, both edges, outside, a name holding it
      {{"张三", march1, march31}, 3},  // both edges kept, a time of day on the last
      {{"张三", march1, {}}, 4},      {{"张三", {}, march31}, 4},
      {{"abc", {}, {}}, 1},  // letter case as stored
      {{"Abc", {}, {}}, 1},           {{"商", march1, march31}, 4},
      {{"王五", {}, {}}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.criteria.customer.toStdString());
    EXPECT_EQ(programRows(c.criteria), viewRows(c.criteria));
    // The fixed count matters because two results that are both wrongly empty would also be equal.
    EXPECT_EQ(programRows(c.criteria).size(), c.lines);
  }
  // Slip by slip in number order, the lines of a slip as entered.
  const auto rows = sales::statementRows(db(), {"张三商店", march1, march31});
  QStringList shown;
  // Four characters keep the year of a date and the whole of a subtotal or total label. The sums
  // are 5.00 + 3.00 = 8.00, then 2.50, and 10.50 for both slips.
  for (const auto& r : rows) shown << r[0].left(4) + "|" + r[1] + "|" + r[5];
  EXPECT_EQ(shown, QStringList({"2024|S1|5.00", "2024|S1|3.00", "小计||8.00", "2024|S2|2.50",
                                "小计||2.50", "合计||10.50"}));
}

}  // namespace
