// The built-in planets: positions at two instants, for orientation.
#include "ephemeris/catalogue.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "ephemeris/calendar.h"

namespace orvalen {
namespace {

// These tests turn the rectangular position computed from a planet's orbital elements into
// longitude, latitude and distance from the Sun, then compare them with rounded values at two
// instants. Calendar dates become Julian days first, and the position function takes days counted
// from the elements' epoch, so that epoch is pinned by a test of its own.
struct Sky {
  double Longitude, Latitude, Radius;  // longitude 0..360 and latitude in degrees, radius in AU
};

Sky Observe(int planet, double julianDay) {
  const auto p = PlanetPosition(PlanetElements[planet], julianDay - ElementEpoch);
  // atan2 gives -180 to 180 degrees, so negative angles gain a full turn: -1 becomes 359.
  double l = std::atan2(p.Y, p.X) * 180 / std::numbers::pi;
  if (l < 0) l += 360;
  return {l, std::asin(p.Z / p.SunDistance) * 180 / std::numbers::pi, p.SunDistance};
}

TEST(Catalogue, EpochIsTwentiethAugust1997) {
  // Exact equality works because midnight falls on a half day, 2450680.5, which a double holds
  // exactly.
  EXPECT_EQ(ElementEpoch, DateToJulianDay(1997, 8, 20, 0, 0, 0, 0));
}

// Rounded positions: longitude to a degree, latitude to a tenth, radius to
// the last digit shown.
TEST(Catalogue, PositionsAtTwoInstants) {
  const double y2000 = DateToJulianDay(2000, 1, 1, 12, 0, 0, 0);
  const double y2011 = DateToJulianDay(2011, 11, 17, 0, 0, 0, 0);
  const struct {
    double JulianDay;
    Sky Expected[PlanetCount];
    // Half a unit of the last digit given: 0.005 for 9.19, 0.05 for 19.9.
    double RadiusTolerance[PlanetCount];
  } instants[] = {
      {y2000,
       {{254, -3.0, 0.47}, {183, 3.3, 0.72}, {100, 0, 0.98}, {359, -1.4, 1.39}, {36, -1.2, 4.97},
        {46, -2.3, 9.19}, {316, -0.7, 19.9}, {304, 0.2, 30.1}, {251, 11.2, 30.2}},
       {0.005, 0.005, 0.005, 0.005, 0.005, 0.005, 0.05, 0.05, 0.05}},
      {y2011,
       {{339, -6.5, 0.38}, {292, -1.9, 0.73}, {54, 0, 0.99}, {116, 1.7, 1.63}, {37, -1.2, 4.97},
        {200, 2.5, 9.73}, {3, -0.7, 20.1}, {330, -0.6, 30.0}, {277, 4.1, 32.1}},
       {0.005, 0.005, 0.005, 0.005, 0.005, 0.005, 0.05, 0.05, 0.05}},
  };
  for (const auto& instant : instants) {
    for (int i = 0; i < PlanetCount; ++i) {
      const Sky s = Observe(i, instant.JulianDay);
      // The difference is not wrapped at 360, so an expected longitude within the tolerance of 0
      // could fail wrongly; 359 and 3 are clear of it.
      EXPECT_NEAR(s.Longitude, instant.Expected[i].Longitude, 0.5)
          << "planet " << i << " at " << instant.JulianDay;
      EXPECT_NEAR(s.Latitude, instant.Expected[i].Latitude, 0.05)
          << "planet " << i << " at " << instant.JulianDay;
      EXPECT_NEAR(s.Radius, instant.Expected[i].Radius, instant.RadiusTolerance[i])
          << "planet " << i << " at " << instant.JulianDay;
    }
  }
}

TEST(Catalogue, PlutoStandsNorthOfTheEcliptic) {
  const auto p =
      PlanetPosition(PlanetElements[8], DateToJulianDay(2000, 1, 1, 12, 0, 0, 0) - ElementEpoch);
  // Agrees with the table above: asin(5.85 / 30.2) is about 11.2 degrees.
  EXPECT_NEAR(p.Z, 5.85, 0.01);
  EXPECT_NEAR(p.SunDistance, 30.2, 0.05);
}

}  // namespace
}  // namespace orvalen
