// What the database layer costs over the bare sqlite3 C API, on the stock ledger `xpmxk`.
//
// Each task is measured both ways in one run, by turns (bench::alternate), on the same
// file and connection (so the same pragmas: synchronous=FULL, rollback journal):
//   Scan_Reader     the forward-only reader Query over "SELECT * FROM xpmxk", number() and
//                   utf8() by field indexes resolved once, beside prepare_v2/step/column_double/
//                   column_text/column_bytes on the same 4 columns
//   Scan_Recordset  openRecordset of the same statement, moveFirst/eof/moveNext, the same
//                   reads, beside the raw loop reading all 14 columns by type, which is what
//                   loading a recordset has to do: it keeps every field of its rows, to be
//                   read in any order, moved back to, bookmarked and edited field by field.
//                   The 4-column loop of Scan_Reader gives less than that (each row once, four
//                   values, nothing kept), so it is no counterpart of a recordset.
//   Insert          Transaction, 1,000 x Database::execute(INSERT ..., params), commit(), beside
//                   BEGIN IMMEDIATE, one prepared INSERT reset and bound per row, COMMIT; the
//                   rows are taken back untimed after each side
// How to read it: after the usual table, "layer / raw" gives each pair's ratio from the real
// (wall) time and from the CPU time; the goal is below 1.30. With --benchmark_repetitions=N
// the median ratio is given. The insert times include the fsyncs of COMMIT, which make their
// real time noisy; the CPU ratio is the steadier figure there.
// KORVANE_BENCH_ROWS sets the ledger size (default 200000; a small one suits callgrind).
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QDate>
#include <QString>
#include <QTemporaryDir>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "bench/ratioreporter.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/db/recordset.h"
#include "platform/db/transaction.h"

using kv::db::Database;
using kv::db::Recordset;
using kv::db::Transaction;
using kv::db::Value;

namespace {

constexpr int kInsertRows = 1000;

const char* const kCreate =
    "CREATE TABLE xpmxk (dh TEXT, ddate TEXT, lp TEXT, cwhcode TEXT COLLATE NOCASE, "
    "cinvcode TEXT COLLATE NOCASE, cinvname TEXT, sl REAL DEFAULT 0, dj REAL DEFAULT 0, "
    "dla REAL DEFAULT 0, sla REAL DEFAULT 0, sl1 REAL DEFAULT 0, dj1 REAL DEFAULT 0, "
    "dj2 REAL DEFAULT 0, memo TEXT)";
const char* const kInsert =
    "INSERT INTO xpmxk(dh,ddate,lp,cwhcode,cinvcode,cinvname,sl,dj,dla,sla,sl1,dj1,dj2,memo) "
    "VALUES(?,?,?,?,?,?,?,?,?,?,?,?,?,?)";
const char* const kSelect = "SELECT * FROM xpmxk";

// One ledger line, as UTF-8 for the C API and as QString for the layer.
struct LedgerRow {
  std::array<std::string, 6> text;  // dh ddate lp cwhcode cinvcode cinvname
  std::array<double, 7> num;        // sl dj dla sla sl1 dj1 dj2
  std::string memo;                 // empty stands for null
  std::array<QString, 6> qtext;
  QString qmemo;
};

struct ScanResult {
  double qty = 0;           // sum(sl) - sum(sl1)
  long long textBytes = 0;  // bytes of cinvcode + cinvname
  bool operator==(const ScanResult& o) const { return qty == o.qty && textBytes == o.textBytes; }
};

std::vector<QString> productNames(int count) {
  const char* brands[] = {"康师傅", "统一", "农夫山泉", "蒙牛",   "伊利",
                          "娃哈哈", "旺旺", "雀巢",     "达利园", "金龙鱼"};
  const char* items[] = {"红烧牛肉面", "矿泉水", "纯牛奶",   "酸奶", "八宝粥",   "饼干", "绿茶",
                         "花生油",     "火腿肠", "方便米饭", "薯片", "巧克力派", "橙汁", "咖啡",
                         "大米",       "挂面",   "酱油",     "醋",   "白砂糖",   "食盐"};
  const char* specs[] = {"120g",   "550ml", "250ml×12", "1L",   "5kg",
                         "400g×2", "袋装",  "箱装",     "礼盒", "家庭装"};
  std::vector<QString> out;
  out.reserve(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) {
    out.push_back(QString::fromUtf8(brands[i % 10]) + QString::fromUtf8(items[(i / 10) % 20]) +
                  QLatin1Char(' ') + QString::fromUtf8(specs[(i / 200) % 10]));
  }
  return out;
}

std::vector<LedgerRow> makeRows(int count, int firstSerial, unsigned seed) {
  static const std::vector<QString> names = productNames(2000);
  const char* prefixes[] = {"JHD", "XSD", "CSD", "PDD", "TBD"};
  std::mt19937 rng(seed);
  std::uniform_int_distribution<int> product(0, 1999), warehouse(1, 3), qty(1, 120), kind(0, 99),
      cents(150, 50000);
  const QDate start(2023, 1, 1);
  std::vector<LedgerRow> rows(static_cast<size_t>(count));
  for (int r = 0; r < count; ++r) {
    LedgerRow& row = rows[static_cast<size_t>(r)];
    // Mostly sales and purchases, a few of the other movements; about five lines a document.
    const int k = kind(rng);
    const int lp = k < 55 ? 1 : k < 85 ? 0 : k < 90 ? 2 : k < 95 ? 3 : 4;
    const int serial = firstSerial + r / 5;
    const int p = product(rng);
    char buf[32];
    std::snprintf(buf, sizeof buf, "%s%07d", prefixes[lp], serial);
    row.qtext[0] = QString::fromLatin1(buf);
    row.qtext[1] = start.addDays(static_cast<qint64>(serial % 730)).toString(Qt::ISODate);
    std::snprintf(buf, sizeof buf, "%02d", lp + 1);
    row.qtext[2] = QString::fromLatin1(buf);
    std::snprintf(buf, sizeof buf, "%02d", warehouse(rng));
    row.qtext[3] = QString::fromLatin1(buf);
    std::snprintf(buf, sizeof buf, "SP%05d", p + 1);
    row.qtext[4] = QString::fromLatin1(buf);
    row.qtext[5] = names[static_cast<size_t>(p)];
    for (size_t i = 0; i < 6; ++i) row.text[i] = row.qtext[i].toStdString();

    const double q = qty(rng);
    const double price = cents(rng) / 100.0;
    const bool out = lp == 1 || (lp == 4 && r % 2 == 1);
    row.num = {out ? 0.0 : q, price, q * price, q, out ? q : 0.0, price * 0.8, price * 0.9};
    if (r % 17 == 0)
      row.memo = "赠品";
    else if (r % 29 == 0)
      row.memo = "顾客退回重新入库";
    row.qmemo = row.memo.empty() ? QString() : QString::fromStdString(row.memo);
  }
  return rows;
}

void check(sqlite3* h, int rc, int expected, const char* what) {
  if (rc != expected) {
    std::fprintf(stderr, "%s: %s\n", what, sqlite3_errmsg(h));
    std::abort();
  }
}

// The raw C API insert of rows inside one BEGIN IMMEDIATE ... COMMIT.
void rawInsert(sqlite3* h, const std::vector<LedgerRow>& rows) {
  check(h, sqlite3_exec(h, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK, "begin");
  sqlite3_stmt* st = nullptr;
  check(h, sqlite3_prepare_v2(h, kInsert, -1, &st, nullptr), SQLITE_OK, "prepare insert");
  for (const LedgerRow& row : rows) {
    sqlite3_reset(st);
    int i = 1;
    for (const std::string& t : row.text)
      sqlite3_bind_text(st, i++, t.data(), static_cast<int>(t.size()), SQLITE_STATIC);
    for (double d : row.num) sqlite3_bind_double(st, i++, d);
    if (row.memo.empty())
      sqlite3_bind_null(st, i);
    else
      sqlite3_bind_text(st, i, row.memo.data(), static_cast<int>(row.memo.size()), SQLITE_STATIC);
    check(h, sqlite3_step(st), SQLITE_DONE, "insert");
  }
  sqlite3_finalize(st);
  check(h, sqlite3_exec(h, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK, "commit");
}

void layerInsert(Database& db, const std::vector<LedgerRow>& rows) {
  const QString sql = QString::fromLatin1(kInsert);
  Transaction t(db);
  for (const LedgerRow& row : rows) {
    const auto& s = row.qtext;
    const auto& n = row.num;
    db.execute(sql, {s[0], s[1], s[2], s[3], s[4], s[5], n[0], n[1], n[2], n[3], n[4], n[5], n[6],
                     row.qmemo.isNull() ? Value() : Value(row.qmemo)});
  }
  t.commit();
}

ScanResult rawScan(sqlite3* h) {
  sqlite3_stmt* st = nullptr;
  check(h, sqlite3_prepare_v2(h, kSelect, -1, &st, nullptr), SQLITE_OK, "prepare select");
  int sl = -1, sl1 = -1, code = -1, name = -1;
  for (int c = 0; c < sqlite3_column_count(st); ++c) {
    const std::string n = sqlite3_column_name(st, c);
    if (n == "sl")
      sl = c;
    else if (n == "sl1")
      sl1 = c;
    else if (n == "cinvcode")
      code = c;
    else if (n == "cinvname")
      name = c;
  }
  ScanResult r;
  double in = 0, out = 0;
  int rc;
  while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
    in += sqlite3_column_double(st, sl);
    out += sqlite3_column_double(st, sl1);
    sqlite3_column_text(st, code);
    r.textBytes += sqlite3_column_bytes(st, code);
    sqlite3_column_text(st, name);
    r.textBytes += sqlite3_column_bytes(st, name);
  }
  check(h, rc, SQLITE_DONE, "select");
  sqlite3_finalize(st);
  r.qty = in - out;
  return r;
}

// A generic reader's loop: every column of every row read by its type, as the layer does
// when it loads a recordset.
ScanResult rawScanEveryColumn(sqlite3* h) {
  sqlite3_stmt* st = nullptr;
  check(h, sqlite3_prepare_v2(h, kSelect, -1, &st, nullptr), SQLITE_OK, "prepare select");
  const int n = sqlite3_column_count(st);
  int sl = -1, sl1 = -1, code = -1, name = -1;
  for (int c = 0; c < n; ++c) {
    const std::string col = sqlite3_column_name(st, c);
    if (col == "sl")
      sl = c;
    else if (col == "sl1")
      sl1 = c;
    else if (col == "cinvcode")
      code = c;
    else if (col == "cinvname")
      name = c;
  }
  ScanResult r;
  double in = 0, out = 0;
  int rc;
  while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
    for (int c = 0; c < n; ++c) {
      switch (sqlite3_column_type(st, c)) {
        case SQLITE_FLOAT: {
          const double d = sqlite3_column_double(st, c);
          if (c == sl)
            in += d;
          else if (c == sl1)
            out += d;
          break;
        }
        case SQLITE_TEXT: {
          sqlite3_column_text(st, c);
          const int len = sqlite3_column_bytes(st, c);
          if (c == code || c == name) r.textBytes += len;
          break;
        }
        default:
          break;
      }
    }
  }
  check(h, rc, SQLITE_DONE, "select");
  sqlite3_finalize(st);
  r.qty = in - out;
  return r;
}

ScanResult layerScan(Database& db) {
  Recordset rs = db.openRecordset(QString::fromLatin1(kSelect));
  const int sl = rs.fieldIndex(QStringLiteral("sl")), sl1 = rs.fieldIndex(QStringLiteral("sl1"));
  const int code = rs.fieldIndex(QStringLiteral("cinvcode"));
  const int name = rs.fieldIndex(QStringLiteral("cinvname"));
  ScanResult r;
  double in = 0, out = 0;
  for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
    in += rs.number(sl);
    out += rs.number(sl1);
    r.textBytes += static_cast<long long>(rs.utf8(code).size() + rs.utf8(name).size());
  }
  r.qty = in - out;
  return r;
}

ScanResult queryScan(Database& db) {
  kv::db::Query q(db, QString::fromLatin1(kSelect));
  const int sl = q.fieldIndex(QStringLiteral("sl")), sl1 = q.fieldIndex(QStringLiteral("sl1"));
  const int code = q.fieldIndex(QStringLiteral("cinvcode"));
  const int name = q.fieldIndex(QStringLiteral("cinvname"));
  ScanResult r;
  double in = 0, out = 0;
  while (q.next()) {
    in += q.number(sl);
    out += q.number(sl1);
    r.textBytes += static_cast<long long>(q.utf8(code).size() + q.utf8(name).size());
  }
  r.qty = in - out;
  return r;
}

// The ledger file, filled once and shared by every benchmark.
struct Ledger {
  QTemporaryDir dir;
  std::shared_ptr<Database> db;  // after dir: closed before the folder goes
  int rows = 0;
  qint64 lastRowid = 0;
  ScanResult expected;
  std::vector<LedgerRow> batch;  // the 1,000 lines the insert benchmarks write

  Ledger() {
    const char* env = std::getenv("KORVANE_BENCH_ROWS");
    rows = env ? std::atoi(env) : 200000;
    if (rows <= 0) rows = 200000;
    if (!dir.isValid()) {
      std::fprintf(stderr, "cannot create a temporary folder\n");
      std::abort();
    }
    db =
        Database::open(dir.filePath(QStringLiteral("ledger.mdb")), Database::Mode::CreateIfMissing);
    db->executeScript(QString::fromLatin1(kCreate));
    rawInsert(db->handle(), makeRows(rows, 1, 20240601));
    lastRowid = db->scalar(QStringLiteral("SELECT max(rowid) FROM xpmxk")).toInt();
    batch = makeRows(kInsertRows, rows / 5 + 1, 7);

    expected = rawScan(db->handle());
    if (!(layerScan(*db) == expected) || !(queryScan(*db) == expected)) {
      std::fprintf(stderr, "layer and raw scans disagree\n");
      std::abort();
    }
  }

  // Removes what an insert iteration added, leaving the file as it was filled.
  void trim() {
    db->execute(QStringLiteral("DELETE FROM xpmxk WHERE rowid > ?"), {Value(lastRowid)});
  }
};

Ledger& ledger() {
  static Ledger l;
  return l;
}

void checkScan(benchmark::State& state, const ScanResult& got) {
  if (!(got == ledger().expected)) state.SkipWithError("scan result differs from the expected");
}

// A scan by the layer and by hand, by turns (bench::alternate); both results are checked.
template <typename Ours, typename Raw>
void scanByTurns(benchmark::State& state, Ours ours, Raw raw) {
  Ledger& l = ledger();
  ScanResult a, b;
  bench::alternate(
      state,
      [&] {
        a = ours(l);
        benchmark::DoNotOptimize(a);
      },
      [&] {
        b = raw(l);
        benchmark::DoNotOptimize(b);
      });
  checkScan(state, a);
  checkScan(state, b);
  state.SetItemsProcessed(state.iterations() * 2 * l.rows);
}

void Scan_Reader(benchmark::State& state) {
  scanByTurns(
      state, [](Ledger& l) { return queryScan(*l.db); },
      [](Ledger& l) { return rawScan(l.db->handle()); });
}
void Scan_Recordset(benchmark::State& state) {
  scanByTurns(
      state, [](Ledger& l) { return layerScan(*l.db); },
      [](Ledger& l) { return rawScanEveryColumn(l.db->handle()); });
}

void checkInserted(benchmark::State& state) {
  Ledger& l = ledger();
  const qint64 n =
      l.db->scalar(QStringLiteral("SELECT count(*) FROM xpmxk WHERE rowid > ?"), {l.lastRowid})
          .toInt();
  if (n != kInsertRows) state.SkipWithError("insert wrote a wrong number of rows");
}

void Insert(benchmark::State& state) {
  Ledger& l = ledger();
  bench::alternate(
      state, [&] { layerInsert(*l.db, l.batch); }, [&] { rawInsert(l.db->handle(), l.batch); },
      [&] {
        checkInserted(state);
        l.trim();
      });
  state.SetItemsProcessed(state.iterations() * 2 * kInsertRows);
}

BENCHMARK(Scan_Reader)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(Scan_Recordset)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(Insert)->Unit(benchmark::kMillisecond)->MinTime(2);

}  // namespace

int main(int argc, char** argv) {
  bench::RatioReporter reporter("layer / raw",
                                {{"Scan (reader)", "Scan_Reader", "", " (goal: below 1.30)"},
                                 {"Scan (recordset)", "Scan_Recordset", "", " (goal: below 1.30)"},
                                 {"Insert", "Insert", "", " (goal: below 1.30)"}});
  return bench::runWithRatios(argc, argv, reporter);
}
