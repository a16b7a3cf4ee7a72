// The scene background: the Sun's position and glow, the dark disc, the rays
// and the star field.

#include <gtest/gtest.h>

#include <QPointF>
#include <cmath>
#include <numbers>
#include <vector>

#include "assets/pictures.h"

namespace orvalen {
namespace {

struct Rgb {
  double Red, Green, Blue;
};

class Background : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    picture = BackgroundPicture();
    // The Sun's centre: the middle of its brightest pixels.
    int brightest = 0;
    for (int y = 0; y < picture.height(); ++y) {
      for (int x = 0; x < picture.width(); ++x) {
        brightest = std::max(brightest, Brightness(x, y));
      }
    }
    double sumX = 0, sumY = 0;
    int count = 0;
    for (int y = 0; y < picture.height(); ++y) {
      for (int x = 0; x < picture.width(); ++x) {
        if (Brightness(x, y) == brightest) {
          sumX += x, sumY += y, ++count;
        }
      }
    }
    sunCentre = QPointF(sumX / count, sumY / count);
  }

  static int Brightness(int x, int y) {
    const QRgb c = picture.pixel(x, y);
    return qRed(c) + qGreen(c) + qBlue(c);
  }

  static double Distance(int x, int y) { return std::hypot(x - sunCentre.x(), y - sunCentre.y()); }

  // Average colour of the pixels at a distance of radius ± 0.5 from the Sun.
  static Rgb RingAverage(double radius) {
    Rgb sum{0, 0, 0};
    int count = 0;
    for (int y = 0; y < picture.height(); ++y) {
      for (int x = 0; x < picture.width(); ++x) {
        const double d = Distance(x, y);
        if (d >= radius - 0.5 && d < radius + 0.5) {
          const QRgb c = picture.pixel(x, y);
          sum.Red += qRed(c), sum.Green += qGreen(c), sum.Blue += qBlue(c), ++count;
        }
      }
    }
    return {sum.Red / count, sum.Green / count, sum.Blue / count};
  }

  static inline QImage picture;
  static inline QPointF sunCentre;
};

TEST_F(Background, IsA500PixelSquare) {
  EXPECT_EQ(picture.size(), QSize(500, 500));
  EXPECT_EQ(picture.format(), QImage::Format_RGB32);
}

TEST_F(Background, BrightestPixelsArePureWhiteInColumns249To252AndRows248To251) {
  EXPECT_EQ(picture.pixel(250, 250), qRgb(255, 255, 255));
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) {
      if (picture.pixel(x, y) == qRgb(255, 255, 255)) {
        EXPECT_TRUE(x >= 249 && x <= 252 && y >= 248 && y <= 251) << x << "," << y;
      }
    }
  }
  EXPECT_NEAR(sunCentre.x(), 250.5, 0.6);
  EXPECT_NEAR(sunCentre.y(), 249.5, 0.6);
}

TEST_F(Background, GlowFadesThroughCreamBeigeAndRedBrownToTheRing) {
  struct Case {
    double Radius;
    Rgb Expected;
    double Tolerance;
  };
  const Case cases[] = {
      {2, {255, 255, 255}, 2}, {3, {240, 248, 230}, 6}, {8, {182, 171, 152}, 6},
      {12, {135, 102, 96}, 5}, {15, {101, 60, 58}, 5},  {20, {70, 28, 29}, 4},
      {30, {37, 19, 14}, 3},   {39, {18, 14, 11}, 3},   {42, {28, 16, 10}, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "radius " << c.Radius);
    const Rgb average = RingAverage(c.Radius);
    EXPECT_NEAR(average.Red, c.Expected.Red, c.Tolerance);
    EXPECT_NEAR(average.Green, c.Expected.Green, c.Tolerance);
    EXPECT_NEAR(average.Blue, c.Expected.Blue, c.Tolerance);
  }
}

TEST_F(Background, FaintRingIsBrightestAtRadius42) {
  const double peak = RingAverage(42).Red;
  for (double radius : {38, 39, 40, 41, 43, 44, 45, 46}) {
    EXPECT_LT(RingAverage(radius).Red, peak) << radius;
  }
  EXPECT_GT(RingAverage(41).Red, RingAverage(39).Red);
  EXPECT_GT(RingAverage(43).Red, RingAverage(45).Red);
}

TEST_F(Background, VeryDarkGreenDiscFadesToBlackBy100) {
  for (double radius : {48, 60, 72, 84}) {
    SCOPED_TRACE(radius);
    const Rgb average = RingAverage(radius);
    EXPECT_NEAR(average.Red, 5, 2);
    EXPECT_NEAR(average.Green, 12.5, 2);
    EXPECT_NEAR(average.Blue, 8.5, 2);
  }
  EXPECT_LT(RingAverage(92).Green, RingAverage(86).Green);
  const Rgb outside = RingAverage(104);
  EXPECT_LT(outside.Red + outside.Green + outside.Blue, 3);
}

TEST_F(Background, About87PerCentOfThePixelsArePureBlack) {
  int black = 0;
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) {
      black += picture.pixel(x, y) == qRgb(0, 0, 0);
    }
  }
  EXPECT_NEAR(black / 250000.0, 0.87, 0.015);
}

// The light along the rays: mean red from radius 50 to 95 in each whole-degree
// direction, clockwise from the right (y down). The strongest direction is
// the longest ray's: to the left and slightly downward.
TEST_F(Background, LongestRayPointsLeftAndSlightlyDown) {
  int strongest = -1;
  double most = 0;
  for (int degrees = 0; degrees < 360; ++degrees) {
    const double angle = degrees * std::numbers::pi / 180;
    double sum = 0;
    for (int r = 50; r <= 95; ++r) {
      const int x = static_cast<int>(std::nearbyint(sunCentre.x() + r * std::cos(angle)));
      const int y = static_cast<int>(std::nearbyint(sunCentre.y() + r * std::sin(angle)));
      sum += qRed(picture.pixel(x, y));
    }
    if (sum > most) {
      most = sum, strongest = degrees;
    }
  }
  EXPECT_GT(strongest, 160);
  EXPECT_LT(strongest, 180);
}

// Stars outside the Sun's disc: groups of touching non-black pixels, nearly
// all of one to a dozen pixels (two stars may touch), none brighter than 200
// in any channel.
TEST_F(Background, StarsAreSmallAndFaint) {
  const int width = picture.width(), height = picture.height();
  std::vector<char> seen(static_cast<std::size_t>(width) * height, 0);
  int stars = 0, smallStars = 0;
  for (int y0 = 0; y0 < height; ++y0) {
    for (int x0 = 0; x0 < width; ++x0) {
      if (seen[y0 * width + x0] || picture.pixel(x0, y0) == qRgb(0, 0, 0)) {
        continue;
      }
      // Flood the group of 8-connected non-black pixels.
      std::vector<QPoint> stack = {QPoint(x0, y0)};
      seen[y0 * width + x0] = 1;
      int size = 0;
      double nearest = 1e9;
      int brightest = 0;
      while (!stack.empty()) {
        const QPoint p = stack.back();
        stack.pop_back();
        ++size;
        nearest = std::min(nearest, Distance(p.x(), p.y()));
        const QRgb c = picture.pixel(p);
        brightest = std::max({brightest, qRed(c), qGreen(c), qBlue(c)});
        for (int dy = -1; dy <= 1; ++dy) {
          for (int dx = -1; dx <= 1; ++dx) {
            const int x = p.x() + dx, y = p.y() + dy;
            if (x >= 0 && y >= 0 && x < width && y < height && !seen[y * width + x] &&
                picture.pixel(x, y) != qRgb(0, 0, 0)) {
              seen[y * width + x] = 1;
              stack.push_back(QPoint(x, y));
            }
          }
        }
      }
      if (nearest < 102) {
        continue;  // the Sun with its disc and rays
      }
      ++stars;
      smallStars += size <= 12;
      EXPECT_LE(size, 24) << "at " << x0 << "," << y0;
      EXPECT_LE(brightest, 200) << "at " << x0 << "," << y0;
    }
  }
  // About 370 over the whole square; seven eighths of them lie outside the disc.
  EXPECT_GT(stars, 270);
  EXPECT_LT(stars, 380);
  EXPECT_GT(smallStars, stars * 95 / 100);
}

TEST_F(Background, NothingButTheSunsCoreIsBrighterThan200) {
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) {
      if (Distance(x, y) > 30) {
        const QRgb c = picture.pixel(x, y);
        ASSERT_LE(std::max({qRed(c), qGreen(c), qBlue(c)}), 200) << x << "," << y;
      }
    }
  }
}

}  // namespace
}  // namespace orvalen
