// Planet positions from modern theories, for comparison with the fixed
// elements of the catalogue.
#pragma once

#include "ephemeris/delta_t.h"  // DeltaT, which callers holding UT add first
#include "ephemeris/orbit.h"

namespace orvalen {

// Heliocentric position of planet 0..8 (Mercury..Pluto) at a Julian day in
// TT, in AU, ecliptic and mean equinox of J2000; SunDistance is r. A caller
// that holds UT passes julianDayUT + DeltaT(julianDayUT) / 86400. Standard
// C++ and ERFA only.
//
// Mercury to Neptune: ERFA's eraPlan94 (Simon et al. 1994; its Earth is the
// Earth-Moon barycentre), rotated from the J2000 equator to the J2000
// ecliptic. Accurate to about 1.5 arcminutes in longitude over 1800-2200,
// degrading slowly outside 1000-3000 (the result is still returned there).
// Pluto from 1885 January 1 to 2100 January 1 (TT): the periodic terms of
// Meeus, Astronomical Algorithms, chapter 37 (fitted to DE200; about 0.5" in
// longitude and 2e-5 AU); at other dates JPL's mean elements at J2000 with
// their centennial rates (Standish), Kepler's equation solved to full double
// precision, a rough guide (the place steps by about 0.01 AU where the two
// meet).
//
// A planet outside 0..8 or a non-finite JulianDay gives all four members NaN.
// Days some hundred thousand years away may also give NaN for Pluto (its
// eccentricity's rate takes it out of [0, 1)); never undefined behaviour.
THeliocentricPosition ModernPlanetPosition(int Planet, double JulianDay);

}  // namespace orvalen
