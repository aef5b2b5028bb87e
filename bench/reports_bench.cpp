// What the sales and purchase statistics cost on a shop of full size, beside the best plain SQL
// giving the same rows through the bare sqlite3 C API. Each benchmark runs
// reports::openStatistics with a grouping and filter (the rows read whole, as the window reads
// them) by turns with hand-written SQL over the tables giving the same rows, read into plain
// values:
//
//   Category             the sales statistics 按分类, no filter (the whole history)
//   Customer             按客户, no filter
//   CategoryMonth        按分类 with both date boxes filled: one month
//   CustomerMonth        按客户 for one month
//   ProductYear          按商品 for the year 2022
//   ProductMonth         按商品 for one month
//   BrandYear            按品牌 for the year
//   MethodYear           按销售方式 for the year
//   ProductBrand         按商品 with only the brand box filled (the whole history of one brand)
//   ProductNamePart      按商品 with only the category box filled with a part of a name and a
//                        wildcard ("小类3-*": five categories of fifty)
//   PurchaseProductYear  the purchase statistics 按商品 for the year
//
// On the shop of bench/fullshop.h with five lines a slip (10,000 products, 200,000 slips,
// 1,000,000 slip lines, 20,000 purchase receipts of ten lines), generated at the first
// benchmark. Both sides of a pair run in the same process on the same connection, and their
// results are compared (names exactly, figures to the cent) once before the timing. The report
// ends with "program / raw" from the real and the CPU time; the goal is below 1.20. Use
// --benchmark_repetitions=N on a busy machine (the median ratio is given).
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QString>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/reports/frmjhtj.h"
#include "app/reports/frmxstj.h"
#include "app/reports/statisticsquery.h"
#include "bench/fullshop.h"
#include "bench/ratioreporter.h"
#include "bench/rawsqlite.h"
#include "platform/db/recordset.h"

using bench::raw::check;
using bench::shop::FullShop;

namespace {

constexpr int kLinesPerSlip = 5;
const char* const kYear[] = {"2022-01-01", "2022-12-31", "2023-01-01"};  // from, to, after
const char* const kMonth[] = {"2022-03-01", "2022-03-31", "2022-04-01"};
const char* const kBrand = "品牌3";
const char* const kCategoryPart = "小类3-*";
const char* const kCategoryLike = "小类3-%";

// The sums of the sales lines, summed again per group (q, a, c, u) or once (from the lines).
#define LINE_SUMS                                                             \
  "sum(xsdk1.sl1) AS q, sum(xsdk1.ja) AS a, sum(xsdk1.sl1 * xsdk1.jj) AS c, " \
  "sum(xsdk1.ja - xsdk1.sl1 * xsdk1.jj) AS u"
#define GROUP_SUMS "sum(t.q), sum(t.a), sum(t.c), sum(t.u)"
#define OF_PERIOD                                                               \
  "FROM xsdk INDEXED BY xsdk_ddate CROSS JOIN xsdk1 ON xsdk.xsdh = xsdk1.xsdh " \
  "WHERE xsdk.ddate >= ?1 AND xsdk.ddate < ?2 "

// The whole history reads the lines in their table's order and sorts them by product, which is
// faster than following the product index to each line; a month's slips are found by their
// date, which the engine chooses itself.
const char* const kCategorySql =
    "SELECT pb.pbname, " GROUP_SUMS " FROM (SELECT xsdk1.cinvcode AS code, " LINE_SUMS
    " FROM xsdk1 NOT INDEXED INNER JOIN xsdk ON xsdk.xsdh = xsdk1.xsdh GROUP BY xsdk1.cinvcode) "
    "AS t LEFT JOIN xpml ON t.code = xpml.xpbm LEFT JOIN pb ON xpml.pb = pb.pbbm "
    "GROUP BY pb.pbname ORDER BY pb.pbname COLLATE GBK";
const char* const kCategoryMonthSql =
    "SELECT pb.pbname, " GROUP_SUMS " FROM (SELECT xsdk1.cinvcode AS code, " LINE_SUMS
    " FROM xsdk INNER JOIN xsdk1 ON xsdk.xsdh = xsdk1.xsdh WHERE xsdk.ddate >= ?1 AND "
    "xsdk.ddate < ?2 GROUP BY xsdk1.cinvcode) AS t LEFT JOIN xpml ON t.code = xpml.xpbm "
    "LEFT JOIN pb ON xpml.pb = pb.pbbm GROUP BY pb.pbname ORDER BY pb.pbname COLLATE GBK";
const char* const kCustomerSql = "SELECT xsdk.kfname, " LINE_SUMS
                                 " FROM xsdk INNER JOIN xsdk1 ON xsdk.xsdh = xsdk1.xsdh "
                                 "GROUP BY xsdk.kfname ORDER BY xsdk.kfname COLLATE GBK";
const char* const kCustomerMonthSql = "SELECT xsdk.kfname, " LINE_SUMS " " OF_PERIOD
                                      "GROUP BY xsdk.kfname ORDER BY xsdk.kfname COLLATE GBK";
// A period's lines summed per product and the name they stored (a gone product's own), then
// each product's name looked up once.
const char* const kProductSql =
    "SELECT t.code, coalesce(xpml.xpname, t.name) AS n, " GROUP_SUMS
    " FROM (SELECT xsdk1.cinvcode AS code, xsdk1.cinvname AS name, " LINE_SUMS " " OF_PERIOD
    "GROUP BY xsdk1.cinvcode, xsdk1.cinvname) AS t LEFT JOIN xpml ON t.code = xpml.xpbm "
    "GROUP BY t.code, n ORDER BY n COLLATE GBK";
const char* const kBrandSql =
    "SELECT xpml.lp, " GROUP_SUMS " FROM (SELECT xsdk1.cinvcode AS code, " LINE_SUMS " " OF_PERIOD
    "GROUP BY xsdk1.cinvcode) AS t LEFT JOIN xpml ON t.code = xpml.xpbm "
    "GROUP BY xpml.lp ORDER BY xpml.lp COLLATE GBK";
const char* const kMethodSql = "SELECT xsdk.xsname, " LINE_SUMS " " OF_PERIOD
                               "GROUP BY xsdk.xsname ORDER BY xsdk.xsname COLLATE GBK";
// The products of the brand in the order of their codes, each with its lines through the
// product index: the lines come grouped, and a product of a brand has its own name.
const char* const kProductBrandSql =
    "SELECT p.xpbm, p.xpname, " LINE_SUMS
    " FROM xpml AS p CROSS JOIN xsdk1 ON xsdk1.cinvcode = p.xpbm "
    "CROSS JOIN xsdk ON xsdk.xsdh = xsdk1.xsdh WHERE p.lp = ?1 GROUP BY p.xpbm "
    "ORDER BY p.xpname COLLATE GBK";
const char* const kProductCategorySql =
    "SELECT p.xpbm, p.xpname, " LINE_SUMS
    " FROM xpml AS p CROSS JOIN pb ON p.pb = pb.pbbm "
    "CROSS JOIN xsdk1 ON xsdk1.cinvcode = p.xpbm CROSS JOIN xsdk ON xsdk.xsdh = xsdk1.xsdh "
    "WHERE pb.pbname LIKE ?1 ESCAPE '\\' GROUP BY p.xpbm ORDER BY p.xpname COLLATE GBK";
const char* const kPurchaseProductSql =
    "SELECT jhdk1.cinvcode, jhdk1.cinvname, sum(jhdk1.sl1), sum(jhdk1.ja) "
    "FROM jhdk INDEXED BY jhdk_ddate CROSS JOIN jhdk1 ON jhdk.jhdh = jhdk1.jhdh "
    "WHERE jhdk.ddate >= ?1 AND jhdk.ddate < ?2 "
    "GROUP BY jhdk1.cinvcode, jhdk1.cinvname ORDER BY jhdk1.cinvname COLLATE GBK";

// One row of a statistics: the group's names and its figures.
struct Row {
  std::vector<std::string> names;
  std::vector<double> figures;
};

// A hand-written statement with its values, read whole into rows.
class RawStatistics {
 public:
  RawStatistics(sqlite3* h, const char* sql, std::vector<std::string> params, int names)
      : h_(h), params_(std::move(params)), names_(names) {
    bench::raw::prepare(h, st_, sql);
  }
  ~RawStatistics() { sqlite3_finalize(st_); }
  RawStatistics(const RawStatistics&) = delete;
  RawStatistics& operator=(const RawStatistics&) = delete;

  std::vector<Row> rows() {
    bench::raw::reset(st_);
    for (size_t i = 0; i < params_.size(); ++i)
      bench::raw::text(st_, static_cast<int>(i + 1), params_[i]);
    std::vector<Row> out;
    const int columns = sqlite3_column_count(st_);
    int rc;
    while ((rc = sqlite3_step(st_)) == SQLITE_ROW) {
      Row r;
      for (int k = 0; k < names_; ++k) {
        const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(st_, k));
        r.names.emplace_back(p ? p : "", static_cast<size_t>(sqlite3_column_bytes(st_, k)));
      }
      for (int k = names_; k < columns; ++k) r.figures.push_back(sqlite3_column_double(st_, k));
      out.push_back(std::move(r));
    }
    check(h_, rc, SQLITE_DONE, "statistics");
    return out;
  }

 private:
  sqlite3* h_;
  sqlite3_stmt* st_ = nullptr;
  std::vector<std::string> params_;
  int names_;
};

// What a benchmark reads: the grouping and filters on our side, the statement on the raw side.
struct Case {
  const char* benchmark;
  const reports::StatisticsGrouping& grouping;
  std::function<void(kv::db::Conditions&)> filters;
  const char* sql;
  std::vector<std::string> params;
  int names;  // columns of the group's names; the rest are figures
};

void period(kv::db::Conditions& c, const char* const (&dates)[3]) {
  c.addFilter("ddate", kv::db::FilterTag::DateFrom, QString::fromLatin1(dates[0]));
  c.addFilter("ddate", kv::db::FilterTag::DateTo, QString::fromLatin1(dates[1]));
}

std::vector<Case> cases() {
  const auto& sales = reports::salesGroupings();
  const auto& purchases = Frmjhtj::groupings();
  const auto none = [](kv::db::Conditions&) {};
  const auto year = [](kv::db::Conditions& c) { period(c, kYear); };
  const auto month = [](kv::db::Conditions& c) { period(c, kMonth); };
  const std::vector<std::string> yearDates = {kYear[0], kYear[2]};
  const std::vector<std::string> monthDates = {kMonth[0], kMonth[2]};
  return {
      {"Category", sales[Frmxstj::ByCategory], none, kCategorySql, {}, 1},
      {"Customer", sales[Frmxstj::ByCustomer], none, kCustomerSql, {}, 1},
      {"CategoryMonth", sales[Frmxstj::ByCategory], month, kCategoryMonthSql, monthDates, 1},
      {"CustomerMonth", sales[Frmxstj::ByCustomer], month, kCustomerMonthSql, monthDates, 1},
      {"ProductYear", sales[Frmxstj::ByProduct], year, kProductSql, yearDates, 2},
      {"ProductMonth", sales[Frmxstj::ByProduct], month, kProductSql, monthDates, 2},
      {"BrandYear", sales[Frmxstj::ByBrand], year, kBrandSql, yearDates, 1},
      {"MethodYear", sales[Frmxstj::BySalesMethod], year, kMethodSql, yearDates, 1},
      {"ProductBrand",
       sales[Frmxstj::ByProduct],
       [](kv::db::Conditions& c) {
         c.addFilter("lp", kv::db::FilterTag::Name, QString::fromUtf8(kBrand));
       },
       kProductBrandSql,
       {kBrand},
       2},
      {"ProductNamePart",
       sales[Frmxstj::ByProduct],
       [](kv::db::Conditions& c) {
         c.addFilter("pbname", kv::db::FilterTag::Name, QString::fromUtf8(kCategoryPart));
       },
       kProductCategorySql,
       {kCategoryLike},
       2},
      {"PurchaseProductYear", purchases[Frmjhtj::ByProduct], year, kPurchaseProductSql, yearDates,
       2},
  };
}

// One benchmark's two sides on the shop's connection.
struct Pair {
  const Case c;
  kv::db::Conditions conditions;
  RawStatistics raw;
  Pair(sqlite3* h, Case from) : c(std::move(from)), raw(h, c.sql, c.params, c.names) {
    c.filters(conditions);
  }
};

// The shop and every pair's statements, made once and shared by every benchmark.
struct Shop : FullShop {
  std::vector<std::unique_ptr<Pair>> pairs;  // finalized before the shop's connection closes
  Shop() : FullShop(kLinesPerSlip) {
    for (Case& c : cases()) pairs.push_back(std::make_unique<Pair>(db->handle(), std::move(c)));
    for (auto& p : pairs) verify(*p);
  }
  ~Shop() { pairs.clear(); }
  kv::db::Recordset program(Pair& p) {
    return reports::openStatistics(*db, p.c.grouping, p.conditions);
  }
  Pair& pair(const char* name) {
    for (auto& p : pairs)
      if (std::string(p->c.benchmark) == name) return *p;
    std::abort();
  }
  void verify(Pair& p);
};

double generationSeconds = -1;  // set once the shop is made

Shop& shop() {
  static Shop s;
  generationSeconds = s.generationSeconds;
  return s;
}

// Both sides give the same rows, to the cent, before anything is timed.
void Shop::verify(Pair& p) {
  const auto cents = [](double v) { return std::llround(v * 100); };
  kv::db::Recordset ours = program(p);
  const std::vector<Row> theirs = p.raw.rows();
  bool same = ours.recordCount() == static_cast<int>(theirs.size()) && !theirs.empty();
  for (size_t r = 0; same && r < theirs.size(); ++r, ours.moveNext()) {
    const Row& row = theirs[r];
    for (size_t k = 0; same && k < row.names.size(); ++k)
      same = ours.text(static_cast<int>(k)).toStdString() == row.names[k];
    for (size_t k = 0; same && k < row.figures.size(); ++k)
      same = cents(ours.number(static_cast<int>(row.names.size() + k))) == cents(row.figures[k]);
  }
  if (!same) {
    std::fprintf(stderr, "program and raw statistics differ (%s)\n", p.c.benchmark);
    std::abort();
  }
}

// The statistics window's read and the hand-written one by turns (bench::alternate).
void byTurns(benchmark::State& state, const char* name) {
  Shop& s = shop();
  Pair& p = s.pair(name);
  bench::alternate(
      state,
      [&] {
        kv::db::Recordset rs = s.program(p);
        benchmark::DoNotOptimize(rs.recordCount());
      },
      [&] {
        std::vector<Row> rows = p.raw.rows();
        benchmark::DoNotOptimize(rows.data());
      });
}

#define STATISTICS_BENCHMARK(name)                      \
  void name(benchmark::State& s) { byTurns(s, #name); } \
  BENCHMARK(name)->Unit(benchmark::kMillisecond)->MinTime(2)

STATISTICS_BENCHMARK(Category);
STATISTICS_BENCHMARK(Customer);
STATISTICS_BENCHMARK(CategoryMonth);
STATISTICS_BENCHMARK(CustomerMonth);
STATISTICS_BENCHMARK(ProductYear);
STATISTICS_BENCHMARK(ProductMonth);
STATISTICS_BENCHMARK(BrandYear);
STATISTICS_BENCHMARK(MethodYear);
STATISTICS_BENCHMARK(ProductBrand);
STATISTICS_BENCHMARK(ProductNamePart);
STATISTICS_BENCHMARK(PurchaseProductYear);

}  // namespace

int main(int argc, char** argv) {
  const char* const goal = " (goal: below 1.20)";
  bench::RatioReporter reporter(
      "program / raw",
      {{"By category", "Category", "", goal},
       {"By customer", "Customer", "", goal},
       {"By category, a month", "CategoryMonth", "", goal},
       {"By customer, a month", "CustomerMonth", "", goal},
       {"Statistics by product, a year", "ProductYear", "", goal},
       {"Statistics by product, a month", "ProductMonth", "", goal},
       {"Statistics by brand, a year", "BrandYear", "", goal},
       {"Statistics by sales method, a year", "MethodYear", "", goal},
       {"Statistics by product, one brand", "ProductBrand", "", goal},
       {"Statistics by product, a name part", "ProductNamePart", "", goal},
       {"Purchase statistics by product, a year", "PurchaseProductYear", "", goal}},
      [](std::ostream& out, const bench::RatioReporter&) {
        if (generationSeconds < 0) return;
        char line[200];
        std::snprintf(line, sizeof line,
                      "Shop of %d products, %d slips, %d slip lines, %d purchase lines "
                      "generated in %.1f s\n",
                      bench::shop::kProducts, bench::shop::kSlips,
                      bench::shop::kSlips * kLinesPerSlip, bench::shop::kReceiptLines,
                      generationSeconds);
        out << line;
      });
  return bench::runWithRatios(argc, argv, reporter);
}
