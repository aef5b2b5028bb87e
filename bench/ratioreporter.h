#pragma once
// The console report of a benchmark program that measures our code beside plain SQLite doing
// the same work: the usual table, then one line per pair with the ratio of their times (the
// medians when the run is repeated), from the real time and from the CPU time.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace bench {

class RatioReporter : public benchmark::ConsoleReporter {
 public:
  struct Pair {
    std::string label;  // what the line says
    std::string ours;   // benchmark of our code
    std::string raw;    // the same work through the raw API
    std::string goal;   // e.g. " (goal: below 1.50)"
  };
  using Extra = std::function<void(std::ostream&, const RatioReporter&)>;

  RatioReporter(std::string heading, std::vector<Pair> pairs, Extra extra = {})
      : heading_(std::move(heading)), pairs_(std::move(pairs)), extra_(std::move(extra)) {}

  // The real time of a benchmark in its unit, or a negative number when it did not run.
  double realTime(const std::string& name) const {
    auto it = times_.find(name);
    return it == times_.end() ? -1 : it->second.real;
  }

  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.error_occurred) continue;
      const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
      if (run.run_type == Run::RT_Aggregate && !median) continue;
      Time& t = times_[run.run_name.function_name];
      if (t.fromMedian && !median) continue;
      t = {run.GetAdjustedRealTime(), run.GetAdjustedCPUTime(), median};
    }
  }

  void Finalize() override {
    ConsoleReporter::Finalize();
    std::ostream& out = GetOutputStream();
    char line[200];
    std::snprintf(line, sizeof line, "\n%-32s %5s %7s\n", heading_.c_str(), "real", "cpu");
    out << line;
    for (const Pair& p : pairs_) {
      auto a = times_.find(p.ours);
      auto b = times_.find(p.raw);
      if (a == times_.end() || b == times_.end()) continue;
      std::snprintf(line, sizeof line, "%-32s %5.2f %7.2f%s\n", p.label.c_str(),
                    a->second.real / b->second.real, a->second.cpu / b->second.cpu, p.goal.c_str());
      out << line;
    }
    if (extra_) extra_(out, *this);
  }

 private:
  struct Time {
    double real = 0, cpu = 0;
    bool fromMedian = false;
  };
  std::string heading_;
  std::vector<Pair> pairs_;
  Extra extra_;
  std::map<std::string, Time> times_;
};

// Runs the registered benchmarks with the reporter; the body of each program's main.
// Unless the command line says otherwise, the repetitions of all benchmarks run interleaved in
// a random order, so that the two sides of a pair meet the same moments of a shared machine and
// their medians give a ratio that holds from run to run.
inline int runWithRatios(int argc, char** argv, RatioReporter& reporter) {
  std::vector<char*> args(argv, argv + argc);
  static char interleave[] = "--benchmark_enable_random_interleaving=true";
  bool given = false;
  for (char* a : args)
    given = given || std::string(a).rfind("--benchmark_enable_random_interleaving", 0) == 0;
  if (!given) args.insert(args.begin() + 1, interleave);
  argc = static_cast<int>(args.size());
  args.push_back(nullptr);
  argv = args.data();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}

}  // namespace bench
