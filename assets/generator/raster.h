// Small helpers for drawing pictures pixel by pixel, deterministically: colour
// arithmetic in doubles, a fixed-seed random generator and smooth value noise.
#pragma once

#include <QImage>
#include <QRgb>
#include <cstdint>

namespace orvalen::raster {

// A colour with channels on the 0..255 scale, unclamped while it is computed.
struct Colour {
  double Red = 0, Green = 0, Blue = 0;
};

Colour operator+(Colour a, Colour b);
Colour operator*(Colour c, double factor);
// a at t = 0, b at t = 1, linear in between (t is not clamped).
Colour Mix(Colour a, Colour b, double t);
// The channels rounded to the nearest integer (ties to even) and clamped to
// 0..255, as an opaque pixel.
QRgb ToPixel(Colour c);

// t clamped to 0..1 and eased with 3t^2 - 2t^3.
double SmoothStep(double edge0, double edge1, double x);

// SplitMix64: a tiny generator whose sequence depends only on its seed.
class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed) {}
  std::uint64_t Next();
  // Uniform in [0, 1), 53 random bits.
  double Uniform();
  // Uniform in [low, high).
  double Uniform(double low, double high) { return low + (high - low) * Uniform(); }

 private:
  std::uint64_t state_;
};

// Smooth noise in [0, 1]: random values on an integer lattice, interpolated
// with SmoothStep weights. Sample at (x, y) / cell size for larger features.
class ValueNoise {
 public:
  explicit ValueNoise(std::uint64_t seed) : seed_(seed) {}
  double operator()(double x, double y) const;

 private:
  double Lattice(std::int64_t i, std::int64_t j) const;
  std::uint64_t seed_;
};

// A new opaque black width x height picture in the format the pictures are
// stored in (24-bit RGB).
QImage BlackPicture(int width, int height);

}  // namespace orvalen::raster
