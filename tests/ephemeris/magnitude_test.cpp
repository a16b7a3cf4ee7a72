// The magnitude formulas on their own. Their results for real planets at
// real instants are checked against published magnitudes in
// planet_sky_test.cpp; here, the published constants and the rules around
// them.
//
// Sources:
// - A. Mallama and J. L. Hilton (2018), "Computing apparent planetary
//   magnitudes for The Astronomical Almanac", Astronomy and Computing 25,
//   10-24 (arXiv:1808.01973): V(1,0), the magnitude at unit distances and
//   zero phase angle, of Mercury -0.613, Venus -4.384, Earth -3.99, Mars
//   -1.601, Jupiter -9.395, Saturn with its rings edge-on -8.914, Uranus
//   -7.110 (seen over its equator), Neptune -6.89 before 1980 and -7.00
//   after 2000, falling linearly (by 0.0054 a year) in between.
// - Pluto: J. Meeus, Astronomical Algorithms, 2nd ed., chapter 41: -1.00.
#include "ephemeris/magnitude.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace orvalen {
namespace {

struct AbsoluteMagnitude {
  const char* Planet;
  int Index;
  double Year;
  double Magnitude;
};

constexpr AbsoluteMagnitude Absolute[] = {
    {"Mercury", 0, 2000, -0.613}, {"Venus", 1, 2000, -4.384},   {"Earth", 2, 2000, -3.99},
    {"Mars", 3, 2000, -1.601},    {"Jupiter", 4, 2000, -9.395}, {"Saturn", 5, 2000, -8.914},
    {"Uranus", 6, 2000, -7.110},  {"Neptune", 7, 1975, -6.89},  {"Neptune", 7, 1990, -6.944},
    {"Neptune", 7, 2010, -7.00},  {"Pluto", 8, 2000, -1.00},
};

TEST(ApparentMagnitude, GivesThePublishedMagnitudesAtUnitDistanceAndFullPhase) {
  for (const auto& a : Absolute) {
    MagnitudeCircumstances c;
    c.SunDistance = c.EarthDistance = 1;
    c.Year = a.Year;
    EXPECT_NEAR(ApparentMagnitude(a.Index, c), a.Magnitude, 1e-12) << a.Planet << " " << a.Year;
  }
}

// Five magnitudes for each factor of ten in r or Delta.
TEST(ApparentMagnitude, DimsByFiveMagnitudesForEachTenfoldDistance) {
  for (int planet = 0; planet < 9; ++planet) {
    MagnitudeCircumstances c;
    c.SunDistance = 2;
    c.EarthDistance = 3;
    c.PhaseAngle = 1;
    const double near = ApparentMagnitude(planet, c);
    c.SunDistance = 20;
    EXPECT_NEAR(ApparentMagnitude(planet, c) - near, 5, 1e-12) << planet;
    c.EarthDistance = 300;
    EXPECT_NEAR(ApparentMagnitude(planet, c) - near, 15, 1e-12) << planet;
  }
}

// The rings brighten Saturn as they open (equation 10), and Uranus is
// brighter seen over a pole (equation 13); a full phase is brighter than a
// half one for every planet that shows phases.
TEST(ApparentMagnitude, RingsPolesAndPhasesGoTheRightWay) {
  MagnitudeCircumstances c;
  c.SunDistance = c.EarthDistance = 1;
  const double edgeOn = ApparentMagnitude(5, c);
  c.RingTilt = 26;
  EXPECT_LT(ApparentMagnitude(5, c), edgeOn - 0.9);
  c.SubLatitude = 80;
  const double equatorOn = ApparentMagnitude(6, MagnitudeCircumstances{1, 1, 0, 0, 0, 2000});
  EXPECT_LT(ApparentMagnitude(6, c), equatorOn - 0.06);
  for (int planet : {0, 1, 3, 4}) {
    const double full = ApparentMagnitude(planet, MagnitudeCircumstances{1, 1, 0, 0, 0, 2000});
    const double half = ApparentMagnitude(planet, MagnitudeCircumstances{1, 1, 90, 0, 0, 2000});
    EXPECT_LT(full, half) << planet;
  }
}

// Every phase angle gives a finite magnitude, also beyond the angles seen
// from the Earth.
TEST(ApparentMagnitude, EveryPhaseAngleGivesAFiniteValue) {
  for (int planet = 0; planet < 9; ++planet) {
    for (double alpha = 0; alpha <= 180; alpha += 0.5) {
      const MagnitudeCircumstances c{0.5, 0.7, alpha, 10, 30, 2020};
      EXPECT_TRUE(std::isfinite(ApparentMagnitude(planet, c))) << planet << " " << alpha;
    }
  }
}

TEST(ApparentMagnitude, ImpossibleCircumstancesGiveNaN) {
  constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
  constexpr double Inf = std::numeric_limits<double>::infinity();
  const MagnitudeCircumstances good{1, 1, 10, 0, 0, 2000};
  EXPECT_TRUE(std::isnan(ApparentMagnitude(-1, good)));
  EXPECT_TRUE(std::isnan(ApparentMagnitude(9, good)));
  const MagnitudeCircumstances bad[] = {
      {0, 1, 10, 0, 0, 2000},   {1, -1, 10, 0, 0, 2000}, {NaN, 1, 10, 0, 0, 2000},
      {1, Inf, 10, 0, 0, 2000}, {1, 1, NaN, 0, 0, 2000}, {1, 1, 10, NaN, 0, 2000},
      {1, 1, 10, 0, Inf, 2000}, {1, 1, 10, 0, 0, NaN},
  };
  for (const auto& c : bad) {
    for (int planet = 0; planet < 9; ++planet)
      EXPECT_TRUE(std::isnan(ApparentMagnitude(planet, c)))
          << planet << " r " << c.SunDistance << " D " << c.EarthDistance;
  }
}

}  // namespace
}  // namespace orvalen
