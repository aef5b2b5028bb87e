// What the document machinery costs over the bare sqlite3 C API when a purchase receipt of 30
// lines is saved: the supplier and warehouse checks, the number taken from maxdh, the header,
// 30 lines, 30 ledger rows and 30 purchase-price updates, in one BEGIN IMMEDIATE ... COMMIT.
//
//   Save  DocumentStore::saveNew with the purchase receipt kind, by turns (bench::alternate)
//         with the same statements prepared once, bound and stepped with the C API
//
// Both run in the same process on the same file and connection (a main database created with
// the delivered layout and upgraded, so the same indexes and pragmas: synchronous=FULL,
// rollback journal). Between iterations (outside the timing) the receipt just written is
// deleted again, so every save meets the same tables. The report ends with "store / raw"
// from the real and the CPU time; the goal is below 1.50. The real time includes the fsyncs
// of COMMIT and is noisy; use --benchmark_repetitions=N on a busy machine (the median ratio is
// given).
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QDate>
#include <QString>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/documents/documentstore.h"
#include "app/purchase/purchasekind.h"
#include "app/shell/dbfiles.h"
#include "bench/ratioreporter.h"
#include "bench/rawsqlite.h"
#include "platform/text/vb.h"

using documents::DocumentHeader;
using documents::DocumentLine;
using documents::DocumentStore;

namespace {

constexpr int kLines = 30;

using bench::raw::check;

// The receipt both sides save, as the window hands it over and as UTF-8 for the C API.
struct Receipt {
  DocumentHeader header;
  std::vector<DocumentLine> lines;

  struct RawLine {
    std::string code, name, unit;
    double sl, dj, ja, flag, gk, zc, sl1;             // jhdk1
    double ledgerSl, ledgerDj, ledgerDla, ledgerSla;  // xpmxk
    double jj;                                        // xpml
  };
  std::vector<RawLine> raw;
  std::string date, handler, maker, checker, supplierCode, supplierName, method, whCode, whName;
  double total = 0;
};

Receipt makeReceipt() {
  using kv::text::RoundCents;
  Receipt r;
  DocumentHeader& h = r.header;
  h.date = QDate(2024, 3, 15);
  h.handler = QStringLiteral("张三");
  h.maker = QStringLiteral("admin");
  h.supplierCode = QStringLiteral("V001");
  h.supplierName = QStringLiteral("东方食品批发公司");
  h.method = QStringLiteral("现金");
  h.warehouseCode = QStringLiteral("01");
  h.warehouseName = QStringLiteral("总仓");
  double total = 0;
  for (int i = 0; i < kLines; ++i) {
    DocumentLine l;
    l.code = QStringLiteral("SP%1").arg(i + 1, 5, 10, QLatin1Char('0'));
    l.name = QStringLiteral("康师傅红烧牛肉面 120g 第%1款").arg(i + 1);
    const bool pack = i % 3 == 0;
    l.unit = pack ? QStringLiteral("箱") : QStringLiteral("袋");
    l.quantity = 1 + i % 7;
    l.price = pack ? 48 + i : 2.5 + i * 0.1;
    l.amount = RoundCents(l.quantity * l.price);
    l.flag = pack ? 1 : 0;
    l.unitsPerPackage = pack ? 24 : 1;
    l.byPackage = pack ? 1 : 0;
    total += l.amount;
    r.lines.push_back(l);

    Receipt::RawLine raw;
    raw.code = l.code.toStdString();
    raw.name = l.name.toStdString();
    raw.unit = l.unit.toStdString();
    raw.sl = RoundCents(l.quantity);
    raw.dj = RoundCents(l.price);
    raw.ja = RoundCents(l.amount);
    raw.flag = l.flag;
    raw.gk = l.unitsPerPackage;
    raw.zc = l.byPackage;
    raw.sl1 = RoundCents(l.baseQuantity());
    raw.ledgerSl = RoundCents(l.baseQuantity());
    raw.ledgerDj = RoundCents(l.basePrice());
    raw.ledgerDla = RoundCents(l.price);
    raw.ledgerSla = RoundCents(l.quantity);
    raw.jj = RoundCents(l.packagePrice());
    r.raw.push_back(raw);
  }
  h.total = total;
  r.total = RoundCents(total);
  r.date = h.date.toString(Qt::ISODate).toStdString();
  r.handler = h.handler.toStdString();
  r.maker = h.maker.toStdString();
  r.supplierCode = h.supplierCode.toStdString();
  r.supplierName = h.supplierName.toStdString();
  r.method = h.method.toStdString();
  r.whCode = h.warehouseCode.toStdString();
  r.whName = h.warehouseName.toStdString();
  return r;
}

// The raw side: the store's statements, prepared once.
class RawSaver {
 public:
  explicit RawSaver(sqlite3* h) : h_(h) {
    prep(vendor_, "SELECT 1 FROM vendor WHERE cvencode = ? AND trim(cvenname) = ?");
    prep(warehouse_, "SELECT 1 FROM warehouse WHERE cwhcode = ? AND trim(cwhname) = ?");
    prep(counter_, "UPDATE maxdh SET maxdh = COALESCE(maxdh, 0) + 1 WHERE lp = ?");
    prep(serial_, "SELECT maxdh FROM maxdh WHERE lp = ?");
    prep(header_,
         "INSERT INTO jhdk (jhdh,ddate,cgr,makeer,shr,gxcode,gxname,xsname,whcode,whname,fk,"
         "ja1,ja2,ja3) VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?)");
    prep(line_,
         "INSERT INTO jhdk1 (jhdh,cinvcode,cinvname,dw,sl,dj,ja,flag,gk,zc,sl1) "
         "VALUES (?,?,?,?,?,?,?,?,?,?,?)");
    prep(ledger_,
         "INSERT INTO xpmxk (dh,ddate,lp,cwhcode,cinvcode,cinvname,sl,dj,dla,sla) "
         "VALUES (?,?,?,?,?,?,?,?,?,?)");
    prep(price_, "UPDATE xpml SET jj = ? WHERE xpbm = ?");
  }
  ~RawSaver() {
    for (sqlite3_stmt* st :
         {vendor_, warehouse_, counter_, serial_, header_, line_, ledger_, price_})
      sqlite3_finalize(st);
  }
  RawSaver(const RawSaver&) = delete;
  RawSaver& operator=(const RawSaver&) = delete;

  // Returns the number written.
  std::string save(const Receipt& r) {
    check(h_, sqlite3_exec(h_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK, "begin");
    if (!exists(vendor_, r.supplierCode, r.supplierName) ||
        !exists(warehouse_, r.whCode, r.whName)) {
      std::fprintf(stderr, "supplier or warehouse refused\n");
      std::abort();
    }
    static const std::string counterName = "商品进货单";
    const std::string no = bench::raw::takeNumber(h_, counter_, serial_, counterName, "JHD");

    reset(header_);
    int i = 1;
    for (const std::string* s : {&no, &r.date, &r.handler, &r.maker, &empty_, &r.supplierCode,
                                 &r.supplierName, &r.method, &r.whCode, &r.whName})
      text(header_, i++, *s);
    sqlite3_bind_int(header_, i++, 0);
    sqlite3_bind_double(header_, i++, r.total);
    sqlite3_bind_double(header_, i++, 0);
    sqlite3_bind_double(header_, i++, r.total);
    check(h_, sqlite3_step(header_), SQLITE_DONE, "header");

    static const std::string movement = "01";
    for (const Receipt::RawLine& l : r.raw) {
      reset(line_);
      text(line_, 1, no);
      text(line_, 2, l.code);
      text(line_, 3, l.name);
      text(line_, 4, l.unit);
      i = 5;
      for (double d : {l.sl, l.dj, l.ja, l.flag, l.gk, l.zc, l.sl1})
        sqlite3_bind_double(line_, i++, d);
      check(h_, sqlite3_step(line_), SQLITE_DONE, "line");

      reset(ledger_);
      text(ledger_, 1, no);
      text(ledger_, 2, r.date);
      text(ledger_, 3, movement);
      text(ledger_, 4, r.whCode);
      text(ledger_, 5, l.code);
      text(ledger_, 6, l.name);
      i = 7;
      for (double d : {l.ledgerSl, l.ledgerDj, l.ledgerDla, l.ledgerSla})
        sqlite3_bind_double(ledger_, i++, d);
      check(h_, sqlite3_step(ledger_), SQLITE_DONE, "ledger");

      reset(price_);
      sqlite3_bind_double(price_, 1, l.jj);
      text(price_, 2, l.code);
      check(h_, sqlite3_step(price_), SQLITE_DONE, "price");
    }
    check(h_, sqlite3_exec(h_, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK, "commit");
    return no;
  }

 private:
  void prep(sqlite3_stmt*& st, const char* sql) { bench::raw::prepare(h_, st, sql); }
  static void reset(sqlite3_stmt* st) { bench::raw::reset(st); }
  static void text(sqlite3_stmt* st, int i, const std::string& s) { bench::raw::text(st, i, s); }
  bool exists(sqlite3_stmt* st, const std::string& code, const std::string& name) {
    reset(st);
    text(st, 1, code);
    text(st, 2, name);
    const int rc = sqlite3_step(st);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) check(h_, rc, SQLITE_ROW, "check");
    return rc == SQLITE_ROW;
  }

  sqlite3* h_;
  const std::string empty_;
  sqlite3_stmt *vendor_ = nullptr, *warehouse_ = nullptr, *counter_ = nullptr, *serial_ = nullptr,
               *header_ = nullptr, *line_ = nullptr, *ledger_ = nullptr, *price_ = nullptr;
};

// The main database with the master data the receipt names, shared by both benchmarks.
struct Shop {
  QTemporaryDir dir;
  kv::db::DatabasePtr sysdb, db;  // after dir: closed before the folder goes
  Receipt receipt = makeReceipt();
  std::unique_ptr<DocumentStore> store;
  std::unique_ptr<RawSaver> raw;

  Shop() {
    if (!dir.isValid()) {
      std::fprintf(stderr, "cannot create a temporary folder\n");
      std::abort();
    }
    db = shell::createDelivered(dir.filePath(shell::kMainFile), QStringLiteral("main"));
    sysdb = shell::createDelivered(dir.filePath(shell::kSystemFile), QStringLiteral("system"));
    shell::upgradeDatabases(*db, *sysdb, dir.filePath(QStringLiteral("data.ini")),
                            [](const QString& e) { std::fprintf(stderr, "%s\n", qPrintable(e)); });
    db->execute(QStringLiteral("INSERT INTO vendor (cvencode, cvenname) VALUES (?, ?)"),
                {receipt.header.supplierCode, receipt.header.supplierName});
    db->execute(QStringLiteral("INSERT INTO warehouse (cwhcode, cwhname) VALUES (?, ?)"),
                {receipt.header.warehouseCode, receipt.header.warehouseName});
    // A shop's product table, the receipt's 30 among them.
    for (int i = 0; i < 3000; ++i) {
      db->execute(QStringLiteral("INSERT INTO xpml (xpbm, xpname, dw, dw1, sl, flag, jj) "
                                 "VALUES (?, ?, '袋', '箱', 24, ?, 40)"),
                  {QStringLiteral("SP%1").arg(i + 1, 5, 10, QLatin1Char('0')),
                   QStringLiteral("商品%1").arg(i + 1), i % 3 == 0 ? 1 : 0});
    }
    store = std::make_unique<DocumentStore>(*db, purchase::purchaseKind());
    raw = std::make_unique<RawSaver>(db->handle());
    verify();
  }

  // Both sides write the same rows.
  void verify() {
    const DocumentStore::Result r = store->saveNew(receipt.header, receipt.lines);
    if (!r.ok()) {
      std::fprintf(stderr, "store save failed: %s\n", qPrintable(r.detail));
      std::abort();
    }
    const QString other = QString::fromStdString(raw->save(receipt));
    const QString compare = QStringLiteral(
        "SELECT count(*) FROM (SELECT cinvcode, cinvname, dw, sl, dj, ja, flag, gk, zc, sl1 "
        "FROM jhdk1 WHERE jhdh = ? EXCEPT SELECT cinvcode, cinvname, dw, sl, dj, ja, flag, gk, "
        "zc, sl1 FROM jhdk1 WHERE jhdh = ?)");
    const QString ledger = QStringLiteral(
        "SELECT count(*) FROM (SELECT ddate, lp, cwhcode, cinvcode, cinvname, sl, dj, dla, sla "
        "FROM xpmxk WHERE dh = ? EXCEPT SELECT ddate, lp, cwhcode, cinvcode, cinvname, sl, dj, "
        "dla, sla FROM xpmxk WHERE dh = ?)");
    const QString header = QStringLiteral(
        "SELECT count(*) FROM (SELECT ddate, cgr, makeer, gxcode, gxname, xsname, whcode, "
        "whname, fk, ja1, ja2, ja3 FROM jhdk WHERE jhdh = ? EXCEPT SELECT ddate, cgr, makeer, "
        "gxcode, gxname, xsname, whcode, whname, fk, ja1, ja2, ja3 FROM jhdk WHERE jhdh = ?)");
    const qint64 lines = db->scalar(QStringLiteral("SELECT count(*) FROM jhdk1")).toInt();
    const qint64 rows = db->scalar(QStringLiteral("SELECT count(*) FROM xpmxk")).toInt();
    if (lines != 2 * kLines || rows != 2 * kLines ||
        db->scalar(compare, {r.number, other}).toInt() != 0 ||
        db->scalar(ledger, {r.number, other}).toInt() != 0 ||
        db->scalar(header, {r.number, other}).toInt() != 0) {
      std::fprintf(stderr, "store and raw saves wrote different rows\n");
      std::abort();
    }
    removeAll();
  }

  void removeAll() {
    db->execute(QStringLiteral("DELETE FROM jhdk"));
    db->execute(QStringLiteral("DELETE FROM jhdk1"));
    db->execute(QStringLiteral("DELETE FROM xpmxk"));
  }
};

Shop& shop() {
  static Shop s;
  return s;
}

// The store's save and the hand-written one by turns (bench::alternate), each taken back
// untimed.
void Save(benchmark::State& state) {
  Shop& s = shop();
  bench::alternate(
      state,
      [&] {
        DocumentStore::Result r = s.store->saveNew(s.receipt.header, s.receipt.lines);
        if (!r.ok()) state.SkipWithError("store save failed");
      },
      [&] { benchmark::DoNotOptimize(s.raw->save(s.receipt)); }, [&] { s.removeAll(); });
  state.SetItemsProcessed(state.iterations() * 2 * kLines);
}

BENCHMARK(Save)->Unit(benchmark::kMillisecond)->MinTime(2);

}  // namespace

int main(int argc, char** argv) {
  bench::RatioReporter reporter("store / raw",
                                {{"Save 30-line receipt", "Save", "", " (goal: below 1.50)"}});
  return bench::runWithRatios(argc, argv, reporter);
}
