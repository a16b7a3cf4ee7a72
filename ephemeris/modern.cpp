#include "ephemeris/modern.h"

#include <erfa.h>

#include <cmath>
#include <limits>
#include <numbers>

#include "ephemeris/kepler.h"

namespace orvalen {
namespace {

constexpr double Pi = std::numbers::pi;
constexpr double J2000 = 2451545.0;
constexpr double DaysPerCentury = 36525;

double Radians(double degrees) { return degrees * Pi / 180; }

// Degrees plus arcseconds per century times centuries, reduced to (-360, 360)
// before the conversion so that distant centuries keep their precision.
double AngleAt(double degrees, double arcsecondsPerCentury, double centuries) {
  return Radians(std::fmod(degrees + arcsecondsPerCentury / 3600 * centuries, 360.0));
}

THeliocentricPosition Nowhere() {
  constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
  return {NaN, NaN, NaN, NaN};
}

THeliocentricPosition FromRectangular(double x, double y, double z) {
  return {std::sqrt(x * x + y * y + z * z), x, y, z};
}

// eraPlan94 gives the J2000 mean equator and equinox, turned from its
// ecliptic series by the IAU 1976 obliquity of J2000, 84381.448"; the same
// angle turns it back.
THeliocentricPosition SimonPosition(int planet, double julianDay) {
  double pv[2][3];
  // Split the date so that the day fraction keeps its precision.
  eraPlan94(J2000, julianDay - J2000, planet + 1, pv);
  const double epsilon = Radians(84381.448 / 3600);
  const double c = std::cos(epsilon);
  const double s = std::sin(epsilon);
  const double* p = pv[0];
  return FromRectangular(p[0], c * p[1] + s * p[2], -s * p[1] + c * p[2]);
}

// JPL's mean elements of Pluto at J2000 and their rates per Julian century,
// mean ecliptic and equinox of J2000 (E. M. Standish, "Planetary Mean Orbits").
THeliocentricPosition PlutoPosition(double julianDay) {
  const double centuries = (julianDay - J2000) / DaysPerCentury;
  const double a = 39.48168677 - 0.00076912 * centuries;
  const double e = 0.24880766 + 0.00006465 * centuries;
  const double i = AngleAt(17.14175, 11.07, centuries);
  const double node = AngleAt(110.30347, -37.33, centuries);
  const double perihelion = AngleAt(224.06676, -132.25, centuries);
  const double meanLongitude = AngleAt(238.92881, 522747.90, centuries);

  const double ea = SolveKepler(meanLongitude - perihelion, e);  // eccentric anomaly
  // In the orbit's plane, x towards perihelion.
  const double xo = a * (std::cos(ea) - e);
  const double yo = a * std::sqrt(1 - e * e) * std::sin(ea);

  const double w = perihelion - node;  // argument of perihelion
  const double cw = std::cos(w), sw = std::sin(w);
  const double cn = std::cos(node), sn = std::sin(node);
  const double ci = std::cos(i), si = std::sin(i);
  const double x = (cw * cn - sw * sn * ci) * xo + (-sw * cn - cw * sn * ci) * yo;
  const double y = (cw * sn + sw * cn * ci) * xo + (-sw * sn + cw * cn * ci) * yo;
  const double z = sw * si * xo + cw * si * yo;
  return {a * (1 - e * std::cos(ea)), x, y, z};
}

}  // namespace

THeliocentricPosition ModernPlanetPosition(int Planet, double JulianDay) {
  if (Planet < 0 || Planet > 8 || !std::isfinite(JulianDay)) return Nowhere();
  if (Planet == 8) return PlutoPosition(JulianDay);
  return SimonPosition(Planet, JulianDay);
}

}  // namespace orvalen
