// The core against published values that no one here computed.
//
// Calendar: J. Meeus, Astronomical Algorithms, 2nd ed. (1998), chapter 7,
// examples and table; years converted from Meeus' astronomical numbering to
// the historical one used here (Meeus -584 is -585 here).
//
// Planets: VSOP87D check values (file vsop87.chk of VSOP87, Bretagnon &
// Francou 1988) at JD 2451545.0, heliocentric ecliptic of date; Pluto from
// Meeus, example 37.a, at JD 2448908.5. The program's elements are a fixed
// snapshot of 1997, so each tolerance sits just above the error measured
// for that planet.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "ephemeris/calendar.h"
#include "ephemeris/catalogue.h"

namespace orvalen {
namespace {

struct MeeusDate {
  int32_t year;
  uint16_t month, day, hour, minute, second;
  double julianDay;
  double precision;  // the published value holds to this many days
};

// Fractions of a day as times: .81 = 19:26:24, .3 = 07:12, .9 = 21:36,
// .63 = 15:07:12, .5 = 12:00.
constexpr MeeusDate kMeeus[] = {
    {1957, 10, 4, 19, 26, 24, 2436116.31, 1e-6}, {2000, 1, 1, 12, 0, 0, 2451545.0, 0},
    {1999, 1, 1, 0, 0, 0, 2451179.5, 0},         {1987, 1, 27, 0, 0, 0, 2446822.5, 0},
    {1987, 6, 19, 12, 0, 0, 2446966.0, 0},       {1988, 1, 27, 0, 0, 0, 2447187.5, 0},
    {1988, 6, 19, 12, 0, 0, 2447332.0, 0},       {1900, 1, 1, 0, 0, 0, 2415020.5, 0},
    {1600, 1, 1, 0, 0, 0, 2305447.5, 0},         {1600, 12, 31, 0, 0, 0, 2305812.5, 0},
    {333, 1, 27, 12, 0, 0, 1842713.0, 0},        {837, 4, 10, 7, 12, 0, 2026871.8, 1e-6},
    {-124, 12, 31, 0, 0, 0, 1676496.5, 0},       {-123, 1, 1, 0, 0, 0, 1676497.5, 0},
    {-1001, 7, 12, 12, 0, 0, 1356001.0, 0},      {-1001, 2, 29, 0, 0, 0, 1355866.5, 0},
    {-1002, 8, 17, 21, 36, 0, 1355671.4, 1e-6},  {-4713, 1, 1, 12, 0, 0, 0.0, 0},
    {-585, 5, 28, 15, 7, 12, 1507900.13, 1e-6},
};

TEST(MeeusCalendar, DateToJulianDay) {
  for (const auto& m : kMeeus) {
    EXPECT_NEAR(DateToJulianDay(m.year, m.month, m.day, m.hour, m.minute, m.second, 0),
                m.julianDay, m.precision)
        << m.year << "-" << m.month << "-" << m.day;
  }
}

TEST(MeeusCalendar, JulianDayToDateGivesTheDateBack) {
  for (const auto& m : kMeeus) {
    const TCalendarTime t = JulianDayToDate(m.julianDay);
    EXPECT_EQ(t.Year, m.year) << m.julianDay;
    EXPECT_EQ(t.Month, m.month) << m.julianDay;
    EXPECT_EQ(t.Day, m.day) << m.julianDay;
  }
}

struct ReferencePosition {
  const char* planet;
  int index;
  double julianDay;
  double l, b, r;               // degrees, degrees, AU
  double lTol, bTol, rTol;      // just above the measured difference
};

constexpr ReferencePosition kPositions[] = {
    {"Mercury", 0, 2451545.0, 253.7830, -3.0228, 0.466471, 0.010, 0.001, 1e-5},
    {"Venus", 1, 2451545.0, 182.6029, 3.2646, 0.720213, 0.035, 0.001, 2e-5},
    {"Earth", 2, 2451545.0, 100.3778, -0.0002, 0.983328, 0.025, 0.001, 2e-5},
    {"Mars", 3, 2451545.0, 359.4473, -1.4197, 1.391208, 0.040, 0.001, 3e-4},
    {"Jupiter", 4, 2451545.0, 36.2947, -1.1746, 4.965381, 0.005, 0.001, 3e-4},
    {"Saturn", 5, 2451545.0, 45.7223, -2.3032, 9.183848, 0.020, 0.001, 0.005},
    {"Uranus", 6, 2451545.0, 316.4187, -0.6848, 19.924048, 0.007, 0.001, 0.005},
    {"Neptune", 7, 2451545.0, 303.9291, 0.2420, 30.120533, 0.006, 0.001, 0.004},
    {"Pluto", 8, 2448908.5, 232.74009, 14.58769, 29.711383, 0.015, 0.005, 0.011},
};

TEST(PublishedPositions, AgreeNearTheEpoch) {
  for (const auto& ref : kPositions) {
    const auto p = PlanetPosition(PlanetElements[ref.index], ref.julianDay - ElementEpoch);
    double l = std::atan2(p.Y, p.X) * 180 / std::numbers::pi;
    if (l < 0) l += 360;
    const double b = std::asin(p.Z / p.SunDistance) * 180 / std::numbers::pi;
    EXPECT_NEAR(l, ref.l, ref.lTol) << ref.planet;
    EXPECT_NEAR(b, ref.b, ref.bTol) << ref.planet;
    EXPECT_NEAR(p.SunDistance, ref.r, ref.rTol) << ref.planet;
  }
}

}  // namespace
}  // namespace orvalen
