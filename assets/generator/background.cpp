// The scene background: a star field on black with the Sun at the centre.

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "assets/generator/drawing.h"
#include "assets/generator/raster.h"

namespace orvalen {
namespace {

using raster::Colour;

constexpr int Size = 500;
// The Sun's centre in continuous picture coordinates: the middle of the 4 x 4
// white core, columns 249..252 and rows 248..251.
constexpr double SunX = 251.0, SunY = 250.0;

// Average colour of the glow at a distance from the Sun's centre, in pixels:
// white core, cream, beige, pink-brown, red-brown, dark red, the faint ring
// at 40..43 and the very dark green disc that fades out by 100. Where the rays
// cross them, the inner stops sit a little below the average they make.
struct GlowStop {
  double Radius;
  Colour Shade;
};
constexpr std::array<GlowStop, 18> Glow = {{
    {0, {255, 255, 255}},
    {2.2, {255, 255, 255}},
    {3, {236, 246, 222}},
    {8, {177, 166, 148}},
    {12, {132, 98, 93}},
    {15, {97, 56, 55}},
    {20, {68, 26, 27}},
    {30, {36, 18, 13}},
    {39, {18, 14, 11}},
    {40, {22, 15, 10}},
    {41, {25, 16, 10}},
    {42, {28, 16, 10}},
    {43, {21, 15, 10}},
    {44, {11, 13, 9}},
    {45, {6, 13, 9}},
    {85, {4, 12, 8}},
    {100, {0, 0, 0}},
    {1000, {0, 0, 0}},
}};

Colour GlowAt(double Radius) {
  const auto Next = std::upper_bound(Glow.begin(), Glow.end(), Radius,
                                     [](double r, const GlowStop& s) { return r < s.Radius; });
  if (Next == Glow.begin() || Next == Glow.end()) {
    return Next == Glow.begin() ? Glow.front().Shade : Glow.back().Shade;
  }
  const GlowStop& Before = *(Next - 1);
  return raster::Mix(Before.Shade, Next->Shade,
                     (Radius - Before.Radius) / (Next->Radius - Before.Radius));
}

// The dark green disc is not flat: it wanders between its two shades.
Colour GreenDiscTexture(const raster::ValueNoise& Noise, double x, double y, double Radius) {
  if (Radius < 44) {
    return {};
  }
  const double Weight =
      raster::SmoothStep(44, 46, Radius) * (1 - raster::SmoothStep(85, 100, Radius));
  const double Wander = Noise(x / 9, y / 9) - 0.5;
  return Colour{2, 1, 1} * (Wander * Weight);
}

// A faint thin ray from the core outward, Angle in degrees clockwise from the
// right (the picture's y axis points down).
struct Ray {
  double Angle, Length, Brightness;
};
constexpr std::array<Ray, 8> Rays = {{
    {172, 150, 46},  // the longest and brightest: to the left, slightly down
    {12, 70, 26},
    {63, 55, 22},
    {118, 62, 24},
    {205, 58, 20},
    {251, 75, 25},
    {296, 52, 21},
    {338, 66, 23},
}};

Colour RaysAt(double dx, double dy) {
  Colour Sum;
  for (const Ray& r : Rays) {
    const double Angle = r.Angle * std::numbers::pi / 180;
    const double Along = dx * std::cos(Angle) + dy * std::sin(Angle);
    const double Across = -dx * std::sin(Angle) + dy * std::cos(Angle);
    if (Along <= 0 || Along >= r.Length || std::abs(Across) > 3) {
      continue;
    }
    const double Onset = raster::SmoothStep(4, 9, Along);
    const double Fade = std::pow(1 - Along / r.Length, 1.5);
    const double Profile = std::exp(-Across * Across / 0.35);
    Sum = Sum + Colour{1.0, 0.78, 0.6} * (r.Brightness * Onset * Fade * Profile);
  }
  return Sum;
}

// One faint star: a small round blob of light.
struct Star {
  double x, y, Peak, Spread;
  Colour Tint;
};

std::vector<Star> Stars(raster::Random& Random) {
  constexpr int StarCount = 370;
  std::vector<Star> Result;
  Result.reserve(StarCount);
  for (int i = 0; i < StarCount; ++i) {
    Star s;
    s.x = Random.Uniform(0, Size);
    s.y = Random.Uniform(0, Size);
    const double Brightness = Random.Uniform();
    s.Peak = 35 + 165 * Brightness * Brightness * Brightness;
    s.Spread = 0.28 + 0.2 * Random.Uniform() + 0.22 * Brightness;
    const double Kind = Random.Uniform();
    const double Grey = Random.Uniform(0.88, 1.0);
    if (Kind < 0.15) {
      s.Tint = Colour{0.84, 0.9, 1.0} * Grey;  // bluish
    } else if (Kind < 0.3) {
      s.Tint = Colour{1.0, 0.94, 0.8} * Grey;  // yellowish
    } else {
      s.Tint = Colour{Grey, Grey, Grey};
    }
    Result.push_back(s);
  }
  return Result;
}

Colour Max(Colour a, Colour b) {
  return {std::max(a.Red, b.Red), std::max(a.Green, b.Green), std::max(a.Blue, b.Blue)};
}

}  // namespace

QImage DrawBackground(int Scale) {
  // Everything is worked out in picture coordinates (scene pixels): device
  // pixel x covers [x / Scale, (x + 1) / Scale), so the larger pictures are the
  // same field drawn finer. At Scale 1 the expressions are the plain ones.
  const int Pixels = Size * Scale;
  const double Step = 1.0 / Scale;
  // The glow, the disc's texture and the rays, pixel by pixel.
  std::vector<Colour> Light(static_cast<std::size_t>(Pixels) * Pixels);
  const raster::ValueNoise Noise(0x5eed0001);
  for (int y = 0; y < Pixels; ++y) {
    for (int x = 0; x < Pixels; ++x) {
      // The pixel's centre, and its corner's place in the noise (at Scale 1
      // the pixel's own corner).
      const double cx = (x + 0.5) * Step, cy = (y + 0.5) * Step;
      const double nx = cx - 0.5, ny = cy - 0.5;
      const double dx = cx - SunX, dy = cy - SunY;
      const double Radius = std::hypot(dx, dy);
      Colour c = GlowAt(Radius) + GreenDiscTexture(Noise, nx, ny, Radius);
      if (Radius > 2.2) {
        c = c + RaysAt(dx, dy);
        // Only the core is pure white.
        c = {std::min(c.Red, 254.0), std::min(c.Green, 254.0), std::min(c.Blue, 254.0)};
      }
      Light[static_cast<std::size_t>(y) * Pixels + x] = c;
    }
  }

  // The stars, each over whatever is brighter beneath it; a star never
  // brightens the glow, it only shows where it outshines it.
  raster::Random Random(0x5eed0002);
  for (const Star& s : Stars(Random)) {
    const int Reach = static_cast<int>(std::ceil(4 * s.Spread * Scale));
    const int sx = static_cast<int>(s.x * Scale), sy = static_cast<int>(s.y * Scale);
    for (int y = sy - Reach; y <= sy + Reach; ++y) {
      for (int x = sx - Reach; x <= sx + Reach; ++x) {
        if (x < 0 || y < 0 || x >= Pixels || y >= Pixels) {
          continue;
        }
        const double dx = (x + 0.5) * Step - s.x, dy = (y + 0.5) * Step - s.y;
        const double Level = s.Peak * std::exp(-(dx * dx + dy * dy) / (2 * s.Spread * s.Spread));
        if (Level >= 3) {
          auto& Here = Light[static_cast<std::size_t>(y) * Pixels + x];
          Here = Max(Here, s.Tint * Level);
        }
      }
    }
  }

  QImage Picture = raster::BlackPicture(Pixels, Pixels);
  for (int y = 0; y < Pixels; ++y) {
    for (int x = 0; x < Pixels; ++x) {
      Picture.setPixel(x, y, raster::ToPixel(Light[static_cast<std::size_t>(y) * Pixels + x]));
    }
  }
  return Picture;
}

}  // namespace orvalen
