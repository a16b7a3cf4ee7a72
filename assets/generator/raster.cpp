#include "assets/generator/raster.h"

#include <algorithm>
#include <cmath>

namespace orvalen::raster {

Colour operator+(Colour a, Colour b) { return {a.Red + b.Red, a.Green + b.Green, a.Blue + b.Blue}; }

Colour operator*(Colour c, double Factor) {
  return {c.Red * Factor, c.Green * Factor, c.Blue * Factor};
}

Colour Mix(Colour a, Colour b, double t) { return a * (1 - t) + b * t; }

QRgb ToPixel(Colour c) {
  const auto Channel = [](double v) {
    return static_cast<int>(std::clamp(std::nearbyint(v), 0.0, 255.0));
  };
  return qRgb(Channel(c.Red), Channel(c.Green), Channel(c.Blue));
}

double SmoothStep(double Edge0, double Edge1, double x) {
  const double t = std::clamp((x - Edge0) / (Edge1 - Edge0), 0.0, 1.0);
  return t * t * (3 - 2 * t);
}

std::uint64_t Random::Next() {
  std::uint64_t z = (State += 0x9e3779b97f4a7c15u);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9u;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebu;
  return z ^ (z >> 31);
}

double Random::Uniform() { return static_cast<double>(Next() >> 11) * 0x1.0p-53; }

double ValueNoise::Lattice(std::int64_t i, std::int64_t j) const {
  Random Hash(Seed ^ (static_cast<std::uint64_t>(i) * 0x9e3779b97f4a7c15u) ^
              (static_cast<std::uint64_t>(j) * 0xc2b2ae3d27d4eb4fu));
  return Hash.Uniform();
}

double ValueNoise::operator()(double x, double y) const {
  const double fx = std::floor(x), fy = std::floor(y);
  const auto i = static_cast<std::int64_t>(fx), j = static_cast<std::int64_t>(fy);
  const double u = SmoothStep(0, 1, x - fx), v = SmoothStep(0, 1, y - fy);
  const double Top = Lattice(i, j) * (1 - u) + Lattice(i + 1, j) * u;
  const double Bottom = Lattice(i, j + 1) * (1 - u) + Lattice(i + 1, j + 1) * u;
  return Top * (1 - v) + Bottom * v;
}

QImage BlackPicture(int Width, int Height) {
  QImage Picture(Width, Height, QImage::Format_RGB888);
  Picture.fill(Qt::black);
  return Picture;
}

}  // namespace orvalen::raster
