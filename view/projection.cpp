#include "view/projection.h"

#include <cmath>
#include <numbers>

namespace orvalen {
namespace {

double Radians(int32_t degrees) { return (degrees / 180.0) * std::numbers::pi; }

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

ScenePoint ProjectPoint(const ViewState& View, double x, double y, double z) {
  return Projection(View)(x, y, z);
}

SceneOffset ProjectOffset(const ViewState& View, double x, double y, double z) {
  return Projection(View).Offset(x, y, z);
}

}  // namespace orvalen
