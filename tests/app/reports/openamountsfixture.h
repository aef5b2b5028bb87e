#pragma once
// Ground of the receivables and payables tests: credit sales saved by the counter and purchase
// receipts saved by the purchase document store.
//
//   XSD0000001 2024-03-15 张三 50.00, paid 20.00, open 30.00
//   XSD0000002 2024-03-15 a cash sale, nothing open
//   XSD0000003 2024-03-16 李四 25.00, open 25.00
//   XSD0000004 2024-03-17 张三 30.00, paid 10.00, open 20.00
//   JHD0000001 2024-03-15 东方 132.50 open; JHD0000002 2024-03-16 南方 7.50 open;
//   JHD0000003 2024-03-17 东方 60.00 paid in full.
#include <QStringList>
#include <QTime>
#include <QWidget>
#include <functional>
#include <vector>

#include "app/counter/countersave.h"
#include "app/documents/documentstore.h"
#include "app/purchase/purchasekind.h"
#include "platform/forms/gridbase.h"
#include "tests/app/counter/counterfixture.h"
#include "tests/app/documents/documentbuilder.h"
#include "tests/app/reports/gridrows.h"
#include "tests/support/rowtexts.h"

namespace reports::test {

class OpenAmountsTest : public counter::test::CounterDbTest {
 protected:
  void SetUp() override {
    CounterDbTest::SetUp();
    addUser("clerk", "pw", {8});
    loginAs("clerk");
    ls().workdate = QDate(2024, 4, 1);
    db().execute("INSERT INTO kf (kfbm, kfname) VALUES ('K1', '张三'), ('K2', '李四')");
    db().execute("INSERT INTO vendor (cvencode, cvenname) VALUES ('V1', '东方'), ('V2', '南方')");
    db().execute("INSERT INTO warehouse (cwhcode, cwhname) VALUES ('01', '总仓')");
    db().execute(
        "INSERT INTO xpml (xpbm, xpname, dw, dw1, sl, flag, jj) VALUES "
        "('B12', '啤酒', '瓶', '箱', 12, 1, 24), ('C01', '可乐', '瓶', '', 1, 0, 6)");
    sell(QDate(2024, 3, 15), "K1", "张三", cola(), "4", "20");
    sell(QDate(2024, 3, 15), "", "", cola(), "1", "12.5");
    sell(QDate(2024, 3, 16), "K2", "李四", cola(), "2", "0");
    sell(QDate(2024, 3, 17), "K1", "张三", beer(), "1", "10");
    receive(QDate(2024, 3, 15), "V1", "东方", 132.5, false);
    receive(QDate(2024, 3, 16), "V2", "南方", 7.5, false);
    receive(QDate(2024, 3, 17), "V1", "东方", 60, true);
  }

  void sell(const QDate& date, const QString& code, const QString& name,
            const counter::CounterProduct& p, const QString& quantity, const QString& cash) {
    counter::CounterSlip slip = newSlip();
    slip.header.date = date;
    if (!code.isEmpty()) {
      slip.header.customerCode = code;
      slip.header.customerName = name;
    }
    add(slip, p, quantity);
    slip.header.cash = cash;
    const auto r = counter::SavePosSlip(
        db(), slip, [] { return true; }, QTime(9, 0));
    ASSERT_TRUE(r.saved()) << r.detail.toStdString();
  }

  void receive(const QDate& date, const QString& code, const QString& name, double total,
               bool paid) {
    const documents::DocumentHeader h = kv::test::documentHeader(date)
                                            .handler("张")
                                            .maker("admin")
                                            .supplier(code, name)
                                            .method("赊购")
                                            .warehouse("01", "总仓")
                                            .total(total)
                                            .paidInFull(paid);
    // Bottles of 可乐 at 2.50 to the total.
    const documents::DocumentLine bottles =
        kv::test::documentLine("C01", "可乐", "瓶", total / 2.5, 2.5).packedBy(1);
    ASSERT_TRUE(
        documents::DocumentStore(db(), purchase::purchaseKind()).saveNew(h, {bottles}).ok());
  }

  // The rows of a query, their columns joined by "|".
  QStringList rows(const QString& sql) { return kv::test::rows(db(), sql); }
  QStringList receivables() { return rows("SELECT cvouchid, irmoney FROM ap_bill ORDER BY 1"); }
  QStringList receiptLog() {
    return rows(
        "SELECT ddate, cvouchtype, cdwname, ismoney, cmemo, cvouch FROM ap_billmx "
        "WHERE cvouchtype = '04' ORDER BY rowid");
  }
  QStringList payables() { return rows("SELECT jhdh, ja1, ja2, ja3 FROM jhdk ORDER BY 1"); }

  // Ways the main file refuses a posting, each with the message that names its cause and how
  // the file takes writes again: the disk full (the file may grow no more, and the posting
  // needs room) and the file read-only.
  struct WriteRefusal {
    const char* cause;
    std::function<void(kv::db::Database&)> refuse, allow;
    QString message;
  };
  static std::vector<WriteRefusal> writeRefusals() {
    const auto full = [](kv::db::Database& db) {
      db.execute("CREATE TABLE IF NOT EXISTS filler (b BLOB)");
      for (const char* table : {"ap_bill", "jhdk"})
        db.execute(QStringLiteral("CREATE TEMP TRIGGER grow_%1 AFTER UPDATE ON main.%1 BEGIN "
                                  "INSERT INTO filler VALUES (zeroblob(100000)); END")
                       .arg(table));
      const int pages = db.scalar("PRAGMA page_count").toInt();
      db.execute(QStringLiteral("PRAGMA max_page_count = %1").arg(pages));
    };
    const auto room = [](kv::db::Database& db) {
      db.execute("PRAGMA max_page_count = 1073741823");
      for (const char* table : {"ap_bill", "jhdk"})
        db.execute(QStringLiteral("DROP TRIGGER temp.grow_%1").arg(table));
    };
    return {{"disk full", full, room, "磁盘已满，本次金额没有记入，请清理出磁盘空间后再试！"},
            {"read-only file", [](kv::db::Database& db) { db.execute("PRAGMA query_only = 1"); },
             [](kv::db::Database& db) { db.execute("PRAGMA query_only = 0"); },
             "数据库文件是只读的，本次金额没有记入，请检查数据库文件及其文件夹的写入权限！"}};
  }

  static kv::forms::GridBase* grid(QWidget& w) { return resultGrid(w); }
  static QStringList shown(QWidget& w) { return gridRows(w); }
};

}  // namespace reports::test
