// Fuzz entry point for the ephemeris core and the projection. The input
// bytes choose an operation and its arguments, any values at all: the call
// must not crash nor reach undefined behaviour, and inside the calendar's
// domain and the zoom range the properties below must hold. A failed
// property aborts, so that libFuzzer keeps the input and the corpus replay
// fails.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <numbers>
#include <string>
#include <string_view>

#include "ephemeris/calendar.h"
#include "ephemeris/catalogue.h"
#include "ephemeris/constellations.h"
#include "ephemeris/element_file.h"
#include "ephemeris/events.h"
#include "ephemeris/mpc_format.h"
#include "ephemeris/orbit.h"
#include "ephemeris/planet_sky.h"
#include "ephemeris/small_body.h"
#include "ephemeris/small_body_events.h"
#include "ephemeris/two_body.h"
#include "tests/fuzz/valid_date.h"
#include "view/projection.h"

namespace orvalen {
namespace {

using testing_support::CalendarDate;

[[noreturn]] void Fail(const char* property, int line) {
  std::fprintf(stderr, "core_fuzzer.cpp:%d: property does not hold: %s\n", line, property);
  std::abort();
}

#define PROPERTY(condition)                       \
  do {                                            \
    if (!(condition)) Fail(#condition, __LINE__); \
  } while (0)

enum class Operation {
  DateToJulianDay,
  JulianDayToDate,
  DateText,
  PlanetPosition,
  CataloguePosition,
  ProjectPoint,
  DateRoundTrip,
  DateOrder,
  PlanetSkyTable,
  EventSpan,
  TwoBodyState,
  SmallBodySkyRow,
  SmallBodyEvents,
  ElementLine,
  PackedNumber,
  ElementText,
  kMaxValue = ElementText
};

// Any double: raw bits (NaN, infinities, subnormals), a value near the
// calendar's domain, a whole or half day, or one of the edges.
double AnyDouble(FuzzedDataProvider& in) {
  constexpr double Edges[] = {0.0,
                              -0.0,
                              -0.5,
                              2299160.5,
                              2299159.5,
                              5373484.5,  // 1 January 10000
                              std::numeric_limits<double>::quiet_NaN(),
                              std::numeric_limits<double>::infinity(),
                              -std::numeric_limits<double>::infinity(),
                              std::numeric_limits<double>::max(),
                              std::numeric_limits<double>::lowest(),
                              std::numeric_limits<double>::denorm_min(),
                              1e300,
                              -1e300};
  switch (in.ConsumeIntegralInRange<int>(0, 3)) {
    case 0:
      return std::bit_cast<double>(in.ConsumeIntegral<uint64_t>());
    case 1:
      return in.ConsumeFloatingPointInRange<double>(-1e7, 1e7);
    case 2:
      return in.ConsumeIntegral<int32_t>() / 2.0;
    default:
      return Edges[in.ConsumeIntegralInRange<size_t>(0, std::size(Edges) - 1)];
  }
}

// A valid date and time of the domain; a date of the reform gap is moved
// ten days on.
CalendarDate AnyValidDate(FuzzedDataProvider& in) {
  CalendarDate d{};
  d.Year =
      in.ConsumeIntegralInRange<int32_t>(testing_support::FirstYear, testing_support::LastYear - 1);
  if (d.Year >= 0) ++d.Year;
  d.Month = in.ConsumeIntegralInRange(1, 12);
  d.Day = in.ConsumeIntegralInRange(1, testing_support::DaysInMonth(d.Year, d.Month));
  if (testing_support::IsReformGap(d.Year, d.Month, d.Day)) d.Day += 10;
  d.Hour = in.ConsumeIntegralInRange(0, 23);
  d.Minute = in.ConsumeIntegralInRange(0, 59);
  return d;
}

double JulianDayOf(const CalendarDate& d) {
  return DateToJulianDay(d.Year, static_cast<uint16_t>(d.Month), static_cast<uint16_t>(d.Day),
                         static_cast<uint16_t>(d.Hour), static_cast<uint16_t>(d.Minute), 0, 0);
}

// Inside the domain every Julian day names a valid date and time: the day
// that holds it once rounded to the millisecond (the last half millisecond of
// a day reads as midnight of the next), and a time of day no more than a
// hundredth of a second below it.
void CheckDateOfJulianDay(double julianDay, const TCalendarTime& t) {
  const CalendarDate date{t.Year, t.Month, t.Day, t.Hour, t.Minute};
  PROPERTY(testing_support::IsValid(date));
  PROPERTY(t.Second <= 59 && t.Hundredths <= 99);
  constexpr double MillisecondsPerDay = 86'400'000;
  const double sinceNoonBefore = julianDay + 0.5;
  const double midnight = JulianDayOf({t.Year, t.Month, t.Day});
  const double milliseconds = (sinceNoonBefore - (midnight + 0.5)) * MillisecondsPerDay;
  PROPERTY(-0.5 - 1e-6 <= milliseconds && milliseconds <= MillisecondsPerDay - 0.5 + 1e-6);
  const double shown = ((t.Hour * 60 + t.Minute) * 60 + t.Second) * 1000.0 + t.Hundredths * 10;
  PROPERTY(shown - 0.5 - 1e-6 <= milliseconds && milliseconds < shown + 10 - 0.5 + 1e-6);
}

// 4713 BC Jan 1 .. AD 9999 Dec 31, less the last millisecond, which reads
// as the first instant of AD 10000.
bool InDomain(double julianDay) {
  return julianDay >= -0.5 && julianDay < 5373484.5 - 1 / 86'400'000.0;
}

void FuzzDateToJulianDay(FuzzedDataProvider& in) {
  const auto year = in.ConsumeIntegral<int32_t>();
  std::array<uint16_t, 6> fields{};
  for (auto& f : fields) f = in.ConsumeIntegral<uint16_t>();
  const double jd =
      DateToJulianDay(year, fields[0], fields[1], fields[2], fields[3], fields[4], fields[5]);
  PROPERTY(std::isfinite(jd));
}

void FuzzJulianDayToDate(FuzzedDataProvider& in) {
  const double jd = AnyDouble(in);
  const TCalendarTime t = JulianDayToDate(jd);
  // What the simulation tick makes of it.
  const std::string text = DateText(t.Year, t.Month, t.Day, t.Hour, t.Minute);
  PROPERTY(text.ends_with("  UT"));
  if (InDomain(jd)) CheckDateOfJulianDay(jd, t);
}

void FuzzDateText(FuzzedDataProvider& in) {
  std::array<int32_t, 5> v{};
  for (auto& x : v) x = in.ConsumeIntegral<int32_t>();
  const std::string text = DateText(v[0], v[1], v[2], v[3], v[4]);
  PROPERTY(text.ends_with("  UT"));
  // The text reads back as the five numbers it was made of.
  std::array<int, 5> back{};
  PROPERTY(std::sscanf(text.c_str(), "%d.%d.%d  %d:%d  UT", &back[0], &back[1], &back[2], &back[3],
                       &back[4]) == 5);
  for (size_t i = 0; i < v.size(); ++i) PROPERTY(back[i] == v[i]);
}

// Elements of a real orbit (0 <= e < 1, a > 0, |i| < 90 degrees) at a finite
// day. The bounds keep the arithmetic in range: degrees turned into radians
// and summed stay finite, and r, at most a * (1 + e) / (1 - e), stays finite.
bool InOrbitDomain(const TOrbitalElements& e, double dayNumber) {
  constexpr double Angle = 1e300;
  return e.Eccentricity >= 0 && e.Eccentricity < 1 && e.SemiMajorAxis > 0 &&
         e.SemiMajorAxis <= 1e290 && std::fabs(e.Inclination) < 90 &&
         std::fabs(e.MeanLongitude) <= Angle && std::fabs(e.PerihelionLongitude) <= Angle &&
         std::fabs(e.NodeLongitude) <= Angle && std::fabs(e.DailyMotion) <= Angle &&
         std::fabs(e.DailyMotion * dayNumber) <= Angle;
}

// Any elements at any day must not crash nor reach undefined behaviour (the
// result may be NaN). Inside the orbit's domain the result is a finite point
// on the sphere of radius SunDistance.
void FuzzPlanetPosition(FuzzedDataProvider& in) {
  TOrbitalElements e{};
  for (double* field : {&e.MeanLongitude, &e.Eccentricity, &e.DailyMotion, &e.SemiMajorAxis,
                        &e.PerihelionLongitude, &e.NodeLongitude, &e.Inclination})
    *field = AnyDouble(in);
  const double day = AnyDouble(in);
  const THeliocentricPosition p = PlanetPosition(e, day);
  if (!InOrbitDomain(e, day)) return;
  const double r = p.SunDistance;
  PROPERTY(std::isfinite(r) && std::isfinite(p.X) && std::isfinite(p.Y) && std::isfinite(p.Z));
  PROPERTY(r >= 0);
  constexpr double Tolerance = 1e-12;
  const double bound = r * (1 + Tolerance);
  PROPERTY(std::fabs(p.X) <= bound && std::fabs(p.Y) <= bound && std::fabs(p.Z) <= bound);
  // Below the normal doubles the coordinates lose their relative precision.
  if (r >= std::numeric_limits<double>::min())
    PROPERTY(std::fabs(std::hypot(p.X, p.Y, p.Z) - r) <= r * Tolerance);
}

// A catalogue planet at any day within a few million years of the epoch:
// a finite point on a sphere of radius SunDistance, between perihelion and
// aphelion, no farther from the ecliptic than the inclination allows.
void FuzzCataloguePosition(FuzzedDataProvider& in) {
  const auto planet = in.ConsumeIntegralInRange<size_t>(0, PlanetCount - 1);
  const double day = in.ConsumeFloatingPointInRange<double>(-1e9, 1e9);
  const TOrbitalElements& e = PlanetElements[planet];
  const THeliocentricPosition p = PlanetPosition(e, day);
  PROPERTY(std::isfinite(p.X) && std::isfinite(p.Y) && std::isfinite(p.Z));
  const double r = p.SunDistance;
  constexpr double Tolerance = 1e-12;
  PROPERTY(r >= e.SemiMajorAxis * (1 - e.Eccentricity) * (1 - Tolerance));
  PROPERTY(r <= e.SemiMajorAxis * (1 + e.Eccentricity) * (1 + Tolerance));
  PROPERTY(std::fabs(std::hypot(p.X, p.Y, p.Z) - r) <= r * Tolerance);
  PROPERTY(std::fabs(p.Z) <= r * std::sin(e.Inclination * std::numbers::pi / 180) + r * Tolerance);
}

void FuzzProjectPoint(FuzzedDataProvider& in) {
  ViewState view{};
  view.ViewAngleEcliptic = in.ConsumeIntegral<int32_t>();
  view.ViewAngleX = in.ConsumeIntegral<int32_t>();
  view.ViewAngleY = in.ConsumeIntegral<int32_t>();
  view.ZoomPosition =
      in.ConsumeBool() ? in.ConsumeIntegralInRange(1, 150) : in.ConsumeIntegral<int>();
  const double x = AnyDouble(in), y = AnyDouble(in), z = AnyDouble(in);
  const ScenePoint p = ProjectPoint(view, x, y, z);
  if (view.ZoomPosition < 1 || view.ZoomPosition > 150) return;
  // The Sun sits at the centre of every view.
  PROPERTY((ProjectPoint(view, 0, 0, 0) == ScenePoint{250, 250}));
  PROPERTY((ProjectPoint(view, -0.0, -0.0, -0.0) == ScenePoint{250, 250}));
  // The projection is point-symmetric about the Sun, rounding included.
  constexpr double Reach = 1e6;  // AU; far beyond Pluto, far inside 32 bits
  if (std::fabs(x) <= Reach && std::fabs(y) <= Reach && std::fabs(z) <= Reach) {
    const ScenePoint mirrored = ProjectPoint(view, -x, -y, -z);
    PROPERTY(mirrored.x == 500 - p.x && mirrored.y == 500 - p.y);
  }
}

// A valid date and time comes back as the same date and minute, with no
// seconds.
void FuzzDateRoundTrip(FuzzedDataProvider& in) {
  const CalendarDate d = AnyValidDate(in);
  const double jd = JulianDayOf(d);
  const TCalendarTime t = JulianDayToDate(jd);
  PROPERTY(t.Year == d.Year && t.Month == d.Month && t.Day == d.Day);
  PROPERTY(t.Hour == d.Hour && t.Minute == d.Minute && t.Second == 0 && t.Hundredths == 0);
  CheckDateOfJulianDay(jd, t);
}

// Julian days strictly increase with the date and time.
void FuzzDateOrder(FuzzedDataProvider& in) {
  const CalendarDate a = AnyValidDate(in);
  const CalendarDate b = AnyValidDate(in);
  const double ja = JulianDayOf(a), jb = JulianDayOf(b);
  PROPERTY((a < b) == (ja < jb));
  PROPERTY((a == b) == (ja == jb));
}

bool InRange(double x, double low, double high) { return x >= low && x <= high; }

// The heliocentric columns of a row, and those seen from the Earth but the
// magnitude and the ring latitude: finite and in their ranges.
void CheckHeliocentric(const PlanetSky& s) {
  PROPERTY(std::isfinite(s.SunDistance) && s.SunDistance > 0);
  PROPERTY(s.HeliocentricLongitude >= 0 && s.HeliocentricLongitude < 360);
  PROPERTY(InRange(s.HeliocentricLatitude, -90, 90));
}

void CheckSeenFromEarth(const PlanetSky& s) {
  PROPERTY(s.SeenFromEarth);
  PROPERTY(std::isfinite(s.EarthDistance) && s.EarthDistance > 0);
  PROPERTY(std::isfinite(s.EarthDistanceMillionKm) && std::isfinite(s.LightTime));
  PROPERTY(s.AstrometricRightAscension >= 0 && s.AstrometricRightAscension < 24);
  PROPERTY(s.ApparentRightAscension >= 0 && s.ApparentRightAscension < 24);
  PROPERTY(InRange(s.AstrometricDeclination, -90, 90));
  PROPERTY(InRange(s.ApparentDeclination, -90, 90));
  PROPERTY(InRange(s.Elongation, 0, 180) && InRange(s.PhaseAngle, 0, 180));
  PROPERTY(InRange(s.IlluminatedFraction, 0, 1));
  PROPERTY(s.Constellation >= 0 && s.Constellation < ConstellationCount);
}

// The planets seen from the Earth, either model, at any instant of the
// years 1900..2300 (mostly) or at any double at all: refused exactly outside
// the domain; inside it every planet's fields finite and in their ranges.
void FuzzPlanetSkyTable(FuzzedDataProvider& in) {
  const PositionModel model = in.ConsumeBool() ? PositionModel::Modern : PositionModel::FixedOrbits;
  static const double First = DateToJulianDay(1900, 1, 1, 0, 0, 0, 0);
  static const double End = DateToJulianDay(2301, 1, 1, 0, 0, 0, 0);
  const double day = in.ConsumeBool() ? in.ConsumeFloatingPointInRange(First, End) : AnyDouble(in);
  const auto table = SkyTable(day, model, AllPlanets());
  PROPERTY(table.has_value() == (day >= FirstSkyJulianDay && day < EndSkyJulianDay));
  if (!table) return;
  for (int planet = 0; planet < PlanetCount; ++planet) {
    const PlanetSky& s = (*table)[static_cast<size_t>(planet)];
    PROPERTY(s.Body == PlanetBody(planet));
    CheckHeliocentric(s);
    if (planet == 2) {
      PROPERTY(!s.SeenFromEarth && s.Constellation == -1);
      continue;
    }
    CheckSeenFromEarth(s);
    PROPERTY(std::isfinite(s.Magnitude));
    PROPERTY(InRange(s.RingLatitude, -90, 90));
  }
}

// An events search over a span of up to two years that starts mostly in
// 1900..2300, sometimes anywhere (any double): refused exactly when the span
// leaves the domain or runs backwards; otherwise the events are ordered, lie
// in the span, are of the chosen planets and of kinds that apply to them,
// with a finite value in range; the progress never falls and ends at 1.
void FuzzEventSpan(FuzzedDataProvider& in) {
  EventSearch search;
  search.Model = in.ConsumeBool() ? PositionModel::Modern : PositionModel::FixedOrbits;
  static const double First = DateToJulianDay(1900, 1, 1, 0, 0, 0, 0);
  static const double End = DateToJulianDay(2301, 1, 1, 0, 0, 0, 0);
  const bool inRange = in.ConsumeBool();
  search.FromJulianDayUT =
      inRange ? in.ConsumeFloatingPointInRange(First, End) : AnyDouble(in);
  search.ToJulianDayUT =
      inRange ? search.FromJulianDayUT + in.ConsumeFloatingPointInRange(-10.0, 730.0)
              : AnyDouble(in);
  // A long span that is accepted would run for long: keep it to two years.
  if (std::fabs(search.ToJulianDayUT - search.FromJulianDayUT) > 730) return;
  for (int planet = 0; planet < PlanetCount; ++planet)
    if (in.ConsumeBool()) search.Bodies.push_back(PlanetBody(planet));
  for (auto& k : search.Kinds) k = in.ConsumeBool();
  double last = 0;
  bool fell = false;
  const EventList list = FindEvents(search, [&](double done) {
    fell = fell || done < last || done > 1;
    last = done;
    return true;
  });
  const double from = search.FromJulianDayUT, to = search.ToJulianDayUT;
  const bool valid = from >= FirstSkyJulianDay && to <= EndSkyJulianDay && from <= to;
  PROPERTY((list.Outcome == SearchOutcome::Refused) == !valid);
  if (!valid) {
    PROPERTY(list.Events.empty());
    return;
  }
  PROPERTY(list.Outcome == SearchOutcome::Complete);
  PROPERTY(!fell && last == 1);
  for (std::size_t i = 0; i < list.Events.size(); ++i) {
    const SkyEvent& e = list.Events[i];
    PROPERTY(e.JulianDayUT >= from && e.JulianDayUT <= to);
    if (i > 0) PROPERTY(list.Events[i - 1].JulianDayUT <= e.JulianDayUT);
    PROPERTY(IsPlanet(e.Body));
    PROPERTY(Holds(search.Bodies, e.Body));
    PROPERTY(search.Kinds[static_cast<std::size_t>(e.Kind)]);
    PROPERTY(EventApplies(e.Kind, e.Body.Index));
    if (EventValueInDegrees(e.Kind))
      PROPERTY(e.Value > 0 && e.Value < 180);
    else
      PROPERTY(std::isfinite(e.Value) && e.Value > 0 && e.Value < 60);
  }
}

// Elements of any values, or mostly sensible ones (q 0.001..100 AU, e 0..20,
// angles in range, within a million days of the perihelion).
SmallBodyOrbit AnyOrbit(FuzzedDataProvider& in) {
  SmallBodyOrbit o;
  if (in.ConsumeBool()) {
    o.PerihelionDistance = AnyDouble(in);
    o.Eccentricity = AnyDouble(in);
    o.Inclination = AnyDouble(in);
    o.AscendingNode = AnyDouble(in);
    o.PerihelionArgument = AnyDouble(in);
    o.PerihelionJulianDay = AnyDouble(in);
  } else {
    o.PerihelionDistance = std::pow(10.0, in.ConsumeFloatingPointInRange(-3.0, 2.0));
    o.Eccentricity = in.ConsumeBool() ? 1 + in.ConsumeFloatingPointInRange(-1e-6, 1e-6)
                                      : in.ConsumeFloatingPointInRange(0.0, 20.0);
    o.Inclination = in.ConsumeFloatingPointInRange(0.0, 180.0);
    o.AscendingNode = in.ConsumeFloatingPointInRange(0.0, 360.0);
    o.PerihelionArgument = in.ConsumeFloatingPointInRange(0.0, 360.0);
    o.PerihelionJulianDay = in.ConsumeFloatingPointInRange(2.3e6, 2.6e6);
  }
  o.EpochJulianDay = o.PerihelionJulianDay;
  return o;
}

bool Sensible(const SmallBodyOrbit& o, double day) {
  return OrbitInRange(o) && o.PerihelionDistance >= 1e-3 && o.PerihelionDistance <= 100 &&
         o.Eccentricity <= 20 && std::fabs(day - o.PerihelionJulianDay) <= 1e6;
}

// Two-body motion of any elements at any instant: a refusal or finite
// values; never a refusal of sensible elements, whose distance from the Sun
// is at least q and whose energy and angular momentum are the orbit's.
void FuzzTwoBodyState(FuzzedDataProvider& in) {
  const SmallBodyOrbit o = AnyOrbit(in);
  const double day = in.ConsumeBool()
                         ? o.PerihelionJulianDay + in.ConsumeFloatingPointInRange(-1e6, 1e6)
                         : AnyDouble(in);
  const auto s = TwoBodyStateAt(o, day);
  if (!OrbitInRange(o) || !std::isfinite(day)) PROPERTY(!s);
  if (Sensible(o, day)) PROPERTY(s.has_value());
  if (!s) return;
  PROPERTY(std::isfinite(s->X) && std::isfinite(s->Y) && std::isfinite(s->Z));
  PROPERTY(std::isfinite(s->VelocityX) && std::isfinite(s->VelocityY) &&
           std::isfinite(s->VelocityZ));
  if (!Sensible(o, day)) return;
  const double mu = GaussianGravitationalConstant * GaussianGravitationalConstant;
  const double q = o.PerihelionDistance, e = o.Eccentricity;
  const double r = std::sqrt(s->X * s->X + s->Y * s->Y + s->Z * s->Z);
  const double v2 =
      s->VelocityX * s->VelocityX + s->VelocityY * s->VelocityY + s->VelocityZ * s->VelocityZ;
  PROPERTY(r >= q * (1 - 1e-12));
  PROPERTY(std::fabs(v2 / 2 - mu / r + mu * (1 - e) / (2 * q)) <= 1e-12 * (v2 / 2 + mu / r));
}

// A comet or minor planet of any elements and brightness seen from the
// Earth, either model, at any instant: a refusal, or every field finite and
// in its range (the magnitude NaN exactly where it cannot be told).
void FuzzSmallBodySkyRow(FuzzedDataProvider& in) {
  SmallBody body;
  body.Kind = in.ConsumeBool() ? SmallBodyKind::Comet : SmallBodyKind::MinorPlanet;
  body.Orbit = AnyOrbit(in);
  body.AbsoluteMagnitude =
      in.ConsumeBool() ? AnyDouble(in) : in.ConsumeFloatingPointInRange(-5.0, 30.0);
  body.SlopeParameter = in.ConsumeBool() ? AnyDouble(in) : in.ConsumeFloatingPointInRange(0.0, 1.0);
  const PositionModel model = in.ConsumeBool() ? PositionModel::Modern : PositionModel::FixedOrbits;
  const double day =
      in.ConsumeBool() ? body.Orbit.PerihelionJulianDay + in.ConsumeFloatingPointInRange(-1e5, 1e5)
                       : AnyDouble(in);
  const auto row = SmallBodySkyAt(body, day, model);
  if (!(day >= FirstSkyJulianDay && day < EndSkyJulianDay) || !OrbitInRange(body.Orbit))
    PROPERTY(!row);
  if (!row) return;
  const PlanetSky& s = *row;
  PROPERTY(s.Body.Kind == BodyKind::SmallBody);
  CheckHeliocentric(s);
  CheckSeenFromEarth(s);
  PROPERTY(std::isnan(s.Magnitude) || std::isfinite(s.Magnitude));
  if (std::isnan(body.AbsoluteMagnitude)) PROPERTY(std::isnan(s.Magnitude));
  PROPERTY(s.RingLatitude == 0);
}

// A small body's events over a span of up to 60 days (the fixed orbits'
// Earth, cheap to compute: the grid of a closest approach reaches years
// beyond the span), any elements: refused exactly for a span out of the
// domain or elements out of range; otherwise ordered events of the body, in
// the span, of chosen kinds that apply to it, with finite positive values;
// the progress never falls and ends at 1.
void FuzzSmallBodyEvents(FuzzedDataProvider& in) {
  SmallBody body;
  body.Orbit = AnyOrbit(in);
  EventSearch search;
  search.Model = PositionModel::FixedOrbits;
  const bool nearPerihelion = in.ConsumeBool();
  search.FromJulianDayUT = nearPerihelion ? body.Orbit.PerihelionJulianDay +
                                                in.ConsumeFloatingPointInRange(-400.0, 400.0)
                                          : AnyDouble(in);
  search.ToJulianDayUT = nearPerihelion
                             ? search.FromJulianDayUT + in.ConsumeFloatingPointInRange(-1.0, 60.0)
                             : AnyDouble(in);
  if (std::fabs(search.ToJulianDayUT - search.FromJulianDayUT) > 60) return;
  for (auto& k : search.Kinds) k = in.ConsumeBool();
  const BodyId id{BodyKind::SmallBody, 3};
  double last = 0;
  bool fell = false;
  const EventList list = FindSmallBodyEvents(body, id, search, [&](double done) {
    fell = fell || done < last || done > 1;
    last = done;
    return true;
  });
  const double from = search.FromJulianDayUT, to = search.ToJulianDayUT;
  const bool valid =
      from >= FirstSkyJulianDay && to <= EndSkyJulianDay && from <= to && OrbitInRange(body.Orbit);
  PROPERTY((list.Outcome == SearchOutcome::Refused) == !valid);
  if (!valid) {
    PROPERTY(list.Events.empty());
    return;
  }
  PROPERTY(list.Outcome == SearchOutcome::Complete);
  PROPERTY(!fell && last == 1);
  for (std::size_t i = 0; i < list.Events.size(); ++i) {
    const SkyEvent& e = list.Events[i];
    PROPERTY(e.JulianDayUT >= from && e.JulianDayUT <= to);
    if (i > 0) PROPERTY(list.Events[i - 1].JulianDayUT <= e.JulianDayUT);
    PROPERTY(e.Body == id);
    PROPERTY(search.Kinds[static_cast<std::size_t>(e.Kind)]);
    PROPERTY(SmallBodyEventApplies(e.Kind, body.Orbit));
    PROPERTY(std::isfinite(e.Value) && e.Value > 0);
  }
}

// Lines of both formats that read, for the fuzzer to spoil.
constexpr const char* ElementLines[] = {
    "00001    3.33  0.12 K2289 334.32717   73.53163   80.26644   10.58680  0.0786358  "
    "0.21418055   2.7666190    JPL 48                                     JPL SBDB   0000 (1) "
    "Ceres",
    "K24A01A 17.10  0.15 K2555 350.00000  100.00000  200.00000  170.00000  0.9999999  "
    "0.00000100 999.9999999    MPC                                        MPCLINUX   0000 2024 AA1",
    "~AZaz         0.15 K2555   0.00000    0.00000    0.00000    0.00000  0.0000000  "
    "0.98560000   1.0000000",
    "0001P         1986 02 22.6950  0.598630  0.966503  112.1408   59.2191  162.1946  20220824   "
    "4.0  6.0  1P/Halley                                                98, 1083",
    "0073P     bu  2024 02 29.9999  0.000001  9.999999  360.0000    0.0000  180.0000            "
    "19.0  4.0  73P-BU/Schwassmann-Wachmann",
    "    CJ95O010  1997 03 29.6466  0.890662  1.000000  130.4139  282.7613   89.2742",
};

// A line: one of the above with a few columns spoiled and perhaps cut, or
// any bytes at all.
std::string AnyElementLine(FuzzedDataProvider& in) {
  if (in.ConsumeBool()) return in.ConsumeRandomLengthString(260);
  std::string line =
      ElementLines[in.ConsumeIntegralInRange<size_t>(0, std::size(ElementLines) - 1)];
  constexpr char Alphabet[] = "0123456789 .-+eEnNaIiKz~\r\t";
  const int changes = in.ConsumeIntegralInRange(0, 4);
  for (int k = 0; k < changes; ++k) {
    const auto at = in.ConsumeIntegralInRange<size_t>(0, line.size() + 8);
    const char c = in.ConsumeBool()
                       ? Alphabet[in.ConsumeIntegralInRange<size_t>(0, sizeof Alphabet - 2)]
                       : static_cast<char>(in.ConsumeIntegral<uint8_t>());
    if (at < line.size())
      line[at] = c;
    else
      line += c;
  }
  if (in.ConsumeBool()) line.resize(in.ConsumeIntegralInRange<size_t>(0, line.size()));
  return line;
}

bool Printable(std::string_view text) {
  for (const char c : text)
    if (c < 0x20 || c > 0x7e) return false;
  return true;
}

// A body that a reader gave: finite elements in their ranges, named.
void CheckSmallBody(const SmallBody& b) {
  const SmallBodyOrbit& o = b.Orbit;
  PROPERTY(std::isfinite(o.PerihelionDistance) && o.PerihelionDistance > 0);
  PROPERTY(std::isfinite(o.Eccentricity) && o.Eccentricity >= 0);
  PROPERTY(InRange(o.Inclination, 0, 180));
  PROPERTY(InRange(o.AscendingNode, 0, 360) && InRange(o.PerihelionArgument, 0, 360));
  PROPERTY(std::isfinite(o.PerihelionJulianDay) && std::isfinite(o.EpochJulianDay));
  PROPERTY(std::isnan(b.AbsoluteMagnitude) || std::isfinite(b.AbsoluteMagnitude));
  PROPERTY(std::isnan(b.SlopeParameter) || std::isfinite(b.SlopeParameter));
  const std::string_view name = b.Name, packed = b.PackedDesignation;
  PROPERTY(!name.empty() && name.size() <= 56 && Printable(name));
  PROPERTY(name.front() != ' ' && name.back() != ' ');
  PROPERTY(!packed.empty() && packed.size() <= 12);
  if (b.Kind == SmallBodyKind::MinorPlanet) {
    PROPERTY(o.Eccentricity < 1);
    // The perihelion passage within one period before the epoch.
    const double a = o.PerihelionDistance / (1 - o.Eccentricity);
    const double period = 2 * std::numbers::pi / (GaussConstant / (a * std::sqrt(a)));
    PROPERTY(o.PerihelionJulianDay <= o.EpochJulianDay);
    // (the epoch's own rounding aside, for periods of a fraction of a day)
    PROPERTY(o.EpochJulianDay - o.PerihelionJulianDay <=
             period * (1 + 1e-12) + 1e-9 * std::fabs(o.EpochJulianDay));
    PROPERTY(UnpackMinorPlanetDesignation(b.PackedDesignation).has_value());
  }
}

// Any line: a body with finite values in range, of the format the line is
// told to be in, or a refusal that says why.
void FuzzElementLine(FuzzedDataProvider& in) {
  const std::string line = AnyElementLine(in);
  const LineReading r = ReadElementLine(line);
  PROPERTY(r.Body.has_value() == r.Fault.empty());
  if (!r.Body) {
    PROPERTY(Printable(r.Fault));
    return;
  }
  CheckSmallBody(*r.Body);
  PROPERTY((r.Body->Kind == SmallBodyKind::Comet) == IsCometLine(line));
}

// Packed minor-planet numbers both ways: every number of the range packs
// and comes back; any five characters that unpack pack back to themselves.
void FuzzPackedNumber(FuzzedDataProvider& in) {
  const auto number = in.ConsumeIntegralInRange<std::int64_t>(-10, 15396345);
  const auto packed = PackMinorPlanetNumber(number);
  PROPERTY(packed.has_value() == (number >= 1 && number <= 15396335));
  if (packed) PROPERTY(UnpackMinorPlanetNumber(*packed) == number);
  const std::string text = in.ConsumeBytesAsString(5);
  if (const auto back = UnpackMinorPlanetNumber(text)) PROPERTY(PackMinorPlanetNumber(*back) == text);
  (void)UnpackDate(text);
  (void)UnpackCometDesignation(in.ConsumeRandomLengthString(14));
}

// Any text, as pasted: every physical line counted once, the bodies and the
// faults in the order of the lines and within them, the progress rising to 1.
void FuzzElementText(FuzzedDataProvider& in) {
  std::string text;
  const int lines = in.ConsumeIntegralInRange(0, 12);
  for (int k = 0; k < lines; ++k) {
    switch (in.ConsumeIntegralInRange(0, 3)) {
      case 0:
        text += std::string(in.ConsumeIntegralInRange<size_t>(0, 12), '-');
        break;
      case 1:
        text += in.ConsumeRandomLengthString(40);
        break;
      default:
        text += AnyElementLine(in);
    }
    if (k + 1 < lines || in.ConsumeBool()) text += in.ConsumeBool() ? "\n" : "\r\n";
  }
  double last = 0;
  bool fell = false;
  const ElementFileContents c = ReadElementText(text, [&](double done) {
    fell = fell || done < last || done > 1;
    last = done;
    return true;
  });
  std::int64_t expected = std::count(text.begin(), text.end(), '\n');
  if (!text.empty() && text.back() != '\n') ++expected;
  PROPERTY(!c.Cancelled && !fell && last == 1);
  PROPERTY(c.LineCount == expected);
  PROPERTY(c.FaultCount == static_cast<std::int64_t>(c.Faults.size()));
  std::int64_t previous = 0;
  for (const auto& b : c.Bodies) {
    PROPERTY(b.Line > previous && b.Line <= c.LineCount);
    previous = b.Line;
    CheckSmallBody(b.Body);
  }
  previous = 0;
  for (const auto& f : c.Faults) {
    PROPERTY(f.Line > previous && f.Line <= c.LineCount && !f.Reason.empty());
    previous = f.Line;
  }
  PROPERTY(c.Bodies.size() + c.Faults.size() <= static_cast<size_t>(c.LineCount));
}

}  // namespace
}  // namespace orvalen

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace orvalen;
  FuzzedDataProvider in(data, size);
  switch (in.ConsumeEnum<Operation>()) {
    case Operation::DateToJulianDay:
      FuzzDateToJulianDay(in);
      break;
    case Operation::JulianDayToDate:
      FuzzJulianDayToDate(in);
      break;
    case Operation::DateText:
      FuzzDateText(in);
      break;
    case Operation::PlanetPosition:
      FuzzPlanetPosition(in);
      break;
    case Operation::CataloguePosition:
      FuzzCataloguePosition(in);
      break;
    case Operation::ProjectPoint:
      FuzzProjectPoint(in);
      break;
    case Operation::DateRoundTrip:
      FuzzDateRoundTrip(in);
      break;
    case Operation::DateOrder:
      FuzzDateOrder(in);
      break;
    case Operation::PlanetSkyTable:
      FuzzPlanetSkyTable(in);
      break;
    case Operation::EventSpan:
      FuzzEventSpan(in);
      break;
    case Operation::TwoBodyState:
      FuzzTwoBodyState(in);
      break;
    case Operation::SmallBodySkyRow:
      FuzzSmallBodySkyRow(in);
      break;
    case Operation::SmallBodyEvents:
      FuzzSmallBodyEvents(in);
      break;
    case Operation::ElementLine:
      FuzzElementLine(in);
      break;
    case Operation::PackedNumber:
      FuzzPackedNumber(in);
      break;
    case Operation::ElementText:
      FuzzElementText(in);
      break;
  }
  return 0;
}
