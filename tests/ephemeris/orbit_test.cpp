// The orbit model and its numeric helpers.
#include "ephemeris/orbit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "ephemeris/calendar.h"
#include "ephemeris/catalogue.h"

namespace orvalen {
namespace {

constexpr double Pi = std::numbers::pi;

// The remainder follows the dividend, as with std::fmod: 7 leaves about 0.717 and -7 leaves
// -0.717, not 5.566. Exact multiples of the divisor must give zero, from either side.
TEST(RealMod, KeepsTheSignOfX) {
  EXPECT_DOUBLE_EQ(RealMod(7, 2 * Pi), 7 - 2 * Pi);
  EXPECT_DOUBLE_EQ(RealMod(-7, 2 * Pi), -(7 - 2 * Pi));
  EXPECT_EQ(RealMod(-2 * Pi, 2 * Pi), 0);
  EXPECT_EQ(RealMod(4 * Pi, 2 * Pi), 0);
  EXPECT_EQ(RealMod(1, 2 * Pi), 1);
}

TEST(QuadrantArcTan, CoversEveryQuadrantAndAxis) {
  // X comes before Y here, the reverse of std::atan2.
  const struct {
    double X, Y, Expected;
  } cases[] = {
      {-1, 0, Pi},       {-1, -0.0, Pi},   {0, 0, 0},          {-0.0, -0.0, 0},
      {1, 0, 0},         {0, -2, -Pi / 2}, {0, 3, Pi / 2},     {-1, -1, -3 * Pi / 4},
      {-1, 1, 3 * Pi / 4}, {1, -1, -Pi / 4}, {1, 1, Pi / 4},
  };
  for (const auto& c : cases) {
    EXPECT_DOUBLE_EQ(QuadrantArcTan(c.X, c.Y), c.Expected) << c.X << ", " << c.Y;
    // The origin is skipped because the library looks at the sign of zero: atan2(0.0, -0.0) is Pi,
    // while the table expects 0. For the same reason a Y of -0.0 is passed as 0.0, or atan2 would
    // give -Pi for (-1, -0.0).
    if (c.X != 0 || c.Y != 0) {  // agrees with the library's two-argument arctangent
      EXPECT_NEAR(QuadrantArcTan(c.X, c.Y), std::atan2(c.Y == 0 ? 0.0 : c.Y, c.X), 1e-15);
    }
  }
}

TEST(ArcSine, MatchesTheLibraryInsideTheOpenInterval) {
  for (double x : {-0.99, -0.5, 0.0, 0.3, 0.9}) EXPECT_NEAR(ArcSine(x), std::asin(x), 1e-14) << x;
}

constexpr TOrbitalElements Circle{40, 0, 1, 2.5, 10, 30, 20};

TEST(PlanetPosition, CircularOrbitKeepsItsRadius) {
  for (double d : {-400.0, 0.0, 123.0}) {
    const auto p = PlanetPosition(Circle, d);
    EXPECT_DOUBLE_EQ(p.SunDistance, 2.5);
    EXPECT_NEAR(std::hypot(p.X, p.Y, p.Z), 2.5, 1e-12);
  }
}

TEST(PlanetPosition, FlatOrbitStaysInTheEcliptic) {
  const auto& earth = PlanetElements[2];
  // The comparison is exact, so even a rounding residue in Z fails.
  for (double d : {-5000.0, 0.0, 1234.5, 90000.0}) EXPECT_EQ(PlanetPosition(earth, d).Z, 0) << d;
}

// Mars at 2000-01-01 12:00 UT: M about 19.4 deg, v about 23.4 deg,
// r about 1.39 AU, longitude about -0.5 deg, latitude about -1.4 deg.
TEST(PlanetPosition, WorkedExampleMars) {
  // PlanetPosition counts days from ElementEpoch, not from J2000.
  const double d = DateToJulianDay(2000, 1, 1, 12, 0, 0, 0) - ElementEpoch;
  const auto p = PlanetPosition(PlanetElements[3], d);
  EXPECT_NEAR(p.SunDistance, 1.39, 0.005);
  EXPECT_NEAR(p.X, 1.39, 0.005);
  // With r = 1.39, Y is about 1.39 sin(-0.5 deg) = -0.012 and Z about 1.39 sin(-1.4 deg) = -0.034,
  // so both lie between -0.05 and 0.
  EXPECT_LT(p.Y, 0);
  EXPECT_GT(p.Y, -0.05);
  EXPECT_LT(p.Z, 0);
  EXPECT_GT(p.Z, -0.05);
  EXPECT_NEAR(std::atan2(p.Y, p.X) * 180 / Pi, -0.5, 0.1);
  EXPECT_NEAR(std::asin(p.Z / p.SunDistance) * 180 / Pi, -1.4, 0.05);
}

// The same steps hold before the epoch: a whole number of periods back
// brings the planet to where it stands at the epoch.
TEST(PlanetPosition, NegativeDayNumbersRepeatThePeriod) {
  for (const auto& planet : PlanetElements) {
    const double period = 360 / planet.DailyMotion;
    const auto now = PlanetPosition(planet, 0);
    const auto before = PlanetPosition(planet, -3 * period);
    // The tolerance scales with the orbit, since a given angular error moves a distant planet
    // further.
    EXPECT_NEAR(before.X, now.X, 1e-9 * planet.SemiMajorAxis);
    EXPECT_NEAR(before.Y, now.Y, 1e-9 * planet.SemiMajorAxis);
    EXPECT_NEAR(before.Z, now.Z, 1e-9 * planet.SemiMajorAxis);
  }
}

TEST(PlanetPosition, EccentricOrbitSpansPerihelionToAphelion) {
  const auto& mercury = PlanetElements[0];
  const double a = mercury.SemiMajorAxis, e = mercury.Eccentricity;
  double nearest = 1e9, farthest = 0;
  // 2000 steps of 0.05 day cover 100 days, more than Mercury's period of about 88, so both apsides
  // are passed. A sample falls within 0.025 day of each, where the distance is nearly stationary,
  // which keeps the sampling error well under 1e-4.
  for (int k = 0; k < 2000; ++k) {
    const double r = PlanetPosition(mercury, k * 0.05).SunDistance;
    nearest = std::min(nearest, r);
    farthest = std::max(farthest, r);
  }
  EXPECT_NEAR(nearest, a * (1 - e), 1e-4);
  EXPECT_NEAR(farthest, a * (1 + e), 1e-4);
}

}  // namespace
}  // namespace orvalen
