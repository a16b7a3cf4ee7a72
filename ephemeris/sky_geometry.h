// What the planets' places seen from the Earth are built of, shared by the
// planet table (planet_sky.cpp) and the events search (events.cpp): vectors
// in AU, the turn between the J2000 ecliptic and equator, and the planets'
// heliocentric places in either position model. Standard C++ and the
// position models only.
#pragma once

#include <erfam.h>

#include <cmath>
#include <numbers>

#include "ephemeris/delta_t.h"
#include "ephemeris/modern.h"
#include "ephemeris/orbit.h"
#include "ephemeris/planet_sky.h"

namespace orvalen::sky_geometry {

inline constexpr double DegreesPerRadian = 180 / std::numbers::pi;
inline constexpr double J2000 = 2451545.0;
inline constexpr double SecondsPerDay = 86400;
inline constexpr int EarthIndex = 2;
// The light-time for one AU in days (ERFA's ERFA_AULT seconds).
inline constexpr double LightDaysPerAu = ERFA_AULT / SecondsPerDay;
// The IAU 2006 obliquity of the ecliptic at J2000, 84381.406", in radians.
inline constexpr double Obliquity = 84381.406 / 3600 / DegreesPerRadian;

struct Vector {
  double X = 0, Y = 0, Z = 0;
};

inline Vector operator+(const Vector& a, const Vector& b) {
  return {a.X + b.X, a.Y + b.Y, a.Z + b.Z};
}
inline Vector operator-(const Vector& a, const Vector& b) {
  return {a.X - b.X, a.Y - b.Y, a.Z - b.Z};
}
inline Vector operator-(const Vector& a) { return {-a.X, -a.Y, -a.Z}; }
inline Vector operator*(double k, const Vector& a) { return {k * a.X, k * a.Y, k * a.Z}; }
inline double Dot(const Vector& a, const Vector& b) { return a.X * b.X + a.Y * b.Y + a.Z * b.Z; }
inline double Length(const Vector& a) { return std::sqrt(Dot(a, a)); }

// Angle between two vectors in degrees, [0, 180]; well conditioned at 0 and
// 180 degrees, where the arc cosine is not.
inline double AngleBetween(const Vector& a, const Vector& b) {
  const Vector c{a.Y * b.Z - a.Z * b.Y, a.Z * b.X - a.X * b.Z, a.X * b.Y - a.Y * b.X};
  return std::atan2(Length(c), Dot(a, b)) * DegreesPerRadian;
}

// J2000 ecliptic to J2000 equator and back: a turn about the X axis (the
// equinox) by the obliquity.
inline Vector EclipticToEquator(const Vector& v) {
  const double c = std::cos(Obliquity), s = std::sin(Obliquity);
  return {v.X, c * v.Y - s * v.Z, s * v.Y + c * v.Z};
}
inline Vector EquatorToEcliptic(const Vector& v) {
  const double c = std::cos(Obliquity), s = std::sin(Obliquity);
  return {v.X, c * v.Y + s * v.Z, -s * v.Y + c * v.Z};
}

// The model's time scale at julianDayUT: TT = UT + DeltaT for the modern
// positions, the Julian day as it is for the fixed orbits.
inline double ModelTime(double julianDayUT, PositionModel model) {
  return model == PositionModel::Modern ? julianDayUT + DeltaT(julianDayUT) / SecondsPerDay
                                   : julianDayUT;
}

// Heliocentric position, ecliptic J2000, AU, of planet 0..8 at Julian day t
// of the model's time scale.
inline Vector Heliocentric(int planet, double t, PositionModel model) {
  const THeliocentricPosition p = model == PositionModel::Modern
                                      ? ModernPlanetPosition(planet, t)
                                      : PlanetPosition(PlanetElements[planet], t - ElementEpoch);
  return {p.X, p.Y, p.Z};
}

}  // namespace orvalen::sky_geometry
