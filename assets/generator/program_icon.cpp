// The program icon: a ringed planet above a small red planet and an Earth-like
// globe, on black. Drawn in unit coordinates, so every size is the same
// picture.

#include <algorithm>
#include <cmath>
#include <numbers>

#include "assets/generator/drawing.h"
#include "assets/generator/raster.h"

namespace orvalen {
namespace {

using raster::Colour;
using raster::Mix;
using raster::SmoothStep;

// A lit sphere: the brightness at (u, v) of a unit disc lit from the upper
// left, or a negative value outside the disc.
double SphereLight(double u, double v) {
  const double r2 = u * u + v * v;
  if (r2 > 1) {
    return -1;
  }
  const double w = std::sqrt(1 - r2);
  return std::clamp(0.25 + 0.75 * (-0.45 * u - 0.45 * v + 0.77 * w), 0.15, 1.0);
}

// The colour at (x, y) of the unit square, y down.
Colour IconAt(double x, double y) {
  // The ringed planet, its ring tilted across the upper half.
  constexpr double Cx = 0.5, Cy = 0.34, Radius = 0.2, Tilt = 20 * std::numbers::pi / 180;
  const double dx = x - Cx, dy = y - Cy;
  const double along = dx * std::cos(Tilt) - dy * std::sin(Tilt);
  const double across = dx * std::sin(Tilt) + dy * std::cos(Tilt);
  const double ringDistance = std::hypot(along, across / 0.3);
  const bool onRing = ringDistance > 0.27 && ringDistance < 0.46;
  const double globe = SphereLight(dx / Radius, dy / Radius);
  const Colour ringColour =
      Mix(Colour{150, 120, 86}, Colour{236, 214, 170}, SmoothStep(0.27, 0.36, ringDistance));
  if (onRing && (across > 0 || globe < 0)) {
    return ringColour;
  }
  if (globe >= 0) {
    const Colour surface =
        Mix(Colour{238, 170, 96}, Colour{226, 200, 150}, 0.5 + 0.5 * std::cos(dy / Radius * 8));
    return surface * globe;
  }
  // The small reddish planet at the lower left.
  const double red = SphereLight((x - 0.2) / 0.11, (y - 0.8) / 0.11);
  if (red >= 0) {
    return Colour{214, 86, 52} * red;
  }
  // The Earth-like globe at the lower right: blue seas, white clouds.
  const double eu = (x - 0.73) / 0.19, ev = (y - 0.74) / 0.19;
  const double earth = SphereLight(eu, ev);
  if (earth >= 0) {
    const double cloud = 0.5 + 0.5 * std::sin(eu * 5 + 3 * ev) * std::cos(ev * 4 - eu);
    return Mix(Colour{50, 110, 220}, Colour{240, 244, 255}, SmoothStep(0.55, 0.8, cloud)) * earth;
  }
  return {};
}

}  // namespace

QImage DrawProgramIcon(int size) {
  constexpr int Samples = 6;
  QImage picture = raster::BlackPicture(size, size);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      Colour sum;
      for (int j = 0; j < Samples; ++j) {
        for (int i = 0; i < Samples; ++i) {
          sum = sum + IconAt((x + (i + 0.5) / Samples) / size, (y + (j + 0.5) / Samples) / size);
        }
      }
      picture.setPixel(x, y, raster::ToPixel(sum * (1.0 / (Samples * Samples))));
    }
  }
  return picture;
}

}  // namespace orvalen
