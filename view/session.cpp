#include "view/session.h"

#include <cmath>

#include "ephemeris/calendar.h"

namespace orvalen {

double StepDays(SimulationStep step) {
  switch (step) {
    case SimulationStep::Year:
      return 365.25;
    case SimulationStep::Month:
      return 30.4375;
    case SimulationStep::Day:
      return 1;
    case SimulationStep::Hour:
      return 0.0416666667;
    case SimulationStep::Minute:
      return 0.0006944444;
  }
  return 1;
}

DateFields NearestMinute(double julianDayUT) {
  constexpr double MinutesPerDay = 1440;
  // Beyond about 1e305 the minutes overflow; there a day holds no fraction
  // of a minute anyway.
  const double minutes = julianDayUT * MinutesPerDay;
  const double rounded =
      std::isfinite(minutes) ? std::nearbyint(minutes) / MinutesPerDay : julianDayUT;
  const TCalendarTime t = JulianDayToDate(rounded);
  return {t.Year, t.Month, t.Day, t.Hour, t.Minute};
}

DateFields CalendarMinute(double julianDayUT) {
  const TCalendarTime t = JulianDayToDate(julianDayUT);
  return {t.Year, t.Month, t.Day, t.Hour, t.Minute};
}

SceneInstant InstantOfFields(const DateFields& date) {
  return {
      DateToJulianDay(date.Year, static_cast<uint16_t>(date.Month), static_cast<uint16_t>(date.Day),
                      static_cast<uint16_t>(date.Hour), static_cast<uint16_t>(date.Minute), 0, 0),
      DateText(date.Year, date.Month, date.Day, date.Hour, date.Minute)};
}

SceneInstant SettleInstant(const SkySession& session) {
  if (session.ClockRunning) return {session.Shown.JulianDay + StepDays(session.Step), std::nullopt};
  return InstantOfFields(session.Date);
}

}  // namespace orvalen
