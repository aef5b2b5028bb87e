#pragma once
// Ground of the stock query's and the stock ledger's tests: a small shop whose stock was
// written by the documents themselves. Warehouses 01 总仓 and 02 门店; categories 01 饮料 with
// 0101 碳酸 and 0102 果汁, and 02 食品; cola C01 (12 bottles a case at 30.00, 碳酸, 百事),
// orange juice J01 (6 a case at 18.00, 果汁, 汇源), biscuits A1 (食品, 百事), bread A10 (no
// category) and sugar BA1 named "50%糖" (食品). The cola's movements:
//   02-01 CSD0000001 opening stock   02 +12
//   03-01 JHD0000001 purchase        01 +24 (2 cases)
//   03-05 PDD0000001 stocktaking     01 -2
//   03-05 TBD0000001 transfer        01 -12, 02 +12
//   03-10 XSD0000001 sale            01 -5
//   03-11 XSD0000002 return          01 +1
// so the cola stands at 6 in 01 and 24 in 02; juice 5 (6 bought, 1 sold), biscuits 10, bread
// 5, sugar 3, all in 01.
#include <QTime>

#include "app/counter/countersave.h"
#include "app/documents/documentstore.h"
#include "app/purchase/purchasekind.h"
#include "app/stockdocs/stockkinds.h"
#include "tests/app/counter/counterfixture.h"
#include "tests/app/documents/documentbuilder.h"

namespace reports::test {

class StockShopTest : public counter::test::CounterDbTest {
 protected:
  void SetUp() override {
    CounterDbTest::SetUp();
    addUser("clerk", "pw", {7});
    loginAs("clerk");
    kv::db::Database& d = db();
    d.execute("INSERT INTO vendor (cvencode, cvenname) VALUES ('V1', '东方')");
    d.execute("INSERT INTO warehouse (cwhcode, cwhname) VALUES ('01', '总仓'), ('02', '门店')");
    d.execute(
        "INSERT INTO pb (pbbm, pbname) VALUES ('01', '饮料'), ('0101', '碳酸'), "
        "('0102', '果汁'), ('02', '食品')");
    d.execute(
        "INSERT INTO xpml (xpbm, xpname, lp, pb, dw, dw1, sl, flag, jj) VALUES "
        "('C01', '可乐', '百事', '0101', '瓶', '箱', 12, 1, 30),"
        "('J01', '橙汁', '汇源', '0102', '瓶', '箱', 6, 1, 18),"
        "('A1', '饼干', '百事', '02', '包', '包', 1, 0, 4),"
        "('A10', '面包', '桃李', '', '个', '个', 0, 0, 5),"
        "('BA1', '50%糖', '太古', '02', '包', '包', 1, 0, 2)");
    using kv::test::documentLine;
    write(purchase::purchaseKind(), header(QDate(2024, 3, 1), "01"),
          {documentLine("C01", "可乐", "箱", 2, 30).packedBy(12).packageProduct().byPackage(),
           documentLine("J01", "橙汁", "瓶", 6, 3).packedBy(6).packageProduct(),
           documentLine("A1", "饼干", "包", 10, 4).packedBy(1),
           documentLine("A10", "面包", "个", 5, 5).packedBy(1),
           documentLine("BA1", "50%糖", "包", 3, 2).packedBy(1)});
    write(stockdocs::openingStockKind(), header(QDate(2024, 2, 1), "02"),
          {documentLine("C01", "可乐", "瓶", 12, 2.5).packedBy(12).packageProduct()});
    write(stockdocs::stocktakingKind(), header(QDate(2024, 3, 5), "01"),
          {documentLine("C01", "可乐", "瓶", -2, 2.5).packedBy(12).packageProduct()});
    write(stockdocs::transferKind(), header(QDate(2024, 3, 5), "02").issuingWarehouse("01", "总仓"),
          {documentLine("C01", "可乐", "箱", 1, 30).packedBy(12).packageProduct().byPackage()});
    sell(QDate(2024, 3, 10), {{"C01", "5"}, {"J01", "1"}}, "100");
    sell(QDate(2024, 3, 11), {{"C01", "-1"}}, "-2.5");
  }

 private:
  // Into a warehouse, 01 总仓 or 02 门店.
  static kv::test::HeaderBuilder header(const QDate& date, const QString& warehouse) {
    return kv::test::documentHeader(date)
        .handler("张三")
        .maker("admin")
        .checker("李四")
        .supplier("V1", "东方")
        .method("现金")
        .warehouse(warehouse, warehouse == "01" ? "总仓" : "门店");
  }
  void write(const documents::DocumentKind& kind, const documents::DocumentHeader& h,
             const std::vector<documents::DocumentLine>& lines) {
    const auto r = documents::DocumentStore(db(), kind).saveNew(h, lines);
    ASSERT_TRUE(r.ok()) << r.message.toStdString() << r.detail.toStdString();
  }
  void sell(const QDate& date, const std::vector<std::pair<QString, QString>>& lines,
            const QString& cash) {
    counter::CounterSlip slip = newSlip();
    slip.header.date = date;
    for (const auto& [code, quantity] : lines) {
      counter::CounterProduct p = code == "C01" ? cola(2.5) : cola(3);
      if (code == "J01") {
        p.code = "J01";
        p.name = "橙汁";
      }
      add(slip, p, quantity);
    }
    slip.header.cash = cash;
    const auto r = counter::SavePosSlip(
        db(), slip, [] { return false; }, QTime(9, 0));
    ASSERT_TRUE(r.saved()) << r.detail.toStdString();
  }
};

}  // namespace reports::test
