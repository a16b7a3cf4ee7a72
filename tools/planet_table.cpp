// Prints the positions the program draws, from the catalogue's fixed
// elements, for comparisons outside the build (scripts/how_exact.py).
//
// usage: planet_table FIRST LAST STEP
// One line per instant and planet, from Julian day FIRST to LAST in steps of
// STEP days: "<julian day> <planet 0..8> <X> <Y> <Z> <SunDistance>", the
// heliocentric ecliptic coordinates in AU with all the digits of a double.
#include <cstdio>
#include <cstdlib>

#include "ephemeris/catalogue.h"
#include "ephemeris/orbit.h"

int main(int argc, char** argv) {
  using namespace orvalen;
  if (argc != 4) {
    std::fprintf(stderr, "usage: %s FIRST LAST STEP (Julian days)\n", argv[0]);
    return 2;
  }
  const double first = std::atof(argv[1]), last = std::atof(argv[2]), step = std::atof(argv[3]);
  if (!(step > 0) || !(last >= first)) {
    std::fprintf(stderr, "%s: need FIRST <= LAST and STEP > 0\n", argv[0]);
    return 2;
  }
  for (long k = 0;; ++k) {
    const double julianDay = first + k * step;
    if (julianDay > last) break;
    for (int planet = 0; planet < PlanetCount; ++planet) {
      const THeliocentricPosition p =
          PlanetPosition(PlanetElements[planet], julianDay - ElementEpoch);
      std::printf("%.17g %d %.17g %.17g %.17g %.17g\n", julianDay, planet, p.X, p.Y, p.Z,
                  p.SunDistance);
    }
  }
  return 0;
}
