#pragma once
// The harness of the save benchmarks: one save, change or post of the program beside plain SQL
// writing the same rows in one transaction through the bare sqlite3 C API.
//
// A case gives both writers, the SELECTs that read back what a write leaves (one parameter: the
// number written) and the statements that put the shop back after it. Before any timing each
// case runs both writers once and aborts unless they leave the same rows. Then every iteration
// of the case's benchmark runs both writers on the same file, in turns first and second, each
// timed and undone outside the timing: both sides meet the same file, the same cache and the
// same load of the machine, so their ratio stays put from run to run even where the fsyncs of
// COMMIT make each time alone noisy. The report shows the plain side as a benchmark of its own
// (see SaveReporter).
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <string>
#include <vector>

#include "bench/ratioreporter.h"
#include "bench/rawsqlite.h"

namespace bench::save {

// One prepared statement of a plain writer, its parameters bound in order. Texts are bound in
// place: they must live until the statement has run.
class Statement {
 public:
  Statement(sqlite3* h, const char* sql) : h_(h) { raw::prepare(h, st_, sql); }
  ~Statement() { sqlite3_finalize(st_); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  Statement& text(const std::string& s) {
    raw::text(st_, ++i_, s);
    return *this;
  }
  Statement& number(double d) {
    sqlite3_bind_double(st_, ++i_, d);
    return *this;
  }
  // Runs a statement that returns no rows; the number of rows it changed.
  int run() {
    raw::check(h_, sqlite3_step(st_), SQLITE_DONE, sqlite3_sql(st_));
    sqlite3_reset(st_);
    i_ = 0;
    return sqlite3_changes(h_);
  }
  // Runs a query of one row and returns its first column as a number.
  double value() {
    raw::check(h_, sqlite3_step(st_), SQLITE_ROW, sqlite3_sql(st_));
    const double v = sqlite3_column_double(st_, 0);
    sqlite3_reset(st_);
    i_ = 0;
    return v;
  }
  sqlite3_stmt* handle() { return st_; }

 private:
  sqlite3* h_;
  sqlite3_stmt* st_ = nullptr;
  int i_ = 0;
};

inline void exec(sqlite3* h, const char* sql) {
  raw::check(h, sqlite3_exec(h, sql, nullptr, nullptr, nullptr), SQLITE_OK, sql);
}

// The plain writer's transaction: BEGIN IMMEDIATE at construction, COMMIT by commit().
class Transaction {
 public:
  explicit Transaction(sqlite3* h) : h_(h) { exec(h, "BEGIN IMMEDIATE"); }
  void commit() { exec(h_, "COMMIT"); }

 private:
  sqlite3* h_;
};

struct SaveCase {
  std::string label;  // the line of the report, e.g. "Save quotation"
  std::string id;     // the benchmarks' names: id + "_Program" and id + "_Raw"
  // Each writes once and returns the number of the document written.
  std::function<std::string()> program, raw;
  // SELECTs of every row a write leaves (the number itself left out where the two sides take
  // different numbers), each with one parameter: the number.
  std::vector<std::string> written;
  // Statements that put the shop back after a write, each with the number as its parameter or
  // without any.
  std::vector<std::string> undo;
};

// Runs a statement with the number as its parameter, when it has one; rows are read and
// dropped, or each added as text to `rows` (type and value of every column).
inline void runWith(sqlite3* h, const std::string& sql, const std::string& number,
                    std::vector<std::string>* rows = nullptr) {
  sqlite3_stmt* st = nullptr;
  raw::prepare(h, st, sql.c_str());
  if (sqlite3_bind_parameter_count(st) > 0) raw::text(st, 1, number);
  int rc;
  while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
    if (!rows) continue;
    std::string row;
    for (int c = 0; c < sqlite3_column_count(st); ++c) {
      const int type = sqlite3_column_type(st, c);
      row += std::to_string(type) + ':';
      if (type != SQLITE_NULL) row += reinterpret_cast<const char*>(sqlite3_column_text(st, c));
      row += '|';
    }
    rows->push_back(row);
  }
  raw::check(h, rc, SQLITE_DONE, sql.c_str());
  sqlite3_finalize(st);
}

inline void undo(sqlite3* h, const SaveCase& c, const std::string& number) {
  if (c.undo.empty()) return;
  Transaction t(h);
  for (const std::string& sql : c.undo) runWith(h, sql, number);
  t.commit();
}

inline std::vector<std::string> rowsWritten(sqlite3* h, const SaveCase& c,
                                            const std::string& number) {
  std::vector<std::string> rows;
  for (const std::string& sql : c.written) {
    const size_t before = rows.size();
    runWith(h, sql, number, &rows);
    if (rows.size() == before) {
      std::fprintf(stderr, "%s: nothing read by %s\n", c.label.c_str(), sql.c_str());
      std::abort();
    }
  }
  return rows;
}

// Both writers once: the program, then plain SQL, each undone after; aborts unless they left
// the same rows.
inline void verify(sqlite3* h, const SaveCase& c) {
  const std::string a = c.program();
  const std::vector<std::string> program = rowsWritten(h, c, a);
  undo(h, c, a);
  const std::string b = c.raw();
  const std::vector<std::string> plain = rowsWritten(h, c, b);
  undo(h, c, b);
  if (program != plain) {
    std::fprintf(stderr, "%s: the program and plain SQL wrote different rows\n", c.label.c_str());
    for (size_t i = 0; i < std::max(program.size(), plain.size()); ++i)
      std::fprintf(stderr, "  %s\n  %s\n", i < program.size() ? program[i].c_str() : "-",
                   i < plain.size() ? plain[i].c_str() : "-");
    std::abort();
  }
}

// Real and CPU time of the calling thread, in seconds.
struct Clock {
  double real = 0, cpu = 0;
  static Clock now() {
    timespec r{}, c{};
    clock_gettime(CLOCK_MONOTONIC, &r);
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &c);
    return {double(r.tv_sec) + double(r.tv_nsec) * 1e-9,
            double(c.tv_sec) + double(c.tv_nsec) * 1e-9};
  }
};

// One benchmark for both sides of a case: the program's write timed by the framework, the plain
// one timed here, in turns before and after it, each undone outside the timing. Plain SQL's
// times per iteration go to the counters "raw_real" and "raw_cpu".
inline void measure(benchmark::State& state, sqlite3* h, const SaveCase& c) {
  double real = 0, cpu = 0;
  auto plain = [&] {
    const Clock start = Clock::now();
    const std::string number = c.raw();
    const Clock end = Clock::now();
    real += end.real - start.real;
    cpu += end.cpu - start.cpu;
    undo(h, c, number);
  };
  bool plainFirst = false;
  for (auto _ : state) {
    if (plainFirst) {
      state.PauseTiming();
      plain();
      state.ResumeTiming();
    }
    const std::string number = c.program();
    state.PauseTiming();
    undo(h, c, number);
    if (!plainFirst) plain();
    plainFirst = !plainFirst;
    state.ResumeTiming();
  }
  state.counters["raw_real"] = benchmark::Counter(real, benchmark::Counter::kAvgIterations);
  state.counters["raw_cpu"] = benchmark::Counter(cpu, benchmark::Counter::kAvgIterations);
}

// The ratio report of the save benchmarks: each run of a case's benchmark (id + "_Program") is
// followed by the run of plain SQL (id + "_Raw") measured in the same iterations, so that the
// two sides of a ratio always come from the same stretch of time.
class SaveReporter : public RatioReporter {
 public:
  using RatioReporter::RatioReporter;

  void ReportRuns(const std::vector<Run>& runs) override {
    std::vector<Run> both;
    for (const Run& run : runs) {
      both.push_back(run);
      const std::string& name = run.run_name.function_name;
      const auto real = run.counters.find("raw_real"), cpu = run.counters.find("raw_cpu");
      if (run.error_occurred || real == run.counters.end() || cpu == run.counters.end()) continue;
      Run plain = run;
      plain.run_name.function_name = name.substr(0, name.rfind("_Program")) + "_Raw";
      // Counters hold seconds an iteration; a percentage (the variation) stays as it is.
      const bool percent = run.aggregate_unit == benchmark::kPercentage;
      const double scale = percent ? 1 : double(run.iterations);
      plain.real_accumulated_time = double(real->second) * scale;
      plain.cpu_accumulated_time = double(cpu->second) * scale;
      plain.counters.clear();
      both.push_back(plain);
    }
    RatioReporter::ReportRuns(both);
  }
};

// The body of a save benchmark program: verifies every case, registers its benchmark and runs
// them with the ratio report, goal below 1.50. The cases must outlive the run.
inline int runSaveCases(int argc, char** argv, sqlite3* h, const std::vector<SaveCase>& cases) {
  std::vector<RatioReporter::Pair> pairs;
  for (const SaveCase& c : cases) {
    verify(h, c);
    const std::string program = c.id + "_Program";
    benchmark::RegisterBenchmark(program.c_str(),
                                 [h, &c](benchmark::State& s) { measure(s, h, c); })
        ->Unit(benchmark::kMillisecond)
        ->MinTime(1.0);
    pairs.push_back({c.label, program, c.id + "_Raw", " (goal: below 1.50)"});
  }
  SaveReporter reporter("program / raw", std::move(pairs));
  return runWithRatios(argc, argv, reporter);
}

}  // namespace bench::save
