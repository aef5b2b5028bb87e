#pragma once
// The console report of a benchmark program that measures our code beside plain SQLite doing
// the same work: the usual table, then one line per pair with the ratio of their times (the
// medians when the run is repeated), from the real time and from the CPU time.
//
// A pair may also be one benchmark that runs both sides by turns (alternate() below): its
// ratio is then that of the two sides' times within each repetition, the median of the
// repetitions. Both sides meet the same moments of a shared machine, a fraction of a second
// apart, so that the ratio holds from run to run even where the load swings the times of whole
// repetitions by half.
#include <benchmark/benchmark.h>
#include <time.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace bench {

// The counters in which a benchmark by turns gives its sides' ratio.
inline constexpr char kRatio[] = "ours/raw";
inline constexpr char kCpuRatio[] = "ours/raw cpu";

// The body of a benchmark by turns: each iteration runs our side and the raw side once, the
// one first and then the other by turns, and times each; the benchmark's time is that of both,
// its counters the ratio of the two sides' real and CPU times over the repetition. tidy, when
// given, runs untimed after each side (taking back what a save wrote).
template <typename Ours, typename Raw, typename Tidy = void (*)()>
void alternate(
    benchmark::State& state, Ours ours, Raw raw, Tidy tidy = [] {}) {
  const auto cpuNow = [] {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
  };
  using Clock = std::chrono::steady_clock;
  double oursReal = 0, rawReal = 0, oursCpu = 0, rawCpu = 0;
  bool oursFirst = true;
  for (auto _ : state) {
    for (int side = 0; side < 2; ++side) {
      const bool isOurs = (side == 0) == oursFirst;
      const auto start = Clock::now();
      const double startCpu = cpuNow();
      if (isOurs)
        ours();
      else
        raw();
      const double real = std::chrono::duration<double>(Clock::now() - start).count();
      const double cpu = cpuNow() - startCpu;
      (isOurs ? oursReal : rawReal) += real;
      (isOurs ? oursCpu : rawCpu) += cpu;
      tidy();
    }
    oursFirst = !oursFirst;
  }
  if (rawReal > 0) state.counters[kRatio] = oursReal / rawReal;
  if (rawCpu > 0) state.counters[kCpuRatio] = oursCpu / rawCpu;
}

class RatioReporter : public benchmark::ConsoleReporter {
 public:
  struct Pair {
    std::string label;  // what the line says
    std::string ours;   // benchmark of our code, or one that runs both sides by turns
    std::string raw;    // the same work through the raw API; empty for a benchmark by turns
    std::string goal;   // e.g. " (goal: below 1.50)"
  };
  using Extra = std::function<void(std::ostream&, const RatioReporter&)>;

  RatioReporter(std::string heading, std::vector<Pair> pairs, Extra extra = {})
      : heading_(std::move(heading)), pairs_(std::move(pairs)), extra_(std::move(extra)) {}

  // The real-time ratio of a benchmark by turns, or a negative number when there is none.
  double ratio(const std::string& name) const {
    auto it = times_.find(name);
    return it == times_.end() ? -1 : it->second.ratio;
  }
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
      const auto counter = [&run](const char* name) {
        auto it = run.counters.find(name);
        return it == run.counters.end() ? -1.0 : it->second.value;
      };
      t = {run.GetAdjustedRealTime(), run.GetAdjustedCPUTime(), median, counter(kRatio),
           counter(kCpuRatio)};
    }
  }

  void Finalize() override {
    ConsoleReporter::Finalize();
    std::ostream& out = GetOutputStream();
    char line[200];
    std::snprintf(line, sizeof line, "\n%-40s %5s %7s\n", heading_.c_str(), "real", "cpu");
    out << line;
    for (const Pair& p : pairs_) {
      auto a = times_.find(p.ours);
      if (a == times_.end()) continue;
      double real = a->second.ratio, cpu = a->second.cpuRatio;
      if (!p.raw.empty()) {
        auto b = times_.find(p.raw);
        if (b == times_.end()) continue;
        real = a->second.real / b->second.real;
        cpu = a->second.cpu / b->second.cpu;
      }
      std::snprintf(line, sizeof line, "%-40s %5.2f %7.2f%s\n", p.label.c_str(), real, cpu,
                    p.goal.c_str());
      out << line;
    }
    if (extra_) extra_(out, *this);
  }

 private:
  struct Time {
    double real = 0, cpu = 0;
    bool fromMedian = false;
    double ratio = -1, cpuRatio = -1;  // of a benchmark by turns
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
