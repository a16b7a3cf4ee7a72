// The four flags of the language picker.

#include <array>
#include <cmath>

#include "assets/generator/drawing.h"
#include "assets/generator/raster.h"

namespace orvalen {
namespace {

using raster::Colour;

const Colour White{255, 255, 255}, Red{255, 0, 0}, Blue{12, 65, 154};

// White over red, split at the middle line, 7.5 pixels down: a row across
// the line is pink; a row beside it takes a quarter of the colour across.
QImage Poland(int scale) {
  const int middle2 = 15 * scale;  // twice the middle line, in device pixels
  QImage picture = raster::BlackPicture(30 * scale, 15 * scale);
  for (int y = 0; y < 15 * scale; ++y) {
    Colour c = 2 * (y + 1) <= middle2 ? White : Red;
    if (2 * y < middle2 && 2 * (y + 1) > middle2) {
      c = Colour{255, 122, 122};
    } else if (2 * (y + 1) == middle2) {
      c = raster::Mix(White, Red, 0.25);
    } else if (2 * y == middle2) {
      c = raster::Mix(Red, White, 0.25);
    }
    for (int x = 0; x < 30 * scale; ++x) {
      picture.setPixel(x, y, raster::ToPixel(c));
    }
  }
  return picture;
}

// The Union Flag at the point (x, y) in flag units: 60 x 30 with the origin
// at the centre and y up. The red saltire is counterchanged: on each arm it
// lies on the anticlockwise side of the diagonal, so the broad white is above
// it at the hoist.
Colour UnionFlagAt(double x, double y) {
  if (std::abs(x) <= 3 || std::abs(y) <= 3) {
    return Red;
  }
  if (std::abs(x) <= 5 || std::abs(y) <= 5) {
    return White;
  }
  // The arm of the saltire in this quarter, towards its corner (±60, ±30)/2.
  const double length = std::hypot(30.0, 15.0);
  const double ax = (x < 0 ? -30.0 : 30.0) / length, ay = (y < 0 ? -15.0 : 15.0) / length;
  const double side = ax * y - ay * x;  // > 0 anticlockwise of the arm
  if (side >= 0 && side <= 2) {
    return Red;
  }
  return std::abs(side) <= 3 ? White : Blue;
}

// 30 x 15 pixels, half a flag unit each (scale times as many, each 1 / scale
// as large), 8 x 8 samples per pixel.
QImage UnitedKingdom(int scale) {
  constexpr int Samples = 8;
  QImage picture = raster::BlackPicture(30 * scale, 15 * scale);
  for (int y = 0; y < 15 * scale; ++y) {
    for (int x = 0; x < 30 * scale; ++x) {
      Colour sum;
      for (int j = 0; j < Samples; ++j) {
        for (int i = 0; i < Samples; ++i) {
          const double u = 2 * ((x + (i + 0.5) / Samples) / scale) - 30;
          const double v = 15 - 2 * ((y + (j + 0.5) / Samples) / scale);
          sum = sum + UnionFlagAt(u, v);
        }
      }
      picture.setPixel(x, y, raster::ToPixel(sum * (1.0 / (Samples * Samples))));
    }
  }
  return picture;
}

// 30 x 16: a grey top row and grey edges beside the black band, all whole
// pixels, so that a larger picture has the same bands in whole pixels.
QImage Germany(int scale) {
  const Colour grey{102, 102, 102}, black{0, 0, 0}, gold{254, 206, 64};
  QImage picture = raster::BlackPicture(30 * scale, 16 * scale);
  for (int py = 0; py < 16 * scale; ++py) {
    for (int px = 0; px < 30 * scale; ++px) {
      const int x = px / scale, y = py / scale;
      Colour c = y < 6 ? black : y < 11 ? Red : gold;
      if (y == 0 || (y < 6 && (x == 0 || x == 29))) {
        c = grey;
      }
      picture.setPixel(px, py, raster::ToPixel(c));
    }
  }
  return picture;
}

// Three bands of ten columns; each column beside a border takes a quarter of
// the colour across it (a device column, in a larger picture).
QImage France(int scale) {
  const std::array<Colour, 3> bands = {Blue, White, Red};
  QImage picture = raster::BlackPicture(30 * scale, 15 * scale);
  const int bandWidth = 10 * scale;
  for (int x = 0; x < 30 * scale; ++x) {
    const int band = x / bandWidth, column = x % bandWidth;
    Colour c = bands[band];
    if (column == bandWidth - 1 && band < 2) {
      c = raster::Mix(c, bands[band + 1], 0.25);
    } else if (column == 0 && band > 0) {
      c = raster::Mix(c, bands[band - 1], 0.25);
    }
    for (int y = 0; y < 15 * scale; ++y) {
      picture.setPixel(x, y, raster::ToPixel(c));
    }
  }
  return picture;
}

}  // namespace

QImage DrawFlag(Flag which, int scale) {
  switch (which) {
    case Flag::Polish:
      return Poland(scale);
    case Flag::English:
      return UnitedKingdom(scale);
    case Flag::German:
      return Germany(scale);
    case Flag::French:
      return France(scale);
  }
  return QImage();
}

}  // namespace orvalen
