// Cost of one frame of the scene against the cost of its background copy.
// The ratios printed at the end compare benchmarks of the same run, so they
// hold on a busy machine where the bare times do not.

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <cstdio>
#include <map>
#include <random>
#include <string>

#include "view/image_canvas.h"
#include "view/scene.h"

namespace orvalen {
namespace {

// A star field: black with scattered grey dots.
QImage StarField() {
  QImage image(ImageCanvas::Size, ImageCanvas::Size, QImage::Format_RGB32);
  image.fill(Qt::black);
  std::mt19937 random(1997);
  std::uniform_int_distribution<int> coordinate(0, ImageCanvas::Size - 1), level(60, 255);
  for (int star = 0; star < 1500; ++star) {
    const int v = level(random);
    image.setPixel(coordinate(random), coordinate(random), qRgb(v, v, v));
  }
  return image;
}

ImageCanvas& Canvas() {
  static ImageCanvas canvas(StarField());
  return canvas;
}

// Names, orbits, distance lines and the cross on; every planet ticked.
SceneControls Everything(int zoom, int ecliptic_bar, int x_bar, int y_bar) {
  SceneControls controls;
  controls.Names = controls.Orbits = controls.SunDistance = controls.CoordinateSystem = true;
  controls.ZoomPosition = zoom;
  controls.EclipticBar = ecliptic_bar;
  controls.XBar = x_bar;
  controls.YBar = y_bar;
  return controls;
}

void BM_BackgroundCopy(benchmark::State& state) {
  ImageCanvas& canvas = Canvas();
  for (auto _ : state) {
    canvas.DrawBackground();
    benchmark::DoNotOptimize(canvas.Image().constBits());
    benchmark::ClobberMemory();
  }
}

void Frames(benchmark::State& state, const SceneControls& controls, bool running) {
  ImageCanvas& canvas = Canvas();
  double julian_day = 2455882.5;
  for (auto _ : state) {
    const SceneFrame frame = DrawScene(canvas, controls, running, julian_day);
    benchmark::DoNotOptimize(frame.Planets[0].Icon);
    benchmark::ClobberMemory();
  }
}

void BM_FullFrame(benchmark::State& state) { Frames(state, Everything(4, 0, 90, 180), false); }
void BM_FullFrameZoom1(benchmark::State& state) { Frames(state, Everything(1, 0, 90, 180), false); }
void BM_FullFrameRotated(benchmark::State& state) {
  Frames(state, Everything(10, 30, 60, 120), false);
}
// The clock running by days: new distance texts every frame.
void BM_FullFrameRunning(benchmark::State& state) {
  Frames(state, Everything(4, 0, 90, 180), true);
}

BENCHMARK(BM_BackgroundCopy);
BENCHMARK(BM_FullFrame);
BENCHMARK(BM_FullFrameZoom1);
BENCHMARK(BM_FullFrameRotated);
BENCHMARK(BM_FullFrameRunning);

// Console output as usual, and each benchmark's CPU time per iteration kept
// (steadier than wall time on a shared machine; the frame is one thread).
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.run_type == Run::RT_Iteration) times[run.benchmark_name()] = run.GetAdjustedCPUTime();
    }
  }
  std::map<std::string, double> times;
};

void PrintRatio(const RatioReporter& reporter, const char* name, const char* base, double goal) {
  const auto a = reporter.times.find(name);
  const auto b = reporter.times.find(base);
  if (a == reporter.times.end() || b == reporter.times.end()) return;
  const double ratio = a->second / b->second;
  std::printf("%-22s / %-18s = %5.2f  (goal <= %.1f)\n", name, base, ratio, goal);
}

}  // namespace
}  // namespace orvalen

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  int qt_argc = 1;
  QGuiApplication application(qt_argc, argv);  // fonts for the texts

  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  orvalen::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();

  std::printf("\n");
  orvalen::PrintRatio(reporter, "BM_FullFrame", "BM_BackgroundCopy", 2.0);
  orvalen::PrintRatio(reporter, "BM_FullFrameRotated", "BM_BackgroundCopy", 2.0);
  orvalen::PrintRatio(reporter, "BM_FullFrameRunning", "BM_BackgroundCopy", 2.0);
  orvalen::PrintRatio(reporter, "BM_FullFrameZoom1", "BM_FullFrame", 1.2);
  return 0;
}
