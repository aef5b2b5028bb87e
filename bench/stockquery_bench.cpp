// What the stock query and the stock ledger cost on a shop of full size, beside the best plain
// SQL doing the same work through the bare sqlite3 C API, and how long the stock query window
// takes to show the unfiltered list.
//
//   ListAll                          the stock list of every product over all warehouses
//   ListCategory                     the list of one category with its five sub-categories
//   ListName                         the list of the products whose name holds "99"
//   Ledger                           one product's movements over all warehouses with the
//                                    running balance, as the ledger window shows them (16 a
//                                    turn)
//   Window_Unfiltered                the stock query window's 查询 with every box empty: the
//                                    query, the grid bound to it and painted (offscreen)
//   Window_LedgerOfBestSeller        the ledger window opened on the best-selling product
//
// The program side is reports::openStockList (the recordset the window binds) and
// reports::readStockLedger (the ledger's rows as shown); the raw side runs the same statements
// prepared once, reads every column of a list into plain values, and builds the ledger's rows
// as shown (the same texts, the balance in cents) straight from the columns. On the shop of
// bench/fullshop.h (10,000 products, 1,000,000 ledger rows) with 10,000 more products of one
// receipt row each, so that the unfiltered list has 20,000 rows. Both sides' results are compared
// once before the timing; the two sides of each read run by turns (bench::alternate). The report
// ends with "program / raw" from the real and the CPU time; the goal is below 1.20. Use
// --benchmark_repetitions=N on a busy machine (the median ratio is given).
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QApplication>
#include <QLineEdit>
#include <QString>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "app/reports/frmkclq.h"
#include "app/reports/frmkcmx.h"
#include "app/reports/stockledger.h"
#include "app/reports/stockquery.h"
#include "app/shell/loginstate.h"
#include "bench/fullshop.h"
#include "bench/ratioreporter.h"
#include "bench/rawsqlite.h"
#include "platform/db/recordset.h"
#include "platform/forms/dbgrid.h"
#include "platform/forms/windowregistry.h"
#include "platform/text/vb.h"

using bench::raw::check;
using bench::shop::FullShop;

namespace {

constexpr int kExtraProducts = 10000;

// The list statements, as the program builds them, for the raw side: the stock per product,
// or per product and warehouse where the name is asked for.
#define LIST_SELECT                                                                     \
  "SELECT coalesce(pb.pbname, ''), z.cinvcode, xpml.xpname, xpml.dw, "                  \
  "xpml.jj / (CASE WHEN coalesce(xpml.sl, 0) = 0 THEN 1 ELSE xpml.sl END), sum(z.sl), " \
  "sum(z.sl * (xpml.jj / (CASE WHEN coalesce(xpml.sl, 0) = 0 THEN 1 ELSE xpml.sl END))) "
#define BY_PRODUCT                                                             \
  "FROM (SELECT cinvcode, sum(coalesce(sl, 0)) - sum(coalesce(sl1, 0)) AS sl " \
  "FROM xpmxk"
#define BY_PRODUCT_END " GROUP BY cinvcode) AS z"
#define BY_WAREHOUSE                                                                   \
  "FROM (SELECT cinvcode, cwhcode, max(cinvname) AS cinvname, sum(coalesce(sl, 0)) - " \
  "sum(coalesce(sl1, 0)) AS sl FROM xpmxk"
#define BY_WAREHOUSE_END " GROUP BY cinvcode, cwhcode) AS z"
#define LIST_JOIN " INNER JOIN xpml ON xpml.xpbm = z.cinvcode LEFT JOIN pb ON pb.pbbm = xpml.pb"
#define LIST_TAIL " GROUP BY 1, 2, 3, 4, 5 ORDER BY 1, 2, 3, 4, 5"

// A list as plain values: the texts of every row in one buffer, the numbers in another.
struct List {
  std::string texts;
  std::vector<size_t> ends;  // where each text ends
  std::vector<double> numbers;
  size_t rows() const { return numbers.size() / 3; }
};

class RawReads {
 public:
  explicit RawReads(sqlite3* h) : h_(h) {
    bench::raw::prepare(h, all_, LIST_SELECT BY_PRODUCT BY_PRODUCT_END LIST_JOIN LIST_TAIL);
    bench::raw::prepare(
        h, category_,
        LIST_SELECT BY_PRODUCT
        " WHERE cinvcode IN (SELECT xpbm FROM xpml WHERE substr(pb, 1, ?1) LIKE ?2 ESCAPE "
        "'\\')" BY_PRODUCT_END LIST_JOIN
        " WHERE pb.pbbm IS NOT NULL AND substr(xpml.pb, 1, ?1) LIKE ?2 ESCAPE '\\'" LIST_TAIL);
    bench::raw::prepare(h, name_,
                        LIST_SELECT BY_WAREHOUSE BY_WAREHOUSE_END LIST_JOIN
                        " WHERE z.cinvname LIKE ? ESCAPE '\\'" LIST_TAIL);
    bench::raw::prepare(h, ledger_,
                        "SELECT ddate AS 日期, lp AS 摘要, cwhcode AS 仓库, dh AS 单号, "
                        "sl AS 进货数量, dj AS 单价, sl1 AS 销货数量, dj1 AS 销货价格 FROM xpmxk "
                        "WHERE cinvcode = ? AND lp <> '05' ORDER BY ddate, dh");
  }
  ~RawReads() {
    for (sqlite3_stmt* st : {all_, category_, name_, ledger_}) sqlite3_finalize(st);
  }
  RawReads(const RawReads&) = delete;
  RawReads& operator=(const RawReads&) = delete;

  List all() {
    sqlite3_reset(all_);
    return read(all_);
  }
  List category(const std::string& code) {
    bench::raw::reset(category_);
    sqlite3_bind_int(category_, 1, static_cast<int>(code.size()));
    bench::raw::text(category_, 2, code);
    return read(category_);
  }
  List name(const std::string& pattern) {
    bench::raw::reset(name_);
    bench::raw::text(name_, 1, pattern);
    return read(name_);
  }
  // The rows as the ledger window shows them, built from the raw columns.
  reports::StockLedger ledger(const std::string& code) {
    bench::raw::reset(ledger_);
    bench::raw::text(ledger_, 1, code);
    reports::StockLedger out;
    for (int c = 0; c < 8; ++c) out.captions << QString::fromUtf8(sqlite3_column_name(ledger_, c));
    out.captions << QStringLiteral("结存数");
    out.numberColumn = 3;
    qint64 balance = 0;
    int rc;
    while ((rc = sqlite3_step(ledger_)) == SQLITE_ROW) {
      QStringList row;
      row.reserve(9);
      row << text(ledger_, 0) << reports::movementName(text(ledger_, 1)) << text(ledger_, 2)
          << text(ledger_, 3);
      for (int c = 4; c < 8; ++c) {
        const double v = sqlite3_column_double(ledger_, c);
        row << (v == 0 ? QString() : kv::text::Format2(v));
      }
      balance +=
          kv::text::ToCents(sqlite3_column_double(ledger_, 4) - sqlite3_column_double(ledger_, 6));
      row << kv::text::Format2(static_cast<double>(balance) / 100.0);
      out.rows.push_back(std::move(row));
    }
    check(h_, rc, SQLITE_DONE, "ledger");
    return out;
  }

 private:
  static QString text(sqlite3_stmt* st, int col) {
    return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, col)),
                             sqlite3_column_bytes(st, col));
  }
  List read(sqlite3_stmt* st) {
    List list;
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
      for (int col = 0; col < 4; ++col) {
        const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(st, col));
        if (p) list.texts.append(p, static_cast<size_t>(sqlite3_column_bytes(st, col)));
        list.ends.push_back(list.texts.size());
      }
      for (int col = 4; col < 7; ++col) list.numbers.push_back(sqlite3_column_double(st, col));
    }
    check(h_, rc, SQLITE_DONE, "stock list");
    return list;
  }

  sqlite3* h_;
  sqlite3_stmt *all_ = nullptr, *category_ = nullptr, *name_ = nullptr, *ledger_ = nullptr;
};

reports::StockFilter categoryFilter() {
  reports::StockFilter f;
  f.category = QStringLiteral("01");
  return f;
}
reports::StockFilter nameFilter() {
  reports::StockFilter f;
  f.name = QStringLiteral("*99*");
  return f;
}

// The shop, its extra products and the raw side's statements, made once.
struct Shop : FullShop {
  std::unique_ptr<RawReads> raw;
  Shop() {
    addProducts();
    raw = std::make_unique<RawReads>(db->handle());
    verify();
  }
  ~Shop() { raw.reset(); }  // finalized before the connection closes
  void addProducts();
  void verify();
};

void Shop::addProducts() {
  sqlite3* h = db->handle();
  bench::shop::exec(h, "BEGIN IMMEDIATE");
  {
    bench::shop::Insert product(h,
                                "INSERT INTO xpml (xpbm, xpname, lp, pb, dw, dw1, sl, jj) "
                                "VALUES (?, ?, '品牌0', '0101', '个', '箱', 6, 30)");
    bench::shop::Insert receipt(h,
                                "INSERT INTO xpmxk (dh, ddate, lp, cwhcode, cinvcode, cinvname, "
                                "sl, dj) VALUES ('JHD0900000', '2024-01-02', '01', '02', ?, ?, "
                                "12, 5)");
    for (int i = 1; i <= kExtraProducts; ++i) {
      char code[16];
      std::snprintf(code, sizeof code, "XP%06d", i);
      const std::string name = "新品" + std::to_string(i);
      product.text(code).text(name).run();
      receipt.text(code).text(name).run();
    }
  }
  bench::shop::exec(h, "COMMIT");
}

double generationSeconds = -1;

Shop& shop() {
  static Shop s;
  generationSeconds = s.generationSeconds;
  return s;
}

void fail(const char* what) {
  std::fprintf(stderr, "program and raw reads differ: %s\n", what);
  std::abort();
}

void same(kv::db::Recordset rs, const List& raw, const char* what) {
  if (rs.recordCount() != static_cast<int>(raw.rows()) || raw.rows() == 0) fail(what);
  double a = 0, b = 0;
  for (rs.moveFirst(); !rs.eof(); rs.moveNext()) a += rs.number(6);
  for (size_t r = 0; r < raw.rows(); ++r) b += raw.numbers[r * 3 + 2];
  if (a != b) fail(what);
}

void Shop::verify() {
  same(reports::openStockList(*db, {}, {}, reports::StockUnit::Base), raw->all(), "list");
  if (raw->all().rows() != static_cast<size_t>(bench::shop::kProducts + kExtraProducts))
    fail("list rows");
  same(reports::openStockList(*db, categoryFilter(), {}, reports::StockUnit::Base),
       raw->category("01"), "category");
  same(reports::openStockList(*db, nameFilter(), {}, reports::StockUnit::Base), raw->name("%99%"),
       "name");
  for (int i = 0; i < 64; ++i) {
    const std::string& code = picks[static_cast<size_t>(i)];
    const auto ours = reports::readStockLedger(*db, QString::fromStdString(code), std::nullopt);
    const auto theirs = raw->ledger(code);
    if (ours.rows.empty() || ours.captions != theirs.captions || ours.rows != theirs.rows)
      fail("ledger");
  }
}

// A list by the program and by hand, by turns (bench::alternate).
template <typename Raw>
void listByTurns(benchmark::State& state, const reports::StockFilter& f, Raw raw) {
  Shop& s = shop();
  bench::alternate(
      state,
      [&] {
        kv::db::Recordset rs = reports::openStockList(*s.db, f, {}, reports::StockUnit::Base);
        benchmark::DoNotOptimize(rs.recordCount());
      },
      [&] {
        List l = raw(*s.raw);
        benchmark::DoNotOptimize(l.numbers.data());
      });
}
void ListAll(benchmark::State& state) {
  listByTurns(state, {}, [](auto& raw) { return raw.all(); });
}
void ListCategory(benchmark::State& state) {
  listByTurns(state, categoryFilter(), [](auto& raw) { return raw.category("01"); });
}
void ListName(benchmark::State& state) {
  listByTurns(state, nameFilter(), [](auto& raw) { return raw.name("%99%"); });
}
// Ledgers a turn: a turn lasts a few milliseconds, far longer than the clocks that time it.
constexpr int kLedgersATurn = 16;
void Ledger(benchmark::State& state) {
  Shop& s = shop();
  std::vector<QString> codes;
  for (const std::string& c : s.picks) codes.push_back(QString::fromStdString(c));
  size_t i = 0, j = 0;
  bench::alternate(
      state,
      [&] {
        for (int k = 0; k < kLedgersATurn; ++k) {
          auto l = reports::readStockLedger(*s.db, codes[i++ % codes.size()], std::nullopt);
          benchmark::DoNotOptimize(l.rows.data());
        }
      },
      [&] {
        for (int k = 0; k < kLedgersATurn; ++k) {
          auto l = s.raw->ledger(s.picks[j++ % s.picks.size()]);
          benchmark::DoNotOptimize(l.rows.data());
        }
      });
}
void Window_Unfiltered(benchmark::State& state) {
  Shop& s = shop();
  ls().maindb = s.db;
  Frmkclq w;
  w.show();
  auto* grid = w.findChild<kv::forms::DbGrid*>(QStringLiteral("MSFlexGrid1"));
  for (auto _ : state) {
    if (!w.runQuery()) state.SkipWithError("query refused");
    QApplication::processEvents();
    benchmark::DoNotOptimize(grid->grab());
  }
  state.counters["rows"] = grid->rows() - 1;
  w.close();
  ls().maindb.reset();
}

// The ledger window on the best seller (about 25,000 movements): query, balance, grid filled
// and painted.
void Window_LedgerOfBestSeller(benchmark::State& state) {
  Shop& s = shop();
  ls().maindb = s.db;
  const QString code = QString::fromStdString(bench::shop::productCode(1));
  for (auto _ : state) {
    showStockLedger(code, std::nullopt, QStringLiteral("总库"));
    QApplication::processEvents();
    benchmark::DoNotOptimize(kv::forms::defaultInstance<Frmkcmx>().grab());
  }
  state.counters["rows"] =
      static_cast<double>(reports::readStockLedger(*s.db, code, std::nullopt).rows.size());
  kv::forms::closeAll();
  ls().maindb.reset();
}

BENCHMARK(ListAll)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(ListCategory)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(ListName)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(Ledger)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(Window_Unfiltered)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(Window_LedgerOfBestSeller)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const char* const goal = " (goal: below 1.20)";
  bench::RatioReporter reporter(
      "program / raw",
      {{"Stock list, unfiltered", "ListAll", "", goal},
       {"Stock list, one category", "ListCategory", "", goal},
       {"Stock list, name part", "ListName", "", goal},
       {"Ledger of one product", "Ledger", "", goal}},
      [](std::ostream& out, const bench::RatioReporter& r) {
        if (generationSeconds < 0) return;
        char line[200];
        std::snprintf(line, sizeof line,
                      "Shop of %d products (%d with stock rows of their own added), %d ledger "
                      "rows, generated in %.1f s\n",
                      bench::shop::kProducts + kExtraProducts, kExtraProducts,
                      bench::shop::kSlips * bench::shop::kLinesPerSlip +
                          bench::shop::kReceiptLines + kExtraProducts,
                      generationSeconds);
        out << line;
        if (r.realTime("Window_Unfiltered") >= 0) {
          std::snprintf(line, sizeof line,
                        "Stock query window, unfiltered: %.1f ms (goal: below 500)\n",
                        r.realTime("Window_Unfiltered"));
          out << line;
        }
      });
  return bench::runWithRatios(argc, argv, reporter);
}
