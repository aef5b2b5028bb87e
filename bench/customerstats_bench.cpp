// What the customer sales statistics (客户销售统计) cost for a year on a shop of full size,
// beside the best plain SQL giving the same rows through the bare sqlite3 C API, and how long
// the window takes to show its first rows.
//
//   Year         what the window does for a year before it shows: reports::openCustomerStatistics
//                with both date boxes filled (2022-01-01 to 2022-12-31), which reads the list of
//                customers and the rows of the first customers up to the rows shown at once
//                (reports::kFirstRows), by turns with the best plain SQL reading every row of the
//                year into plain values
//   YearWhole    the same recordset read to its end (Recordset::fetch), as the grid reads it
//                while the window waits, by turns with the same plain SQL
//   Window_FirstRows   the window's 确定 for the year: the query, the grid bound and painted
//                      (offscreen), with its first rows
//   Window_Whole       the same, then the window left to read the rest until its totals row
//                      is there
//
// The plain side is the faster of two ways, chosen once before the timing: one statement over
// the year's slips (found by their date) and their lines, summed per customer, sales method,
// code and stored name, joined to the products and sorted by customer name in the shop's order
// and code; or the same for each customer in turn, the customers first in that order. The
// shop is that of bench/fullshop.h (10,000 products, 200,000 slips of four lines). Both sides
// run in the same process on the same connection, and their rows are compared to the cent once
// before the timing. The report ends with "program / raw" from the real and the CPU time; the
// goal is below 1.20. Use --benchmark_repetitions=N on a busy machine (the median is given).
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QString>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "app/reports/customerstats.h"
#include "app/reports/frmkftj.h"
#include "app/reports/reportgrid.h"
#include "app/shell/loginstate.h"
#include "bench/fullshop.h"
#include "bench/ratioreporter.h"
#include "bench/rawsqlite.h"
#include "platform/db/recordset.h"
#include "platform/forms/dbgrid.h"

using bench::raw::check;
using bench::shop::FullShop;

namespace {

const char* const kFrom = "2022-01-01";
const char* const kTo = "2022-12-31";
const char* const kBefore = "2023-01-01";  // the day after the year

// One row of the statistics: customer, sales method, code, name, quantity and amount.
struct Row {
  std::string text[4];
  double figures[2];
};

std::string column(sqlite3_stmt* st, int c) {
  const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(st, c));
  return p ? std::string(p, static_cast<size_t>(sqlite3_column_bytes(st, c))) : std::string();
}

// The lines of the year's slips summed per customer (or of one customer), sales method, code and
// stored name, then joined to their product for its name (no code is stored twice here).
std::string linesSql(bool oneCustomer) {
  return std::string(
             "SELECT kfname, xsname, cinvcode, xpname, sum(sl1), sum(ja) FROM (SELECT t.kfname AS "
             "kfname, t.xsname AS xsname, t.cinvcode AS cinvcode, coalesce(xpml.xpname, "
             "t.cinvname) AS xpname, t.sl1 AS sl1, t.ja AS ja FROM (SELECT xsdk.kfname AS "
             "kfname, xsdk.xsname AS xsname, xsdk1.cinvcode AS cinvcode, xsdk1.cinvname AS "
             "cinvname, sum(xsdk1.sl1) AS sl1, sum(xsdk1.ja) AS ja FROM ") +
         (oneCustomer ? "xsdk INDEXED BY xsdk_kfname CROSS JOIN xsdk1 ON xsdk.xsdh = xsdk1.xsdh "
                        "WHERE xsdk.kfname IS ?3 AND "
                      : "xsdk INDEXED BY xsdk_ddate CROSS JOIN xsdk1 ON xsdk.xsdh = xsdk1.xsdh "
                        "WHERE ") +
         "xsdk.ddate >= ?1 AND xsdk.ddate < ?2 GROUP BY " + (oneCustomer ? "" : "xsdk.kfname, ") +
         "xsdk.xsname, xsdk1.cinvcode, xsdk1.cinvname) AS t LEFT JOIN xpml ON t.cinvcode = "
         "xpml.xpbm) GROUP BY " +
         (oneCustomer ? "" : "kfname, ") + "xsname, cinvcode, xpname ORDER BY " +
         (oneCustomer ? "" : "kfname COLLATE GBK, ") + "cinvcode, xsname, xpname";
}

class RawCustomerStatistics {
 public:
  explicit RawCustomerStatistics(sqlite3* h) : h_(h) {
    bench::raw::prepare(h, whole_, linesSql(false).c_str());
    bench::raw::prepare(h, ofCustomer_, linesSql(true).c_str());
    bench::raw::prepare(h, customers_,
                        "SELECT DISTINCT kfname FROM xsdk ORDER BY kfname COLLATE GBK");
  }
  ~RawCustomerStatistics() {
    for (sqlite3_stmt* st : {whole_, ofCustomer_, customers_}) sqlite3_finalize(st);
  }
  RawCustomerStatistics(const RawCustomerStatistics&) = delete;
  RawCustomerStatistics& operator=(const RawCustomerStatistics&) = delete;

  bool byCustomer = false;  // the way chosen

  std::vector<Row> rows() { return byCustomer ? customerByCustomer() : inOneStatement(); }

  std::vector<Row> inOneStatement() {
    std::vector<Row> out;
    bench::raw::reset(whole_);
    bindYear(whole_);
    read(whole_, out);
    return out;
  }

  std::vector<Row> customerByCustomer() {
    std::vector<Row> out;
    // One read transaction for the customers and all their rows.
    check(h_, sqlite3_exec(h_, "BEGIN", nullptr, nullptr, nullptr), SQLITE_OK, "begin");
    bench::raw::reset(customers_);
    int rc;
    while ((rc = sqlite3_step(customers_)) == SQLITE_ROW) {
      bench::raw::reset(ofCustomer_);
      bindYear(ofCustomer_);
      sqlite3_bind_value(ofCustomer_, 3, sqlite3_column_value(customers_, 0));
      read(ofCustomer_, out);
    }
    check(h_, rc, SQLITE_DONE, "customers");
    check(h_, sqlite3_exec(h_, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK, "commit");
    return out;
  }

 private:
  static void bindYear(sqlite3_stmt* st) {
    sqlite3_bind_text(st, 1, kFrom, -1, SQLITE_STATIC);
    sqlite3_bind_text(st, 2, kBefore, -1, SQLITE_STATIC);
  }
  void read(sqlite3_stmt* st, std::vector<Row>& out) {
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
      Row r;
      for (int c = 0; c < 4; ++c) r.text[c] = column(st, c);
      for (int k = 0; k < 2; ++k) r.figures[k] = sqlite3_column_double(st, k + 4);
      out.push_back(std::move(r));
    }
    check(h_, rc, SQLITE_DONE, "customer statistics");
  }

  sqlite3* h_;
  sqlite3_stmt *whole_ = nullptr, *ofCustomer_ = nullptr, *customers_ = nullptr;
};

kv::db::Conditions year() {
  kv::db::Conditions c;
  c.addFilter("ddate", kv::db::FilterTag::DateFrom, QString::fromLatin1(kFrom));
  c.addFilter("ddate", kv::db::FilterTag::DateTo, QString::fromLatin1(kTo));
  return c;
}

double secondsOf(const std::function<void()>& f) {
  QElapsedTimer t;
  t.start();
  f();
  return static_cast<double>(t.nsecsElapsed()) * 1e-9;
}

struct Shop : FullShop {
  RawCustomerStatistics raw{db->handle()};  // finalized before the shop's connection closes
  int rows = 0;
  double oneStatement = 0, byCustomer = 0;  // seconds of the two plain ways, the better of two
  Shop() {
    verify();
    choose();
  }
  kv::db::Recordset firstRows() {
    return reports::openCustomerStatistics(*db, year(), reports::kFirstRows);
  }
  kv::db::Recordset whole() {
    kv::db::Recordset rs = firstRows();
    rs.fetch(INT_MAX);
    return rs;
  }
  void verify();
  void choose() {
    oneStatement = byCustomer = 1e9;
    for (int k = 0; k < 2; ++k) {
      oneStatement = std::min(oneStatement, secondsOf([&] { raw.inOneStatement(); }));
      byCustomer = std::min(byCustomer, secondsOf([&] { raw.customerByCustomer(); }));
    }
    raw.byCustomer = byCustomer < oneStatement;
  }
};

double generationSeconds = -1;  // set once the shop is made
Shop* made = nullptr;

Shop& shop() {
  static Shop s;
  generationSeconds = s.generationSeconds;
  made = &s;
  return s;
}

// Both plain ways and the program give the same rows, to the cent, before anything is timed.
void Shop::verify() {
  const auto cents = [](double v) { return std::llround(v * 100); };
  kv::db::Recordset ours = whole();
  rows = ours.recordCount();
  for (bool byCustomers : {false, true}) {
    const std::vector<Row> theirs = byCustomers ? raw.customerByCustomer() : raw.inOneStatement();
    bool same = ours.recordCount() == static_cast<int>(theirs.size()) && !theirs.empty();
    ours.moveFirst();
    for (size_t r = 0; same && r < theirs.size(); ++r, ours.moveNext()) {
      for (int c = 0; c < 4; ++c) same = same && ours.text(c).toStdString() == theirs[r].text[c];
      for (int k = 0; k < 2; ++k)
        same = same && cents(ours.number(k + 4)) == cents(theirs[r].figures[k]);
      if (!same) std::fprintf(stderr, "first difference at row %zu\n", r);
    }
    if (!same) {
      std::fprintf(stderr, "program and raw customer statistics differ (%s)\n",
                   byCustomers ? "customer by customer" : "one statement");
      std::abort();
    }
  }
}

void Year(benchmark::State& state) {
  Shop& s = shop();
  bench::alternate(
      state,
      [&] {
        kv::db::Recordset rs = s.firstRows();
        benchmark::DoNotOptimize(rs.recordCount());
      },
      [&] {
        std::vector<Row> rows = s.raw.rows();
        benchmark::DoNotOptimize(rows.data());
      });
}

void YearWhole(benchmark::State& state) {
  Shop& s = shop();
  bench::alternate(
      state,
      [&] {
        kv::db::Recordset rs = s.whole();
        benchmark::DoNotOptimize(rs.recordCount());
      },
      [&] {
        std::vector<Row> rows = s.raw.rows();
        benchmark::DoNotOptimize(rows.data());
      });
}

// A new window for each query (one query per opening), the year typed into its date boxes.
void window(benchmark::State& state, bool whole) {
  Shop& s = shop();
  ls().maindb = s.db;
  int shown = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto w = std::make_unique<Frmkftj>();
    w->findChild<QLineEdit*>(QStringLiteral("Text1_0"))->setText(QString::fromLatin1(kFrom));
    w->findChild<QLineEdit*>(QStringLiteral("Text1_1"))->setText(QString::fromLatin1(kTo));
    w->show();
    QApplication::processEvents();
    auto* grid = w->findChild<kv::forms::DbGrid*>(QStringLiteral("MSFlexGrid1"));
    state.ResumeTiming();
    if (!w->runQuery()) state.SkipWithError("query refused");
    benchmark::DoNotOptimize(grid->grab());
    if (whole)
      while (grid->rows() < s.rows + 3) QApplication::processEvents();
    state.PauseTiming();
    shown = grid->rows() - 1;
    w.reset();
    state.ResumeTiming();
  }
  state.counters["rows"] = shown;
  ls().maindb.reset();
}

void Window_FirstRows(benchmark::State& state) { window(state, false); }
void Window_Whole(benchmark::State& state) { window(state, true); }

BENCHMARK(Year)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(YearWhole)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(Window_FirstRows)->Unit(benchmark::kMillisecond)->MinTime(1);
BENCHMARK(Window_Whole)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const char* const goal = " (goal: below 1.20)";
  bench::RatioReporter reporter(
      "program / raw",
      {{"Customer sales statistics, a year", "Year", "", goal},
       {"Customer sales statistics, a year, read whole", "YearWhole", "", goal}},
      [](std::ostream& out, const bench::RatioReporter& r) {
        if (generationSeconds < 0 || !made) return;
        char line[240];
        std::snprintf(line, sizeof line,
                      "Shop of %d products, %d slips, %d slip lines generated in %.1f s; a year: "
                      "%d rows\n",
                      bench::shop::kProducts, bench::shop::kSlips,
                      bench::shop::kSlips * bench::shop::kLinesPerSlip, generationSeconds,
                      made->rows);
        out << line;
        std::snprintf(line, sizeof line,
                      "Plain SQL: one statement %.0f ms, customer by customer %.0f ms (the "
                      "faster is the raw side)\n",
                      made->oneStatement * 1e3, made->byCustomer * 1e3);
        out << line;
        for (const char* name : {"Window_FirstRows", "Window_Whole"}) {
          if (r.realTime(name) < 0) continue;
          std::snprintf(line, sizeof line, "%s: %.0f ms\n", name, r.realTime(name));
          out << line;
        }
      });
  return bench::runWithRatios(argc, argv, reporter);
}
