// The modern positions against published values that no one here computed
// (tests/ephemeris/published_positions.h), and the Kepler solver that Pluto's
// position rests on.
//
// The modern theory (Simon et al. 1994) is a shorter series than VSOP87 and
// claims 4" (Mercury) to 86" (Uranus) in longitude over 1800-2200; each
// tolerance below sits just above the difference measured here for that
// planet, and the measured value is noted beside it.
#include "ephemeris/modern.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <iterator>
#include <numbers>
#include <string>

#include "ephemeris/calendar.h"
#include "ephemeris/kepler.h"
#include "tests/ephemeris/published_positions.h"

namespace orvalen {
namespace {

constexpr double Pi = std::numbers::pi;
constexpr double Arcsecond = 1.0 / 3600;  // degrees

// --- Spherical positions: VSOP87D at J2000, Meeus 37.a for Pluto ------------------

struct SphericalTolerance {
  double Longitude, Latitude, Radius;  // arcseconds, arcseconds, AU
};

// By planet, Mercury to Pluto. Measured differences (l,
// b, r): Mercury +0.41" +0.24" -9.2e-7 AU; Venus +0.53" +0.35" -4.4e-7;
// Earth +6.4" +0.72" -2.3e-5 (the Earth-Moon barycentre against the Earth);
// Mars +6.2" +0.95" -1.2e-5; Jupiter -25.3" +5.2" +3.1e-5; Saturn +35.6"
// -12.8" -9.3e-4; Uranus -4.7" -1.8" +6.7e-4; Neptune -0.66" -0.10" -3.6e-5;
// Pluto +2.23" +0.47" -2.72e-4 (the series of Meeus' chapter 37, whose
// terms give these differences from the values printed beside them).
constexpr SphericalTolerance SphericalTolerances[] = {
    {1, 0.5, 1.5e-6}, {1, 0.5, 1e-6}, {8, 1, 3e-5},   {8, 1.2, 1.5e-5}, {30, 6, 4e-5},
    {40, 14, 1.1e-3}, {6, 2, 8e-4},   {1, 0.5, 5e-5}, {2.5, 0.6, 3e-4},
};
static_assert(std::size(SphericalTolerances) == std::size(test::PublishedSphericalPositions));

// The published values carry four decimals of a degree (0.18"); the
// tolerances of the inner planets leave room for that rounding.
TEST(ModernPositions, AgreeWithPublishedSphericalValues) {
  for (const test::PublishedSpherical& ref : test::PublishedSphericalPositions) {
    const SphericalTolerance& tolerance = SphericalTolerances[ref.Index];
    const test::SphericalPosition s =
        test::ToSpherical(ModernPlanetPosition(ref.Index, ref.JulianDay));
    EXPECT_NEAR(s.Longitude, ref.Position.Longitude, tolerance.Longitude * Arcsecond) << ref.Planet;
    EXPECT_NEAR(s.Latitude, ref.Position.Latitude, tolerance.Latitude * Arcsecond) << ref.Planet;
    EXPECT_NEAR(s.Radius, ref.Position.Radius, tolerance.Radius) << ref.Planet;
  }
}

// --- Rectangular positions: VSOP87A at 1899-12-31 12:00 --------------------------

// Tolerances on the distance between the two points, AU, by planet, Mercury
// to Neptune. Measured distances: Mercury 2.7e-6 AU, Venus 1.8e-6,
// Earth-Moon barycentre 3.8e-6, Mars 2.9e-5, Jupiter 2.7e-4, Saturn 6.4e-4,
// Uranus 2.9e-3 (32"), Neptune 1.3e-3.
constexpr double RectangularTolerances[] = {3e-6, 2e-6, 5e-6, 3.5e-5, 3.2e-4, 7e-4, 3.2e-3, 1.5e-3};
static_assert(std::size(RectangularTolerances) == std::size(test::PublishedRectangularPositions));

TEST(ModernPositions, AgreeWithPublishedRectangularValuesOf1899) {
  for (const test::PublishedRectangular& ref : test::PublishedRectangularPositions) {
    const THeliocentricPosition p =
        ModernPlanetPosition(ref.Index, test::PublishedRectangularJulianDay);
    const double dx = p.X - ref.X, dy = p.Y - ref.Y, dz = p.Z - ref.Z;
    EXPECT_LT(std::sqrt(dx * dx + dy * dy + dz * dz), RectangularTolerances[ref.Index])
        << ref.Planet;
    // The radius vector agrees with the coordinates.
    EXPECT_NEAR(p.SunDistance, std::sqrt(p.X * p.X + p.Y * p.Y + p.Z * p.Z), 1e-12) << ref.Planet;
  }
}

// Outside 1885-2099 Pluto's radius comes from Kepler's equation, its
// coordinates from three rotations: they must agree at every date, or a
// rotation is wrong.
TEST(ModernPositions, PlutoRadiusMatchesItsCoordinatesOverTheCenturies) {
  for (double year = 1600; year <= 2600; year += 37) {
    const double jd = 2451545.0 + (year - 2000) * 365.25;
    const THeliocentricPosition p = ModernPlanetPosition(8, jd);
    EXPECT_NEAR(std::sqrt(p.X * p.X + p.Y * p.Y + p.Z * p.Z), p.SunDistance, 1e-12) << year;
    EXPECT_GT(p.SunDistance, 29.5) << year;  // perihelion a(1 - e)
    EXPECT_LT(p.SunDistance, 49.4) << year;  // aphelion a(1 + e)
  }
}

// Meeus' series holds from 1885 January 1 to 2100 January 1 (TT), JPL's
// mean elements beyond: the place steps there, by as much as the two
// theories disagree (measured: 0.0105 AU in 1885, 0.0067 AU in 2100), and
// nowhere else.
TEST(ModernPositions, PlutoChangesTheoryAtTheEndsOf1885To2099) {
  const auto step = [](double day) {
    const THeliocentricPosition a = ModernPlanetPosition(8, day - 1e-5);
    const THeliocentricPosition b = ModernPlanetPosition(8, day);
    return std::sqrt((a.X - b.X) * (a.X - b.X) + (a.Y - b.Y) * (a.Y - b.Y) +
                     (a.Z - b.Z) * (a.Z - b.Z));
  };
  for (int32_t year : {1885, 2100}) {
    const double day = DateToJulianDay(year, 1, 1, 0, 0, 0, 0);
    EXPECT_GT(step(day), 5e-3) << year;
    EXPECT_LT(step(day), 1.1e-2) << year;
    EXPECT_LT(step(day + 1), 1e-5) << year;  // a day's motion is some 1e-4 AU, 1e-5 day's 1e-9
    EXPECT_LT(step(day - 1), 1e-5) << year;
  }
}

TEST(ModernPositions, OutsideTheDomainGivesNaN) {
  const struct {
    int Planet;
    double JulianDay;
  } cases[] = {{-1, 2451545.0},   {9, 2451545.0}, {1000, 2451545.0}, {0, std::nan("")},
               {8, std::nan("")}, {3, INFINITY},  {8, -INFINITY},    {-1, std::nan("")}};
  for (const auto& c : cases) {
    const THeliocentricPosition p = ModernPlanetPosition(c.Planet, c.JulianDay);
    const std::string what = std::to_string(c.Planet) + " at " + std::to_string(c.JulianDay);
    EXPECT_TRUE(std::isnan(p.SunDistance)) << what;
    EXPECT_TRUE(std::isnan(p.X)) << what;
    EXPECT_TRUE(std::isnan(p.Y)) << what;
    EXPECT_TRUE(std::isnan(p.Z)) << what;
  }
}

// Far from the theories' centuries the positions lose accuracy but stay
// finite and on a sensible orbit.
TEST(ModernPositions, DistantCenturiesStayFinite) {
  for (double jd : {0.0, 625000.5, 2451545.0 + 365250 * 3, 5373484.5}) {
    for (int planet = 0; planet < 9; ++planet) {
      const THeliocentricPosition p = ModernPlanetPosition(planet, jd);
      EXPECT_TRUE(std::isfinite(p.X) && std::isfinite(p.Y) && std::isfinite(p.Z))
          << planet << " at " << jd;
      EXPECT_GT(p.SunDistance, 0.3) << planet << " at " << jd;
      EXPECT_LT(p.SunDistance, 50) << planet << " at " << jd;
    }
  }
}

// --- Kepler's equation -----------------------------------------------------------

TEST(SolveKepler, SatisfiesTheEquationAcrossTheWholeTurn) {
  for (double e : {0.0, 1e-6, 0.0167, 0.1, 0.2056, 0.2488, 0.25}) {
    for (int step = 0; step <= 3600; ++step) {
      const double m = step * (2 * Pi / 3600);
      const double ea = SolveKepler(m, e);
      EXPECT_NEAR(ea - e * std::sin(ea), m, 1e-12) << "e " << e << " M " << m;
    }
  }
}

// Mean anomalies given as any number of turns, either sign, and near the
// turn's ends where the reduction changes side.
TEST(SolveKepler, AcceptsAnyTurnAndSign) {
  for (double m : {-2 * Pi, -Pi, -1e-300, -0.0, 1e-12, Pi - 1e-15, Pi + 1e-15, 2 * Pi - 1e-13, 7.5,
                   -31.4, 1000.25}) {
    const double e = 0.25;
    const double ea = SolveKepler(m, e);
    EXPECT_NEAR(ea - e * std::sin(ea), m, 1e-12) << m;
    EXPECT_LE(std::abs(ea - m), e + 1e-12) << m;
  }
}

// Meeus, Astronomical Algorithms, example 30.a: e = 0.1, M = 5 degrees gives
// E = 5.554589 degrees.
TEST(SolveKepler, MeeusExample) {
  EXPECT_NEAR(SolveKepler(5 * Pi / 180, 0.1) * 180 / Pi, 5.554589, 5e-7);
}

// High eccentricities converge too (not needed by Pluto, but the contract).
TEST(SolveKepler, HighEccentricity) {
  for (double e : {0.5, 0.9, 0.99}) {
    for (int step = 0; step <= 360; ++step) {
      const double m = step * (2 * Pi / 360);
      const double ea = SolveKepler(m, e);
      EXPECT_NEAR(ea - e * std::sin(ea), m, 1e-12) << "e " << e << " M " << m;
    }
  }
}

TEST(SolveKepler, OutsideTheDomainGivesNaN) {
  EXPECT_TRUE(std::isnan(SolveKepler(std::nan(""), 0.1)));
  EXPECT_TRUE(std::isnan(SolveKepler(INFINITY, 0.1)));
  EXPECT_TRUE(std::isnan(SolveKepler(1, -0.1)));
  EXPECT_TRUE(std::isnan(SolveKepler(1, 1)));
  EXPECT_TRUE(std::isnan(SolveKepler(1, std::nan(""))));
}

}  // namespace
}  // namespace orvalen
