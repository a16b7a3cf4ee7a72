// The places of many bodies on elliptic orbits at one instant, computed in
// batches: the elements laid out as a structure of arrays, and Kepler's
// equation solved by plain double arithmetic without branches or library
// calls in the loops, so that the compiler turns them into vector code.
// Standard C++ only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "ephemeris/small_body.h"

namespace orvalen {

// Orbits of eccentricity below this go into a batch; the rest take the exact
// two-body path (TwoBodyStateAt), where Newton's method from the batch's
// start needs many more steps.
inline constexpr double BatchEccentricityLimit = 0.95;

// The day the batch's mean anomalies are counted from: J2000.0 (TT).
inline constexpr double BatchReferenceDay = 2451545.0;

// Elliptic orbits, one entry per orbit in every array, each worked out once
// from the osculating elements.
struct EllipticOrbitBatch {
  // The unit vectors of the orbit's plane in the J2000 ecliptic: P towards
  // the perihelion, Q a quarter turn on along the motion.
  std::vector<double> PX, PY, PZ, QX, QY, QZ;
  std::vector<double> SemiMajorAxis;   // a, AU
  std::vector<double> SemiMinorAxis;   // b = a sqrt(1 - e^2), AU
  std::vector<double> Eccentricity;    // e, 0 <= e < BatchEccentricityLimit
  std::vector<double> MeanMotion;      // n, radians a day
  std::vector<double> ReferenceAnomaly;  // M0, the mean anomaly at BatchReferenceDay, radians in [-pi, pi]

  std::size_t Size() const { return SemiMajorAxis.size(); }
  // Appends orbit and returns true when BatchAccepts(orbit); otherwise
  // false, the batch unchanged.
  bool Add(const SmallBodyOrbit& orbit);
  void Reserve(std::size_t count);
};

// Whether orbit goes into a batch: its elements in range (OrbitInRange) and
// e < BatchEccentricityLimit.
bool BatchAccepts(const SmallBodyOrbit& orbit);

// Makes batch the orbits of bodies[indices[k]], 0 <= k < count, in that
// order, each of which BatchAccepts: the entries Add would append one by
// one, to the bit, worked out in loops without library calls that
// vectorise. So a catalogue's bodies can be placed a block at a time, with
// no second copy of their elements kept beside the set.
void FillBatch(EllipticOrbitBatch& batch, const SmallBody* bodies, const std::uint32_t* indices,
               std::size_t count);

// Sine and cosine of x (radians, |x| < 1e15) without library calls or
// branches: x reduced to [-pi, pi], a quarter of it by its Taylor series,
// then twice the double angle. Within 1e-15 of std::sin and std::cos for
// |x| <= 8.
void BranchFreeSinCos(double x, double& sine, double& cosine);

// The heliocentric places (AU, J2000 ecliptic) of the batch's orbits
// first <= k < last at julianDayTT (Julian day, TT), written to x[k - first],
// y[k - first], z[k - first]. Kepler's equation M = E - e sin E by Newton's
// method from E = M + 0.85 e sgn(sin M) (J. M. A. Danby, Fundamentals of
// Celestial Mechanics, 2nd ed. 1988, section 6.6), stepping the whole range
// until its largest step is below 1e-13 radians (at most 30 steps): within
// 1e-9 AU of TwoBodyStateAt for orbits of a < 100 AU. last is clamped to
// Size().
void BatchPlaces(const EllipticOrbitBatch& batch, double julianDayTT, std::size_t first,
                 std::size_t last, double* x, double* y, double* z);

}  // namespace orvalen
