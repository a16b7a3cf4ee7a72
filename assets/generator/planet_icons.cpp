// The nine planet icons: small shaded globes on pure black, the transparent
// colour. Each pixel averages 4 x 4 samples of the planet's shape.

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <numbers>

#include "assets/generator/drawing.h"
#include "assets/generator/raster.h"

namespace orvalen {
namespace {

using raster::Colour;
using raster::Mix;
using raster::SmoothStep;

// What one sample point of an icon shows: a colour and whether it is covered.
struct Sample {
  Colour Shade;
  bool Covered = false;
};

// A shape in icon coordinates (continuous, y down, origin at the top-left).
using Shape = std::function<Sample(double x, double y)>;

// The icon of width x height pixels, drawn with scale x scale pixels to each
// of them (the shape is in 1-scale pixels). A pixel mostly uncovered stays
// pure black (transparent); any other pixel is the shape's colour over black,
// with every channel at least 1 so that it is drawn.
QImage DrawIcon(int width, int height, int scale, const Shape& shape) {
  constexpr int Samples = 4;
  QImage picture = raster::BlackPicture(width * scale, height * scale);
  for (int y = 0; y < height * scale; ++y) {
    for (int x = 0; x < width * scale; ++x) {
      Colour sum;
      int covered = 0;
      for (int j = 0; j < Samples; ++j) {
        for (int i = 0; i < Samples; ++i) {
          const Sample s =
              shape((x + (i + 0.5) / Samples) / scale, (y + (j + 0.5) / Samples) / scale);
          if (s.Covered) {
            sum = sum + s.Shade;
            ++covered;
          }
        }
      }
      if (covered * 4 < Samples * Samples) {
        continue;
      }
      const Colour c = sum * (1.0 / (Samples * Samples));
      picture.setPixel(
          x, y,
          raster::ToPixel({std::max(c.Red, 1.0), std::max(c.Green, 1.0), std::max(c.Blue, 1.0)}));
    }
  }
  return picture;
}

// A globe of the given radius centred at (cx, cy). surface gives the colour
// at the point (u, v) of the disc, both in -1..1, before the limb darkening:
// the edge keeps the fraction rim of the centre's brightness.
Shape Globe(double cx, double cy, double radius, double rim,
            std::function<Colour(double u, double v)> surface) {
  return [=](double x, double y) {
    const double u = (x - cx) / radius, v = (y - cy) / radius;
    const double r2 = u * u + v * v;
    if (r2 > 1) {
      return Sample{};
    }
    const double darkening = rim + (1 - rim) * std::sqrt(1 - r2);
    return Sample{surface(u, v) * darkening, true};
  };
}

Shape Mercury() {
  const raster::ValueNoise noise(0x3e4c0001);
  return Globe(4, 4, 3.8, 0.55, [=](double u, double v) {
    return Colour{176, 172, 166} * (0.9 + 0.2 * noise(u * 2 + 5, v * 2 + 5));
  });
}

Shape Venus() {
  return Globe(6, 6, 5.8, 0.5, [](double, double v) {
    return Mix(Colour{250, 240, 196}, Colour{236, 218, 160}, 0.5 + 0.5 * v);
  });
}

Shape Earth() {
  const raster::ValueNoise land(0xea270001), clouds(0xea270002);
  return Globe(6.5, 6.5, 6.3, 0.55, [=](double u, double v) {
    Colour c{38, 92, 200};
    // A brownish continent near the middle, with a ragged coast.
    const double patch =
        1 - std::hypot(u + 0.1, v - 0.05) / 0.55 + 0.6 * (land(u * 3 + 7, v * 3 + 7) - 0.5);
    c = Mix(c, Colour{150, 112, 66}, SmoothStep(0.0, 0.15, patch));
    // Streaks of white cloud and the polar caps.
    const double cloud =
        std::max(clouds(u * 2.5 + 3, v * 5 + 3), SmoothStep(0.72, 0.92, std::abs(v)));
    return Mix(c, Colour{236, 240, 250}, SmoothStep(0.62, 0.75, cloud));
  });
}

Shape Mars() {
  return Globe(5.5, 5.5, 5.3, 0.55, [](double u, double v) {
    const Colour rust{222, 98, 48};
    // A dark marking in the lower right.
    const double mark = 1 - SmoothStep(0.18, 0.34, std::hypot(u - 0.4, v - 0.38));
    return Mix(rust, Colour{112, 46, 28}, 0.85 * mark);
  });
}

Shape Jupiter() {
  const raster::ValueNoise noise(0x7a1e0001);
  return Globe(12, 12, 11.6, 0.5, [=](double u, double v) {
    const Colour zone{216, 214, 168}, belt{170, 128, 90};
    // Latitude with a slight wave, so the belts are not ruler-straight.
    const double latitude = v + 0.04 * (noise(u * 3 + 11, v * 6 + 11) - 0.5);
    double belts = 0;
    for (const auto& [centre, width, depth] : std::array<std::array<double, 3>, 4>{
             {{-0.28, 0.1, 1.0}, {0.22, 0.11, 1.0}, {-0.62, 0.07, 0.6}, {0.6, 0.07, 0.5}}}) {
      belts = std::max(belts,
                       depth * (1 - SmoothStep(width * 0.5, width, std::abs(latitude - centre))));
    }
    return Mix(zone, belt, belts);
  });
}

// A planet inside a ring seen obliquely. The ring lies along the axis tilt
// degrees anticlockwise from the right; flattening is the ratio of the
// ring's apparent minor to major axis. ring(d) gives the ring's coverage and
// colour at a distance d (in pixels, in the ring's plane) from the centre;
// the half of the ring on the lower side passes in front of the globe.
Shape RingedPlanet(double cx, double cy, double tilt, double flattening, Shape body,
                   std::function<Sample(double distance)> ring) {
  const double angle = tilt * std::numbers::pi / 180;
  return [=](double x, double y) {
    const double dx = x - cx, dy = y - cy;
    const double along = dx * std::cos(angle) - dy * std::sin(angle);
    const double across = dx * std::sin(angle) + dy * std::cos(angle);
    const Sample globe = body(x, y);
    const Sample band = ring(std::hypot(along, across / flattening));
    if (globe.Covered && (!band.Covered || across < 0)) {
      return globe;
    }
    return band.Covered ? band : globe;
  };
}

Shape Saturn() {
  const Shape body = Globe(23, 11, 7.2, 0.55, [](double, double v) {
    const double band = 0.5 + 0.5 * std::cos(v * 9);
    return Mix(Colour{232, 210, 160}, Colour{206, 176, 126}, 0.4 * band);
  });
  return RingedPlanet(23, 11, 18, 0.3, body, [](double d) {
    if (d < 9.8 || d > 21.3 || (d > 16.1 && d < 16.9)) {
      return Sample{};  // inside the rings, outside them, or in the dark gap
    }
    if (d < 11.6) {
      return Sample{{132, 122, 104}, true};  // the faint inner ring
    }
    return d < 16.1 ? Sample{{214, 200, 164}, true} : Sample{{190, 178, 146}, true};
  });
}

Shape Uranus() {
  const Shape body = Globe(15, 11, 7.3, 0.6, [](double, double v) {
    const Colour upper{104, 114, 206}, lower{172, 160, 226}, band{228, 226, 242};
    const Colour c = Mix(upper, lower, SmoothStep(-0.15, 0.25, v));
    return Mix(c, band, 1 - SmoothStep(0.06, 0.16, std::abs(v - 0.48)));
  });
  // A thin ring ellipse, wide enough to pass round the globe.
  return RingedPlanet(15, 11, -8, 0.71, body, [](double d) {
    return std::abs(d - 13.7) < 0.5 ? Sample{{104, 80, 62}, true} : Sample{};
  });
}

Shape Neptune() {
  return Globe(8.5, 8.5, 8.2, 0.5, [](double u, double v) {
    const double middle = 1 - std::min(1.0, std::hypot(u, v));
    return Mix(Colour{46, 78, 204}, Colour{98, 140, 238}, middle);
  });
}

}  // namespace

QImage DrawPlanetIcon(int planet, int scale) {
  switch (planet) {
    case 0:
    case 8:  // Pluto is shown with Mercury's picture
      return DrawIcon(8, 8, scale, Mercury());
    case 1:
      return DrawIcon(12, 12, scale, Venus());
    case 2:
      return DrawIcon(13, 13, scale, Earth());
    case 3:
      return DrawIcon(11, 11, scale, Mars());
    case 4:
      return DrawIcon(24, 24, scale, Jupiter());
    case 5:
      return DrawIcon(46, 22, scale, Saturn());
    case 6:
      return DrawIcon(30, 22, scale, Uranus());
    case 7:
      return DrawIcon(17, 17, scale, Neptune());
    default:
      return QImage();
  }
}

}  // namespace orvalen
