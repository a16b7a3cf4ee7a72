#include "view/projection.h"

#include <cmath>
#include <limits>
#include <numbers>

namespace orvalen {
namespace {

double Radians(int32_t degrees) { return (degrees / 180.0) * std::numbers::pi; }

// 250 + R(offset): R rounds to nearest, ties to even (the default rounding
// mode), and the sum saturates to 32 bits instead of overflowing.
int32_t SceneCoordinate(double offset) {
  const double value = 250 + std::nearbyint(offset);
  if (std::isnan(value)) return 250;
  constexpr double lo = std::numeric_limits<int32_t>::min();
  constexpr double hi = std::numeric_limits<int32_t>::max();
  if (value <= lo) return std::numeric_limits<int32_t>::min();
  if (value >= hi) return std::numeric_limits<int32_t>::max();
  return static_cast<int32_t>(value);
}

}  // namespace

ScenePoint ProjectPoint(const ViewState& View, double x, double y, double z) {
  const double E = Radians(View.ViewAngleEcliptic);
  const double X = Radians(View.ViewAngleX);
  const double Y = Radians(View.ViewAngleY);
  const double Q = View.ZoomPosition / 2.0;

  const double p1 = x * std::sin(E) - y * std::cos(E);
  const double q1 = x * std::cos(E) + y * std::sin(E);
  const double p2 = z * std::sin(X) - q1 * std::cos(X);
  const double q2 = z * std::cos(X) + q1 * std::sin(X);
  const double p3 = p1 * std::sin(Y) - p2 * std::cos(Y);

  return {SceneCoordinate(p3 * 280 / Q), SceneCoordinate(q2 * 280 / Q)};
}

}  // namespace orvalen
