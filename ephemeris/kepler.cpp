#include "ephemeris/kepler.h"

#include <cmath>
#include <limits>
#include <numbers>

namespace orvalen {

double SolveKepler(double MeanAnomaly, double Eccentricity) {
  constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
  constexpr double Pi = std::numbers::pi;
  const double e = Eccentricity;
  if (!std::isfinite(MeanAnomaly) || !(e >= 0 && e < 1)) return NaN;

  // Solve for the mean anomaly reduced to [-pi, pi]; the whole turns taken
  // off are added back to E at the end (E - M is periodic in M).
  const double turns = std::round(MeanAnomaly / (2 * Pi));
  const double m = MeanAnomaly - turns * (2 * Pi);

  // Start from the side of the root that Newton's steps approach without
  // overshoot for every e < 1 (f = E - e sin E - m is convex there on
  // [0, pi] for m >= 0, and the mirror image for m < 0).
  double E = e < 0.8 ? m + e * std::sin(m) : (m < 0 ? -Pi : Pi);
  for (int step = 0; step < 50; ++step) {
    const double delta = (E - e * std::sin(E) - m) / (1 - e * std::cos(E));
    E -= delta;
    if (std::abs(delta) <= 4 * std::numeric_limits<double>::epsilon() * (1 + std::abs(E))) break;
  }
  // One more step after the increment has reached rounding level.
  E -= (E - e * std::sin(E) - m) / (1 - e * std::cos(E));
  return E + turns * (2 * Pi);
}

}  // namespace orvalen
