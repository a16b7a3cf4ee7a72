#include "assets/generator/raster.h"

#include <algorithm>
#include <cmath>

namespace orvalen::raster {

Colour operator+(Colour a, Colour b) { return {a.Red + b.Red, a.Green + b.Green, a.Blue + b.Blue}; }

Colour operator*(Colour c, double factor) {
  return {c.Red * factor, c.Green * factor, c.Blue * factor};
}

Colour Mix(Colour a, Colour b, double t) { return a * (1 - t) + b * t; }

QRgb ToPixel(Colour c) {
  const auto channel = [](double v) {
    return static_cast<int>(std::clamp(std::nearbyint(v), 0.0, 255.0));
  };
  return qRgb(channel(c.Red), channel(c.Green), channel(c.Blue));
}

double SmoothStep(double edge0, double edge1, double x) {
  const double t = std::clamp((x - edge0) / (edge1 - edge0), 0.0, 1.0);
  return t * t * (3 - 2 * t);
}

std::uint64_t Random::Next() {
  std::uint64_t z = (state_ += 0x9e3779b97f4a7c15u);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9u;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebu;
  return z ^ (z >> 31);
}

double Random::Uniform() { return static_cast<double>(Next() >> 11) * 0x1.0p-53; }

double ValueNoise::Lattice(std::int64_t i, std::int64_t j) const {
  Random hash(seed_ ^ (static_cast<std::uint64_t>(i) * 0x9e3779b97f4a7c15u) ^
              (static_cast<std::uint64_t>(j) * 0xc2b2ae3d27d4eb4fu));
  return hash.Uniform();
}

double ValueNoise::operator()(double x, double y) const {
  const double fx = std::floor(x), fy = std::floor(y);
  const auto i = static_cast<std::int64_t>(fx), j = static_cast<std::int64_t>(fy);
  const double u = SmoothStep(0, 1, x - fx), v = SmoothStep(0, 1, y - fy);
  const double top = Lattice(i, j) * (1 - u) + Lattice(i + 1, j) * u;
  const double bottom = Lattice(i, j + 1) * (1 - u) + Lattice(i + 1, j + 1) * u;
  return top * (1 - v) + bottom * v;
}

QImage BlackPicture(int width, int height) {
  QImage picture(width, height, QImage::Format_RGB888);
  picture.fill(Qt::black);
  return picture;
}

}  // namespace orvalen::raster
