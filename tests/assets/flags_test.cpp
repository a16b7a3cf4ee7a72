// The four flags of the language picker, row by row and band by band.

#include <gtest/gtest.h>

#include "assets/pictures.h"

namespace orvalen {
namespace {

const QRgb White = qRgb(255, 255, 255), Red = qRgb(255, 0, 0), Blue = qRgb(12, 65, 154);

TEST(FlagPicture, HasItsSize) {
  const std::pair<Flag, QSize> Cases[] = {{Flag::Polish, {30, 15}},
                                          {Flag::English, {30, 15}},
                                          {Flag::German, {30, 16}},
                                          {Flag::French, {30, 15}}};
  for (const auto& [Which, Size] : Cases) {
    EXPECT_EQ(FlagPicture(Which).size(), Size) << static_cast<int>(Which);
  }
}

// Expected colour of every pixel of a flag, as a function of (x, y).
void ExpectPixels(const QImage& Picture, const std::function<QRgb(int x, int y)>& Expected) {
  for (int y = 0; y < Picture.height(); ++y) {
    for (int x = 0; x < Picture.width(); ++x) {
      ASSERT_EQ(QColor(Picture.pixel(x, y)), QColor(Expected(x, y))) << x << "," << y;
    }
  }
}

TEST(FlagPicture, PolandIsWhiteAboveRedWithAPinkMiddleRow) {
  ExpectPixels(FlagPicture(Flag::Polish), [](int, int y) {
    return y < 7 ? White : y == 7 ? qRgb(255, 122, 122) : Red;
  });
}

TEST(FlagPicture, GermanyHasAGreyFrameAroundTheBlackBandAboveRedAndGold) {
  const QRgb Grey = qRgb(102, 102, 102);
  ExpectPixels(FlagPicture(Flag::German), [&](int x, int y) {
    if (y == 0 || (y <= 5 && (x == 0 || x == 29))) {
      return Grey;
    }
    return y <= 5 ? qRgb(0, 0, 0) : y <= 10 ? Red : qRgb(254, 206, 64);
  });
}

TEST(FlagPicture, FranceHasThreeBandsWithSlightlyBlendedBorders) {
  const QImage Picture = FlagPicture(Flag::French);
  ASSERT_EQ(Picture.size(), QSize(30, 15));
  const auto Between = [](QRgb Mixed, QRgb Own, QRgb Neighbour) {
    // Closer to its own band than to the neighbour, but not equal to it.
    const auto Distance = [](QRgb a, QRgb b) {
      return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
             std::abs(qBlue(a) - qBlue(b));
    };
    return Mixed != Own && Distance(Mixed, Own) < Distance(Mixed, Neighbour) &&
           Distance(Mixed, Own) + Distance(Mixed, Neighbour) == Distance(Own, Neighbour);
  };
  for (int y = 0; y < 15; ++y) {
    for (int x = 0; x < 30; ++x) {
      const QRgb c = Picture.pixel(x, y);
      SCOPED_TRACE(testing::Message() << x << "," << y);
      if (x == 9) {
        EXPECT_TRUE(Between(c, Blue, White));
      } else if (x == 10) {
        EXPECT_TRUE(Between(c, White, Blue));
      } else if (x == 19) {
        EXPECT_TRUE(Between(c, White, Red));
      } else if (x == 20) {
        EXPECT_TRUE(Between(c, Red, White));
      } else {
        EXPECT_EQ(QColor(c), QColor(x < 10 ? Blue : x < 20 ? White : Red));
      }
    }
  }
}

class UnionFlag : public ::testing::Test {
 protected:
  const QImage Picture = FlagPicture(Flag::English);
};

TEST_F(UnionFlag, HasTheRedUprightCrossOnBlueWithBlendedEdges) {
  ASSERT_EQ(Picture.size(), QSize(30, 15));
  for (int x = 0; x < 30; ++x) {
    for (int y : {6, 7, 8}) {
      EXPECT_EQ(Picture.pixel(x, y), Red) << x << "," << y;
    }
  }
  for (int y = 0; y < 15; ++y) {
    for (int x : {14, 15}) {
      EXPECT_EQ(Picture.pixel(x, y), Red) << x << "," << y;
    }
  }
  int Blues = 0, Whites = 0, Blended = 0;
  for (int y = 0; y < 15; ++y) {
    for (int x = 0; x < 30; ++x) {
      const QRgb c = Picture.pixel(x, y);
      Blues += c == Blue;
      Whites += c == White;
      Blended += c != Blue && c != White && c != Red;
    }
  }
  EXPECT_GT(Blues, 40);
  EXPECT_GT(Whites, 20);
  EXPECT_GT(Blended, 40);
}

// The counterchanged red saltire turns the flag into itself by a half turn,
// but not by a mirror.
TEST_F(UnionFlag, IsSymmetricUnderAHalfTurnOnly) {
  bool Mirrored = true;
  for (int y = 0; y < 15; ++y) {
    for (int x = 0; x < 30; ++x) {
      ASSERT_EQ(Picture.pixel(x, y), Picture.pixel(29 - x, 14 - y)) << x << "," << y;
      Mirrored = Mirrored && Picture.pixel(x, y) == Picture.pixel(29 - x, y);
    }
  }
  EXPECT_FALSE(Mirrored);
}

// At the hoist the broad white of the saltire lies above the red: in the upper
// left quarter the red of the diagonal lies below the line from the corner to
// the centre.
TEST_F(UnionFlag, RedSaltireLiesBelowTheDiagonalInTheUpperHoist) {
  int Below = 0, Above = 0;
  for (int y = 0; y < 5; ++y) {
    for (int x = 0; x < 12; ++x) {
      const QColor c = Picture.pixelColor(x, y);
      if (c.red() > 200 && c.green() < 150) {
        // Pixel centre against the diagonal y = x / 2 (pixel units, y down).
        ((y + 0.5) > (x + 0.5) / 2 ? Below : Above) += 1;
      }
    }
  }
  EXPECT_GT(Below, 5);
  EXPECT_EQ(Above, 0);
}

}  // namespace
}  // namespace orvalen
