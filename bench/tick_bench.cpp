// One simulation tick, including the repaint of the scene panel, against
// the background copy measured in the same run.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "assets/pictures.h"
#include "ui/main_window.h"
#include "view/image_canvas.h"

namespace {

class StillClock : public orvalen::UtcClock {
 public:
  QDateTime NowUtc() const override {
    return QDateTime(QDate(2011, 11, 17), QTime(0, 0), Qt::UTC);
  }
};

class NoLinks : public orvalen::WebLinkOpener {
 public:
  void Open(const QString&) override {}
};

void BM_BackgroundCopy(benchmark::State& state) {
  orvalen::ImageCanvas canvas(orvalen::BackgroundPicture());
  for (auto _ : state) {
    canvas.DrawBackground();
    benchmark::DoNotOptimize(canvas.Image().constBits());
  }
}
BENCHMARK(BM_BackgroundCopy);

// The running clock's tick (redraw, date line) and a forced, synchronous
// repaint of the scene panel, as the window would paint it on screen.
void BM_TickWithRepaint(benchmark::State& state) {
  StillClock clock;
  NoLinks links;
  orvalen::TForm1 form(clock, links);
  form.Timer2->stop();
  form.Timer3->stop();
  form.ScrollBar2->setValue(0);
  form.ScrollBar3->setValue(90);
  form.ScrollBar4->setValue(180);
  form.show();
  form.Button2->click();
  form.Timer1->stop();  // the benchmark ticks
  for (auto _ : state) {
    form.Timer1Timer();
    form.Panel1->repaint();
  }
}
BENCHMARK(BM_TickWithRepaint);

}  // namespace

int main(int argc, char** argv) {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
