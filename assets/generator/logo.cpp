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

// The outline of text set in font at its pixel size, its baseline starting at
// (x, y), with the font's own advances (no hinting).
QPainterPath TextPath(const QRawFont& font, const QString& text, double x, double y) {
  const QList<quint32> glyphs = font.glyphIndexesForString(text);
  const QList<QPointF> advances =
      font.advancesForGlyphIndexes(glyphs, QRawFont::SeparateAdvances | QRawFont::UseDesignMetrics);
  QPainterPath path;
  path.setFillRule(Qt::WindingFill);
  for (qsizetype i = 0; i < glyphs.size(); ++i) {
    path.addPath(font.pathForGlyph(glyphs[i]).translated(x, y));
    x += advances[i].x();
  }
  return path;
}

double TextWidth(const QRawFont& font, const QString& text) {
  double sum = 0;
  const QList<quint32> glyphs = font.glyphIndexesForString(text);
  for (const QPointF& a : font.advancesForGlyphIndexes(
           glyphs, QRawFont::SeparateAdvances | QRawFont::UseDesignMetrics)) {
    sum += a.x();
  }
  return sum;
}

// Which fine samples path covers: a Width*fine x Height*fine mask, filled
// without antialiasing (exact, repeatable) and read back as 0 or 1.
std::vector<std::uint8_t> Coverage(const QPainterPath& path, int fine) {
  QImage mask(Width * fine, Height * fine, QImage::Format_Grayscale8);
  mask.fill(0);
  QPainter painter(&mask);
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.scale(fine, fine);
  painter.fillPath(path, Qt::white);
  painter.end();
  std::vector<std::uint8_t> result(static_cast<std::size_t>(mask.width()) * mask.height());
  for (int y = 0; y < mask.height(); ++y) {
    const uchar* line = mask.constScanLine(y);
    for (int x = 0; x < mask.width(); ++x) {
      result[static_cast<std::size_t>(y) * mask.width() + x] = line[x] > 127 ? 1 : 0;
    }
  }
  return result;
}

// mask (Width*fine x Height*fine) grown by reach samples in every direction
// (a round pen).
std::vector<std::uint8_t> Grown(const std::vector<std::uint8_t>& mask, int fine, int reach) {
  const int w = Width * fine, h = Height * fine;
  std::vector<std::uint8_t> result(mask.size(), 0);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      if (!mask[static_cast<std::size_t>(y) * w + x]) {
        continue;
      }
      for (int j = std::max(0, y - reach); j <= std::min(h - 1, y + reach); ++j) {
        for (int i = std::max(0, x - reach); i <= std::min(w - 1, x + reach); ++i) {
          if ((i - x) * (i - x) + (j - y) * (j - y) <= reach * reach) {
            result[static_cast<std::size_t>(j) * w + i] = 1;
          }
        }
      }
    }
  }
  return result;
}

// Grey stone: mottled, with lighter grains, lit a little from above.
Colour Stone(const raster::ValueNoise& coarse, const raster::ValueNoise& fine, double x, double y) {
  const double mottle = 0.6 * coarse(x / 3.5, y / 3.5) + 0.4 * fine(x / 1.3, y / 1.3);
  const double light = 1.08 - 0.012 * y;
  const double grey = (118 + 88 * mottle) * light;
  return {grey, grey, grey * 1.03};
}

// The Moon at the lower left, lit from the upper right.
struct Moon {
  double X = 14, Y = 38.5, Radius = 9.5;
  // Colour at (px, py) and whether the point is on the Moon.
  bool Shade(const raster::ValueNoise& noise, double px, double py, Colour& c) const {
    const double u = (px - X) / Radius, v = (py - Y) / Radius;
    if (u * u + v * v > 1) {
      return false;
    }
    const double w = std::sqrt(1 - u * u - v * v);
    const double lit = std::max(0.0, 0.62 * u - 0.42 * v + 0.66 * w);
    const double seas = noise(u * 2.5 + 4, v * 2.5 + 4);
    const double grey = (70 + 140 * lit) * (0.82 + 0.2 * seas);
    c = {grey, grey, grey * 1.02};
    return true;
  }
};

}  // namespace

QImage DrawLogo(const QString& fontFile, int pictureScale) {
  const QRawFont wordFont(fontFile, 29, QFont::PreferNoHinting);
  const QRawFont lineFont(fontFile, 13, QFont::PreferNoHinting);
  if (!wordFont.isValid() || !lineFont.isValid()) {
    return QImage();
  }
  const QString word = QStringLiteral("Tessaryn"), second = QStringLiteral("Astronomy");
  const double wordX = (Width - TextWidth(wordFont, word)) / 2 + 1;
  const double secondX = Width - 6 - TextWidth(lineFont, second);
  QPainterPath letters = TextPath(wordFont, word, wordX, 27);
  letters.addPath(TextPath(lineFont, second, secondX, 45));

  // Samples per 1-scale pixel and direction; the outline is as wide at every
  // scale.
  const int samples = Scale * pictureScale;
  const std::vector<std::uint8_t> fill = Coverage(letters, samples);
  const std::vector<std::uint8_t> edge = Grown(fill, samples, Scale * 11 / 10 * pictureScale);
  const raster::ValueNoise coarse(0x10600001), fine(0x10600002), moonNoise(0x10600003);
  const Moon theMoon;

  QImage picture = raster::BlackPicture(Width * pictureScale, Height * pictureScale);
  for (int y = 0; y < Height * pictureScale; ++y) {
    for (int x = 0; x < Width * pictureScale; ++x) {
      Colour sum;
      for (int j = 0; j < Scale; ++j) {
        for (int i = 0; i < Scale; ++i) {
          const double px = (x + (i + 0.5) / Scale) / pictureScale;
          const double py = (y + (j + 0.5) / Scale) / pictureScale;
          const std::size_t k = static_cast<std::size_t>(y * Scale + j) * Width * samples +
                                static_cast<std::size_t>(x * Scale + i);
          Colour c = SkyBlue;
          theMoon.Shade(moonNoise, px, py, c);
          if (fill[k]) {
            c = Stone(coarse, fine, px, py);
          } else if (edge[k]) {
            c = Outline;
          }
          sum = sum + c;
        }
      }
      picture.setPixel(x, y, raster::ToPixel(sum * (1.0 / (Scale * Scale))));
    }
  }
  return picture;
}

}  // namespace orvalen
