// The benchmarks' ratios, printed after Google Benchmark's own console
// output: each benchmark's CPU time per iteration kept for every repetition
// (steadier than wall time on a shared machine), and a line per pair giving
// the ratio of their medians and of their fastest repetitions.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace orvalen {

// Console output as usual; Times holds the CPU time of every repetition by
// the benchmark's function name, and Medians the median Google Benchmark
// reports itself, the one figure left with --benchmark_report_aggregates_only.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs)
      if (run.run_type == Run::RT_Iteration)
        Times[run.run_name.function_name].push_back(run.GetAdjustedCPUTime());
      else if (run.aggregate_name == "median")
        Medians[run.run_name.function_name] = run.GetAdjustedCPUTime();
  }
  std::map<std::string, std::vector<double>> Times;
  std::map<std::string, double> Medians;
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
