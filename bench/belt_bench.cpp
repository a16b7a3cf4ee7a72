// A frame of the scene with a synthetic main belt of 100 000 and 1 000 000
// shown minor planets (points, none followed), the clock running (a new day
// every frame, so every place is computed afresh), against the background
// copy and against the same frame without the belt. The places are spread
// over the worker threads: all the cores the process may run on (0), or
// two. Wall time, since the work is on several threads; run under
//   taskset -c 0,1 belt_bench
// for the figures of a two-core machine. The budget is the clock's: ten
// steps a second, 100 ms a step for positions, frame and repaint.

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "bench/ratio_report.h"
#include "bench/synthetic_belt.h"
#include "ephemeris/small_body.h"
#include "view/image_canvas.h"
#include "view/scene.h"
#include "view/small_body_set.h"

namespace orvalen {
namespace {

ImageCanvas& Canvas() {
  static ImageCanvas canvas([] {
    QImage black(ImageCanvas::Size, ImageCanvas::Size, QImage::Format_RGB32);
    black.fill(Qt::black);
    return black;
  }());
  return canvas;
}

// Names, orbits, distances and the cross on, every planet; zoom 10, where
// the belt fills a third of the scene.
SkySession Everything() {
  SkySession session;
  DisplayOptions& display = session.Display;
  display.Names = display.Orbits = display.SunDistance = display.CoordinateSystem = true;
  session.View = {.Ecliptic = 0, .X = 90, .Y = 90, .Zoom = 10};
  session.Shown = {2455882.5, std::nullopt};
  return session;
}

// count main-belt orbits (SyntheticBeltBodies), made once for each count.
const std::vector<SmallBody>& Belt(std::size_t count) {
  static std::map<std::size_t, std::vector<SmallBody>> belts;
  std::vector<SmallBody>& bodies = belts[count];
  if (bodies.empty()) bodies = SyntheticBeltBodies(count);
  return bodies;
}

void BM_BackgroundCopy(benchmark::State& state) {
  ImageCanvas& canvas = Canvas();
  for (auto _ : state) {
    canvas.ForgetSurface();  // the whole picture, as every frame once copied it
    canvas.DrawBackground();
    benchmark::DoNotOptimize(canvas.Image().constBits());
    benchmark::ClobberMemory();
  }
}

// The frame with state.range(0) belt bodies on state.range(1) threads (0:
// the cores), a new day each frame.
void BM_BeltFrame(benchmark::State& state) {
  SkySession session = Everything();
  if (state.range(0) > 0)
    AddSmallBodies(session, "", Belt(static_cast<std::size_t>(state.range(0))), false);
  SceneCache cache;
  cache.SmallBodyBelt().Threads = static_cast<unsigned>(state.range(1));
  ImageCanvas& canvas = Canvas();
  DrawScene(canvas, session, cache);  // the elements worked out once, before
  for (auto _ : state) {
    session.Shown.JulianDay += 1;
    const SceneFrame frame = DrawScene(canvas, session, cache);
    benchmark::DoNotOptimize(frame.Bodies.front().Icon);
    benchmark::DoNotOptimize(canvas.Image().constBits());
    benchmark::ClobberMemory();
  }
}

// The frame after one body is hidden or shown again (in turn), the instant
// the same: every place is computed afresh for the new marks.
void BM_BeltFrameAfterAMark(benchmark::State& state) {
  SkySession session = Everything();
  AddSmallBodies(session, "", Belt(static_cast<std::size_t>(state.range(0))), false);
  SceneCache cache;
  cache.SmallBodyBelt().Threads = static_cast<unsigned>(state.range(1));
  ImageCanvas& canvas = Canvas();
  DrawScene(canvas, session, cache);
  bool shown = true;
  for (auto _ : state) {
    shown = !shown;
    ShowSmallBodies(session, {0}, shown);
    const SceneFrame frame = DrawScene(canvas, session, cache);
    benchmark::DoNotOptimize(frame.Bodies.front().Icon);
    benchmark::DoNotOptimize(canvas.Image().constBits());
    benchmark::ClobberMemory();
  }
}

BENCHMARK(BM_BackgroundCopy)->UseRealTime();
BENCHMARK(BM_BeltFrame)
    ->ArgNames({"bodies", "threads"})
    ->Args({0, 0})
    ->Args({100000, 0})
    ->Args({1000000, 0})
    ->Args({100000, 2})
    ->Args({1000000, 2})
    ->Args({1000000, 1})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_BeltFrameAfterAMark)
    ->ArgNames({"bodies", "threads"})
    ->Args({1000000, 0})
    ->Args({1000000, 2})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
}  // namespace orvalen

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  int qtArgc = 1;
  QGuiApplication application(qtArgc, argv);  // fonts for the texts
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  orvalen::RatioReporter reporter(orvalen::RatioReporter::Clock::Wall);
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();

  const auto median = [&](const std::string& name) {
    for (const auto& [key, times] : reporter.RunTimes)
      if (key.rfind(name, 0) == 0) return orvalen::Median(times);
    return 0.0;
  };
  const double copy = median("BM_BackgroundCopy");
  const double bare = median("BM_BeltFrame/bodies:0/threads:0");
  std::printf("\nWall time medians (ms), and against the background copy, the frame without the\n"
              "belt and the 100 ms of a clock step:\n");
  for (const auto& [name, times] : reporter.RunTimes) {
    if (name.rfind("BM_BeltFrame", 0) != 0) continue;
    const double t = orvalen::Median(times);
    std::printf("%-44s %8.2f ms  / copy %8.1f  / bare %6.2f  / 100 ms %5.3f\n", name.c_str(),
                t * 1e3, copy > 0 ? t / copy : 0, bare > 0 ? t / bare : 0, t / 0.1);
  }
}
