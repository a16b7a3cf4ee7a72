// The small bodies window with a catalogue of 1 400 000 minor planets (the
// size of the whole MPCORB.DAT), shown, none followed: what a person does in
// it, against the 100 ms of a clock step, the time within which the window
// answers at once. Typing in the name filter (a letter more, and the filter
// cleared), a frame of the running clock reaching the window, Show all and
// Hide all, Follow none, and a list sorted by a column. Wall time, on the
// window's thread.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "bench/ratio_report.h"
#include "bench/synthetic_belt.h"
#include "ui/bodies/small_bodies_window.h"
#include "view/small_body_set.h"

namespace orvalen {
namespace {

constexpr std::size_t CatalogueSize = 1'400'000;

// The window over a session of CatalogueSize bodies (SyntheticBeltBodies),
// named as MPCORB.DAT names them, "(123456) 2001 AB12": its edits change the
// session and show it again, as the main window's do.
struct Bench {
  SkySession Session;
  std::unique_ptr<SmallBodiesWindow> Window;

  Bench() {
    std::vector<SmallBody> bodies = SyntheticBeltBodies(CatalogueSize);
    for (std::size_t i = 0; i < bodies.size(); ++i) {
      char name[48];
      std::snprintf(name, sizeof name, "(%zu) %zu %c%c%zu", i + 1, 1990 + i % 30,
                    static_cast<char>('A' + i % 24), static_cast<char>('A' + i / 24 % 25), i % 97);
      bodies[i].Name = name;
    }
    Session.Shown = {2455882.5, std::nullopt};
    AddSmallBodies(Session, "MPCORB.DAT", std::move(bodies), false);
    Window = std::make_unique<SmallBodiesWindow>(
        nullptr, [this](const std::function<void(SkySession&)>& edit) {
          edit(Session);
          Window->showSession(Session);
        });
    Window->showSession(Session);
    Window->show();
    QApplication::processEvents();
  }
  template <typename T>
  T* Find(const char* name) const {
    return Window->findChild<T*>(QString::fromLatin1(name));
  }
};

// The bench, made on first use and let go of before the application: a
// window outliving it crashed the program on its way out.
std::unique_ptr<Bench>& HeldBench() {
  static std::unique_ptr<Bench> bench;
  return bench;
}

Bench& TheBench() {
  std::unique_ptr<Bench>& bench = HeldBench();
  if (!bench) bench = std::make_unique<Bench>();
  return *bench;
}

// One keystroke each: "2", "20", "200", "2001", "2001 ", "2001 A", then
// the filter cleared; each repainted.
void BM_FilterKeystroke(benchmark::State& state) {
  Bench& b = TheBench();
  auto* filter = b.Find<QLineEdit>("nameFilter");
  const QString typed = QStringLiteral("2001 A");
  int step = 0;
  for (auto _ : state) {
    filter->setText(step < typed.size() ? typed.left(step + 1) : QString());
    step = (step + 1) % (static_cast<int>(typed.size()) + 1);
    QApplication::processEvents();
  }
  filter->clear();
  QApplication::processEvents();
}

// A frame of the running clock as the window hears of it: a new instant.
void BM_ClockFrame(benchmark::State& state) {
  Bench& b = TheBench();
  for (auto _ : state) {
    b.Session.Shown.JulianDay += 1;
    b.Window->showSession(b.Session);
    QApplication::processEvents();
  }
}

// Hide all, then Show all, for every body the (empty) filter lists.
void BM_ShowOrHideAll(benchmark::State& state) {
  Bench& b = TheBench();
  auto* hide = b.Find<QPushButton>("hideAllButton");
  auto* show = b.Find<QPushButton>("showAllButton");
  bool hidden = false;
  for (auto _ : state) {
    (hidden ? show : hide)->click();
    hidden = !hidden;
    QApplication::processEvents();
  }
  if (hidden) show->click();
}

void BM_FollowNone(benchmark::State& state) {
  Bench& b = TheBench();
  auto* none = b.Find<QPushButton>("followNoneButton");
  for (auto _ : state) {
    none->click();
    QApplication::processEvents();
  }
}

// The list sorted by its eccentricity column, then back by name.
void BM_SortByColumn(benchmark::State& state) {
  Bench& b = TheBench();
  auto* list = b.Find<QTableView>("smallBodyList");
  int column = 0;
  for (auto _ : state) {
    list->sortByColumn(column, Qt::AscendingOrder);
    column = column == 0 ? 5 : 0;
    QApplication::processEvents();
  }
}

BENCHMARK(BM_FilterKeystroke)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(14);
BENCHMARK(BM_ClockFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);
BENCHMARK(BM_ShowOrHideAll)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(6);
BENCHMARK(BM_FollowNone)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(6);
BENCHMARK(BM_SortByColumn)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(4);

}  // namespace
}  // namespace orvalen

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  int qtArgc = 1;
  QApplication application(qtArgc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  orvalen::RatioReporter reporter(orvalen::RatioReporter::Clock::Wall);
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  orvalen::HeldBench().reset();
  std::printf("\nAgainst the 100 ms of a clock step, %zu bodies:\n", orvalen::CatalogueSize);
  for (const auto& [name, times] : reporter.RunTimes) {
    const double time = orvalen::Median(times);
    std::printf("%-36s %8.1f ms  / 100 ms %6.2f\n", name.c_str(), time * 1e3, time / 0.1);
  }
}
