#pragma once
// Ground of the sales reports' tests: two slips saved by the counter, of products with their
// categories and brands, one of them for a stored customer.
#include <QStringList>
#include <QTime>
#include <QWidget>

#include "app/counter/countersave.h"
#include "platform/forms/gridbase.h"
#include "tests/app/counter/counterfixture.h"
#include "tests/app/reports/gridrows.h"

namespace reports::test {

using counter::CounterSlip;

class SalesReportTest : public counter::test::CounterDbTest {
 protected:
  void SetUp() override {
    CounterDbTest::SetUp();
    addUser("clerk", "pw", {3, 6});
    loginAs("clerk");
    db().execute("INSERT INTO pb (pbbm, pbname) VALUES ('01', '酒类'), ('02', '饮料')");
    db().execute(
        "INSERT INTO xpml (xpbm, xpname, lp, pb) VALUES ('B12', '啤酒', '青岛', '01'),"
        " ('C01', '可乐', '百事', '02')");
    db().execute("INSERT INTO kf (kfbm, kfname) VALUES ('K1', '张三')");
    // 03-15, walk-in: 2 cases of beer (24 bottles, 60.00, cost 24 x 2.00 = 48.00) and one cola
    // (12.50, cost 6.00).
    CounterSlip first = newSlip();
    add(first, beer(), "2");
    add(first, cola(), "1");
    first.header.cash = "100";
    save(first);
    // 03-16, 张三: two colas (25.00, cost 12.00).
    CounterSlip second = newSlip();
    second.header.date = QDate(2024, 3, 16);
    second.header.customerCode = "K1";
    second.header.customerName = "张三";
    add(second, cola(), "2");
    second.header.cash = "25";
    save(second);
  }
  void save(CounterSlip& slip) {
    const auto r = counter::SavePosSlip(
        db(), slip, [] { return false; }, QTime(9, 0));
    ASSERT_TRUE(r.saved()) << r.detail.toStdString();
  }

  static kv::forms::GridBase* grid(QWidget& w) { return reports::test::grid(w); }
  // Every grid row, its cells joined by "|".
  static QStringList shown(QWidget& w) { return shownRows(w); }
};

}  // namespace reports::test
