// Cost of one frame of the scene against the cost of its background copy.
// The ratios printed at the end compare benchmarks of the same run, so they
// hold on a busy machine where the bare times do not. Run with
//   scene_bench --benchmark_repetitions=10 --benchmark_enable_random_interleaving=true
// for ratios of the medians (and of the fastest repetitions); interleaving
// spreads a burst of load elsewhere over all benchmarks alike.
//
// Which frames find their positions in the SceneCache, as the window's do:
//   BM_FullFrame, BM_FullFrameZoom1, BM_FullFrameRotated: a fixed instant, so
//     after the first frame every position comes from the cache (dragging a
//     bar, the opening animation, ticking a box);
//   BM_FullFrameNewInstant: a new day number every frame, so all 423
//     positions are computed afresh; the distance texts come round again and
//     are already rendered;
//   BM_FullFrameRunning: the clock running by days, so new positions and new
//     distance texts (rendered by Qt) every frame.
//   BM_FullFrameNewInstantModern: BM_FullFrameNewInstant with the modern
//     positions (ERFA's planetary theory, Pluto's elements with Kepler's
//     equation solved): its ratio to BM_FullFrameNewInstant is the cost of
//     the modern model on a frame that computes every position.
//
// BM_FullFrameRunningTrails: BM_FullFrameRunning with 1000-step trails for
//   the nine planets (the new point of each while the clock runs; goal: at
//   most 1.5 times BM_FullFrameRunning). BM_FullFrameTrailsAfterJump: the
//   same trails computed whole at a new date every frame;
//   BM_FullFrameTrailsAfterJumpModern the same with the modern positions,
//   against BM_FullFrameNewInstantModern.
//
// BM_SkyTableNewInstantModern: the table of the nine planets seen from the
//   Earth (SkyTable, modern positions) at a new instant every time: against
//   BM_FullFrameNewInstantModern, the cost of that table beside a frame.
//
// BM_FullFrameFiftyBodies: BM_FullFrame with 50 comets and minor planets
//   followed (marks, names, traces): against BM_FullFrame, what they add.
//
// BM_SkyTableSmallBodiesModern: the same table with 20 comets and minor
//   planets after the planets (two-body motion, the same apparent place):
//   against BM_SkyTableNewInstantModern, what the small bodies add.
//
// BM_BackgroundCopy2x and BM_FullFrame2x: the same on a surface at twice the
// resolution (1000 x 1000 device pixels, a screen scaled to 200 %); the
// frame against its own background copy, the same goal as at 1x.

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "bench/ratio_report.h"
#include "ephemeris/body.h"
#include "ephemeris/planet_sky.h"
#include "ephemeris/small_body.h"
#include "view/image_canvas.h"
#include "view/scene.h"
#include "view/small_body_set.h"

namespace orvalen {
namespace {

// A star field: black with scattered grey dots (each ratio x ratio pixels).
QImage StarField(int ratio = 1) {
  const int size = ImageCanvas::Size * ratio;
  QImage image(size, size, QImage::Format_RGB32);
  image.fill(Qt::black);
  std::mt19937 random(1997);
  std::uniform_int_distribution<int> coordinate(0, ImageCanvas::Size - 1), level(60, 255);
  for (int star = 0; star < 1500; ++star) {
    const int v = level(random);
    const int x = coordinate(random) * ratio, y = coordinate(random) * ratio;
    for (int j = 0; j < ratio; ++j) {
      for (int i = 0; i < ratio; ++i) image.setPixel(x + i, y + j, qRgb(v, v, v));
    }
  }
  return image;
}

ImageCanvas& Canvas() {
  static ImageCanvas canvas(StarField());
  return canvas;
}

ImageCanvas& Canvas2x() {
  static ImageCanvas canvas(StarField(2), 2);
  return canvas;
}

// Names, orbits, distance lines and the cross on; every planet shown; the
// view as the readouts show it.
SkySession Everything(int zoom, int ecliptic, int x, int y) {
  SkySession session;
  DisplayOptions& display = session.Display;
  display.Names = display.Orbits = display.SunDistance = display.CoordinateSystem = true;
  session.View = {.Ecliptic = ecliptic, .X = x, .Y = y, .Zoom = zoom};
  return session;
}

void BackgroundCopies(benchmark::State& state, ImageCanvas& canvas) {
  for (auto _ : state) {
    canvas.ForgetSurface();  // the whole picture, as every frame once copied it
    canvas.DrawBackground();
    benchmark::DoNotOptimize(canvas.Image().constBits());
    benchmark::ClobberMemory();
  }
}

void BM_BackgroundCopy(benchmark::State& state) { BackgroundCopies(state, Canvas()); }
void BM_BackgroundCopy2x(benchmark::State& state) { BackgroundCopies(state, Canvas2x()); }

void Frames(benchmark::State& state, SkySession session, bool running,
            ImageCanvas& canvas = Canvas()) {
  SceneCache cache;
  session.Shown = {2455882.5, std::nullopt};
  session.ClockRunning = running;
  for (auto _ : state) {
    session.Shown = SettleInstant(session);
    const SceneFrame frame = DrawScene(canvas, session, cache);
    benchmark::DoNotOptimize(frame.Bodies.front().Icon);
    benchmark::DoNotOptimize(canvas.Image().constBits());  // the finished surface
    benchmark::ClobberMemory();
  }
}

void BM_FullFrame(benchmark::State& state) { Frames(state, Everything(4, 0, 90, 90), false); }
void BM_FullFrame2x(benchmark::State& state) {
  Frames(state, Everything(4, 0, 90, 90), false, Canvas2x());
}
void BM_FullFrameRotated2x(benchmark::State& state) {
  Frames(state, Everything(10, 30, 60, 30), false, Canvas2x());
}
void BM_FullFrameZoom1(benchmark::State& state) { Frames(state, Everything(1, 0, 90, 90), false); }
void BM_FullFrameRotated(benchmark::State& state) {
  Frames(state, Everything(10, 30, 60, 30), false);
}
// The clock running by days: new positions and distance texts every frame.
void BM_FullFrameRunning(benchmark::State& state) { Frames(state, Everything(4, 0, 90, 90), true); }
// The same with 1000-step trails for all nine planets: each frame computes
// the new step's point of each trail and draws the nine trails; against
// BM_FullFrameRunning, what the trails cost while the clock runs.
void BM_FullFrameRunningTrails(benchmark::State& state) {
  SkySession session = Everything(4, 0, 90, 90);
  session.Trails.Steps = 1000;
  Frames(state, session, true);
}
// A new date every frame with the same trails: every trail computed whole,
// 9 x 1001 places, as after a jump or a typed date.
void TrailsAfterJumps(benchmark::State& state, PositionModel model) {
  ImageCanvas& canvas = Canvas();
  SceneCache cache;
  SkySession session = Everything(4, 0, 90, 90);
  session.Trails.Steps = 1000;
  session.Positions = model;
  int frames = 0;
  for (auto _ : state) {
    session.Date.Day = 1 + frames++ % 16;
    session.Shown = SettleInstant(session);
    const SceneFrame frame = DrawScene(canvas, session, cache);
    benchmark::DoNotOptimize(frame.Bodies.front().Icon);
    benchmark::DoNotOptimize(canvas.Image().constBits());
    benchmark::ClobberMemory();
  }
}
void BM_FullFrameTrailsAfterJump(benchmark::State& state) {
  TrailsAfterJumps(state, PositionModel::FixedOrbits);
}
// The same with the modern positions: 9 x 1001 modern places a frame.
void BM_FullFrameTrailsAfterJumpModern(benchmark::State& state) {
  TrailsAfterJumps(state, PositionModel::Modern);
}
// A new date every frame, from 16 dates that come round again: the positions
// are computed afresh each time, the 144 distance texts are rendered once.
void NewInstants(benchmark::State& state, PositionModel model) {
  ImageCanvas& canvas = Canvas();
  SceneCache cache;
  SkySession session = Everything(4, 0, 90, 90);
  session.Positions = model;
  int frames = 0;
  for (auto _ : state) {
    session.Date.Day = 1 + frames++ % 16;
    session.Shown = SettleInstant(session);
    const SceneFrame frame = DrawScene(canvas, session, cache);
    benchmark::DoNotOptimize(frame.Bodies.front().Icon);
    benchmark::DoNotOptimize(canvas.Image().constBits());
    benchmark::ClobberMemory();
  }
}

void BM_FullFrameNewInstant(benchmark::State& state) {
  NewInstants(state, PositionModel::FixedOrbits);
}
void BM_FullFrameNewInstantModern(benchmark::State& state) {
  NewInstants(state, PositionModel::Modern);
}

// A new instant every call, never one seen before: nothing of the table can
// come from an earlier one.
void BM_SkyTableNewInstantModern(benchmark::State& state) {
  double day = 2460000.5;
  for (auto _ : state) {
    day += 0.3712;
    const auto table = SkyTable(day, PositionModel::Modern, AllPlanets());
    benchmark::DoNotOptimize(table);
  }
}

// Twenty bodies of every kind of orbit: main-belt asteroids, near-Earth
// ones, short-period comets, long-period and near-parabolic comets, and a
// hyperbola, with perihelia spread over the centuries around the instant.
std::vector<SmallBody> TwentySmallBodies() {
  std::vector<SmallBody> bodies;
  const double eccentricities[] = {0.08, 0.15,  0.23,   0.09, 0.19, 0.44,    0.83, 0.55, 0.64, 0.85,
                                   0.97, 0.995, 0.9999, 1.0,  1.0,  1.00002, 0.3,  0.12, 0.7,  1.2};
  for (int i = 0; i < 20; ++i) {
    SmallBody b;
    b.Kind = i < 10 ? SmallBodyKind::MinorPlanet : SmallBodyKind::Comet;
    b.Orbit.PerihelionDistance = 0.3 + 0.23 * i;
    b.Orbit.Eccentricity = eccentricities[i];
    b.Orbit.Inclination = 7.0 * i;
    b.Orbit.AscendingNode = 17.0 * i;
    b.Orbit.PerihelionArgument = 29.0 * i;
    b.Orbit.PerihelionJulianDay = 2460000.5 + 1234.5 * (i - 10);
    b.Orbit.EpochJulianDay = 2460000.5;
    b.AbsoluteMagnitude = 5 + 0.5 * i;
    b.SlopeParameter = b.Kind == SmallBodyKind::Comet ? 4 : 0.15;
    bodies.push_back(b);
  }
  return bodies;
}

void BM_SkyTableSmallBodiesModern(benchmark::State& state) {
  const std::vector<SmallBody> bodies = TwentySmallBodies();
  BodyList list = AllPlanets();
  for (int i = 0; i < 20; ++i) list.push_back({BodyKind::SmallBody, i});
  double day = 2460000.5;
  for (auto _ : state) {
    day += 0.3712;
    const auto table = SkyTable(day, PositionModel::Modern, list, bodies);
    benchmark::DoNotOptimize(table);
  }
}

// BM_FullFrame with 50 comets and minor planets followed: their marks,
// names and traces drawn too (the bodies' places computed afresh each frame,
// as while the clock runs).
void BM_FullFrameFiftyBodies(benchmark::State& state) {
  SkySession session = Everything(4, 0, 90, 90);
  std::vector<SmallBody> bodies;
  for (int copy = 0; copy < 3; ++copy)
    for (SmallBody body : TwentySmallBodies()) {
      body.Orbit.AscendingNode = std::fmod(body.Orbit.AscendingNode + 120.0 * copy, 360.0);
      body.Name = "Body " + std::to_string(bodies.size() + 1);
      if (bodies.size() < 50) bodies.push_back(body);
    }
  AddSmallBodies(session, "", std::move(bodies), /*follow=*/true);
  Frames(state, session, false);
}

BENCHMARK(BM_BackgroundCopy);
BENCHMARK(BM_FullFrame);
BENCHMARK(BM_FullFrameZoom1);
BENCHMARK(BM_FullFrameRotated);
BENCHMARK(BM_FullFrameNewInstant);
BENCHMARK(BM_FullFrameNewInstantModern);
BENCHMARK(BM_FullFrameRunning);
BENCHMARK(BM_FullFrameFiftyBodies);
BENCHMARK(BM_FullFrameRunningTrails);
BENCHMARK(BM_FullFrameTrailsAfterJump);
BENCHMARK(BM_FullFrameTrailsAfterJumpModern);
BENCHMARK(BM_SkyTableNewInstantModern);
BENCHMARK(BM_SkyTableSmallBodiesModern);
BENCHMARK(BM_BackgroundCopy2x);
BENCHMARK(BM_FullFrame2x);
BENCHMARK(BM_FullFrameRotated2x);


}  // namespace
}  // namespace orvalen

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  int qtArgc = 1;
  QGuiApplication application(qtArgc, argv);  // fonts for the texts

  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  orvalen::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();

  const bool repeated = reporter.Times.empty() ? !reporter.Medians.empty()
                                               : reporter.Times.begin()->second.size() > 1;
  std::printf("\nCPU time ratios over %s:\n",
              repeated ? "the repetitions" : "one run (--benchmark_repetitions=10 for medians)");
  orvalen::PrintRatio(reporter, "BM_FullFrame", "BM_BackgroundCopy", 2.0);
  orvalen::PrintRatio(reporter, "BM_FullFrameZoom1", "BM_FullFrame", 1.2);
  orvalen::PrintRatio(reporter, "BM_FullFrameRotated", "BM_BackgroundCopy", 2.0);
  orvalen::PrintRatio(reporter, "BM_FullFrameNewInstant", "BM_BackgroundCopy", 0);
  orvalen::PrintRatio(reporter, "BM_FullFrameRunning", "BM_BackgroundCopy", 0);
  orvalen::PrintRatio(reporter, "BM_FullFrameNewInstantModern", "BM_FullFrameNewInstant", 0);
  orvalen::PrintRatio(reporter, "BM_FullFrameRunningTrails", "BM_FullFrameRunning", 1.5);
  orvalen::PrintRatio(reporter, "BM_FullFrameTrailsAfterJump", "BM_FullFrameRunning", 0);
  orvalen::PrintRatio(reporter, "BM_FullFrameTrailsAfterJumpModern", "BM_FullFrameNewInstantModern",
                      0);
  orvalen::PrintRatio(reporter, "BM_SkyTableNewInstantModern", "BM_FullFrameNewInstantModern", 0.3);
  orvalen::PrintRatio(reporter, "BM_SkyTableSmallBodiesModern", "BM_SkyTableNewInstantModern", 1.5);
  orvalen::PrintRatio(reporter, "BM_FullFrameFiftyBodies", "BM_FullFrame", 1.5);
  orvalen::PrintRatio(reporter, "BM_FullFrame2x", "BM_BackgroundCopy2x", 2.0);
  orvalen::PrintRatio(reporter, "BM_FullFrameRotated2x", "BM_BackgroundCopy2x", 2.0);
  orvalen::PrintRatio(reporter, "BM_BackgroundCopy2x", "BM_BackgroundCopy", 0);
  return 0;
}
