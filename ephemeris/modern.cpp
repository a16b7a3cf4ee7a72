#include "ephemeris/modern.h"

#include <erfa.h>

#include <cmath>
#include <complex>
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

// The span of Meeus' series for Pluto: 1885 January 1 to 2100 January 1,
// 0h TT (Julian days).
constexpr double FirstSeriesDay = 2409542.5;
constexpr double EndSeriesDay = 2488069.5;

// One periodic term of Pluto's heliocentric longitude, latitude and radius:
// the argument J, S, P multiples and the sine and cosine coefficients, in
// 1e-6 degree (longitude, latitude) and 1e-7 AU (radius).
struct PlutoTerm {
  int J, S, P;
  int LongitudeSine, LongitudeCosine, LatitudeSine, LatitudeCosine, RadiusSine, RadiusCosine;
};

// J. Meeus, Astronomical Algorithms, 2nd ed. (1998), chapter 37, table 37.A:
// the 43 periodic terms of Pluto's heliocentric coordinates, fitted to the
// JPL ephemeris DE200 over 1885-2099.
constexpr PlutoTerm PlutoTerms[] = {
    {0, 0, 1, -19799805, 19850055, -5452852, -14974862, 66865439, 68951812},
    {0, 0, 2, 897144, -4954829, 3527812, 1672790, -11827535, -332538},
    {0, 0, 3, 611149, 1211027, -1050748, 327647, 1593179, -1438890},
    {0, 0, 4, -341243, -189585, 178690, -292153, -18444, 483220},
    {0, 0, 5, 129287, -34992, 18650, 100340, -65977, -85431},
    {0, 0, 6, -38164, 30893, -30697, -25823, 31174, -6032},
    {0, 1, -1, 20442, -9987, 4878, 11248, -5794, 22161},
    {0, 1, 0, -4063, -5071, 226, -64, 4601, 4032},
    {0, 1, 1, -6016, -3336, 2030, -836, -1729, 234},
    {0, 1, 2, -3956, 3039, 69, -604, -415, 702},
    {0, 1, 3, -667, 3572, -247, -567, 239, 723},
    {0, 2, -2, 1276, 501, -57, 1, 67, -67},
    {0, 2, -1, 1152, -917, -122, 175, 1034, -451},
    {0, 2, 0, 630, -1277, -49, -164, -129, 504},
    {1, -1, 0, 2571, -459, -197, 199, 480, -231},
    {1, -1, 1, 899, -1449, -25, 217, 2, -441},
    {1, 0, -3, -1016, 1043, 589, -248, -3359, 265},
    {1, 0, -2, -2343, -1012, -269, 711, 7856, -7832},
    {1, 0, -1, 7042, 788, 185, 193, 36, 45763},
    {1, 0, 0, 1199, -338, 315, 807, 8663, 8547},
    {1, 0, 1, 418, -67, -130, -43, -809, -769},
    {1, 0, 2, 120, -274, 5, 3, 263, -144},
    {1, 0, 3, -60, -159, 2, 17, -126, 32},
    {1, 0, 4, -82, -29, 2, 5, -35, -16},
    {1, 1, -3, -36, -29, 2, 3, -19, -4},
    {1, 1, -2, -40, 7, 3, 1, -15, 8},
    {1, 1, -1, -14, 22, 2, -1, -4, 12},
    {1, 1, 0, 4, 13, 1, -1, 5, 6},
    {1, 1, 1, 5, 2, 0, -1, 3, 1},
    {1, 1, 3, -1, 0, 0, 0, 6, -2},
    {2, 0, -6, 2, 0, 0, -2, 2, 2},
    {2, 0, -5, -4, 5, 2, 2, -2, -2},
    {2, 0, -4, 4, -7, -7, 0, 14, 13},
    {2, 0, -3, 14, 24, 10, -8, -63, 13},
    {2, 0, -2, -49, -34, -3, 20, 136, -236},
    {2, 0, -1, 163, -48, 6, 5, 273, 1065},
    {2, 0, 0, 9, -24, 14, 17, 251, 149},
    {2, 0, 1, -4, 1, -2, 0, -25, -9},
    {2, 0, 2, -3, 1, 0, 0, 9, -2},
    {2, 0, 3, 1, 3, 0, 0, -8, 7},
    {3, 0, -2, -3, -1, 0, 1, 2, -10},
    {3, 0, -1, 5, -3, 0, 0, 19, 35},
    {3, 0, 0, 0, 0, 1, 0, 10, 3},
};

// Pluto 1885-2099 by Meeus' series (chapter 37): heliocentric l, b, r,
// ecliptic and equinox of J2000, within about 0.5" in longitude, 0.2" in
// latitude and 2e-5 AU of DE200 over its span (as the book states).
THeliocentricPosition PlutoSeriesPosition(double julianDay) {
  const double centuries = (julianDay - J2000) / DaysPerCentury;
  // The mean longitudes of Jupiter, Saturn and Pluto (degrees), as unit
  // complex numbers; each term's argument is a sum of their multiples.
  const auto unit = [](double degrees) { return std::polar(1.0, Radians(std::fmod(degrees, 360.0))); };
  const std::complex<double> j = unit(34.35 + 3034.9057 * centuries);
  const std::complex<double> s = unit(50.08 + 1222.1138 * centuries);
  const std::complex<double> p = unit(238.96 + 144.96 * centuries);
  std::complex<double> jPowers[4] = {1.0}, sPowers[4] = {std::conj(s), 1.0}, pPowers[13];
  for (int n = 1; n < 4; ++n) jPowers[n] = jPowers[n - 1] * j;
  for (int n = 2; n < 4; ++n) sPowers[n] = sPowers[n - 1] * s;  // index n: s^(n - 1)
  pPowers[6] = 1.0;                                               // index n: p^(n - 6)
  for (int n = 1; n <= 6; ++n) {
    pPowers[6 + n] = pPowers[5 + n] * p;
    pPowers[6 - n] = std::conj(pPowers[6 + n]);
  }
  double longitude = 0, latitude = 0, radius = 0;
  for (const PlutoTerm& t : PlutoTerms) {
    const std::complex<double> a = jPowers[t.J] * sPowers[t.S + 1] * pPowers[t.P + 6];
    const double sine = a.imag(), cosine = a.real();
    longitude += t.LongitudeSine * sine + t.LongitudeCosine * cosine;
    latitude += t.LatitudeSine * sine + t.LatitudeCosine * cosine;
    radius += t.RadiusSine * sine + t.RadiusCosine * cosine;
  }
  const double l = Radians(std::fmod(238.958116 + 144.96 * centuries + longitude * 1e-6, 360.0));
  const double b = Radians(-3.908239 + latitude * 1e-6);
  const double r = 40.7241346 + radius * 1e-7;
  return FromRectangular(r * std::cos(b) * std::cos(l), r * std::cos(b) * std::sin(l),
                         r * std::sin(b));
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
  if (Planet == 8)
    return JulianDay >= FirstSeriesDay && JulianDay < EndSeriesDay ? PlutoSeriesPosition(JulianDay)
                                                                   : PlutoPosition(JulianDay);
  return SimonPosition(Planet, JulianDay);
}

}  // namespace orvalen
