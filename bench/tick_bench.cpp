// One simulation tick, including the repaint of the scene panel, against
// the background copy measured in the same run.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QWindow>

#include "assets/pictures.h"
#include "ui/window/main_window.h"
#include "view/image_canvas.h"

namespace {

class StillClock : public orvalen::UtcClock {
 public:
  QDateTime nowUtc() const override { return QDateTime(QDate(2011, 11, 17), QTime(0, 0), Qt::UTC); }
};

class NoLinks : public orvalen::WebLinkOpener {
 public:
  void open(const QString&) override {}
};

void BM_BackgroundCopy(benchmark::State& state) {
  orvalen::ImageCanvas canvas(orvalen::BackgroundPicture());
  for (auto _ : state) {
    canvas.ForgetSurface();  // the whole picture, as every frame once copied it
    canvas.DrawBackground();
    benchmark::DoNotOptimize(canvas.Image().constBits());
  }
}
BENCHMARK(BM_BackgroundCopy);

// The running clock's tick (redraw, date line) and a forced, synchronous
// repaint of the scene panel, with the window shown as the window would be,
// and, when exposed, after the events that follow its showing have run.
void Ticks(benchmark::State& state, bool exposed) {
  StillClock clock;
  NoLinks links;
  orvalen::MainWindow window(clock, links);
  auto control = [&window](const char* name) { return window.findChild<QObject*>(name); };
  qobject_cast<QTimer*>(control("introTimer"))->stop();
  qobject_cast<QTimer*>(control("languagePromptTimer"))->stop();
  qobject_cast<QScrollBar*>(control("eclipticBar"))->setValue(0);
  qobject_cast<QScrollBar*>(control("xAxisBar"))->setValue(90);
  qobject_cast<QScrollBar*>(control("yAxisBar"))->setValue(180);
  window.show();
  if (exposed) {
    const auto shows = [&window] {
      return window.windowHandle() != nullptr && window.windowHandle()->isExposed();
    };
    for (int round = 0; round < 100 && !shows(); ++round) QCoreApplication::processEvents();
    if (!shows()) {
      state.SkipWithError("the window was not exposed");
      return;
    }
  }
  qobject_cast<QPushButton*>(control("playButton"))->click();
  qobject_cast<QTimer*>(control("clockTimer"))->stop();  // the benchmark ticks
  auto* scene = qobject_cast<QWidget*>(control("scenePanel"));
  for (auto _ : state) {
    window.advanceClock();
    scene->repaint();
  }
}

// As it has always been measured: the window shown, its expose event still
// in the queue, so that the repaint finds it unexposed and paints nothing;
// the tick is the frame and the panel's widgets.
void BM_TickWithRepaint(benchmark::State& state) { Ticks(state, false); }
BENCHMARK(BM_TickWithRepaint);

// The same with the window exposed: the repaint paints the panel, its
// surface, icons and labels, and the platform takes the picture.
void BM_TickWithExposedRepaint(benchmark::State& state) { Ticks(state, true); }
BENCHMARK(BM_TickWithExposedRepaint);

}  // namespace

int main(int argc, char** argv) {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
