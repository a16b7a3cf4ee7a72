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
QImage Poland(int Scale) {
  const int Middle2 = 15 * Scale;  // twice the middle line, in device pixels
  QImage Picture = raster::BlackPicture(30 * Scale, 15 * Scale);
  for (int y = 0; y < 15 * Scale; ++y) {
    Colour c = 2 * (y + 1) <= Middle2 ? White : Red;
    if (2 * y < Middle2 && 2 * (y + 1) > Middle2) {
      c = Colour{255, 122, 122};
    } else if (2 * (y + 1) == Middle2) {
      c = raster::Mix(White, Red, 0.25);
    } else if (2 * y == Middle2) {
      c = raster::Mix(Red, White, 0.25);
    }
    for (int x = 0; x < 30 * Scale; ++x) {
      Picture.setPixel(x, y, raster::ToPixel(c));
    }
  }
  return Picture;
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
  const double Length = std::hypot(30.0, 15.0);
  const double ax = (x < 0 ? -30.0 : 30.0) / Length, ay = (y < 0 ? -15.0 : 15.0) / Length;
  const double Side = ax * y - ay * x;  // > 0 anticlockwise of the arm
  if (Side >= 0 && Side <= 2) {
    return Red;
  }
  return std::abs(Side) <= 3 ? White : Blue;
}

// 30 x 15 pixels, half a flag unit each (Scale times as many, each 1 / Scale
// as large), 8 x 8 samples per pixel.
QImage UnitedKingdom(int Scale) {
  constexpr int Samples = 8;
  QImage Picture = raster::BlackPicture(30 * Scale, 15 * Scale);
  for (int y = 0; y < 15 * Scale; ++y) {
    for (int x = 0; x < 30 * Scale; ++x) {
      Colour Sum;
      for (int j = 0; j < Samples; ++j) {
        for (int i = 0; i < Samples; ++i) {
          const double u = 2 * ((x + (i + 0.5) / Samples) / Scale) - 30;
          const double v = 15 - 2 * ((y + (j + 0.5) / Samples) / Scale);
          Sum = Sum + UnionFlagAt(u, v);
        }
      }
      Picture.setPixel(x, y, raster::ToPixel(Sum * (1.0 / (Samples * Samples))));
    }
  }
  return Picture;
}

// 30 x 16: a grey top row and grey edges beside the black band, all whole
// pixels, so that a larger picture has the same bands in whole pixels.
QImage Germany(int Scale) {
  const Colour Grey{102, 102, 102}, Black{0, 0, 0}, Gold{254, 206, 64};
  QImage Picture = raster::BlackPicture(30 * Scale, 16 * Scale);
  for (int py = 0; py < 16 * Scale; ++py) {
    for (int px = 0; px < 30 * Scale; ++px) {
      const int x = px / Scale, y = py / Scale;
      Colour c = y < 6 ? Black : y < 11 ? Red : Gold;
      if (y == 0 || (y < 6 && (x == 0 || x == 29))) {
        c = Grey;
      }
      Picture.setPixel(px, py, raster::ToPixel(c));
    }
  }
  return Picture;
}

// Three bands of ten columns; each column beside a border takes a quarter of
// the colour across it (a device column, in a larger picture).
QImage France(int Scale) {
  const std::array<Colour, 3> Bands = {Blue, White, Red};
  QImage Picture = raster::BlackPicture(30 * Scale, 15 * Scale);
  const int BandWidth = 10 * Scale;
  for (int x = 0; x < 30 * Scale; ++x) {
    const int Band = x / BandWidth, Column = x % BandWidth;
    Colour c = Bands[Band];
    if (Column == BandWidth - 1 && Band < 2) {
      c = raster::Mix(c, Bands[Band + 1], 0.25);
    } else if (Column == 0 && Band > 0) {
      c = raster::Mix(c, Bands[Band - 1], 0.25);
    }
    for (int y = 0; y < 15 * Scale; ++y) {
      Picture.setPixel(x, y, raster::ToPixel(c));
    }
  }
  return Picture;
}

}  // namespace

QImage DrawFlag(Flag Which, int Scale) {
  switch (Which) {
    case Flag::Polish:
      return Poland(Scale);
    case Flag::English:
      return UnitedKingdom(Scale);
    case Flag::German:
      return Germany(Scale);
    case Flag::French:
      return France(Scale);
  }
  return QImage();
}

}  // namespace orvalen
