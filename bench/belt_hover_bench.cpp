// Hovering over a belt of 1 400 000 shown minor planets (the size of the
// whole MPCORB.DAT): finding the body under the pointer. Filing the last
// frame's points in the grid (done once, on the first move after a frame)
// and one lookup of the nearest within 4 pixels, against a scan of every
// point at each move of the mouse. One thread, as the window's.

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <algorithm>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "bench/ratio_report.h"
#include "bench/synthetic_belt.h"
#include "view/belt_point_grid.h"
#include "view/image_canvas.h"
#include "view/scene.h"
#include "view/small_body_set.h"

namespace orvalen {
namespace {

constexpr std::size_t BeltSize = 1'400'000;
constexpr int Radius = 4;

// A frame of the belt at zoom 10 (the belt fills a third of the scene): a
// synthetic main belt (SyntheticBeltBodies).
const SmallBodyBeltCache& DrawnBelt() {
  static SceneCache cache;
  static bool drawn = false;
  if (drawn) return cache.SmallBodyBelt();
  std::vector<SmallBody> bodies = SyntheticBeltBodies(BeltSize);
  SkySession session;
  session.View.Zoom = 10;
  session.Shown = {2455882.5, std::nullopt};
  AddSmallBodies(session, "", std::move(bodies), false);
  QImage black(ImageCanvas::Size, ImageCanvas::Size, QImage::Format_RGB32);
  black.fill(Qt::black);
  ImageCanvas canvas(black);
  DrawScene(canvas, session, cache);
  drawn = true;
  return cache.SmallBodyBelt();
}

// Places the pointer goes through: across the whole surface, the belt's
// dense ring and the empty middle alike.
const std::vector<ScenePoint>& PointerPlaces() {
  static const std::vector<ScenePoint> Places = [] {
    std::mt19937 random(29);
    std::uniform_int_distribution<int> pixel(0, 499);
    std::vector<ScenePoint> p(4096);
    for (ScenePoint& s : p) s = {pixel(random), pixel(random)};
    return p;
  }();
  return Places;
}

void BM_BeltHoverFill(benchmark::State& state) {
  const SmallBodyBeltCache& belt = DrawnBelt();
  BeltPointGrid grid;
  for (auto _ : state) {
    grid.Fill(belt);
    benchmark::DoNotOptimize(grid.Count());
  }
}

void BM_BeltHoverNearest(benchmark::State& state) {
  BeltPointGrid grid;
  grid.Fill(DrawnBelt());
  const std::vector<ScenePoint>& places = PointerPlaces();
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(grid.Nearest(places[i++ % places.size()], Radius));
  }
}

// Every point of the frame looked at, at each move.
void BM_BeltHoverScan(benchmark::State& state) {
  const SmallBodyBeltCache& belt = DrawnBelt();
  const std::vector<ScenePoint>& places = PointerPlaces();
  std::size_t i = 0;
  for (auto _ : state) {
    const ScenePoint at = places[i++ % places.size()];
    int best = Radius * Radius + 1;
    std::size_t found = belt.Points.size();
    for (std::size_t k = 0; k < belt.Points.size(); ++k) {
      const int dx = belt.Points[k].x - at.x, dy = belt.Points[k].y - at.y;
      if (dx * dx + dy * dy < best) {
        best = dx * dx + dy * dy;
        found = k;
      }
    }
    benchmark::DoNotOptimize(found);
  }
}

BENCHMARK(BM_BeltHoverFill)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BeltHoverNearest)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BeltHoverScan)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orvalen

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  int qtArgc = 1;
  QGuiApplication application(qtArgc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  orvalen::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  const auto median = [&](const char* name) {
    const auto times = reporter.RunTimes.find(name);
    return times == reporter.RunTimes.end() ? 0.0 : orvalen::Median(times->second);
  };
  const double fill = median("BM_BeltHoverFill");
  const double nearest = median("BM_BeltHoverNearest");
  const double scan = median("BM_BeltHoverScan");
  std::printf("\n%zu points filed: %zu\n", orvalen::BeltSize, [] {
    orvalen::BeltPointGrid grid;
    grid.Fill(orvalen::DrawnBelt());
    return grid.Count();
  }());
  if (nearest > 0 && scan > 0)
    std::printf("scan / lookup %.0f; fill / scan %.2f; fill + lookup / 100 ms %.3f\n",
                scan / nearest, fill / scan, (fill + nearest) / 0.1);
}
