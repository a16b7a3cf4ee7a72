#include "ephemeris/kepler.h"

#include <cmath>
#include <limits>
#include <numbers>

namespace orvalen {

double SolveKepler(double meanAnomaly, double eccentricity) {
  constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
  constexpr double Pi = std::numbers::pi;
  const double e = eccentricity;
  if (!std::isfinite(meanAnomaly) || !(e >= 0 && e < 1)) return NaN;

  // Solve for the mean anomaly reduced to [-pi, pi]; the whole turns taken
  // off are added back to E at the end (E - M is periodic in M).
  const double turns = std::round(meanAnomaly / (2 * Pi));
  const double m = meanAnomaly - turns * (2 * Pi);

  // ea is E. Start from the side of the root that Newton's steps approach
  // without overshoot for every e < 1 (f = E - e sin E - m is convex there
  // on [0, pi] for m >= 0, and the mirror image for m < 0).
  double ea = e < 0.8 ? m + e * std::sin(m) : (m < 0 ? -Pi : Pi);
  for (int step = 0; step < 50; ++step) {
    const double delta = (ea - e * std::sin(ea) - m) / (1 - e * std::cos(ea));
    ea -= delta;
    if (std::abs(delta) <= 4 * std::numeric_limits<double>::epsilon() * (1 + std::abs(ea))) break;
  }
  // One more step after the increment has reached rounding level.
  ea -= (ea - e * std::sin(ea) - m) / (1 - e * std::cos(ea));
  return ea + turns * (2 * Pi);
}

}  // namespace orvalen
