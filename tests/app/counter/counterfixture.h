#pragma once
// Ground of the counter's database tests: the databases of ShellTest, a slip started as the
// counter starts one, and the products the examples sell.
#include <QDate>

#include "app/counter/counterproducts.h"
#include "app/counter/counterslip.h"
#include "app/shell/loginstate.h"
#include "platform/db/database.h"
#include "tests/support/shelltest.h"

namespace counter::test {

class CounterDbTest : public kv::test::ShellTest {
 protected:
  kv::db::Database& db() { return *ls().maindb; }

  // A new slip of 2024-03-15 by cashier 王, warehouse 01 总仓, walk-in customer.
  CounterSlip newSlip(LineOptions options = {}) {
    CounterSlip slip(options);
    slip.startNew("XSD0000001", QDate(2024, 3, 15), "王", "01", "总仓");
    return slip;
  }

  // Beer sold by the case of 12: 2.50 a bottle, 30.00 a case, bought at 24.00 a case.
  static CounterProduct beer() {
    CounterProduct p;
    p.code = "B12";
    p.name = "啤酒";
    p.unit = "瓶";
    p.packageUnit = "箱";
    p.price = 2.5;
    p.packagePrice = 30;
    p.unitsPerPackage = 12;
    p.flag = 1;
    p.purchasePrice = 24;
    return p;
  }
  static CounterProduct cola(double price = 12.5) {
    CounterProduct p;
    p.code = "C01";
    p.name = "可乐";
    p.unit = "瓶";
    p.price = price;
    p.purchasePrice = 6;
    return p;
  }

  // Appends a line of the product with the quantity (as typed).
  static int add(CounterSlip& slip, const CounterProduct& p, const QString& quantity) {
    const int row = slip.appendLine(lineFromProduct(p, "01", "总仓"));
    slip.setQuantity(row, quantity);
    return row;
  }

  int count(const QString& table) {
    return static_cast<int>(db().scalar("SELECT count(*) FROM " + table).toInt());
  }
  double serial() {
    return db().scalar("SELECT maxdh FROM maxdh WHERE lp = '商品销售单'").toDouble();
  }
};

}  // namespace counter::test
