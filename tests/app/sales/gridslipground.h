#pragma once
// Ground of the grid sales slip window tests: beside the stock documents' warehouses and
// products (P001 可乐 sells at 2.5, P002 饼干 at 1.25), three customers (two named 王五), two
// sales methods, 10 of P001 received into 总仓, a seller with the right to change slips, and
// three slips: XSD0000001 and XSD0000003 of the working date, XSD0000002 of an earlier day.
#include "app/sales/frmxsd.h"
#include "app/sales/gridslipkind.h"
#include "app/sales/saleswindows.h"
#include "tests/app/documents/documentbuilder.h"
#include "tests/app/documents/documentwindowdriver.h"

namespace sales::test {

inline kv::test::DocumentGround gridSlipGround() {
  kv::test::DocumentGround g = kv::test::stockGround();
  g.rows << "UPDATE xpml SET dj = 2.5 WHERE xpbm = 'P001'"
         << "UPDATE xpml SET dj = 1.25 WHERE xpbm = 'P002'"
         << "INSERT INTO kf (kfbm, kfname) VALUES ('K01', '王五'), ('K02', '王五'), ('K03', '赵六')"
         << "INSERT INTO xshs (xsbm, xsname) VALUES ('X1', '现金'), ('X2', '月结')"
         << "INSERT INTO xpmxk (dh, lp, cwhcode, cinvcode, cinvname, sl) "
            "VALUES ('JHD0000001', '01', '01', 'P001', '可乐', 10)";
  g.users.push_back({"seller", {3}});
  g.kind = &gridSlipKind();
  struct Slip {
    QDate date;
    const char *customerCode, *customer, *warehouseCode, *warehouse, *product;
    double quantity, price;
  };
  const Slip slips[] = {
      {QDate(2024, 3, 15), "K01", "王五", "01", "总仓", "P001", 2, 2.5},
      {QDate(2024, 3, 10), "K02", "王五", "01", "总仓", "P001", 1, 2.5},
      {QDate(2024, 3, 15), "K03", "赵六", "02", "门店", "P002", 4, 1.25},
  };
  for (const Slip& s : slips) {
    const bool cola = QString(s.product) == "P001";
    const std::vector<documents::DocumentLine> lines = {kv::test::documentLine(
        s.product, cola ? "可乐" : "饼干", cola ? "瓶" : "包", s.quantity, s.price)};
    g.documents.push_back({kv::test::documentHeader(s.date)
                               .maker("seller")
                               .time("08:00:00")
                               .memo("备注")
                               .method("现金")
                               .customer(s.customerCode, s.customer)
                               .warehouse(s.warehouseCode, s.warehouse)
                               .totalOf(lines),
                           lines});
  }
  return g;
}

class GridSlipWindowTest : public kv::test::DocumentWindowTest {
 protected:
  GridSlipWindowTest() : DocumentWindowTest(gridSlipGround()) {}

  // The slip window as the program opens it, shown and active.
  static Frmxsd& open() {
    Frmxsd& w = showGridSlip();
    kv::test::showActive(w);
    return w;
  }
  static int counter() {
    return db().scalar("SELECT maxdh FROM maxdh WHERE lp = '商品销售单'").toInt();
  }
  // What a slip left in the three tables.
  static QStringList slipRows(const QString& number) {
    QStringList all = rows(
        "SELECT xsdh, ddate, makeer, ttime, memo, kfbm, kfname, xsname, whcode, whname, ja1, "
        "ja2, ja3 FROM xsdk WHERE xsdh = ?",
        {number});
    all << rows(
        "SELECT cinvcode, cinvname, dw, sl, dj, ja, sl1, dj1 FROM xsdk1 WHERE xsdh = ? ORDER BY "
        "rowid",
        {number});
    all << rows(
        "SELECT lp, ddate, cwhcode, cinvcode, sl, sl1, dj1 FROM xpmxk WHERE dh = ? ORDER BY rowid",
        {number});
    return all;
  }
};

}  // namespace sales::test
