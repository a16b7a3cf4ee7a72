// The pictures at twice the pixels: the same pictures drawn finer, each point
// at twice its coordinates, embedded beside the plain ones.

#include <gtest/gtest.h>

#include <QFile>
#include <QPointF>
#include <array>
#include <cmath>
#include <vector>

#include "assets/generator/drawing.h"
#include "assets/pictures.h"

namespace orvalen {
namespace {

TEST(PictureScaleFor, IsOneUpToOneAndTwoAboveIt) {
  struct Case {
    double Ratio;
    int Scale;
  };
  for (const Case c :
       {Case{0.5, 1}, {1.0, 1}, {1.25, 2}, {1.5, 2}, {1.75, 2}, {2.0, 2}, {3.0, 2}}) {
    EXPECT_EQ(PictureScaleFor(c.Ratio), c.Scale) << c.Ratio;
  }
}

// Each picture at scale 2 next to its plain one.
struct Pair {
  const char* Name;
  QImage Plain, Double;
};

std::vector<Pair> Pairs() {
  std::vector<Pair> result = {{"background", BackgroundPicture(), BackgroundPicture(2)},
                              {"logo", LogoPicture(), LogoPicture(2)}};
  for (int planet = 0; planet < PlanetIconCount; ++planet) {
    result.push_back({"planet", PlanetIconPicture(planet), PlanetIconPicture(planet, 2)});
  }
  for (Flag which : {Flag::Polish, Flag::English, Flag::German, Flag::French}) {
    result.push_back({"flag", FlagPicture(which), FlagPicture(which, 2)});
  }
  return result;
}

TEST(DoubleScalePictures, AreTwiceAsLargeWithADevicePixelRatioOfTwo) {
  for (const Pair& p : Pairs()) {
    SCOPED_TRACE(p.Name);
    ASSERT_FALSE(p.Double.isNull());
    EXPECT_EQ(p.Double.size(), p.Plain.size() * 2);
    EXPECT_EQ(p.Double.devicePixelRatio(), 2.0);
    EXPECT_EQ(p.Plain.devicePixelRatio(), 1.0);
    EXPECT_EQ(p.Double.format(), QImage::Format_RGB32);
    // Halved again, the finer picture is the plain one, give or take the
    // blending of edges: the mean difference per channel stays small.
    const QImage halved =
        p.Double.scaled(p.Plain.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    double sum = 0;
    for (int y = 0; y < p.Plain.height(); ++y) {
      for (int x = 0; x < p.Plain.width(); ++x) {
        const QRgb a = p.Plain.pixel(x, y), b = halved.pixel(x, y);
        sum += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
               std::abs(qBlue(a) - qBlue(b));
      }
    }
    EXPECT_LT(sum / (3.0 * p.Plain.width() * p.Plain.height()), 12.0);
  }
}

TEST(DoubleScalePictures, KeepTheTransparentColours) {
  for (int planet = 0; planet < PlanetIconCount; ++planet) {
    const QImage icon = PlanetIconPicture(planet, 2);
    EXPECT_EQ(icon.pixel(0, icon.height() - 1), qRgb(0, 0, 0)) << planet;
  }
  const QImage logo = LogoPicture(2);
  EXPECT_EQ(logo.pixel(0, logo.height() - 1), qRgb(166, 202, 240));
  EXPECT_EQ(PlanetIconPicture(8, 2), PlanetIconPicture(0, 2));
  // Transparency keeps the ratio: Qt shows the icon at the plain size.
  EXPECT_EQ(WithTransparentColor(PlanetIconPicture(4, 2)).devicePixelRatio(), 2.0);
}

TEST(DoubleScalePictures, AreWhatTheDrawingCodeMakes) {
  const auto same = [](const QImage& drawn, const QImage& embedded) {
    return drawn.convertToFormat(QImage::Format_RGB32) ==
           embedded.convertToFormat(QImage::Format_RGB32);
  };
  EXPECT_TRUE(same(DrawBackground(2), BackgroundPicture(2)));
  for (int planet = 0; planet < PlanetIconCount; ++planet) {
    EXPECT_TRUE(same(DrawPlanetIcon(planet, 2), PlanetIconPicture(planet, 2))) << planet;
  }
  for (Flag which : {Flag::Polish, Flag::English, Flag::German, Flag::French}) {
    EXPECT_TRUE(same(DrawFlag(which, 2), FlagPicture(which, 2))) << static_cast<int>(which);
  }
  if (QFile::exists(QString::fromLatin1(LogoFontFile))) {
    EXPECT_TRUE(same(DrawLogo(QString::fromLatin1(LogoFontFile), 2), LogoPicture(2)));
  }
}

TEST(DoubleScalePictures, PolishFlagSplitsAtTheSameMiddleLine) {
  // Rows 0..13 white, 14 and 15 the quarter blends beside the middle line,
  // 16..29 red: the pink middle row of the plain flag, drawn finer.
  const QImage flag2 = FlagPicture(Flag::Polish, 2);
  EXPECT_EQ(flag2.pixel(7, 13), qRgb(255, 255, 255));
  EXPECT_EQ(flag2.pixel(7, 14), qRgb(255, 191, 191));
  EXPECT_EQ(flag2.pixel(7, 15), qRgb(255, 64, 64));
  EXPECT_EQ(flag2.pixel(7, 16), qRgb(255, 0, 0));
}

TEST(ProgramIcon, HasTheDesktopSizesToo) {
  const QIcon icon = ProgramIcon();
  for (int size : {64, 128, 256}) {
    SCOPED_TRACE(size);
    ASSERT_TRUE(icon.availableSizes().contains(QSize(size, size)));
    const QImage picture = icon.pixmap(size).toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(picture, DrawProgramIcon(size).convertToFormat(QImage::Format_RGB32));
  }
}

// --- The star field and the Sun at twice the coordinates ---------------------

int Brightness(const QImage& picture, int x, int y) {
  const QRgb c = picture.pixel(x, y);
  return qRed(c) + qGreen(c) + qBlue(c);
}

// Brightness-weighted centre, in continuous picture coordinates (a pixel's
// centre at x + 0.5), of the pixels whose centres lie in the square of half
// width reach around the point `around`.
QPointF LightCentre(const QImage& picture, QPointF around, double reach) {
  double sumX = 0, sumY = 0, sum = 0;
  for (int y = int(std::floor(around.y() - reach)); y <= int(around.y() + reach); ++y) {
    for (int x = int(std::floor(around.x() - reach)); x <= int(around.x() + reach); ++x) {
      if (x < 0 || y < 0 || x >= picture.width() || y >= picture.height() ||
          std::abs(x + 0.5 - around.x()) > reach || std::abs(y + 0.5 - around.y()) > reach) {
        continue;
      }
      const double w = Brightness(picture, x, y);
      sumX += w * (x + 0.5), sumY += w * (y + 0.5), sum += w;
    }
  }
  return sum == 0 ? around : QPointF(sumX / sum, sumY / sum);
}

TEST(DoubleScaleBackground, HasEveryStarAtTwiceItsCoordinates) {
  const QImage plain = BackgroundPicture(), doubled = BackgroundPicture(2);
  // The stars of the plain field away from the glow: pixels brighter than
  // their eight neighbours.
  int stars = 0;
  for (int y = 1; y < plain.height() - 1; ++y) {
    for (int x = 1; x < plain.width() - 1; ++x) {
      if (std::hypot(x + 0.5 - 251, y + 0.5 - 250) < 110) continue;
      const int b = Brightness(plain, x, y);
      bool peak = b >= 150;
      for (int j = -1; j <= 1 && peak; ++j) {
        for (int i = -1; i <= 1 && peak; ++i) {
          if ((i != 0 || j != 0) && Brightness(plain, x + i, y + j) >= b) peak = false;
        }
      }
      if (!peak) continue;
      ++stars;
      const QPointF one = LightCentre(plain, QPointF(x + 0.5, y + 0.5), 1.5);
      const QPointF two = LightCentre(doubled, one * 2, 3);
      // The finer picture finds the star's centre within its pixel; the
      // plain one only to within about half a pixel of it.
      EXPECT_LT(std::hypot(two.x() - 2 * one.x(), two.y() - 2 * one.y()), 1.2)
          << "star at " << x << "," << y;
      int brightest = 0;
      for (int j = -2; j < 2; ++j) {
        for (int i = -2; i < 2; ++i) {
          brightest = std::max(brightest, Brightness(doubled, 2 * x + 1 + i, 2 * y + 1 + j));
        }
      }
      EXPECT_GE(brightest, b * 3 / 4) << "star at " << x << "," << y;
    }
  }
  EXPECT_GT(stars, 100);
}

TEST(DoubleScaleBackground, HasTheSunAtTwiceItsCoordinatesWithTheSameGlow) {
  const QImage plain = BackgroundPicture(), doubled = BackgroundPicture(2);
  // The white core: its centre, in continuous coordinates.
  const auto core = [](const QImage& picture) {
    double sumX = 0, sumY = 0;
    int count = 0;
    for (int y = 0; y < picture.height(); ++y) {
      for (int x = 0; x < picture.width(); ++x) {
        if (picture.pixel(x, y) == qRgb(255, 255, 255)) sumX += x + 0.5, sumY += y + 0.5, ++count;
      }
    }
    return QPointF(sumX / count, sumY / count);
  };
  const QPointF one = core(plain), two = core(doubled);
  EXPECT_NEAR(one.x(), 251, 0.5);  // columns 249..252
  EXPECT_NEAR(one.y(), 250, 0.5);  // rows 248..251
  EXPECT_NEAR(two.x(), 2 * one.x(), 0.5);
  EXPECT_NEAR(two.y(), 2 * one.y(), 0.5);

  // The glow's colour at radius r of the plain picture is the colour at 2 r
  // of the finer one: white core, beige, red-brown, the ring at 42, the green
  // disc.
  const auto ringAverage = [](const QImage& picture, QPointF centre, double radius, double width) {
    double red = 0, green = 0, blue = 0;
    int count = 0;
    for (int y = 0; y < picture.height(); ++y) {
      for (int x = 0; x < picture.width(); ++x) {
        const double d = std::hypot(x + 0.5 - centre.x(), y + 0.5 - centre.y());
        if (std::abs(d - radius) < width / 2) {
          const QRgb c = picture.pixel(x, y);
          red += qRed(c), green += qGreen(c), blue += qBlue(c), ++count;
        }
      }
    }
    return std::array<double, 3>{red / count, green / count, blue / count};
  };
  for (double radius : {3.0, 8.0, 12.0, 15.0, 20.0, 30.0, 42.0, 60.0}) {
    SCOPED_TRACE(radius);
    const auto a = ringAverage(plain, one, radius, 1);
    const auto b = ringAverage(doubled, two, 2 * radius, 2);
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(a[k], b[k], 2 + 0.06 * a[k]) << "channel " << k;
  }
}

}  // namespace
}  // namespace orvalen
