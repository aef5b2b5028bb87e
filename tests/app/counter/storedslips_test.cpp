// Saved slips read back: the day list of the working date, a slip reloaded read-only, the
// settlement figures and the slip query.
#include "app/counter/storedslips.h"

#include <gtest/gtest.h>

#include "app/counter/countersave.h"
#include "app/counter/settlement.h"
#include "tests/app/counter/counterfixture.h"

namespace {

using namespace counter;

// Slips are put into the database either as bare headers through header() or as a whole slip
// through SavePosSlip, then read back through the day list, loadSlip, the settlement functions and
// the slip query. The expected lists and sums name only rows that the test itself inserted, so
// each test counts on starting without other slips in xsdk. The settlement and query tests need
// headers alone; the two reload tests also need line rows.
class CounterStoredSlips : public counter::test::CounterDbTest {
 protected:
  // A stored slip header (total, received, outstanding) of a day.
  void header(const QString& number, const QDate& day, double ja1, double ja2, double ja3,
              const QString& customer = "客户") {
    // The three amounts are stored as given and never checked against each other, so a test can
    // store a header that does not balance, such as 10.1, 0, 0.
    db().execute("INSERT INTO xsdk (xsdh, ddate, kfname, ja1, ja2, ja3) VALUES (?, ?, ?, ?, ?, ?)",
                 {number, day, customer, ja1, ja2, ja3});
  }
  // Collects the first column in recordset order, so a comparison checks sorting as well as
  // membership. An empty recordset gives an empty list.
  QStringList numbers(kv::db::Recordset rs) {
    QStringList out;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) out << rs.value(0).toString();
    return out;
  }
  const QDate day{2024, 3, 15};
};

TEST_F(CounterStoredSlips, DayListShowsTheSlipsOfTheWorkingDate) {
  // Inserted out of number order on purpose: the sorted result below must come from the list
  // itself.
  header("XSD0000003", day, 80, 0, 80, "张三");
  header("XSD0000001", day, 100, 100, 0);
  header("XSD0000002", day.addDays(-1), 50, 20, 30);
  kv::db::Recordset rs = openDaySlips(db(), day);
  EXPECT_EQ(rs.fieldNames(), QStringList({"销售单号", "销售金额", "客户名称"}));
  EXPECT_EQ(numbers(rs), QStringList({"XSD0000001", "XSD0000003"}));
  // The last row is XSD0000003, the one whose customer differs from the helper's default.
  rs.moveLast();
  EXPECT_EQ(rs.value(1).toDouble(), 80);
  EXPECT_EQ(rs.value(2).toString(), "张三");
  EXPECT_EQ(openDaySlips(db(), day.addDays(1)).recordCount(), 0);
}

TEST_F(CounterStoredSlips, SavedSlipReloadsReadOnly) {
  db().execute("INSERT INTO kf (kfbm, kfname, tel) VALUES ('K01', '张三', '138')");
  CounterSlip slip = newSlip({true, true});
  slip.header.customerCode = "K01";
  slip.header.customerName = "张三";
  slip.header.telephone = "138";
  slip.header.address = "东街";
  add(slip, beer(), "2");
  add(slip, cola(), "3");
  // 90 % of 12.50 is 11.25, and 3 x 11.25 = 33.75 is cut to the whole amount 33.00.
  ASSERT_TRUE(slip.setDiscount(2, "90").applied());
  ASSERT_TRUE(slip.setInvoicedPrice(2, "11").applied());
  // 50 received against a total of 93.00 leaves the 43 outstanding checked below.
  slip.header.cash = "50";
  const SaveResult saved = SavePosSlip(
      db(), slip, [] { return true; }, QTime(10, 0));
  // The reload needs saved.number, so a failed save stops the test here and prints its detail.
  ASSERT_TRUE(saved.saved()) << saved.detail.toStdString();

  const auto loaded = loadSlip(db(), saved.number, {true, true});
  ASSERT_TRUE(loaded);
  const CounterSlip& s = *loaded;
  EXPECT_FALSE(s.editable());
  EXPECT_FALSE(s.trackChanges);
  EXPECT_EQ(s.loadedNumber, saved.number);
  EXPECT_EQ(s.header.number, saved.number);
  EXPECT_EQ(s.header.date, QDate(2024, 3, 15));
  EXPECT_EQ(s.header.customerCode, "K01");
  EXPECT_EQ(s.header.customerName, "张三");
  EXPECT_EQ(s.header.telephone, "138");  // stored with a blank after it
  EXPECT_EQ(s.header.address, "东街");
  EXPECT_EQ(s.header.cashier, "王");
  EXPECT_EQ(s.header.cash, "50");
  EXPECT_EQ(s.header.total, slip.header.total);
  EXPECT_EQ(s.header.invoicedTotal, slip.header.invoicedTotal);
  EXPECT_EQ(slip.header.total, "93.00");  // 60.00 + the discounted 3 x 12.50 = 33.00
  EXPECT_EQ(s.header.outstanding, "43");
  // Rows are counted from 1, and both are dereferenced in the loop, so a wrong count has to end
  // the test first.
  ASSERT_EQ(s.lineCount(), 2);
  for (int row = 1; row <= 2; ++row) {
    const CounterLine& a = *slip.line(row);
    const CounterLine& b = *s.line(row);
    for (int col : {kPosName, kPosUnit, kPosWarehouseCode, kPosWarehouseName, kPosCode, kPosAmount,
                    kPosInvoicedAmount})
      EXPECT_EQ(b.column(col), a.column(col)) << "row " << row << " column " << col;
    // Numbers come back as plain number text ("11" for a price entered as "11.00").
    for (int col : {kPosPrice, kPosQuantity, kPosFlag, kPosUnitsPerPackage, kPosByPackage,
                    kPosDiscount, kPosInvoicedPrice, kPosListPrice})
      EXPECT_EQ(b.column(col).toDouble(), a.column(col).toDouble())
          << "row " << row << " column " << col;
    // The stored cost per base unit comes back, so that a slip saved again keeps it.
    EXPECT_EQ(b.cost.toDouble(), a.cost.toDouble()) << "row " << row;
  }
  EXPECT_EQ(s.line(2)->invoicedPrice, "11");

  // Read-only: nothing edits it, F5 saves nothing.
  CounterSlip copy = s;
  // The edit is tried on a copy because s is a const reference into the loaded slip.
  EXPECT_EQ(copy.setQuantity(1, "5").status, EditResult::Status::Ignored);
  EXPECT_EQ(SavePosSlip(
                db(), copy, [] { return true; }, QTime())
                .outcome,
            SaveResult::Outcome::Ignored);
  // The first save took the serial to 1; the ignored one must not use up a number.
  EXPECT_EQ(serial(), 1);

  // A number that no slip has gives an empty result, not an empty slip.
  EXPECT_FALSE(loadSlip(db(), "XSD0000099", {}));
}

TEST_F(CounterStoredSlips, MissingLineValuesReloadAsDefaults) {
  header("XSD0000005", day, 10, 10, 0);
  // Written directly, because the flag, gk, sz and d1 to d4 columns must hold NULL here.
  db().execute(
      "INSERT INTO xsdk1 (xsdh, cinvcode, cinvname, sl, dj, ja, flag, gk, sz, d1, d2, "
      "d3, d4) VALUES ('XSD0000005', 'C01', '可乐', 2, 5, 10, NULL, NULL, NULL, NULL, "
      "NULL, NULL, NULL)");
  const auto s = loadSlip(db(), "XSD0000005", {});
  ASSERT_TRUE(s);
  const CounterLine& l = *s->line(1);
  EXPECT_EQ(l.flag, "0");
  // Units per package falls back to 1, while the other missing values fall back to zero.
  EXPECT_EQ(l.unitsPerPackage, "1");
  EXPECT_EQ(l.byPackage, "0");
  EXPECT_EQ(l.discount, "0");
  EXPECT_EQ(l.invoicedAmount, "0.00");
  EXPECT_EQ(l.amount, "10.00");
  EXPECT_EQ(s->header.total, "10.00");
}

TEST_F(CounterStoredSlips, DailySettlementOfTheWorkingDate) {
  // With no slips on the day the sum is still shown as 0, not as blank text.
  EXPECT_EQ(dailySettlement(db(), day).salesText(), "0");
  header("XSD0000001", day, 100, 100, 0);
  header("XSD0000002", day, 50, 20, 30);
  header("XSD0000003", day, 80, 0, 80);
  header("XSD0000009", day.addDays(1), 1000, 0, 1000);  // another day
  DailySettlement s = dailySettlement(db(), day);
  // Sales are 100 + 50 + 80 = 230, credit is 0 + 30 + 80 = 110, and cash is the difference, 120.
  EXPECT_EQ(s.salesText(), "230");
  EXPECT_EQ(s.creditText(), "110");
  EXPECT_EQ(s.cashText(), "120");

  header("XSD0000004", day, 95, 100, -5);  // change given: not on credit, cash at 95
  header("XSD0000005", day, -50, 0, -50);  // a return nothing paid out: counted on credit
  s = dailySettlement(db(), day);
  // Sales become 230 + 95 - 50 = 275. Credit takes in the -50 but not the -5, giving 60, and cash
  // is 275 - 60 = 215. Adding up the received amounts would give 220, because it would include the
  // change.
  EXPECT_EQ(s.salesText(), "275");
  EXPECT_EQ(s.creditText(), "60");
  EXPECT_EQ(s.cashText(), "215");
  EXPECT_EQ(settlementDateLabel(day), "日期：2024年3月15日");
  EXPECT_EQ(settlementTimeLabel(QTime(9, 5, 7)), "截止时间：09:05:07");
}

TEST_F(CounterStoredSlips, PeriodSettlementIncludesBothDays) {
  header("XSD0000001", QDate(2024, 3, 1), 10.1, 0, 0);
  header("XSD0000002", QDate(2024, 3, 10), 20.2, 0, 0);
  header("XSD0000003", QDate(2024, 3, 11), 40, 0, 0);
  // The text must read 30.3 even though 10.1 and 20.2 have no exact binary form.
  EXPECT_EQ(periodSalesText(db(), QDate(2024, 3, 1), QDate(2024, 3, 10)), "30.3");
  EXPECT_EQ(periodSalesText(db(), QDate(2024, 3, 10), QDate(2024, 3, 10)), "20.2");
  // A period whose start lies after its end matches no day and gives 0; the dates are not swapped.
  EXPECT_EQ(periodSalesText(db(), QDate(2024, 3, 11), QDate(2024, 3, 1)), "0");
}

TEST_F(CounterStoredSlips, QueryTurnsFilledBoxesIntoConditions) {
  header("XSD0000041", QDate(2024, 3, 1), 1, 0, 0);
  header("XSD0000042", QDate(2024, 3, 10), 2, 0, 0);
  header("XSD0000043", QDate(2024, 3, 20), 3, 0, 0);
  struct Case {
    SlipCriteria criteria;
    QStringList want;
  };
  // Filled boxes must all hold: XSD0000043 exists but lies outside the dates, so nothing is found.
  // A single date bounds only its own side, blanks around a number are dropped, and 42 finds
  // nothing because the whole number must match. The quoted text is likewise compared as a number
  // and matches no slip.
  const Case cases[] = {
      {{"", std::nullopt, std::nullopt}, {"XSD0000041", "XSD0000042", "XSD0000043"}},
      {{"", QDate(2024, 3, 1), QDate(2024, 3, 10)}, {"XSD0000041", "XSD0000042"}},
      {{" XSD0000042 ", QDate(2024, 3, 1), QDate(2024, 3, 10)}, {"XSD0000042"}},
      {{"XSD0000043", QDate(2024, 3, 1), QDate(2024, 3, 10)}, {}},
      {{"", std::nullopt, QDate(2024, 3, 10)}, {"XSD0000041", "XSD0000042"}},
      {{"42", std::nullopt, std::nullopt}, {}},
      {{"' OR 1=1 --", std::nullopt, std::nullopt}, {}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(numbers(openSlipQuery(db(), c.criteria)), c.want) << c.criteria.number.toStdString();
  // Default criteria set no condition, and the headings equal those of the day list.
  EXPECT_EQ(openSlipQuery(db(), {}).fieldNames(),
            QStringList({"销售单号", "销售金额", "客户名称"}));
}

}  // namespace
