// The benchmarks' ratios, printed after Google Benchmark's own console
// output: each benchmark's time per iteration kept for every repetition, and
// a line per pair giving the ratio of their medians and of their fastest
// repetitions.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace orvalen {

// Console output as usual, and each run's time kept: its CPU time (steadier
// on a shared machine) or, for work spread over threads or waiting on the
// event loop, its wall time. Times holds every repetition's by the
// benchmark's function name, RunTimes by the run's whole name (with its
// arguments and options: "BM_BeltFrame/bodies:0/threads:0/real_time"), and
// Medians the median Google Benchmark reports itself, the one figure left
// with --benchmark_report_aggregates_only; all in seconds.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  enum class Clock { Cpu, Wall };
  explicit RatioReporter(Clock clock = Clock::Cpu) : clock_(clock) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      const double time = (clock_ == Clock::Cpu ? run.GetAdjustedCPUTime() : run.GetAdjustedRealTime()) /
                          benchmark::GetTimeUnitMultiplier(run.time_unit);
      if (run.run_type == Run::RT_Iteration) {
        Times[run.run_name.function_name].push_back(time);
        RunTimes[run.benchmark_name()].push_back(time);
      } else if (run.aggregate_name == "median") {
        Medians[run.run_name.function_name] = time;
      }
    }
  }
  std::map<std::string, std::vector<double>> Times, RunTimes;
  std::map<std::string, double> Medians;

 private:
  Clock clock_;
};

inline double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

inline double Fastest(const std::vector<double>& values) {
  return *std::min_element(values.begin(), values.end());
}

// name's time over base's, medians and fastest (the medians alone when only
// the aggregates were reported), with the goal when it is above 0; nothing
// when either did not run.
inline void PrintRatio(const RatioReporter& reporter, const char* name, const char* base,
                       double goal) {
  const auto a = reporter.Times.find(name);
  const auto b = reporter.Times.find(base);
  if (a != reporter.Times.end() && b != reporter.Times.end()) {
    std::printf("%-28s / %-22s  median %5.2f  fastest %5.2f", name, base,
                Median(a->second) / Median(b->second), Fastest(a->second) / Fastest(b->second));
  } else {
    const auto am = reporter.Medians.find(name);
    const auto bm = reporter.Medians.find(base);
    if (am == reporter.Medians.end() || bm == reporter.Medians.end()) return;
    std::printf("%-28s / %-22s  median %5.2f", name, base, am->second / bm->second);
  }
  if (goal > 0) std::printf("  (goal <= %.2f)", goal);
  std::printf("\n");
}

}  // namespace orvalen
