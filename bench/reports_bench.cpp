// What the sales statistics cost on a shop of full size, beside the best plain SQL giving the
// same rows through the bare sqlite3 C API.
//
//   Category       reports::openStatistics with the grouping 按分类 and no filter (the whole
//                  history totalled by category, read whole as the window reads it) by turns
//                  with the same rows by hand-written SQL over the tables, read into plain
//                  values
//   Customer       the grouping 按客户, no filter, the same way
//   CategoryMonth  按分类 with both date boxes filled: one month (by hand: the dates bound)
//   CustomerMonth  按客户 for one month
//
// On the shop of bench/fullshop.h with five lines a slip (10,000 products, 200,000 slips,
// 1,000,000 slip lines), generated at the first benchmark. Both sides of a pair run in the same
// process on the same connection, and their results are compared to the cent once before the
// timing. The report ends with "program / raw" from the real and the CPU time; the goal is
// below 1.20. Use --benchmark_repetitions=N on a busy machine (the median ratio is given).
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

// The statistics window's read and the hand-written one by turns (bench::alternate).
void byTurns(benchmark::State& state, int grouping, bool month) {
  Shop& s = shop();
  bench::alternate(
      state,
      [&] {
        kv::db::Recordset rs = s.program(grouping, month);
        benchmark::DoNotOptimize(rs.recordCount());
      },
      [&] {
        std::vector<Row> rows =
            grouping == Frmxstj::ByCategory ? s.raw.category(month) : s.raw.customer(month);
        benchmark::DoNotOptimize(rows.data());
      });
}

void Category(benchmark::State& s) { byTurns(s, Frmxstj::ByCategory, false); }
void Customer(benchmark::State& s) { byTurns(s, Frmxstj::ByCustomer, false); }
void CategoryMonth(benchmark::State& s) { byTurns(s, Frmxstj::ByCategory, true); }
void CustomerMonth(benchmark::State& s) { byTurns(s, Frmxstj::ByCustomer, true); }

BENCHMARK(Category)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(Customer)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(CategoryMonth)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(CustomerMonth)->Unit(benchmark::kMillisecond)->MinTime(2);

}  // namespace

int main(int argc, char** argv) {
  const char* const goal = " (goal: below 1.20)";
  bench::RatioReporter reporter(
      "program / raw",
      {{"By category", "Category", "", goal},
       {"By customer", "Customer", "", goal},
       {"By category, a month", "CategoryMonth", "", goal},
       {"By customer, a month", "CustomerMonth", "", goal}},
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
