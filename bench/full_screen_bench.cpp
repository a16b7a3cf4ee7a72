// The full screen's frame at 1080 x 1080 device pixels (a 1920 x 1080
// screen) against the scene panel's frame at 2x (1000 x 1000), in one run.
// Both draw the same session on a panel at 2x (DrawScene, the icons and
// labels placed) and paint it: the 2x frame one to one into a picture of
// 1000 x 1000 device pixels, as a screen at 200 % shows it; the full screen
// scaled into one of 1080 x 1080 (the window's own paint: the canvas
// scaled by ScaledSurface, the icons and texts painted over it scaled).
// Goal: at most 1.3 times
// the ratio of their pixels, 1.3 x 1.1664 = 1.52.
//   BM_SceneFrame2x, BM_FullScreenFrame: a fixed instant, the same frame
//     again and again (the positions from the cache; the full screen finds
//     no pixel changed and scales nothing);
//   BM_SceneFrame2xRunning, BM_FullScreenFrameRunning: the clock running by
//     days (new positions and distance texts every frame);
//   BM_SceneFrame2xTurning, BM_FullScreenFrameTurning: the view turned by a
//     degree every frame (an arrow key held), so that nearly every pixel of
//     the surface changes and the full screen scales the whole surface
//     again (it scales again only the blocks of pixels that changed).
// Run with --benchmark_repetitions=10 --benchmark_enable_random_interleaving=true.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "bench/ratio_report.h"
#include "ui/scene/scene_panel.h"
#include "ui/widgets/planet_keys.h"
#include "ui/widgets/window_style.h"
#include "ui/window/full_screen_window.h"
#include "view/scene.h"
#include "view/session.h"

namespace orvalen {
namespace {

// Names, orbits, distance lines and the cross on; every planet shown; the
// view from the north at zoom 4, as scene_bench's full frame.
SkySession Everything(bool running) {
  SkySession session;
  DisplayOptions& display = session.Display;
  display.Names = display.Orbits = display.SunDistance = display.CoordinateSystem = true;
  session.View = {.Ecliptic = 0, .X = 90, .Y = 90, .Zoom = 4};
  session.Shown = {2455882.5, std::nullopt};
  session.ClockRunning = running;
  return session;
}

void NamePlanets(ScenePanel& panel) {
  for (int i = 0; i < PlanetCount; ++i) panel.setPlanetName(i, englishPlanetName(i));
}

// How each benchmark's frames follow one another.
enum class Frames { Still, Running, Turning };

SkySession FirstSession(Frames frames) { return Everything(frames == Frames::Running); }

// The next frame's session: the instant the clock settles, and for turning
// frames the ecliptic axis a degree on.
void NextFrame(SkySession& session, Frames frames) {
  session.Shown = SettleInstant(session);
  if (frames == Frames::Turning) session.View.Ecliptic = (session.View.Ecliptic + 1) % 360;
}

void SceneFrames2x(benchmark::State& state, Frames frames) {
  ScenePanel panel(nullptr, 2);
  panel.setFont(windowFont());
  NamePlanets(panel);
  SkySession session = FirstSession(frames);
  QImage picture(ScenePanel::surfaceArea().size() * 2, QImage::Format_RGB32);
  picture.setDevicePixelRatio(2);
  // The first picture brings the surface to 2x; drawn again there.
  QObject::connect(&panel, &ScenePanel::surfaceReset,
                   [&] { panel.applyFrame(DrawScene(panel.canvas(), session, panel.cache())); });
  panel.render(&picture, QPoint(), QRegion(ScenePanel::surfaceArea()));
  for (auto _ : state) {
    NextFrame(session, frames);
    panel.applyFrame(DrawScene(panel.canvas(), session, panel.cache()));
    panel.render(&picture, QPoint(), QRegion(ScenePanel::surfaceArea()));
    benchmark::DoNotOptimize(picture.constBits());
    benchmark::ClobberMemory();
  }
}

void FullScreenFrames(benchmark::State& state, Frames frames) {
  FullScreenWindow window;
  window.resize(1080, 1080);
  window.scene().setFont(windowFont());
  NamePlanets(window.scene());
  SkySession session = FirstSession(frames);
  QImage picture(1080, 1080, QImage::Format_RGB32);
  window.drawSession(session);
  window.render(&picture);
  for (auto _ : state) {
    NextFrame(session, frames);
    window.drawSession(session);
    window.render(&picture);
    benchmark::DoNotOptimize(picture.constBits());
    benchmark::ClobberMemory();
  }
}

void BM_SceneFrame2x(benchmark::State& state) { SceneFrames2x(state, Frames::Still); }
void BM_FullScreenFrame(benchmark::State& state) { FullScreenFrames(state, Frames::Still); }
void BM_SceneFrame2xRunning(benchmark::State& state) { SceneFrames2x(state, Frames::Running); }
void BM_FullScreenFrameRunning(benchmark::State& state) {
  FullScreenFrames(state, Frames::Running);
}
void BM_SceneFrame2xTurning(benchmark::State& state) { SceneFrames2x(state, Frames::Turning); }
void BM_FullScreenFrameTurning(benchmark::State& state) {
  FullScreenFrames(state, Frames::Turning);
}
// The CPU time of the whole process: Qt's raster engine hands large scaled
// drawings to threads of its own, which a thread's time would leave out.
BENCHMARK(BM_SceneFrame2x)->MeasureProcessCPUTime();
BENCHMARK(BM_FullScreenFrame)->MeasureProcessCPUTime();
BENCHMARK(BM_SceneFrame2xRunning)->MeasureProcessCPUTime();
BENCHMARK(BM_FullScreenFrameRunning)->MeasureProcessCPUTime();
BENCHMARK(BM_SceneFrame2xTurning)->MeasureProcessCPUTime();
BENCHMARK(BM_FullScreenFrameTurning)->MeasureProcessCPUTime();


}  // namespace
}  // namespace orvalen

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  int qtArgc = 1;
  QApplication application(qtArgc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  orvalen::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  constexpr double Goal = 1.3 * (1080.0 * 1080.0) / (1000.0 * 1000.0);
  std::printf("\nCPU time ratios:\n");
  orvalen::PrintRatio(reporter, "BM_FullScreenFrame", "BM_SceneFrame2x", Goal);
  orvalen::PrintRatio(reporter, "BM_FullScreenFrameRunning", "BM_SceneFrame2xRunning", Goal);
  orvalen::PrintRatio(reporter, "BM_FullScreenFrameTurning", "BM_SceneFrame2xTurning", Goal);
  return 0;
}
