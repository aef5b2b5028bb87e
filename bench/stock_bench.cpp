// What the program's stock reads cost on a shop of full size, beside the best plain SQL doing
// the same work through the bare sqlite3 C API.
//
//   StockListRead openRecordset("SELECT * FROM vvxpzk"): the stock of every product in every
//                 warehouse with its product and category, as a list window binds it to its
//                 grid; by hand: the ledger totalled per product and warehouse over its covering
//                 index, joined to products and categories, every column read into plain values
//   ProductStock  masterdata::stockByWarehouse: one product's stock in each warehouse (the
//                 check before a product delete); by hand: its statement prepared once, results
//                 into the same structs
//   StockWarning  CounterProducts::stockWarning: the counter's check at product entry; by
//                 hand: the total of the product in the warehouse, compared
//   RecentSale    CounterProducts::recentSale: the named customer's last sale of the product
//                 (the recent-sales prompt); by hand: the same lookup prepared once, its five
//                 columns read
//
// Each runs our side and the hand-written one by turns (bench::alternate), the lookups 64 a
// turn.
// On the shop of bench/fullshop.h (10,000 products, 200,000 slips, 1,000,000 ledger rows),
// generated at the first benchmark. Both sides of a pair run in the same process on the same
// connection, and their results are compared once before the timing. The report ends with
// "program / raw" from the real and the CPU time; the goal is below 1.20. Use
// --benchmark_repetitions=N on a busy machine (the median ratio is given).
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QString>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/counter/counterproducts.h"
#include "app/masterdata/stockreads.h"
#include "bench/fullshop.h"
#include "bench/ratioreporter.h"
#include "bench/rawsqlite.h"
#include "platform/db/recordset.h"

using bench::raw::check;
using bench::shop::FullShop;

namespace {

QString columnQString(sqlite3_stmt* st, int col) {
  return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, col)),
                           sqlite3_column_bytes(st, col));
}
std::optional<double> columnOptional(sqlite3_stmt* st, int col) {
  if (sqlite3_column_type(st, col) == SQLITE_NULL) return std::nullopt;
  return sqlite3_column_double(st, col);
}

// The stock list as plain values: the texts of every row one after another in one buffer, the
// numbers in another, a row at a time.
struct StockList {
  static constexpr int kTexts = 9, kNumbers = 4;  // per row
  std::string texts;
  std::vector<std::pair<size_t, size_t>> spans;  // offset and length of each text
  std::vector<double> numbers;                   // stock, cost, cost per unit, packages
  size_t rows() const { return numbers.size() / kNumbers; }
  double stock(size_t row) const { return numbers[row * kNumbers]; }
};

class RawReads {
 public:
  explicit RawReads(sqlite3* h) : h_(h) {
    bench::raw::prepare(
        h, list_,
        "SELECT z.cwhcode, z.cinvcode, z.cinvname, z.sl, xpml.xpname, xpml.lp, xpml.pb, "
        "pb.pbname, xpml.dw, xpml.dw1, xpml.jj, "
        "xpml.jj / (CASE WHEN coalesce(xpml.sl, 0) = 0 THEN 1 ELSE xpml.sl END), "
        "z.sl / (CASE WHEN coalesce(xpml.sl, 0) = 0 THEN 1 ELSE xpml.sl END) "
        "FROM (SELECT cwhcode, cinvcode, max(cinvname) AS cinvname, "
        "sum(coalesce(sl, 0)) - sum(coalesce(sl1, 0)) AS sl FROM xpmxk "
        "GROUP BY cinvcode, cwhcode) AS z "
        "INNER JOIN xpml ON xpml.xpbm = z.cinvcode INNER JOIN pb ON pb.pbbm = xpml.pb");
    bench::raw::prepare(h, product_,
                        "SELECT cwhcode, max(cinvname), sum(coalesce(sl, 0)) - "
                        "sum(coalesce(sl1, 0)) FROM xpmxk WHERE cinvcode = ? GROUP BY cwhcode");
    bench::raw::prepare(h, warehouse_,
                        "SELECT sum(coalesce(sl, 0)) - sum(coalesce(sl1, 0)) FROM xpmxk "
                        "WHERE cinvcode = ? AND cwhcode = ?");
    bench::raw::prepare(h, recent_,
                        "SELECT xsdk1.cinvname, xsdk1.d4, xsdk1.d1, xsdk1.dj, xsdk1.d2 "
                        "FROM xsdk1 INNER JOIN xsdk ON xsdk.xsdh = xsdk1.xsdh "
                        "WHERE xsdk1.cinvcode = ? AND xsdk.kfname LIKE ? "
                        "ORDER BY xsdk1.xsdh DESC, xsdk1.rowid DESC LIMIT 1");
  }
  ~RawReads() {
    for (sqlite3_stmt* st : {list_, product_, warehouse_, recent_}) sqlite3_finalize(st);
  }
  RawReads(const RawReads&) = delete;
  RawReads& operator=(const RawReads&) = delete;

  StockList stockList() {
    static constexpr int kText[StockList::kTexts] = {0, 1, 2, 4, 5, 6, 7, 8, 9};
    static constexpr int kNumber[StockList::kNumbers] = {3, 10, 11, 12};
    StockList list;
    sqlite3_reset(list_);
    int rc;
    while ((rc = sqlite3_step(list_)) == SQLITE_ROW) {
      for (int col : kText) {
        const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(list_, col));
        const auto n = static_cast<size_t>(sqlite3_column_bytes(list_, col));
        list.spans.emplace_back(list.texts.size(), n);
        if (p) list.texts.append(p, n);
      }
      for (int col : kNumber) list.numbers.push_back(sqlite3_column_double(list_, col));
    }
    check(h_, rc, SQLITE_DONE, "stock list");
    return list;
  }

  std::vector<masterdata::WarehouseStock> productStock(const std::string& code) {
    std::vector<masterdata::WarehouseStock> out;
    bench::raw::reset(product_);
    bench::raw::text(product_, 1, code);
    while (sqlite3_step(product_) == SQLITE_ROW)
      out.push_back({columnQString(product_, 0), columnQString(product_, 1),
                     sqlite3_column_double(product_, 2)});
    return out;
  }

  std::optional<QString> stockWarning(const std::string& warehouse, const std::string& code,
                                      double quantity) {
    bench::raw::reset(warehouse_);
    bench::raw::text(warehouse_, 1, code);
    bench::raw::text(warehouse_, 2, warehouse);
    check(h_, sqlite3_step(warehouse_), SQLITE_ROW, "stock warning");
    if (sqlite3_column_type(warehouse_, 0) == SQLITE_NULL ||
        sqlite3_column_double(warehouse_, 0) >= quantity)
      return std::nullopt;
    return counter::kStockShort;
  }

  // pattern: the customer name part between % signs (no LIKE characters in the names here).
  std::optional<counter::RecentSale> recentSale(const std::string& code,
                                                const std::string& pattern) {
    bench::raw::reset(recent_);
    bench::raw::text(recent_, 1, code);
    bench::raw::text(recent_, 2, pattern);
    if (sqlite3_step(recent_) != SQLITE_ROW) return std::nullopt;
    counter::RecentSale s;
    s.productName = columnQString(recent_, 0);
    s.listPrice = columnOptional(recent_, 1);
    s.discount = columnOptional(recent_, 2);
    s.price = columnOptional(recent_, 3);
    s.invoicedPrice = columnOptional(recent_, 4);
    return s;
  }

 private:
  sqlite3* h_;
  sqlite3_stmt *list_ = nullptr, *product_ = nullptr, *warehouse_ = nullptr, *recent_ = nullptr;
};

std::string pattern(const std::string& name) { return "%" + name + "%"; }

// The shop and the raw side's statements, made once and shared by every benchmark.
struct Shop : FullShop {
  RawReads raw{db->handle()};  // finalized before the shop's connection closes
  Shop() { verify(); }
  void verify();
};

double generationSeconds = -1;  // set once the shop is made

Shop& shop() {
  static Shop s;
  generationSeconds = s.generationSeconds;
  return s;
}

// Both sides give the same answers before anything is timed.
void Shop::verify() {
  Shop& s = *this;
  auto fail = [](const char* what) {
    std::fprintf(stderr, "program and raw reads differ: %s\n", what);
    std::abort();
  };
  kv::db::Recordset list = s.db->openRecordset(QStringLiteral("SELECT * FROM vvxpzk"));
  const StockList rows = s.raw.stockList();
  if (list.recordCount() != static_cast<int>(rows.rows()) || rows.rows() == 0) fail("stock list");
  double a = 0, b = 0;
  for (list.moveFirst(); !list.eof(); list.moveNext()) a += list.number(3);
  for (size_t r = 0; r < rows.rows(); ++r) b += rows.stock(r);
  if (a != b) fail("stock list totals");

  counter::CounterProducts products(*s.db);
  for (int i = 0; i < 256; ++i) {
    const std::string& code = s.picks[static_cast<size_t>(i)];
    const auto ours = masterdata::stockByWarehouse(*s.db, QString::fromStdString(code));
    const auto theirs = s.raw.productStock(code);
    if (ours.size() != theirs.size() || ours.empty()) fail("product stock");
    for (size_t k = 0; k < ours.size(); ++k)
      if (ours[k].warehouse != theirs[k].warehouse || ours[k].quantity != theirs[k].quantity)
        fail("product stock");
    if (products.stockWarning(QStringLiteral("01"), QString::fromStdString(code), 100) !=
        s.raw.stockWarning("01", code, 100))
      fail("stock warning");
  }
  int found = 0;
  for (int i = 0; i < bench::shop::kPicks; i += 16) {
    const FullShop::Sale& sale = s.sales[static_cast<size_t>(i)];
    const auto ours = products.recentSale(QString::fromStdString(sale.code),
                                          QString::fromStdString(sale.customer));
    const auto theirs = s.raw.recentSale(sale.code, pattern(sale.customer));
    if (ours.has_value() != theirs.has_value()) fail("recent sale");
    if (ours && ours->promptRow() != theirs->promptRow()) fail("recent sale");
    found += ours.has_value();
  }
  if (found == 0) fail("no recent sale found");
}

// Lookups a turn of a benchmark by turns: a turn lasts about a millisecond, far longer than
// the clocks that time it.
constexpr int kLookupsATurn = 64;

void StockListRead(benchmark::State& state) {
  Shop& s = shop();
  bench::alternate(
      state,
      [&] {
        kv::db::Recordset rs = s.db->openRecordset(QStringLiteral("SELECT * FROM vvxpzk"));
        benchmark::DoNotOptimize(rs.recordCount());
      },
      [&] {
        StockList rows = s.raw.stockList();
        benchmark::DoNotOptimize(rows.numbers.data());
      });
}

void ProductStock(benchmark::State& state) {
  Shop& s = shop();
  std::vector<QString> codes;
  for (const std::string& c : s.picks) codes.push_back(QString::fromStdString(c));
  size_t i = 0, j = 0;
  bench::alternate(
      state,
      [&] {
        for (int k = 0; k < kLookupsATurn; ++k) {
          auto rows = masterdata::stockByWarehouse(*s.db, codes[i++ % codes.size()]);
          benchmark::DoNotOptimize(rows.data());
        }
      },
      [&] {
        for (int k = 0; k < kLookupsATurn; ++k) {
          auto rows = s.raw.productStock(s.picks[j++ % s.picks.size()]);
          benchmark::DoNotOptimize(rows.data());
        }
      });
}

void StockWarning(benchmark::State& state) {
  Shop& s = shop();
  counter::CounterProducts products(*s.db);
  std::vector<QString> codes;
  for (const std::string& c : s.picks) codes.push_back(QString::fromStdString(c));
  const QString warehouse = QStringLiteral("01");
  const std::string rawWarehouse = "01";
  size_t i = 0, j = 0;
  bench::alternate(
      state,
      [&] {
        for (int k = 0; k < kLookupsATurn; ++k) {
          auto warning = products.stockWarning(warehouse, codes[i++ % codes.size()], 1);
          benchmark::DoNotOptimize(warning);
        }
      },
      [&] {
        for (int k = 0; k < kLookupsATurn; ++k) {
          auto warning = s.raw.stockWarning(rawWarehouse, s.picks[j++ % s.picks.size()], 1);
          benchmark::DoNotOptimize(warning);
        }
      });
}

void RecentSale(benchmark::State& state) {
  Shop& s = shop();
  counter::CounterProducts products(*s.db);
  std::vector<std::pair<QString, QString>> asks;
  std::vector<std::pair<std::string, std::string>> rawAsks;
  for (const FullShop::Sale& sale : s.sales) {
    asks.emplace_back(QString::fromStdString(sale.code), QString::fromStdString(sale.customer));
    rawAsks.emplace_back(sale.code, pattern(sale.customer));
  }
  size_t i = 0, j = 0;
  bench::alternate(
      state,
      [&] {
        for (int k = 0; k < kLookupsATurn; ++k) {
          const auto& [code, customer] = asks[i++ % asks.size()];
          auto sale = products.recentSale(code, customer);
          benchmark::DoNotOptimize(sale);
        }
      },
      [&] {
        for (int k = 0; k < kLookupsATurn; ++k) {
          const auto& [code, like] = rawAsks[j++ % rawAsks.size()];
          auto sale = s.raw.recentSale(code, like);
          benchmark::DoNotOptimize(sale);
        }
      });
}

BENCHMARK(StockListRead)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(ProductStock)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(StockWarning)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(RecentSale)->Unit(benchmark::kMillisecond)->MinTime(2);

}  // namespace

int main(int argc, char** argv) {
  const char* const goal = " (goal: below 1.20)";
  bench::RatioReporter reporter(
      "program / raw",
      {{"Stock list", "StockListRead", "", goal},
       {"Product per warehouse", "ProductStock", "", goal},
       {"Counter stock warning", "StockWarning", "", goal},
       {"Counter recent sale", "RecentSale", "", goal}},
      [](std::ostream& out, const bench::RatioReporter&) {
        if (generationSeconds < 0) return;
        char line[160];
        std::snprintf(line, sizeof line,
                      "Shop of %d products, %d slips, %d ledger rows generated in %.1f s\n",
                      bench::shop::kProducts, bench::shop::kSlips,
                      bench::shop::kSlips * bench::shop::kLinesPerSlip + bench::shop::kReceiptLines,
                      generationSeconds);
        out << line;
      });
  return bench::runWithRatios(argc, argv, reporter);
}
