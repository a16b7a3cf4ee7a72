// The maker's logo: a stone-grey word mark with dark outlines, a smaller
// second line and a half-shadowed Moon, on sky blue.

#include <QPainter>
#include <QPainterPath>
#include <QRawFont>
#include <algorithm>
#include <cmath>
#include <vector>

#include "assets/generator/drawing.h"
#include "assets/generator/raster.h"

namespace orvalen {
namespace {

using raster::Colour;

constexpr int Width = 152, Height = 50;
// Letters are rasterised at this many samples per pixel and direction.
constexpr int Scale = 6;
const Colour SkyBlue{166, 202, 240};
const Colour Outline{44, 44, 50};

// The outline of Text set in Font at its pixel size, its baseline starting at
// (x, y), with the font's own advances (no hinting).
QPainterPath TextPath(const QRawFont& Font, const QString& Text, double x, double y) {
  const QList<quint32> Glyphs = Font.glyphIndexesForString(Text);
  const QList<QPointF> Advances =
      Font.advancesForGlyphIndexes(Glyphs, QRawFont::SeparateAdvances | QRawFont::UseDesignMetrics);
  QPainterPath Path;
  Path.setFillRule(Qt::WindingFill);
  for (qsizetype i = 0; i < Glyphs.size(); ++i) {
    Path.addPath(Font.pathForGlyph(Glyphs[i]).translated(x, y));
    x += Advances[i].x();
  }
  return Path;
}

double TextWidth(const QRawFont& Font, const QString& Text) {
  double Sum = 0;
  const QList<quint32> Glyphs = Font.glyphIndexesForString(Text);
  for (const QPointF& a : Font.advancesForGlyphIndexes(
           Glyphs, QRawFont::SeparateAdvances | QRawFont::UseDesignMetrics)) {
    Sum += a.x();
  }
  return Sum;
}

// Which fine samples Path covers: a Width*Fine x Height*Fine mask, filled
// without antialiasing (exact, repeatable) and read back as 0 or 1.
std::vector<std::uint8_t> Coverage(const QPainterPath& Path, int Fine) {
  QImage Mask(Width * Fine, Height * Fine, QImage::Format_Grayscale8);
  Mask.fill(0);
  QPainter Painter(&Mask);
  Painter.setRenderHint(QPainter::Antialiasing, false);
  Painter.scale(Fine, Fine);
  Painter.fillPath(Path, Qt::white);
  Painter.end();
  std::vector<std::uint8_t> Result(static_cast<std::size_t>(Mask.width()) * Mask.height());
  for (int y = 0; y < Mask.height(); ++y) {
    const uchar* Line = Mask.constScanLine(y);
    for (int x = 0; x < Mask.width(); ++x) {
      Result[static_cast<std::size_t>(y) * Mask.width() + x] = Line[x] > 127 ? 1 : 0;
    }
  }
  return Result;
}

// Mask (Width*Fine x Height*Fine) grown by Reach samples in every direction
// (a round pen).
std::vector<std::uint8_t> Grown(const std::vector<std::uint8_t>& Mask, int Fine, int Reach) {
  const int w = Width * Fine, h = Height * Fine;
  std::vector<std::uint8_t> Result(Mask.size(), 0);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      if (!Mask[static_cast<std::size_t>(y) * w + x]) {
        continue;
      }
      for (int j = std::max(0, y - Reach); j <= std::min(h - 1, y + Reach); ++j) {
        for (int i = std::max(0, x - Reach); i <= std::min(w - 1, x + Reach); ++i) {
          if ((i - x) * (i - x) + (j - y) * (j - y) <= Reach * Reach) {
            Result[static_cast<std::size_t>(j) * w + i] = 1;
          }
        }
      }
    }
  }
  return Result;
}

// Grey stone: mottled, with lighter grains, lit a little from above.
Colour Stone(const raster::ValueNoise& Coarse, const raster::ValueNoise& Fine, double x, double y) {
  const double Mottle = 0.6 * Coarse(x / 3.5, y / 3.5) + 0.4 * Fine(x / 1.3, y / 1.3);
  const double Light = 1.08 - 0.012 * y;
  const double Grey = (118 + 88 * Mottle) * Light;
  return {Grey, Grey, Grey * 1.03};
}

// The Moon at the lower left, lit from the upper right.
struct Moon {
  double x = 14, y = 38.5, Radius = 9.5;
  // Colour at (px, py) and whether the point is on the Moon.
  bool Shade(const raster::ValueNoise& Noise, double px, double py, Colour& c) const {
    const double u = (px - x) / Radius, v = (py - y) / Radius;
    if (u * u + v * v > 1) {
      return false;
    }
    const double w = std::sqrt(1 - u * u - v * v);
    const double Lit = std::max(0.0, 0.62 * u - 0.42 * v + 0.66 * w);
    const double Seas = Noise(u * 2.5 + 4, v * 2.5 + 4);
    const double Grey = (70 + 140 * Lit) * (0.82 + 0.2 * Seas);
    c = {Grey, Grey, Grey * 1.02};
    return true;
  }
};

}  // namespace

QImage DrawLogo(const QString& FontFile, int PictureScale) {
  const QRawFont WordFont(FontFile, 29, QFont::PreferNoHinting);
  const QRawFont LineFont(FontFile, 13, QFont::PreferNoHinting);
  if (!WordFont.isValid() || !LineFont.isValid()) {
    return QImage();
  }
  const QString Word = QStringLiteral("Tessaryn"), Second = QStringLiteral("Astronomy");
  const double WordX = (Width - TextWidth(WordFont, Word)) / 2 + 1;
  const double SecondX = Width - 6 - TextWidth(LineFont, Second);
  QPainterPath Letters = TextPath(WordFont, Word, WordX, 27);
  Letters.addPath(TextPath(LineFont, Second, SecondX, 45));

  // Samples per 1-scale pixel and direction; the outline is as wide at every
  // scale.
  const int Samples = Scale * PictureScale;
  const std::vector<std::uint8_t> Fill = Coverage(Letters, Samples);
  const std::vector<std::uint8_t> Edge = Grown(Fill, Samples, Scale * 11 / 10 * PictureScale);
  const raster::ValueNoise Coarse(0x10600001), Fine(0x10600002), MoonNoise(0x10600003);
  const Moon TheMoon;

  QImage Picture = raster::BlackPicture(Width * PictureScale, Height * PictureScale);
  for (int y = 0; y < Height * PictureScale; ++y) {
    for (int x = 0; x < Width * PictureScale; ++x) {
      Colour Sum;
      for (int j = 0; j < Scale; ++j) {
        for (int i = 0; i < Scale; ++i) {
          const double px = (x + (i + 0.5) / Scale) / PictureScale;
          const double py = (y + (j + 0.5) / Scale) / PictureScale;
          const std::size_t k = static_cast<std::size_t>(y * Scale + j) * Width * Samples +
                                static_cast<std::size_t>(x * Scale + i);
          Colour c = SkyBlue;
          TheMoon.Shade(MoonNoise, px, py, c);
          if (Fill[k]) {
            c = Stone(Coarse, Fine, px, py);
          } else if (Edge[k]) {
            c = Outline;
          }
          Sum = Sum + c;
        }
      }
      Picture.setPixel(x, y, raster::ToPixel(Sum * (1.0 / (Scale * Scale))));
    }
  }
  return Picture;
}

}  // namespace orvalen
