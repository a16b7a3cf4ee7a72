// Cost of reading an element file against reading the same bytes as plain
// lines. The file: 10 000 lines of MPCORB.DAT's format (numbered minor
// planets, as the main belt's file holds), written to the temporary folder
// first, so that both read it from the page cache.
//
//   BM_ReadElementFile: ReadElementFile, every line read into a SmallBody;
//   BM_ReadPlainLines: std::getline over an std::ifstream, the lines
//     counted, nothing parsed: the baseline of the goal (<= 3);
//   BM_ReadElementFileGzip: ReadElementFile of the same lines as a .gz
//     file, against BM_ReadElementFile: what inflating costs.
//
// Run with
//   element_file_bench --benchmark_repetitions=10 --benchmark_enable_random_interleaving=true
// for ratios of the medians (and of the fastest repetitions) at the end.

#include <benchmark/benchmark.h>
#include <zlib.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "bench/ratio_report.h"
#include "ephemeris/element_file.h"
#include "ephemeris/mpc_format.h"

namespace orvalen {
namespace {

constexpr int LineCount = 10000;

std::string TemporaryPath(const char* name) {
  return (std::filesystem::temp_directory_path() / name).string();
}

// A line of MPCORB.DAT for minor planet number (varied elements).
std::string MinorPlanetLine(int number) {
  const double a = 2.1 + (number % 997) * 0.0013;
  const double n = GaussConstant / (a * std::sqrt(a)) * 180 / 3.141592653589793;
  char line[256];
  std::snprintf(line, sizeof line,
                "%-7s %5.2f  0.15 K2555 %9.5f  %9.5f  %9.5f  %9.5f  %9.7f %11.8f %11.7f  0 "
                "MPO000000  1234  12 1995-2025 0.55 M-v 3Ek MPCLINUX   0000 (%d)",
                PackMinorPlanetNumber(number).value().c_str(), 10 + (number % 90) * 0.1,
                (number * 37 % 36000) / 100.0, (number * 53 % 36000) / 100.0,
                (number * 71 % 36000) / 100.0, (number % 3000) / 100.0,
                (number % 3000) / 10000.0, n, a, number);
  std::string text = line;
  text.resize(194, ' ');
  return text + "20250101";
}

const std::string& PlainFile() {
  static const std::string File = [] {
    const std::string p = TemporaryPath("orvalen_element_file_bench.txt");
    std::ofstream out(p, std::ios::binary);
    for (int i = 1; i <= LineCount; ++i) out << MinorPlanetLine(i) << '\n';
    return p;
  }();
  return File;
}

const std::string& GzipFile() {
  static const std::string File = [] {
    const std::string p = TemporaryPath("orvalen_element_file_bench.txt.gz");
    gzFile out = gzopen(p.c_str(), "wb6");
    for (int i = 1; i <= LineCount; ++i) {
      const std::string line = MinorPlanetLine(i) + "\n";
      gzwrite(out, line.data(), static_cast<unsigned>(line.size()));
    }
    gzclose(out);
    return p;
  }();
  return File;
}

void BM_ReadElementFile(benchmark::State& state) {
  const std::string& path = PlainFile();
  for (auto _ : state) {
    const ElementFileContents c = ReadElementFile(path);
    if (c.Bodies.size() != LineCount || c.FaultCount != 0) state.SkipWithError("not read whole");
    benchmark::DoNotOptimize(c.Bodies.data());
  }
}
BENCHMARK(BM_ReadElementFile)->Unit(benchmark::kMillisecond);

void BM_ReadPlainLines(benchmark::State& state) {
  const std::string& path = PlainFile();
  for (auto _ : state) {
    std::ifstream in(path, std::ios::binary);
    std::string line;
    std::size_t lines = 0, bytes = 0;
    while (std::getline(in, line)) {
      ++lines;
      bytes += line.size();
    }
    if (lines != LineCount) state.SkipWithError("not read whole");
    benchmark::DoNotOptimize(bytes);
  }
}
BENCHMARK(BM_ReadPlainLines)->Unit(benchmark::kMillisecond);

void BM_ReadElementFileGzip(benchmark::State& state) {
  const std::string& path = GzipFile();
  for (auto _ : state) {
    const ElementFileContents c = ReadElementFile(path);
    if (c.Bodies.size() != LineCount || c.FaultCount != 0) state.SkipWithError("not read whole");
    benchmark::DoNotOptimize(c.Bodies.data());
  }
}
BENCHMARK(BM_ReadElementFileGzip)->Unit(benchmark::kMillisecond);


}  // namespace
}  // namespace orvalen

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  orvalen::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  std::printf("\n");
  orvalen::PrintRatio(reporter, "BM_ReadElementFile", "BM_ReadPlainLines", 3.0);
  orvalen::PrintRatio(reporter, "BM_ReadElementFileGzip", "BM_ReadElementFile", 0);
  std::remove(orvalen::PlainFile().c_str());
  std::remove(orvalen::GzipFile().c_str());
  return 0;
}
