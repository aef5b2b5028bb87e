#pragma once
// Rows of the master tables for the tests of the product and category windows.
#include <QString>
#include <QStringList>

#include "app/shell/loginstate.h"
#include "tests/support/rowtexts.h"
#include "tests/support/shelltest.h"

namespace kv::test {

class MasterDataTest : public ShellTest {
 protected:
  static void addCategory(const QString& code, const QString& name) {
    ls().maindb->execute("insert into pb (pbbm, pbname) values (?, ?)", {code, name});
  }
  static void addBrand(const QString& code, const QString& name) {
    ls().maindb->execute("insert into lp (lpbm, lpname) values (?, ?)", {code, name});
  }
  static void addProduct(const QString& code, const QString& name, const QString& category,
                         double price = 0, double cost = 0, const QString& brand = "牌",
                         const QString& unit = "个") {
    ls().maindb->execute(
        "insert into xpml (xpbm, xpname, lp, pb, dw, dj, jj) values (?, ?, ?, ?, ?, ?, ?)",
        {code, name, brand, category, unit, price, cost});
  }
  // A ledger row: quantity in, quantity out.
  static void addLedger(const QString& code, const QString& warehouse, double in, double out) {
    ls().maindb->execute(
        "insert into xpmxk (dh, cwhcode, cinvcode, cinvname, sl, sl1) values ('D1', ?, ?, 'x', ?, "
        "?)",
        {warehouse, code, in, out});
  }
  // The rows of a query, each as its columns joined by '|'.
  static QStringList rows(const QString& sql) { return kv::test::rows(*ls().maindb, sql); }
  static int count(const QString& table) {
    return static_cast<int>(
        ls().maindb->scalar(QStringLiteral("select count(*) from ") + table).toInt());
  }
};

}  // namespace kv::test
