// How soon an events search stops once asked: four centuries (1900-2300),
// every planet and kind, modern positions, on a thread of its own as the
// events window runs it; stopped at several moments, the time from the
// request (the progress callback's next answer) to the search's return.
// The window's goal is 0.2 s.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <thread>

#include "ephemeris/calendar.h"
#include "ephemeris/events.h"

int main() {
  using namespace orvalen;
  using Clock = std::chrono::steady_clock;
  EventSearch search;
  search.FromJulianDayUT = DateToJulianDay(1900, 1, 1, 0, 0, 0, 0);
  search.ToJulianDayUT = DateToJulianDay(2300, 12, 31, 0, 0, 0, 0);
  search.Bodies = AllPlanets();
  search.Kinds.fill(true);
  search.Model = PositionModel::Modern;
  double worst = 0;
  for (const int delay : {50, 300, 1000, 2000, 3000}) {
    std::atomic<bool> stop{false};
    Clock::time_point ended;
    std::thread searching([&] {
      FindEvents(search, [&stop](double) { return !stop.load(); });
      ended = Clock::now();
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(delay));
    const Clock::time_point asked = Clock::now();
    stop = true;
    searching.join();
    const double waited = std::chrono::duration<double, std::milli>(ended - asked).count();
    worst = std::max(worst, waited);
    std::printf("stopped %4d ms in: returned %.3f ms after the request\n", delay, waited);
  }
  std::printf("worst %.3f ms (goal 200 ms)\n", worst);
}
