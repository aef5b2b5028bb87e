// What the sales statistics cost on a shop of full size, beside the best plain SQL giving the
// same rows through the bare sqlite3 C API.
//
//   Category_Program       reports::openStatistics with the grouping 按分类 and no filter: the
//                          whole history totalled by category, read whole as the window reads it
//   Category_Raw           the same rows by hand-written SQL over the tables, read into plain
//                          values
//   Customer_Program       the grouping 按客户, no filter
//   Customer_Raw           the same by hand
//   CategoryMonth_Program  按分类 with both date boxes filled: one month
//   CategoryMonth_Raw      the same by hand, the dates bound
//   CustomerMonth_Program  按客户 for one month
//   CustomerMonth_Raw      the same by hand
//
// On the shop of bench/fullshop.h with five lines a slip (10,000 products, 200,000 slips,
// 1,000,000 slip lines), generated at the first benchmark. Both sides of a pair run in the same
// process on the same connection, and their results are compared to the cent once before the
// timing. The report ends with "program / raw" from the real and the CPU time; the goal is
// below 1.20. Use --benchmark_repetitions=N on a busy machine (medians are compared).
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QString>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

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
const char* const kMonthFrom = "2022-03-01";
const char* const kMonthTo = "2022-03-31";

// One row of a statistics: the group's name and its quantity, amount, cost and profit.
struct Row {
  std::string name;
  double figures[4];
};

// The hand-written statements: the lines joined to their slip (for the slip's date and
// customer); by category the lines are totalled per product before the product and category
// tables are joined, so that each product's category is looked up once and not once a line.
class RawStatistics {
 public:
  explicit RawStatistics(sqlite3* h) : h_(h) {
    bench::raw::prepare(h, category_, categorySql(false).c_str());
    bench::raw::prepare(h, categoryMonth_, categorySql(true).c_str());
    bench::raw::prepare(h, customer_, customerSql(false).c_str());
    bench::raw::prepare(h, customerMonth_, customerSql(true).c_str());
  }
  ~RawStatistics() {
    for (sqlite3_stmt* st : {category_, categoryMonth_, customer_, customerMonth_})
      sqlite3_finalize(st);
  }
  RawStatistics(const RawStatistics&) = delete;
  RawStatistics& operator=(const RawStatistics&) = delete;

  std::vector<Row> category(bool month) { return rows(month ? categoryMonth_ : category_, month); }
  std::vector<Row> customer(bool month) { return rows(month ? customerMonth_ : customer_, month); }

 private:
  static std::string period(bool month) {
    return month ? " WHERE xsdk.ddate >= ? AND xsdk.ddate <= ?" : "";
  }
  // The whole history reads the lines in their table's order and sorts them by product, which
  // is faster than following the product index to each line.
  static std::string categorySql(bool month) {
    return std::string("SELECT pb.pbname, sum(t.q), sum(t.a), sum(t.c), sum(t.u) FROM ") +
           "(SELECT xsdk1.cinvcode AS code, sum(xsdk1.sl1) AS q, sum(xsdk1.ja) AS a, "
           "sum(xsdk1.sl1 * xsdk1.jj) AS c, sum(xsdk1.ja - xsdk1.sl1 * xsdk1.jj) AS u FROM " +
           (month ? "xsdk INNER JOIN xsdk1" : "xsdk1 NOT INDEXED INNER JOIN xsdk") +
           " ON xsdk.xsdh = xsdk1.xsdh" + period(month) +
           " GROUP BY xsdk1.cinvcode) AS t "
           "LEFT JOIN xpml ON t.code = xpml.xpbm LEFT JOIN pb ON xpml.pb = pb.pbbm "
           "GROUP BY pb.pbname ORDER BY pb.pbname COLLATE GBK";
  }
  // A period's slips are found by their date, even though the groups must then be sorted.
  static std::string customerSql(bool month) {
    return std::string("SELECT xsdk.kfname, sum(xsdk1.sl1), sum(xsdk1.ja), ") +
           "sum(xsdk1.sl1 * xsdk1.jj), sum(xsdk1.ja - xsdk1.sl1 * xsdk1.jj) FROM xsdk " +
           (month ? "INDEXED BY xsdk_ddate " : "") + "INNER JOIN xsdk1 ON xsdk.xsdh = xsdk1.xsdh" +
           period(month) + " GROUP BY xsdk.kfname ORDER BY xsdk.kfname COLLATE GBK";
  }

  std::vector<Row> rows(sqlite3_stmt* st, bool month) {
    bench::raw::reset(st);
    if (month) {
      sqlite3_bind_text(st, 1, kMonthFrom, -1, SQLITE_STATIC);
      sqlite3_bind_text(st, 2, kMonthTo, -1, SQLITE_STATIC);
    }
    std::vector<Row> out;
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
      Row r;
      if (const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(st, 0)))
        r.name.assign(p, static_cast<size_t>(sqlite3_column_bytes(st, 0)));
      for (int k = 0; k < 4; ++k) r.figures[k] = sqlite3_column_double(st, k + 1);
      out.push_back(std::move(r));
    }
    check(h_, rc, SQLITE_DONE, "statistics");
    return out;
  }

  sqlite3* h_;
  sqlite3_stmt *category_ = nullptr, *categoryMonth_ = nullptr, *customer_ = nullptr,
               *customerMonth_ = nullptr;
};

kv::db::Conditions conditions(bool month) {
  kv::db::Conditions c;
  if (month) {
    c.addFilter("ddate", kv::db::FilterTag::DateFrom, QString::fromLatin1(kMonthFrom));
    c.addFilter("ddate", kv::db::FilterTag::DateTo, QString::fromLatin1(kMonthTo));
  }
  return c;
}

// The shop and the raw side's statements, made once and shared by every benchmark.
struct Shop : FullShop {
  RawStatistics raw{db->handle()};  // finalized before the shop's connection closes
  Shop() : FullShop(kLinesPerSlip) { verify(); }
  kv::db::Recordset program(int grouping, bool month) {
    return reports::openStatistics(*db, reports::salesGroupings()[static_cast<size_t>(grouping)],
                                   conditions(month));
  }
  void verify();
};

double generationSeconds = -1;  // set once the shop is made

Shop& shop() {
  static Shop s;
  generationSeconds = s.generationSeconds;
  return s;
}

// Both sides give the same rows, to the cent, before anything is timed.
void Shop::verify() {
  const auto cents = [](double v) { return std::llround(v * 100); };
  for (bool month : {false, true}) {
    for (int grouping : {Frmxstj::ByCategory, Frmxstj::ByCustomer}) {
      kv::db::Recordset ours = program(grouping, month);
      const std::vector<Row> theirs =
          grouping == Frmxstj::ByCategory ? raw.category(month) : raw.customer(month);
      bool same = ours.recordCount() == static_cast<int>(theirs.size()) && !theirs.empty();
      for (size_t r = 0; same && r < theirs.size(); ++r, ours.moveNext()) {
        same = ours.text(0).toStdString() == theirs[r].name;
        for (int k = 0; k < 4; ++k)
          same = same && cents(ours.number(k + 1)) == cents(theirs[r].figures[k]);
      }
      if (!same) {
        std::fprintf(stderr, "program and raw statistics differ (grouping %d%s)\n", grouping,
                     month ? ", one month" : "");
        std::abort();
      }
    }
  }
}

void runProgram(benchmark::State& state, int grouping, bool month) {
  Shop& s = shop();
  for (auto _ : state) {
    kv::db::Recordset rs = s.program(grouping, month);
    benchmark::DoNotOptimize(rs.recordCount());
  }
}

void runRaw(benchmark::State& state, int grouping, bool month) {
  Shop& s = shop();
  for (auto _ : state) {
    std::vector<Row> rows =
        grouping == Frmxstj::ByCategory ? s.raw.category(month) : s.raw.customer(month);
    benchmark::DoNotOptimize(rows.data());
  }
}

void Category_Program(benchmark::State& s) { runProgram(s, Frmxstj::ByCategory, false); }
void Category_Raw(benchmark::State& s) { runRaw(s, Frmxstj::ByCategory, false); }
void Customer_Program(benchmark::State& s) { runProgram(s, Frmxstj::ByCustomer, false); }
void Customer_Raw(benchmark::State& s) { runRaw(s, Frmxstj::ByCustomer, false); }
void CategoryMonth_Program(benchmark::State& s) { runProgram(s, Frmxstj::ByCategory, true); }
void CategoryMonth_Raw(benchmark::State& s) { runRaw(s, Frmxstj::ByCategory, true); }
void CustomerMonth_Program(benchmark::State& s) { runProgram(s, Frmxstj::ByCustomer, true); }
void CustomerMonth_Raw(benchmark::State& s) { runRaw(s, Frmxstj::ByCustomer, true); }

BENCHMARK(Category_Program)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(Category_Raw)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(Customer_Program)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(Customer_Raw)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(CategoryMonth_Program)->Unit(benchmark::kMillisecond);
BENCHMARK(CategoryMonth_Raw)->Unit(benchmark::kMillisecond);
BENCHMARK(CustomerMonth_Program)->Unit(benchmark::kMillisecond);
BENCHMARK(CustomerMonth_Raw)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  const char* const goal = " (goal: below 1.20)";
  bench::RatioReporter reporter(
      "program / raw",
      {{"By category", "Category_Program", "Category_Raw", goal},
       {"By customer", "Customer_Program", "Customer_Raw", goal},
       {"By category, a month", "CategoryMonth_Program", "CategoryMonth_Raw", goal},
       {"By customer, a month", "CustomerMonth_Program", "CustomerMonth_Raw", goal}},
      [](std::ostream& out, const bench::RatioReporter&) {
        if (generationSeconds < 0) return;
        char line[160];
        std::snprintf(line, sizeof line,
                      "Shop of %d products, %d slips, %d slip lines generated in %.1f s\n",
                      bench::shop::kProducts, bench::shop::kSlips,
                      bench::shop::kSlips * kLinesPerSlip, generationSeconds);
        out << line;
      });
  return bench::runWithRatios(argc, argv, reporter);
}
