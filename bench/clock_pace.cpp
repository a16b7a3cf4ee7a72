// The running clock's pace with a large belt shown: the real main window,
// offscreen, loads a synthetic catalogue through the small bodies window (as
// a person would), starts the clock and lets it run for a while in the
// event loop, as the window runs; it counts the ticks done against the ticks
// due at ten a second, and times each tick on the window's thread (from the
// clock's timer event to the end of its redraw). Real time: run it on an
// idle machine, and under
//   taskset -c 0,1 clock_pace
// for the figures of a two-core machine.
//
//   clock_pace [--bodies N] [--seconds S] [--modern] [--zoom Z]
// N 1400000, S 30, Z 10 unless given; --modern turns the modern positions on.

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "bench/synthetic_belt.h"
#include "ui/bodies/small_bodies_window.h"
#include "ui/window/main_window.h"

namespace {

class StillClock : public orvalen::UtcClock {
 public:
  QDateTime nowUtc() const override { return QDateTime(QDate(2011, 11, 17), QTime(0, 0), Qt::UTC); }
};

class NoLinks : public orvalen::WebLinkOpener {
 public:
  void open(const QString&) override {}
};

// When each tick of the clock's timer starts: its timer event, before the
// timer's own handling emits the tick.
class TickStarts : public QObject {
 public:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Timer) Started = Clock.nsecsElapsed();
    return false;
  }
  QElapsedTimer Clock;
  qint64 Started = 0;
};

double Percentile(std::vector<double> values, double fraction) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  return values[static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1))];
}

}  // namespace

int main(int argc, char** argv) {
  long bodies = 1400000, seconds = 30, zoom = 10;
  bool modern = false;
  for (int k = 1; k < argc; ++k) {
    const auto value = [&](long& into) {
      if (k + 1 < argc) into = std::strtol(argv[++k], nullptr, 10);
    };
    if (!std::strcmp(argv[k], "--bodies"))
      value(bodies);
    else if (!std::strcmp(argv[k], "--seconds"))
      value(seconds);
    else if (!std::strcmp(argv[k], "--zoom"))
      value(zoom);
    else if (!std::strcmp(argv[k], "--modern"))
      modern = true;
    else {
      std::fprintf(stderr, "usage: clock_pace [--bodies N] [--seconds S] [--modern] [--zoom Z]\n");
      return 2;
    }
  }
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  int qtArgc = 1;
  QApplication app(qtArgc, argv);

  QElapsedTimer total;
  total.start();
  const std::string file = orvalen::SyntheticBeltFile(static_cast<std::size_t>(bodies));
  const double written = total.nsecsElapsed() * 1e-9;

  StillClock clock;
  NoLinks links;
  orvalen::MainWindow window(clock, links);
  const auto control = [&window](const char* name) { return window.findChild<QObject*>(name); };
  qobject_cast<QTimer*>(control("introTimer"))->stop();
  qobject_cast<QTimer*>(control("languagePromptTimer"))->stop();
  qobject_cast<QScrollBar*>(control("eclipticBar"))->setValue(0);
  qobject_cast<QScrollBar*>(control("xAxisBar"))->setValue(90);
  qobject_cast<QScrollBar*>(control("yAxisBar"))->setValue(180);
  qobject_cast<QScrollBar*>(control("zoomBar"))->setValue(static_cast<int>(zoom));
  if (modern) qobject_cast<QAction*>(control("modernPositionsAction"))->trigger();
  window.show();
  for (int round = 0; round < 100 && !(window.windowHandle() && window.windowHandle()->isExposed());
       ++round)
    QCoreApplication::processEvents();

  // Program > Small bodies..., and the file loaded there.
  qobject_cast<QAction*>(control("smallBodiesAction"))->trigger();
  auto* smallBodies = window.findChild<orvalen::SmallBodiesWindow*>();
  if (!smallBodies) {
    std::fprintf(stderr, "clock_pace: no small bodies window\n");
    return 1;
  }
  QElapsedTimer loading;
  loading.start();
  {
    QEventLoop wait;
    QObject::connect(smallBodies, &orvalen::SmallBodiesWindow::loadFinished, &wait,
                     &QEventLoop::quit);
    smallBodies->loadFile(QString::fromStdString(file));
    wait.exec();
  }
  const double loaded = loading.nsecsElapsed() * 1e-9;
  smallBodies->close();
  const auto& set = window.session().SmallBodies;
  const std::size_t count = set ? set->Bodies.size() : 0;
  if (count != static_cast<std::size_t>(bodies)) {
    std::fprintf(stderr, "clock_pace: %zu bodies loaded of %ld\n", count, bodies);
    return 1;
  }
  // A first frame with them, before the clock starts: the batch's elements
  // are worked out once.
  window.redrawScene();
  QCoreApplication::processEvents();

  auto* clockTimer = qobject_cast<QTimer*>(control("clockTimer"));
  TickStarts starts;
  starts.Clock.start();
  clockTimer->installEventFilter(&starts);
  std::vector<double> tickTimes, gaps;  // seconds
  qint64 lastEnd = -1;
  QObject::connect(clockTimer, &QTimer::timeout, [&] {  // after the window's own tick
    const qint64 end = starts.Clock.nsecsElapsed();
    tickTimes.push_back((end - starts.Started) * 1e-9);
    if (lastEnd >= 0) gaps.push_back((end - lastEnd) * 1e-9);
    lastEnd = end;
  });

  const int64_t firstStep = window.session().Shown.Clock.Steps;
  QElapsedTimer running;
  qobject_cast<QPushButton*>(control("playButton"))->click();
  running.start();
  {
    QEventLoop wait;
    QTimer::singleShot(static_cast<int>(seconds * 1000), &wait, &QEventLoop::quit);
    wait.exec();
  }
  const double ran = running.nsecsElapsed() * 1e-9;
  const int64_t steps = window.session().Shown.Clock.Steps - firstStep;
  qobject_cast<QPushButton*>(control("stopButton"))->click();

  const double due = ran / 0.1;
  const auto ticks = static_cast<double>(tickTimes.size());
  std::printf("clock_pace: %zu bodies, %s, zoom %ld, %ld s (file %.1f s, loading %.1f s)\n",
              count, modern ? "modern positions" : "fixed orbits", zoom, seconds, written, loaded);
  std::printf("ticks done %.0f (steps %lld) of %.1f due: %.3f\n", ticks,
              static_cast<long long>(steps), due, ticks / due);
  std::printf("tick on the window's thread: median %.1f ms, 95%% %.1f ms, longest %.1f ms\n",
              Percentile(tickTimes, 0.5) * 1e3, Percentile(tickTimes, 0.95) * 1e3,
              Percentile(tickTimes, 1) * 1e3);
  std::printf("between ticks: median %.1f ms, longest %.1f ms\n", Percentile(gaps, 0.5) * 1e3,
              Percentile(gaps, 1) * 1e3);
  return 0;
}
