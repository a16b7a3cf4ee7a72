// The four flags of the language picker, row by row and band by band.

#include <gtest/gtest.h>

#include "assets/pictures.h"

namespace orvalen {
namespace {

const QRgb White = qRgb(255, 255, 255), Red = qRgb(255, 0, 0), Blue = qRgb(12, 65, 154);

TEST(FlagPicture, HasItsSize) {
  const std::pair<Flag, QSize> cases[] = {{Flag::Polish, {30, 15}},
                                          {Flag::English, {30, 15}},
                                          {Flag::German, {30, 16}},
                                          {Flag::French, {30, 15}}};
  for (const auto& [which, size] : cases) {
    EXPECT_EQ(FlagPicture(which).size(), size) << static_cast<int>(which);
  }
}

// Expected colour of every pixel of a flag, as a function of (x, y).
void ExpectPixels(const QImage& picture, const std::function<QRgb(int x, int y)>& expected) {
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) {
      ASSERT_EQ(QColor(picture.pixel(x, y)), QColor(expected(x, y))) << x << "," << y;
    }
  }
}

TEST(FlagPicture, PolandIsWhiteAboveRedWithAPinkMiddleRow) {
  ExpectPixels(FlagPicture(Flag::Polish), [](int, int y) {
    return y < 7 ? White : y == 7 ? qRgb(255, 122, 122) : Red;
  });
}

TEST(FlagPicture, GermanyHasAGreyFrameAroundTheBlackBandAboveRedAndGold) {
  const QRgb grey = qRgb(102, 102, 102);
  ExpectPixels(FlagPicture(Flag::German), [&](int x, int y) {
    if (y == 0 || (y <= 5 && (x == 0 || x == 29))) {
      return grey;
    }
    return y <= 5 ? qRgb(0, 0, 0) : y <= 10 ? Red : qRgb(254, 206, 64);
  });
}

TEST(FlagPicture, FranceHasThreeBandsWithSlightlyBlendedBorders) {
  const QImage picture = FlagPicture(Flag::French);
  ASSERT_EQ(picture.size(), QSize(30, 15));
  const auto between = [](QRgb mixed, QRgb own, QRgb neighbour) {
    // Closer to its own band than to the neighbour, but not equal to it.
    const auto distance = [](QRgb a, QRgb b) {
      return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
             std::abs(qBlue(a) - qBlue(b));
    };
    return mixed != own && distance(mixed, own) < distance(mixed, neighbour) &&
           distance(mixed, own) + distance(mixed, neighbour) == distance(own, neighbour);
  };
  for (int y = 0; y < 15; ++y) {
    for (int x = 0; x < 30; ++x) {
      const QRgb c = picture.pixel(x, y);
      SCOPED_TRACE(testing::Message() << x << "," << y);
      if (x == 9) {
        EXPECT_TRUE(between(c, Blue, White));
      } else if (x == 10) {
        EXPECT_TRUE(between(c, White, Blue));
      } else if (x == 19) {
        EXPECT_TRUE(between(c, White, Red));
      } else if (x == 20) {
        EXPECT_TRUE(between(c, Red, White));
      } else {
        EXPECT_EQ(QColor(c), QColor(x < 10 ? Blue : x < 20 ? White : Red));
      }
    }
  }
}

class UnionFlag : public ::testing::Test {
 protected:
  const QImage picture_ = FlagPicture(Flag::English);
};

TEST_F(UnionFlag, HasTheRedUprightCrossOnBlueWithBlendedEdges) {
  ASSERT_EQ(picture_.size(), QSize(30, 15));
  for (int x = 0; x < 30; ++x) {
    for (int y : {6, 7, 8}) {
      EXPECT_EQ(picture_.pixel(x, y), Red) << x << "," << y;
    }
  }
  for (int y = 0; y < 15; ++y) {
    for (int x : {14, 15}) {
      EXPECT_EQ(picture_.pixel(x, y), Red) << x << "," << y;
    }
  }
  int blues = 0, whites = 0, blended = 0;
  for (int y = 0; y < 15; ++y) {
    for (int x = 0; x < 30; ++x) {
      const QRgb c = picture_.pixel(x, y);
      blues += c == Blue;
      whites += c == White;
      blended += c != Blue && c != White && c != Red;
    }
  }
  EXPECT_GT(blues, 40);
  EXPECT_GT(whites, 20);
  EXPECT_GT(blended, 40);
}

// The counterchanged red saltire turns the flag into itself by a half turn,
// but not by a mirror.
TEST_F(UnionFlag, IsSymmetricUnderAHalfTurnOnly) {
  bool mirrored = true;
  for (int y = 0; y < 15; ++y) {
    for (int x = 0; x < 30; ++x) {
      ASSERT_EQ(picture_.pixel(x, y), picture_.pixel(29 - x, 14 - y)) << x << "," << y;
      mirrored = mirrored && picture_.pixel(x, y) == picture_.pixel(29 - x, y);
    }
  }
  EXPECT_FALSE(mirrored);
}

// At the hoist the broad white of the saltire lies above the red: in the upper
// left quarter the red of the diagonal lies below the line from the corner to
// the centre.
TEST_F(UnionFlag, RedSaltireLiesBelowTheDiagonalInTheUpperHoist) {
  int below = 0, above = 0;
  for (int y = 0; y < 5; ++y) {
    for (int x = 0; x < 12; ++x) {
      const QColor c = picture_.pixelColor(x, y);
      if (c.red() > 200 && c.green() < 150) {
        // Pixel centre against the diagonal y = x / 2 (pixel units, y down).
        ((y + 0.5) > (x + 0.5) / 2 ? below : above) += 1;
      }
    }
  }
  EXPECT_GT(below, 5);
  EXPECT_EQ(above, 0);
}

}  // namespace
}  // namespace orvalen
