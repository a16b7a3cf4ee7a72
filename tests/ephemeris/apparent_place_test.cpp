// The apparent place shared by the planet table and the events search,
// against what physics says of it: the light-time equation solved to the
// end, the aberration of special relativity, and the catalogue Earth's speed
// by the vis-viva law of its own orbit. (The published places of the table
// and the events check the same code in planet_sky_test.cpp and
// events_test.cpp.)
#include "ephemeris/apparent_place.h"

#include <erfa.h>
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "ephemeris/calendar.h"
#include "ephemeris/catalogue.h"

namespace orvalen::sky_geometry {
namespace {

constexpr double Pi = std::numbers::pi;
constexpr double ArcsecondsPerRadian = 180 / Pi * 3600;
const char* const Names[] = {"Mercury", "Venus",  "Earth",   "Mars", "Jupiter",
                             "Saturn",  "Uranus", "Neptune", "Pluto"};

double Ut(int32_t year, int month, int day) {
  return DateToJulianDay(year, static_cast<uint16_t>(month), static_cast<uint16_t>(day), 0, 0, 0,
                         0);
}

Vector Unit(const Vector& v) { return (1 / Length(v)) * v; }

// --- The light-time ----------------------------------------------------------

// The place of each planet where it was when the light left it, against the
// light-time equation tau = |P(t - tau) - E(t)| / c iterated until it stands
// still: the same to 1e-10 AU (15 m, 5e-8 s of light-time).
TEST(PlanetSighting, SolvesTheLightTimeEquation) {
  for (PositionModel model : {PositionModel::Modern, PositionModel::FixedOrbits}) {
    for (double day : {Ut(1950, 3, 1), Ut(2003, 8, 27), Ut(2024, 11, 5), Ut(2150, 6, 30)}) {
      const double t = ModelTime(day, model);
      const Observer earth = ObserverAt(t, model);
      for (int planet = 0; planet < PlanetCount; ++planet) {
        if (planet == EarthIndex) continue;
        SCOPED_TRACE(std::string(Names[planet]) + " at " + std::to_string(day));
        double tau = 0;
        for (int i = 0; i < 20; ++i)
          tau = Length(Heliocentric(planet, t - tau, model) - earth.Position) * LightDaysPerAu;
        const Vector then = Heliocentric(planet, t - tau, model);
        const PlanetSighting seen = SightingOf(planet, earth, model);
        EXPECT_LT(Length(seen.Place - then), 1e-10);
        EXPECT_NEAR(seen.LightTime, tau, 1e-10 * LightDaysPerAu);
        EXPECT_NEAR(seen.Distance, Length(then - earth.Position), 1e-10);
        EXPECT_LT(Length(seen.FromObserver - (then - earth.Position)), 1e-10);
      }
    }
  }
}

// --- The aberration ----------------------------------------------------------

// An observer moving at 0.0172 AU a day (29.8 km/s) along +Y. Special
// relativity turns light arriving from angle theta to the velocity into
// cos theta' = (cos theta + beta) / (1 + beta cos theta), towards the
// velocity; eraAb's potential term (the Sun's Schwarzschild radius over 1
// AU, 2e-8 of the shift) is far below the 1e-6" asked here.
TEST(Aberration, TurnsLightTowardsTheVelocityAsRelativitySays) {
  Observer moving;
  moving.Position = {1, 0, 0};
  moving.Velocity = {0, 0.0172, 0};
  const double beta = 0.0172 * LightDaysPerAu;
  struct Direction {
    const char* Name;
    Vector From;
  };
  const Direction directions[] = {
      {"across the motion", {0, 0, 1}},
      {"across the motion, towards the Sun", {-1, 0, 0}},
      {"ahead", {0, 1, 0}},
      {"behind", {0, -1, 0}},
      {"45 degrees ahead", {0, 1, 1}},
      {"120 degrees from the motion", {0, -0.5, std::sqrt(0.75)}},
      {"oblique", {0.3, -0.2, 0.9}},
  };
  for (const Direction& d : directions) {
    SCOPED_TRACE(d.Name);
    const Vector u = Unit(d.From);
    const double theta = AngleBetween(u, moving.Velocity) / DegreesPerRadian;
    const double expected = std::acos((std::cos(theta) + beta) / (1 + beta * std::cos(theta)));
    const Vector seen = Aberrated(u, moving);
    EXPECT_NEAR(Length(seen), 1, 1e-15);
    const double turned = AngleBetween(seen, moving.Velocity) / DegreesPerRadian;
    EXPECT_NEAR((theta - turned) * ArcsecondsPerRadian, (theta - expected) * ArcsecondsPerRadian,
                1e-6);
    // The turn stays in the plane of the light and the velocity.
    const Vector normal{u.Y * moving.Velocity.Z - u.Z * moving.Velocity.Y,
                        u.Z * moving.Velocity.X - u.X * moving.Velocity.Z,
                        u.X * moving.Velocity.Y - u.Y * moving.Velocity.X};
    if (Length(normal) > 0) {
      EXPECT_NEAR(Dot(seen, Unit(normal)), 0, 1e-15);
    }
  }
  // Across the motion: the full constant, asin(beta), 20.49".
  EXPECT_NEAR(AngleBetween(Aberrated({0, 0, 1}, moving), {0, 0, 1}) * 3600,
              std::asin(beta) * ArcsecondsPerRadian, 1e-6);
}

// --- The observers -----------------------------------------------------------

// The catalogue Earth's velocity, a central difference, against the vis-viva
// law of its own ellipse: v^2 = n^2 a^3 (2 / r - 1 / a), n the daily motion
// in radians and a the semi-major axis; to 1e-8 of it, and at right angles
// to the place at the apsides only (here: within the eccentricity's angle).
TEST(CatalogueObserver, MovesAsItsEllipseSays) {
  const TOrbitalElements& e = PlanetElements[EarthIndex];
  const double n = e.DailyMotion / DegreesPerRadian, a = e.SemiMajorAxis;
  for (double day = Ut(1990, 1, 1); day < Ut(1992, 1, 1); day += 23.7) {
    SCOPED_TRACE(day);
    const Observer o = ObserverAt(day, PositionModel::FixedOrbits);
    EXPECT_EQ(o.Time, day);
    const Vector place = Heliocentric(EarthIndex, day, PositionModel::FixedOrbits);
    EXPECT_EQ(Length(o.Position - place), 0);
    const double r = Length(o.Position);
    const double visViva = std::sqrt(n * n * a * a * a * (2 / r - 1 / a));
    EXPECT_NEAR(Length(o.Velocity), visViva, 1e-8 * visViva);
    EXPECT_LT(std::fabs(90 - AngleBetween(o.Velocity, o.Position)),
              std::asin(e.Eccentricity) * DegreesPerRadian * 1.01);
  }
}

// The modern positions' observer: the Earth's centre, 0.983 to 1.017 AU from
// the Sun, at 29.3 to 30.3 km/s (the Earth-Moon barycentre's 29.29 to 30.29,
// the Moon's pull adding up to 0.013 km/s, the Sun's motion about the
// barycentre some 0.015 km/s), its vectors ERFA's turned from the equator by
// the obliquity.
TEST(ModernObserver, IsTheEarthsCentreOnTheEcliptic) {
  constexpr double KmPerAu = 149597870.7, SecondsPerDay = 86400;
  for (double day = Ut(2020, 1, 1); day < Ut(2022, 1, 1); day += 17.3) {
    SCOPED_TRACE(day);
    const Observer o = ObserverAt(day, PositionModel::Modern);
    EXPECT_EQ(o.Time, day);
    EXPECT_GT(Length(o.Position), 0.9832);
    EXPECT_LT(Length(o.Position), 1.0168);
    const double speed = Length(o.Velocity) * KmPerAu / SecondsPerDay;
    EXPECT_GT(speed, 29.25);
    EXPECT_LT(speed, 30.33);
    // The Earth's orbit lies in the ecliptic: both vectors near it (the
    // Moon's pull, 0.0002 degrees for the place, and the ecliptic's own turn
    // since J2000, 0.47" a year).
    EXPECT_LT(std::fabs(90 - AngleBetween(o.Position, {0, 0, 1})), 0.005);
    EXPECT_LT(std::fabs(90 - AngleBetween(o.Velocity, {0, 0, 1})), 0.01);
    // ERFA's Earth: the place about the Sun, the velocity about the
    // barycentre (the one the aberration takes), on the J2000 equator.
    double heliocentric[2][3], barycentric[2][3];
    eraEpv00(2451545.0, day - 2451545.0, heliocentric, barycentric);
    const Vector place{heliocentric[0][0], heliocentric[0][1], heliocentric[0][2]};
    const Vector velocity{barycentric[1][0], barycentric[1][1], barycentric[1][2]};
    EXPECT_LT(Length(EclipticToEquator(o.Position) - place), 1e-15);
    EXPECT_LT(Length(EclipticToEquator(o.Velocity) - velocity), 1e-17);
    const EarthCentre centre = EarthCentreAt(day);
    EXPECT_LT(Length(centre.Position - place), 1e-15);
    EXPECT_LT(Length(centre.Velocity - velocity), 1e-17);
  }
}

}  // namespace
}  // namespace orvalen::sky_geometry
