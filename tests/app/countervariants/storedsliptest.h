#pragma once
// Ground of the slip editor and viewer tests: the counter's ground with saved slips written
// straight into the tables, and every stored row of a slip's tables for before-and-after
// comparisons.
#include <vector>

#include "tests/app/counter/fpostest.h"
#include "tests/app/countervariants/storedrows.h"

namespace countervariants::test {

struct StoredLine {
  const char* code;
  const char* name;
  double quantity;
  double price;
  double amount;
};

class StoredSlipTest : public counter::test::FposTest {
 protected:
  // A slip of 2024-03-10 for 张三 (K1) made by 李, with its lines and their ledger rows.
  static void storeSlip(const QString& number, double total, double cash, double outstanding,
                        const std::vector<StoredLine>& lines) {
    db().execute(
        "INSERT INTO xsdk (xsdh, ddate, kfbm, kfname, makeer, ja1, ja2, ja3, tel1, kfderr, "
        "xsname) VALUES (?, '2024-03-10', 'K1', '张三', '李  ', ?, ?, ?, '13800000000 ', "
        "'北京路1号 ', '销售')",
        {number, total, cash, outstanding});
    for (const StoredLine& l : lines) {
      db().execute(
          "INSERT INTO xsdk1 (xsdh, cinvcode, cinvname, sl, dj, dw, ja, whcode, whname, jj, "
          "flag, gk, sz, sl1, dj1, d1, d2, d3, d4) "
          "VALUES (?, ?, ?, ?, ?, '包', ?, '01', '总仓', 2, 0, 1, 0, ?, ?, 100, ?, ?, ?)",
          {number, l.code, l.name, l.quantity, l.price, l.amount, l.quantity, l.price, l.price,
           l.amount, l.price});
      db().execute(
          "INSERT INTO xpmxk (dh, ddate, lp, cwhcode, cinvcode, cinvname, sl1, dj1, dj2, memo) "
          "VALUES (?, '2024-03-10', '02', '01', ?, ?, ?, ?, 2, '销售')",
          {number, l.code, l.name, l.quantity, l.price});
    }
  }
  static QStringList stored() { return storedSlipRows(db()); }
};

}  // namespace countervariants::test
