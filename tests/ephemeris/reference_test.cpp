// The core against published values that no one here computed.
//
// Calendar: J. Meeus, Astronomical Algorithms, 2nd ed. (1998), chapter 7,
// examples and table; years converted from Meeus' astronomical numbering to
// the historical one used here (Meeus -584 is -585 here).
//
// Planets: the published positions of tests/ephemeris/published_positions.h
// (VSOP87D at J2000, Pluto from Meeus). The program's elements are a fixed
// snapshot of 1997, so each tolerance sits just above the error measured
// for that planet.
#include <gtest/gtest.h>

#include <cstdint>

#include "ephemeris/calendar.h"
#include "ephemeris/catalogue.h"
#include "tests/ephemeris/published_positions.h"

namespace orvalen {
namespace {

struct MeeusDate {
  int32_t Year;
  uint16_t Month, Day, Hour, Minute, Second;
  double JulianDay;
  double Precision;  // the published value holds to this many days
};

// Fractions of a day as times: .81 = 19:26:24, .3 = 07:12, .9 = 21:36,
// .63 = 15:07:12, .5 = 12:00.
constexpr MeeusDate Meeus[] = {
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
  for (const auto& m : Meeus) {
    EXPECT_NEAR(DateToJulianDay(m.Year, m.Month, m.Day, m.Hour, m.Minute, m.Second, 0), m.JulianDay,
                m.Precision)
        << m.Year << "-" << m.Month << "-" << m.Day;
  }
}

TEST(MeeusCalendar, JulianDayToDateGivesTheDateBack) {
  for (const auto& m : Meeus) {
    const TCalendarTime t = JulianDayToDate(m.JulianDay);
    EXPECT_EQ(t.Year, m.Year) << m.JulianDay;
    EXPECT_EQ(t.Month, m.Month) << m.JulianDay;
    EXPECT_EQ(t.Day, m.Day) << m.JulianDay;
  }
}

// Degrees, degrees, AU, by planet, Mercury to Pluto: just above the measured
// difference.
constexpr test::SphericalPosition Tolerance[] = {
    {0.010, 0.001, 1e-5},  {0.035, 0.001, 2e-5},  {0.025, 0.001, 2e-5},
    {0.040, 0.001, 3e-4},  {0.005, 0.001, 3e-4},  {0.020, 0.001, 0.005},
    {0.007, 0.001, 0.005}, {0.006, 0.001, 0.004}, {0.015, 0.005, 0.011},
};

TEST(PublishedPositions, AgreeNearTheEpoch) {
  for (const test::PublishedSpherical& ref : test::PublishedSphericalPositions) {
    const test::SphericalPosition s =
        test::ToSpherical(PlanetPosition(PlanetElements[ref.Index], ref.JulianDay - ElementEpoch));
    const test::SphericalPosition& tolerance = Tolerance[ref.Index];
    EXPECT_NEAR(s.Longitude, ref.Position.Longitude, tolerance.Longitude) << ref.Planet;
    EXPECT_NEAR(s.Latitude, ref.Position.Latitude, tolerance.Latitude) << ref.Planet;
    EXPECT_NEAR(s.Radius, ref.Position.Radius, tolerance.Radius) << ref.Planet;
  }
}

}  // namespace
}  // namespace orvalen
