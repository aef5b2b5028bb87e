// What the program's stock reads cost on a shop of full size, beside the best plain SQL doing
// the same work through the bare sqlite3 C API.
//
//   StockList_Program     openRecordset("SELECT * FROM vvxpzk"): the stock of every product in
//                         every warehouse with its product and category, as a list window binds
//                         it to its grid
//   StockList_Raw         the same rows by hand-written SQL (the ledger totalled per product and
//                         warehouse over its covering index, joined to products and categories),
//                         every column read into a row of plain values
//   ProductStock_Program  masterdata::stockByWarehouse: one product's stock in each warehouse
//                         (the check before a product delete)
//   ProductStock_Raw      its statement prepared once, results into the same structs
//   StockWarning_Program  CounterProducts::stockWarning: the counter's check at product entry
//   StockWarning_Raw      the total of the product in the warehouse, compared
//   RecentSale_Program    CounterProducts::recentSale: the named customer's last sale of the
//                         product (the recent-sales prompt)
//   RecentSale_Raw        the same lookup prepared once, its five columns read
//
// The shop is generated at start in a temporary folder with the delivered layout, upgraded (the
// same indexes and pragmas as a customer's file): 10,000 products in 50 categories, 5
// warehouses, 2,000 customers, 200,000 slips of four lines and 1,000,000 ledger rows (the
// slips' 800,000 sales and 200,000 receipt lines). Products sell as in a shop, a few best
// sellers taking a large share; the reads ask for products as the counter meets them. Both
// sides of a pair run in the same process on the same connection, and their results are
// compared once before the timing. The report ends with "program / raw" from the real and the
// CPU time; the goal is below 1.20. Use --benchmark_repetitions=N on a busy machine (medians
// are compared).
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QDate>
#include <QElapsedTimer>
#include <QString>
#include <QTemporaryDir>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "app/counter/counterproducts.h"
#include "app/masterdata/stockreads.h"
#include "app/shell/dbfiles.h"
#include "bench/ratioreporter.h"
#include "bench/rawsqlite.h"
#include "platform/db/recordset.h"

using bench::raw::check;

namespace {

constexpr int kProducts = 10000;
constexpr int kCustomers = 2000;
constexpr int kSlips = 200000;
constexpr int kLinesPerSlip = 4;
constexpr int kReceiptLines = 200000;
constexpr int kWarehouses = 5;
constexpr int kPicks = 4096;

std::string productCode(int i) {
  char s[16];
  std::snprintf(s, sizeof s, "SP%06d", i);
  return s;
}
std::string warehouseCode(int i) {
  char s[16];
  std::snprintf(s, sizeof s, "%02d", i);
  return s;
}
std::string customerName(int i) {
  char s[32];
  std::snprintf(s, sizeof s, "华联超市%04d", i);
  return s;
}
std::string number(const char* prefix, int i) {
  char s[24];
  std::snprintf(s, sizeof s, "%s%07d", prefix, i);
  return s;
}

// A product as sales meet them: product 1 sells most, the tail little.
int popularProduct(std::mt19937& rng) {
  std::uniform_real_distribution<double> u(0, 1);
  return 1 + std::min(kProducts - 1, static_cast<int>(kProducts * std::pow(u(rng), 2.5)));
}
// Most goods leave the main warehouse.
int someWarehouse(std::mt19937& rng) {
  std::uniform_int_distribution<int> w(1, 10);
  const int r = w(rng);
  return r <= 6 ? 1 : r - 5;
}

// One prepared statement of the generator, bound column by column.
class Insert {
 public:
  Insert(sqlite3* h, const char* sql) : h_(h) { bench::raw::prepare(h, st_, sql); }
  ~Insert() { sqlite3_finalize(st_); }
  Insert(const Insert&) = delete;
  Insert& operator=(const Insert&) = delete;
  Insert& text(const std::string& s) {
    sqlite3_bind_text(st_, ++i_, s.data(), static_cast<int>(s.size()), SQLITE_TRANSIENT);
    return *this;
  }
  Insert& number(double d) {
    sqlite3_bind_double(st_, ++i_, d);
    return *this;
  }
  void run() {
    check(h_, sqlite3_step(st_), SQLITE_DONE, sqlite3_sql(st_));
    sqlite3_reset(st_);
    i_ = 0;
  }

 private:
  sqlite3* h_;
  sqlite3_stmt* st_ = nullptr;
  int i_ = 0;
};

void exec(sqlite3* h, const std::string& sql) {
  check(h, sqlite3_exec(h, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK, sql.c_str());
}

// --- The raw side -------------------------------------------------------------------------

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

double generationSeconds = -1;  // set once the shop is made

// The shop, generated once and shared by every benchmark.
struct Shop {
  QTemporaryDir dir;
  kv::db::DatabasePtr sysdb, db;   // after dir: closed before the folder goes
  std::unique_ptr<RawReads> raw;   // after db: finalized before it closes
  std::vector<std::string> picks;  // product codes as the counter meets them
  struct Sale {
    std::string code, customer;
  };
  std::vector<Sale> sales;  // product and customer name part for the recent-sales lookup

  Shop() {
    if (!dir.isValid()) {
      std::fprintf(stderr, "cannot create a temporary folder\n");
      std::abort();
    }
    QElapsedTimer clock;
    clock.start();
    db = dbfiles::createDelivered(dir.filePath(dbfiles::kMainFile), QStringLiteral("main"));
    sysdb = dbfiles::createDelivered(dir.filePath(dbfiles::kSystemFile), QStringLiteral("system"));
    dbfiles::upgrade(*db, *sysdb, dir.filePath(QStringLiteral("data.ini")),
                     [](const QString& e) { std::fprintf(stderr, "%s\n", qPrintable(e)); });
    fill();
    generationSeconds = static_cast<double>(clock.elapsed()) / 1000;
    raw = std::make_unique<RawReads>(db->handle());
    verify();
  }

  void verify();

  void fill() {
    sqlite3* h = db->handle();
    std::mt19937 rng(11);
    // The big tables are filled without their indexes, which are then built in one pass each
    // from their own definitions.
    std::vector<std::string> indexes;
    {
      sqlite3_stmt* st = nullptr;
      bench::raw::prepare(h, st,
                          "SELECT name, sql FROM sqlite_master WHERE type = 'index' AND sql IS "
                          "NOT NULL AND tbl_name IN ('xpmxk', 'xsdk', 'xsdk1')");
      std::vector<std::string> names;
      while (sqlite3_step(st) == SQLITE_ROW) {
        names.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
        indexes.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(st, 1)));
      }
      sqlite3_finalize(st);
      for (const std::string& n : names) exec(h, "DROP INDEX " + n);
    }
    exec(h, "BEGIN IMMEDIATE");
    {
      Insert category(h, "INSERT INTO pb (pbbm, pbname) VALUES (?, ?)");
      for (int c = 1; c <= 10; ++c) {
        category.text(warehouseCode(c)).text("大类" + std::to_string(c)).run();
        for (int k = 1; k <= 5; ++k)
          category.text(warehouseCode(c) + warehouseCode(k))
              .text("小类" + std::to_string(c) + "-" + std::to_string(k))
              .run();
      }
      Insert warehouse(h, "INSERT INTO warehouse (cwhcode, cwhname) VALUES (?, ?)");
      for (int w = 1; w <= kWarehouses; ++w)
        warehouse.text(warehouseCode(w)).text("仓库" + std::to_string(w)).run();
      Insert product(h,
                     "INSERT INTO xpml (xpbm, xpname, lp, pb, dw, dw1, sl, flag, dj, dj1, jj) "
                     "VALUES (?, ?, ?, ?, '个', '箱', ?, ?, ?, ?, ?)");
      for (int i = 1; i <= kProducts; ++i) {
        const int c = i % 50;
        product.text(productCode(i))
            .text("商品" + std::to_string(i) + " 标准装")
            .text("品牌" + std::to_string(i % 20))
            .text(warehouseCode(1 + c / 5) + warehouseCode(1 + c % 5))
            .number(i % 3 == 0 ? 12 : 1)
            .number(i % 5 == 0 ? 1 : 0)
            .number(2 + i % 50)
            .number(24 + 12 * (i % 50))
            .number(20 + i % 40)
            .run();
      }
      Insert customer(h, "INSERT INTO kf (kfbm, kfname, tel) VALUES (?, ?, ?)");
      for (int k = 1; k <= kCustomers; ++k)
        customer.text(number("K", k)).text(customerName(k)).text(number("138", k)).run();

      Insert slip(h,
                  "INSERT INTO xsdk (xsdh, ddate, kfbm, kfname, makeer, ja1, ja2, ja3, xsname, "
                  "ttime) VALUES (?, ?, ?, ?, '收银员', ?, ?, 0, '销售', '10:00:00')");
      Insert line(h,
                  "INSERT INTO xsdk1 (xsdh, cinvcode, cinvname, dw, sl, dj, ja, whcode, whname, "
                  "jj, flag, gk, sz, sl1, dj1, d1, d2, d3, d4) "
                  "VALUES (?, ?, ?, '个', ?, ?, ?, ?, ?, 2, 0, 1, 0, ?, ?, 100, ?, ?, ?)");
      Insert sale(h,
                  "INSERT INTO xpmxk (dh, ddate, lp, cwhcode, cinvcode, cinvname, sl1, dj1, "
                  "dj2, memo) VALUES (?, ?, '02', ?, ?, ?, ?, ?, 2, '销售')");
      std::uniform_int_distribution<int> quantity(1, 6), regular(1, kCustomers), walkIn(1, 10);
      const QDate first(2021, 1, 1);
      for (int s = 1; s <= kSlips; ++s) {
        const std::string no = number("XSD", s);
        const std::string day = first.addDays(s / 200).toString(Qt::ISODate).toStdString();
        const bool named = walkIn(rng) > 4;
        const int who = regular(rng);
        double total = 0;
        for (int k = 0; k < kLinesPerSlip; ++k) {
          const int p = popularProduct(rng);
          const std::string code = productCode(p), name = "商品" + std::to_string(p) + " 标准装";
          const std::string wh = warehouseCode(someWarehouse(rng));
          const double q = quantity(rng), price = 2 + p % 50;
          total += q * price;
          line.text(no).text(code).text(name).number(q).number(price).number(q * price);
          line.text(wh).text("仓库").number(q).number(price);
          line.number(price).number(q * price).number(price).run();
          sale.text(no).text(day).text(wh).text(code).text(name).number(q).number(price).run();
          if (named && k == 0 && sales.size() < kPicks / 2)
            sales.push_back({code, customerName(who)});
        }
        slip.text(no).text(day).text(named ? number("K", who) : "99999");
        slip.text(named ? customerName(who) : "客户").number(total).number(total).run();
      }
      Insert receipt(h,
                     "INSERT INTO xpmxk (dh, ddate, lp, cwhcode, cinvcode, cinvname, sl, dj, "
                     "dla, sla) VALUES (?, ?, '01', ?, ?, ?, ?, 20, 20, ?)");
      std::uniform_int_distribution<int> packs(2, 10);
      for (int r = 0; r < kReceiptLines; ++r) {
        const int p = popularProduct(rng);
        const double q = 12.0 * packs(rng);
        receipt.text(number("JHD", 1 + r / 10))
            .text(first.addDays(r / 200).toString(Qt::ISODate).toStdString())
            .text(warehouseCode(someWarehouse(rng)))
            .text(productCode(p))
            .text("商品" + std::to_string(p) + " 标准装")
            .number(q)
            .number(q)
            .run();
      }
    }
    for (const std::string& sql : indexes) exec(h, sql);
    exec(h, "COMMIT");

    for (int i = 0; i < kPicks; ++i) picks.push_back(productCode(popularProduct(rng)));
    // Half the lookups find a sale of the customer, half ask for any product and customer.
    std::uniform_int_distribution<int> anyone(1, kCustomers);
    while (sales.size() < kPicks)
      sales.push_back({productCode(popularProduct(rng)), customerName(anyone(rng))});
  }
};

Shop& shop() {
  static Shop s;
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
  const StockList rows = s.raw->stockList();
  if (list.recordCount() != static_cast<int>(rows.rows()) || rows.rows() == 0) fail("stock list");
  double a = 0, b = 0;
  for (list.moveFirst(); !list.eof(); list.moveNext()) a += list.number(3);
  for (size_t r = 0; r < rows.rows(); ++r) b += rows.stock(r);
  if (a != b) fail("stock list totals");

  counter::CounterProducts products(*s.db);
  for (int i = 0; i < 256; ++i) {
    const std::string& code = s.picks[static_cast<size_t>(i)];
    const auto ours = masterdata::stockByWarehouse(*s.db, QString::fromStdString(code));
    const auto theirs = s.raw->productStock(code);
    if (ours.size() != theirs.size() || ours.empty()) fail("product stock");
    for (size_t k = 0; k < ours.size(); ++k)
      if (ours[k].warehouse != theirs[k].warehouse || ours[k].quantity != theirs[k].quantity)
        fail("product stock");
    if (products.stockWarning(QStringLiteral("01"), QString::fromStdString(code), 100) !=
        s.raw->stockWarning("01", code, 100))
      fail("stock warning");
  }
  int found = 0;
  for (int i = 0; i < kPicks; i += 16) {
    const Shop::Sale& sale = s.sales[static_cast<size_t>(i)];
    const auto ours = products.recentSale(QString::fromStdString(sale.code),
                                          QString::fromStdString(sale.customer));
    const auto theirs = s.raw->recentSale(sale.code, pattern(sale.customer));
    if (ours.has_value() != theirs.has_value()) fail("recent sale");
    if (ours && ours->promptRow() != theirs->promptRow()) fail("recent sale");
    found += ours.has_value();
  }
  if (found == 0) fail("no recent sale found");
}

void StockList_Program(benchmark::State& state) {
  Shop& s = shop();
  for (auto _ : state) {
    kv::db::Recordset rs = s.db->openRecordset(QStringLiteral("SELECT * FROM vvxpzk"));
    benchmark::DoNotOptimize(rs.recordCount());
  }
}

void StockList_Raw(benchmark::State& state) {
  Shop& s = shop();
  for (auto _ : state) {
    StockList rows = s.raw->stockList();
    benchmark::DoNotOptimize(rows.numbers.data());
  }
}

void ProductStock_Program(benchmark::State& state) {
  Shop& s = shop();
  std::vector<QString> codes;
  for (const std::string& c : s.picks) codes.push_back(QString::fromStdString(c));
  size_t i = 0;
  for (auto _ : state) {
    auto rows = masterdata::stockByWarehouse(*s.db, codes[i++ % codes.size()]);
    benchmark::DoNotOptimize(rows.data());
  }
  state.SetItemsProcessed(state.iterations());
}

void ProductStock_Raw(benchmark::State& state) {
  Shop& s = shop();
  size_t i = 0;
  for (auto _ : state) {
    auto rows = s.raw->productStock(s.picks[i++ % s.picks.size()]);
    benchmark::DoNotOptimize(rows.data());
  }
  state.SetItemsProcessed(state.iterations());
}

void StockWarning_Program(benchmark::State& state) {
  Shop& s = shop();
  counter::CounterProducts products(*s.db);
  std::vector<QString> codes;
  for (const std::string& c : s.picks) codes.push_back(QString::fromStdString(c));
  const QString warehouse = QStringLiteral("01");
  size_t i = 0;
  for (auto _ : state) {
    auto warning = products.stockWarning(warehouse, codes[i++ % codes.size()], 1);
    benchmark::DoNotOptimize(warning);
  }
  state.SetItemsProcessed(state.iterations());
}

void StockWarning_Raw(benchmark::State& state) {
  Shop& s = shop();
  const std::string warehouse = "01";
  size_t i = 0;
  for (auto _ : state) {
    auto warning = s.raw->stockWarning(warehouse, s.picks[i++ % s.picks.size()], 1);
    benchmark::DoNotOptimize(warning);
  }
  state.SetItemsProcessed(state.iterations());
}

void RecentSale_Program(benchmark::State& state) {
  Shop& s = shop();
  counter::CounterProducts products(*s.db);
  std::vector<std::pair<QString, QString>> asks;
  for (const Shop::Sale& sale : s.sales)
    asks.emplace_back(QString::fromStdString(sale.code), QString::fromStdString(sale.customer));
  size_t i = 0;
  for (auto _ : state) {
    const auto& [code, customer] = asks[i++ % asks.size()];
    auto sale = products.recentSale(code, customer);
    benchmark::DoNotOptimize(sale);
  }
  state.SetItemsProcessed(state.iterations());
}

void RecentSale_Raw(benchmark::State& state) {
  Shop& s = shop();
  std::vector<std::pair<std::string, std::string>> asks;
  for (const Shop::Sale& sale : s.sales) asks.emplace_back(sale.code, pattern(sale.customer));
  size_t i = 0;
  for (auto _ : state) {
    const auto& [code, like] = asks[i++ % asks.size()];
    auto sale = s.raw->recentSale(code, like);
    benchmark::DoNotOptimize(sale);
  }
  state.SetItemsProcessed(state.iterations());
}

BENCHMARK(StockList_Program)->Unit(benchmark::kMillisecond)->MinTime(1.5);
BENCHMARK(StockList_Raw)->Unit(benchmark::kMillisecond)->MinTime(1.5);
BENCHMARK(ProductStock_Program)->Unit(benchmark::kMicrosecond);
BENCHMARK(ProductStock_Raw)->Unit(benchmark::kMicrosecond);
BENCHMARK(StockWarning_Program)->Unit(benchmark::kMicrosecond);
BENCHMARK(StockWarning_Raw)->Unit(benchmark::kMicrosecond);
BENCHMARK(RecentSale_Program)->Unit(benchmark::kMicrosecond);
BENCHMARK(RecentSale_Raw)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  const char* const goal = " (goal: below 1.20)";
  bench::RatioReporter reporter(
      "program / raw",
      {{"Stock list", "StockList_Program", "StockList_Raw", goal},
       {"Product per warehouse", "ProductStock_Program", "ProductStock_Raw", goal},
       {"Counter stock warning", "StockWarning_Program", "StockWarning_Raw", goal},
       {"Counter recent sale", "RecentSale_Program", "RecentSale_Raw", goal}},
      [](std::ostream& out, const bench::RatioReporter&) {
        if (generationSeconds < 0) return;
        char line[160];
        std::snprintf(line, sizeof line,
                      "Shop of %d products, %d slips, %d ledger rows generated in %.1f s\n",
                      kProducts, kSlips, kSlips * kLinesPerSlip + kReceiptLines, generationSeconds);
        out << line;
      });
  return bench::runWithRatios(argc, argv, reporter);
}
