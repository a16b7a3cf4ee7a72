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
  constexpr double cx = 0.5, cy = 0.34, Radius = 0.2, Tilt = 20 * std::numbers::pi / 180;
  const double dx = x - cx, dy = y - cy;
  const double Along = dx * std::cos(Tilt) - dy * std::sin(Tilt);
  const double Across = dx * std::sin(Tilt) + dy * std::cos(Tilt);
  const double RingDistance = std::hypot(Along, Across / 0.3);
  const bool OnRing = RingDistance > 0.27 && RingDistance < 0.46;
  const double Globe = SphereLight(dx / Radius, dy / Radius);
  const Colour RingColour =
      Mix(Colour{150, 120, 86}, Colour{236, 214, 170}, SmoothStep(0.27, 0.36, RingDistance));
  if (OnRing && (Across > 0 || Globe < 0)) {
    return RingColour;
  }
  if (Globe >= 0) {
    const Colour Surface =
        Mix(Colour{238, 170, 96}, Colour{226, 200, 150}, 0.5 + 0.5 * std::cos(dy / Radius * 8));
    return Surface * Globe;
  }
  // The small reddish planet at the lower left.
  const double Red = SphereLight((x - 0.2) / 0.11, (y - 0.8) / 0.11);
  if (Red >= 0) {
    return Colour{214, 86, 52} * Red;
  }
  // The Earth-like globe at the lower right: blue seas, white clouds.
  const double eu = (x - 0.73) / 0.19, ev = (y - 0.74) / 0.19;
  const double Earth = SphereLight(eu, ev);
  if (Earth >= 0) {
    const double Cloud = 0.5 + 0.5 * std::sin(eu * 5 + 3 * ev) * std::cos(ev * 4 - eu);
    return Mix(Colour{50, 110, 220}, Colour{240, 244, 255}, SmoothStep(0.55, 0.8, Cloud)) * Earth;
  }
  return {};
}

}  // namespace

QImage DrawProgramIcon(int Size) {
  constexpr int Samples = 6;
  QImage Picture = raster::BlackPicture(Size, Size);
  for (int y = 0; y < Size; ++y) {
    for (int x = 0; x < Size; ++x) {
      Colour Sum;
      for (int j = 0; j < Samples; ++j) {
        for (int i = 0; i < Samples; ++i) {
          Sum = Sum + IconAt((x + (i + 0.5) / Samples) / Size, (y + (j + 0.5) / Samples) / Size);
        }
      }
      Picture.setPixel(x, y, raster::ToPixel(Sum * (1.0 / (Samples * Samples))));
    }
  }
  return Picture;
}

}  // namespace orvalen
