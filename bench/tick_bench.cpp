// One simulation tick, including the repaint of the scene panel, against
// the background copy measured in the same run; and the same tick with a
// synthetic main belt of 1.4 million minor planets shown, against the tick
// without it (wall time: the belt's places are worked out on worker threads).
// Run under taskset -c 0,1 for the figures of a two-core machine.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QWindow>

#include <QEventLoop>
#include <memory>

#include "assets/pictures.h"
#include "bench/synthetic_belt.h"
#include "ui/bodies/small_bodies_window.h"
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

// The bodies of the belt benchmark: the whole catalogue's count.
constexpr std::size_t BeltBodies = 1400000;

// The window with the belt loaded through Program > Small bodies..., as a
// person would, the clock running on day steps (the benchmark ticks): one
// for the whole run, since loading takes seconds.
std::unique_ptr<orvalen::MainWindow>& BeltWindowHeld() {
  static std::unique_ptr<orvalen::MainWindow> window;
  return window;
}

// Closes the belt's window, if any, before the application ends.
void BeltWindowEnd() { BeltWindowHeld().reset(); }

orvalen::MainWindow& BeltWindow() {
  static StillClock clock;
  static NoLinks links;
  std::unique_ptr<orvalen::MainWindow>& window = BeltWindowHeld();
  if (window) return *window;
  const std::string file = orvalen::SyntheticBeltFile(BeltBodies);
  window = std::make_unique<orvalen::MainWindow>(clock, links);
  auto control = [&window](const char* name) { return window->findChild<QObject*>(name); };
  qobject_cast<QTimer*>(control("introTimer"))->stop();
  qobject_cast<QTimer*>(control("languagePromptTimer"))->stop();
  qobject_cast<QScrollBar*>(control("eclipticBar"))->setValue(0);
  qobject_cast<QScrollBar*>(control("xAxisBar"))->setValue(90);
  qobject_cast<QScrollBar*>(control("yAxisBar"))->setValue(180);
  window->show();
  qobject_cast<QAction*>(control("smallBodiesAction"))->trigger();
  auto* smallBodies = window->findChild<orvalen::SmallBodiesWindow*>();
  QEventLoop wait;
  QObject::connect(smallBodies, &orvalen::SmallBodiesWindow::loadFinished, &wait,
                   &QEventLoop::quit);
  smallBodies->loadFile(QString::fromStdString(file));
  wait.exec();
  smallBodies->close();
  qobject_cast<QPushButton*>(control("playButton"))->click();
  qobject_cast<QTimer*>(control("clockTimer"))->stop();  // the benchmark ticks
  return *window;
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

// BM_TickWithRepaint's tick with the belt shown: each tick draws the frame
// whose belt the worker threads worked out during the tick before, and
// starts on the next; with no pause between ticks, the tick waits for it.
void BM_TickWithRepaintBelt(benchmark::State& state) {
  orvalen::MainWindow& window = BeltWindow();
  if (!window.session().SmallBodies ||
      window.session().SmallBodies->Bodies.size() != BeltBodies) {
    state.SkipWithError("the belt did not load");
    return;
  }
  auto* scene = window.findChild<QWidget*>("scenePanel");
  for (auto _ : state) {
    window.advanceClock();
    scene->repaint();
  }
}
BENCHMARK(BM_TickWithRepaintBelt)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  BeltWindowEnd();
  return 0;
}
