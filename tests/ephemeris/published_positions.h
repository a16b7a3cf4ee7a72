// Published heliocentric positions of the planets, which no one here
// computed: the values the positions of both models are held to.
//
// Sources:
// - VSOP87D check values at JD 2451545.0 (file vsop87.chk distributed with
//   VSOP87, Bretagnon & Francou 1988), ecliptic and equinox of date, which at
//   that instant are those of J2000.
// - Pluto: J. Meeus, Astronomical Algorithms, 2nd ed. (1998), example 37.a,
//   JD 2448908.5, ecliptic and equinox J2000.
// - VSOP87A check values at JD 2415020.0 (1899-12-31 12:00), heliocentric
//   rectangular coordinates, ecliptic and equinox J2000, from the same file
//   vsop87.chk (as also listed in the VizieR catalogue VI/81), to its ten
//   printed decimals. The Earth row is VSOP87A's Earth-Moon barycentre.
#pragma once

#include <cmath>
#include <numbers>

#include "ephemeris/orbit.h"

namespace orvalen::test {

// Longitude and latitude in degrees (the longitude in [0, 360)), radius in AU.
struct SphericalPosition {
  double Longitude, Latitude, Radius;
};

struct PublishedSpherical {
  const char* Planet;
  int Index;  // in catalogue order, Mercury 0 .. Pluto 8
  double JulianDay;
  SphericalPosition Position;
};

// VSOP87D at J2000 for Mercury to Neptune, four decimals of a degree and six
// of an AU as published; Meeus 37.a for Pluto.
inline constexpr PublishedSpherical PublishedSphericalPositions[] = {
    {"Mercury", 0, 2451545.0, {253.7830, -3.0228, 0.466471}},
    {"Venus", 1, 2451545.0, {182.6029, 3.2646, 0.720213}},
    {"Earth", 2, 2451545.0, {100.3778, -0.0002, 0.983328}},
    {"Mars", 3, 2451545.0, {359.4473, -1.4197, 1.391208}},
    {"Jupiter", 4, 2451545.0, {36.2947, -1.1746, 4.965381}},
    {"Saturn", 5, 2451545.0, {45.7223, -2.3032, 9.183848}},
    {"Uranus", 6, 2451545.0, {316.4187, -0.6848, 19.924048}},
    {"Neptune", 7, 2451545.0, {303.9291, 0.2420, 30.120533}},
    {"Pluto", 8, 2448908.5, {232.74009, 14.58769, 29.711383}},
};

struct PublishedRectangular {
  const char* Planet;
  int Index;
  double X, Y, Z;  // AU
};

// VSOP87A at JD 2415020.0, Mercury to Neptune.
inline constexpr double PublishedRectangularJulianDay = 2415020.0;
inline constexpr PublishedRectangular PublishedRectangularPositions[] = {
    {"Mercury", 0, -0.3897246931, -0.1502242199, 0.0236199373},
    {"Venus", 1, 0.6971428331, -0.2033631151, -0.0430201136},
    {"Earth-Moon barycentre", 2, -0.1883097013, 0.9650388428, 0.0002152687},
    {"Mars", 3, 0.4284332474, -1.3552354250, -0.0389650205},
    {"Jupiter", 4, -3.0191224350, -4.4582563705, 0.0858641900},
    {"Saturn", 5, -0.3695973750, -10.0582398188, 0.1916854382},
    {"Uranus", 6, -6.4810833337, -17.8526893406, 0.0177935238},
    {"Neptune", 7, 1.5164557467, 29.8254538901, -0.6491400216},
};

// A computed position in the published spherical form.
inline SphericalPosition ToSpherical(const THeliocentricPosition& p) {
  constexpr double Degrees = 180 / std::numbers::pi;
  double l = std::atan2(p.Y, p.X) * Degrees;
  if (l < 0) l += 360;
  return {l, std::asin(p.Z / p.SunDistance) * Degrees, p.SunDistance};
}

}  // namespace orvalen::test
