// A comet or minor planet as an element file gives it: who it is, its
// osculating orbit about the Sun and its brightness parameters. Standard C++
// only. The readers of the Minor Planet Center's formats (mpc_format.h) make
// these; the two-body motion (two_body.h) moves them.
#pragma once

#include <cstdint>
#include <limits>
#include <string>

#include "ephemeris/compact_text.h"

namespace orvalen {

enum class SmallBodyKind : std::uint8_t {
  MinorPlanet,  // an asteroid, a line of MPCORB.DAT
  Comet,        // a line of CometEls.txt
};

// Osculating heliocentric elements on the ecliptic and equinox of J2000, the
// frame of the Minor Planet Center's files. Angles in degrees, times Julian
// days (TT).
struct SmallBodyOrbit {
  double PerihelionDistance = 1;    // q, AU, > 0
  double Eccentricity = 0;          // e >= 0: < 1 an ellipse, 1 a parabola, > 1 a hyperbola
  double Inclination = 0;           // i, 0..180
  double AscendingNode = 0;         // longitude of the ascending node, 0..360
  double PerihelionArgument = 0;    // argument of perihelion, 0..360
  double PerihelionJulianDay = 0;   // T, the time of perihelion passage (TT)
  double EpochJulianDay = 0;        // the epoch of osculation (TT): when the elements are exact
};

struct SmallBody {
  SmallBodyKind Kind = SmallBodyKind::MinorPlanet;
  // The packed designation as the file writes it, trimmed ("00001", "K24A01A",
  // "~0000", "0001P", "CK95O010"). Held in place (CompactText), as the name
  // mostly is: a catalogue of 1.4 million costs no allocation a body.
  CompactText PackedDesignation;
  // The readable designation and name as the file writes it, trimmed: what a
  // person reads ("(1) Ceres", "1P/Halley", "C/1995 O1 (Hale-Bopp)").
  CompactText Name;
  SmallBodyOrbit Orbit;
  // Minor planets: H and G of the IAU H, G system. Comets: the absolute total
  // magnitude and the slope parameter of the Minor Planet Center's comet
  // format (the magnitude laws are SmallBodyMagnitude's, magnitude.h). NaN
  // where the file leaves them blank.
  double AbsoluteMagnitude = std::numeric_limits<double>::quiet_NaN();
  double SlopeParameter = std::numeric_limits<double>::quiet_NaN();
};

// How long elements stay a fair guide: two-body motion leaves out the
// planets' pull, whose effect grows with the time from the epoch.
inline constexpr double ElementsFreshDays = 365.25;

// Whether julianDay (UT or TT: a minute makes no difference here) lies more
// than ElementsFreshDays from the epoch of orbit's elements, so that a place
// computed for it is only a rough guide. True for a NaN day or epoch.
inline bool ElementsAreStale(const SmallBodyOrbit& orbit, double julianDay) {
  const double age = julianDay - orbit.EpochJulianDay;
  return !(age >= -ElementsFreshDays && age <= ElementsFreshDays);
}

}  // namespace orvalen
