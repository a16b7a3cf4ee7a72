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
    Picture = BackgroundPicture();
    // The Sun's centre: the middle of its brightest pixels.
    int Brightest = 0;
    for (int y = 0; y < Picture.height(); ++y) {
      for (int x = 0; x < Picture.width(); ++x) {
        Brightest = std::max(Brightest, Brightness(x, y));
      }
    }
    double SumX = 0, SumY = 0;
    int Count = 0;
    for (int y = 0; y < Picture.height(); ++y) {
      for (int x = 0; x < Picture.width(); ++x) {
        if (Brightness(x, y) == Brightest) {
          SumX += x, SumY += y, ++Count;
        }
      }
    }
    SunCentre = QPointF(SumX / Count, SumY / Count);
  }

  static int Brightness(int x, int y) {
    const QRgb c = Picture.pixel(x, y);
    return qRed(c) + qGreen(c) + qBlue(c);
  }

  static double Distance(int x, int y) { return std::hypot(x - SunCentre.x(), y - SunCentre.y()); }

  // Average colour of the pixels at a distance of Radius ± 0.5 from the Sun.
  static Rgb RingAverage(double Radius) {
    Rgb Sum{0, 0, 0};
    int Count = 0;
    for (int y = 0; y < Picture.height(); ++y) {
      for (int x = 0; x < Picture.width(); ++x) {
        const double d = Distance(x, y);
        if (d >= Radius - 0.5 && d < Radius + 0.5) {
          const QRgb c = Picture.pixel(x, y);
          Sum.Red += qRed(c), Sum.Green += qGreen(c), Sum.Blue += qBlue(c), ++Count;
        }
      }
    }
    return {Sum.Red / Count, Sum.Green / Count, Sum.Blue / Count};
  }

  static inline QImage Picture;
  static inline QPointF SunCentre;
};

TEST_F(Background, IsA500PixelSquare) {
  EXPECT_EQ(Picture.size(), QSize(500, 500));
  EXPECT_EQ(Picture.format(), QImage::Format_RGB32);
}

TEST_F(Background, BrightestPixelsArePureWhiteInColumns249To252AndRows248To251) {
  EXPECT_EQ(Picture.pixel(250, 250), qRgb(255, 255, 255));
  for (int y = 0; y < Picture.height(); ++y) {
    for (int x = 0; x < Picture.width(); ++x) {
      if (Picture.pixel(x, y) == qRgb(255, 255, 255)) {
        EXPECT_TRUE(x >= 249 && x <= 252 && y >= 248 && y <= 251) << x << "," << y;
      }
    }
  }
  EXPECT_NEAR(SunCentre.x(), 250.5, 0.6);
  EXPECT_NEAR(SunCentre.y(), 249.5, 0.6);
}

TEST_F(Background, GlowFadesThroughCreamBeigeAndRedBrownToTheRing) {
  struct Case {
    double Radius;
    Rgb Expected;
    double Tolerance;
  };
  const Case Cases[] = {
      {2, {255, 255, 255}, 2}, {3, {240, 248, 230}, 6}, {8, {182, 171, 152}, 6},
      {12, {135, 102, 96}, 5}, {15, {101, 60, 58}, 5},  {20, {70, 28, 29}, 4},
      {30, {37, 19, 14}, 3},   {39, {18, 14, 11}, 3},   {42, {28, 16, 10}, 3},
  };
  for (const Case& c : Cases) {
    SCOPED_TRACE(testing::Message() << "radius " << c.Radius);
    const Rgb Average = RingAverage(c.Radius);
    EXPECT_NEAR(Average.Red, c.Expected.Red, c.Tolerance);
    EXPECT_NEAR(Average.Green, c.Expected.Green, c.Tolerance);
    EXPECT_NEAR(Average.Blue, c.Expected.Blue, c.Tolerance);
  }
}

TEST_F(Background, FaintRingIsBrightestAtRadius42) {
  const double Peak = RingAverage(42).Red;
  for (double Radius : {38, 39, 40, 41, 43, 44, 45, 46}) {
    EXPECT_LT(RingAverage(Radius).Red, Peak) << Radius;
  }
  EXPECT_GT(RingAverage(41).Red, RingAverage(39).Red);
  EXPECT_GT(RingAverage(43).Red, RingAverage(45).Red);
}

TEST_F(Background, VeryDarkGreenDiscFadesToBlackBy100) {
  for (double Radius : {48, 60, 72, 84}) {
    SCOPED_TRACE(Radius);
    const Rgb Average = RingAverage(Radius);
    EXPECT_NEAR(Average.Red, 5, 2);
    EXPECT_NEAR(Average.Green, 12.5, 2);
    EXPECT_NEAR(Average.Blue, 8.5, 2);
  }
  EXPECT_LT(RingAverage(92).Green, RingAverage(86).Green);
  const Rgb Outside = RingAverage(104);
  EXPECT_LT(Outside.Red + Outside.Green + Outside.Blue, 3);
}

TEST_F(Background, About87PerCentOfThePixelsArePureBlack) {
  int Black = 0;
  for (int y = 0; y < Picture.height(); ++y) {
    for (int x = 0; x < Picture.width(); ++x) {
      Black += Picture.pixel(x, y) == qRgb(0, 0, 0);
    }
  }
  EXPECT_NEAR(Black / 250000.0, 0.87, 0.015);
}

// The light along the rays: mean red from radius 50 to 95 in each whole-degree
// direction, clockwise from the right (y down). The strongest direction is
// the longest ray's: to the left and slightly downward.
TEST_F(Background, LongestRayPointsLeftAndSlightlyDown) {
  int Strongest = -1;
  double Most = 0;
  for (int Degrees = 0; Degrees < 360; ++Degrees) {
    const double Angle = Degrees * std::numbers::pi / 180;
    double Sum = 0;
    for (int r = 50; r <= 95; ++r) {
      const int x = static_cast<int>(std::nearbyint(SunCentre.x() + r * std::cos(Angle)));
      const int y = static_cast<int>(std::nearbyint(SunCentre.y() + r * std::sin(Angle)));
      Sum += qRed(Picture.pixel(x, y));
    }
    if (Sum > Most) {
      Most = Sum, Strongest = Degrees;
    }
  }
  EXPECT_GT(Strongest, 160);
  EXPECT_LT(Strongest, 180);
}

// Stars outside the Sun's disc: groups of touching non-black pixels, nearly
// all of one to a dozen pixels (two stars may touch), none brighter than 200
// in any channel.
TEST_F(Background, StarsAreSmallAndFaint) {
  const int Width = Picture.width(), Height = Picture.height();
  std::vector<char> Seen(static_cast<std::size_t>(Width) * Height, 0);
  int Stars = 0, SmallStars = 0;
  for (int y0 = 0; y0 < Height; ++y0) {
    for (int x0 = 0; x0 < Width; ++x0) {
      if (Seen[y0 * Width + x0] || Picture.pixel(x0, y0) == qRgb(0, 0, 0)) {
        continue;
      }
      // Flood the group of 8-connected non-black pixels.
      std::vector<QPoint> Stack = {QPoint(x0, y0)};
      Seen[y0 * Width + x0] = 1;
      int Size = 0;
      double Nearest = 1e9;
      int Brightest = 0;
      while (!Stack.empty()) {
        const QPoint p = Stack.back();
        Stack.pop_back();
        ++Size;
        Nearest = std::min(Nearest, Distance(p.x(), p.y()));
        const QRgb c = Picture.pixel(p);
        Brightest = std::max({Brightest, qRed(c), qGreen(c), qBlue(c)});
        for (int dy = -1; dy <= 1; ++dy) {
          for (int dx = -1; dx <= 1; ++dx) {
            const int x = p.x() + dx, y = p.y() + dy;
            if (x >= 0 && y >= 0 && x < Width && y < Height && !Seen[y * Width + x] &&
                Picture.pixel(x, y) != qRgb(0, 0, 0)) {
              Seen[y * Width + x] = 1;
              Stack.push_back(QPoint(x, y));
            }
          }
        }
      }
      if (Nearest < 102) {
        continue;  // the Sun with its disc and rays
      }
      ++Stars;
      SmallStars += Size <= 12;
      EXPECT_LE(Size, 24) << "at " << x0 << "," << y0;
      EXPECT_LE(Brightest, 200) << "at " << x0 << "," << y0;
    }
  }
  // About 370 over the whole square; seven eighths of them lie outside the disc.
  EXPECT_GT(Stars, 270);
  EXPECT_LT(Stars, 380);
  EXPECT_GT(SmallStars, Stars * 95 / 100);
}

TEST_F(Background, NothingButTheSunsCoreIsBrighterThan200) {
  for (int y = 0; y < Picture.height(); ++y) {
    for (int x = 0; x < Picture.width(); ++x) {
      if (Distance(x, y) > 30) {
        const QRgb c = Picture.pixel(x, y);
        ASSERT_LE(std::max({qRed(c), qGreen(c), qBlue(c)}), 200) << x << "," << y;
      }
    }
  }
}

}  // namespace
}  // namespace orvalen
