#include "view/projection.h"

#include <cmath>
#include <numbers>

namespace orvalen {
namespace {

double Radians(int32_t degrees) { return (degrees / 180.0) * std::numbers::pi; }

}  // namespace

Projection::Projection(const ViewState& view) : view_(view) {
  const double eclipticAngle = Radians(view.ViewAngleEcliptic);
  const double xAngle = Radians(view.ViewAngleX);
  const double yAngle = Radians(view.ViewAngleY);
  sinE_ = std::sin(eclipticAngle), cosE_ = std::cos(eclipticAngle);
  sinX_ = std::sin(xAngle), cosX_ = std::cos(xAngle);
  sinY_ = std::sin(yAngle), cosY_ = std::cos(yAngle);
  q_ = view.ZoomPosition / 2.0;
}

ScenePoint ProjectPoint(const ViewState& View, double x, double y, double z) {
  return Projection(View)(x, y, z);
}

SceneOffset ProjectOffset(const ViewState& view, double x, double y, double z) {
  return Projection(view).Offset(x, y, z);
}

}  // namespace orvalen
