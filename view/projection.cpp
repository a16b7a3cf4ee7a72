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

Projection::Projection(const ViewState& View) : view_(View) {
  const double E = Radians(View.ViewAngleEcliptic);
  const double X = Radians(View.ViewAngleX);
  const double Y = Radians(View.ViewAngleY);
  sin_e_ = std::sin(E), cos_e_ = std::cos(E);
  sin_x_ = std::sin(X), cos_x_ = std::cos(X);
  sin_y_ = std::sin(Y), cos_y_ = std::cos(Y);
  q_ = View.ZoomPosition / 2.0;
}

ScenePoint ScenePixel(SceneOffset offset) {
  return {SceneCoordinate(offset.x), SceneCoordinate(offset.y)};
}

SceneOffset Projection::Offset(double x, double y, double z) const {
  const double p1 = x * sin_e_ - y * cos_e_;
  const double q1 = x * cos_e_ + y * sin_e_;
  const double p2 = z * sin_x_ - q1 * cos_x_;
  const double q2 = z * cos_x_ + q1 * sin_x_;
  const double p3 = p1 * sin_y_ - p2 * cos_y_;
  // p3 * 280 / Q as written: a precomputed 280 / Q would round differently.
  return {p3 * 280 / q_, q2 * 280 / q_};
}

ScenePoint Projection::operator()(double x, double y, double z) const {
  return ScenePixel(Offset(x, y, z));
}

ScenePoint ProjectPoint(const ViewState& View, double x, double y, double z) {
  return Projection(View)(x, y, z);
}

SceneOffset ProjectOffset(const ViewState& View, double x, double y, double z) {
  return Projection(View).Offset(x, y, z);
}

}  // namespace orvalen
