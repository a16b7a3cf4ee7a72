// Drawing with a transparent colour: exactly the bottom-left pixel's colour is
// left out, everything else is drawn opaque.

#include <gtest/gtest.h>

#include <QPainter>

#include "assets/pictures.h"

namespace orvalen {
namespace {

// A picture of one row of top above one row of bottom; the transparent colour
// is bottom[0].
QImage TwoRows(const std::vector<QRgb>& top, const std::vector<QRgb>& bottom) {
  QImage picture(static_cast<int>(top.size()), 2, QImage::Format_RGB32);
  for (int x = 0; x < picture.width(); ++x) {
    picture.setPixel(x, 0, top[x]);
    picture.setPixel(x, 1, bottom[x]);
  }
  return picture;
}

struct KeyCase {
  const char* Name;
  QRgb Key;    // bottom-left pixel
  QRgb Near;   // a colour one step from the key: drawn
  QRgb Other;  // an unrelated colour: drawn
};

const KeyCase KeyCases[] = {
    {"pure black icon background", qRgb(0, 0, 0), qRgb(1, 1, 1), qRgb(200, 10, 10)},
    {"blue-only near black", qRgb(0, 0, 0), qRgb(0, 0, 1), qRgb(255, 255, 255)},
    {"sky-blue logo background", qRgb(166, 202, 240), qRgb(166, 202, 241), qRgb(0, 0, 0)},
};

TEST(WithTransparentColor, LeavesOutExactlyTheBottomLeftPixelsColour) {
  for (const KeyCase& keyCase : KeyCases) {
    SCOPED_TRACE(keyCase.Name);
    // The top-left and bottom-right pixels are not the key: only the
    // bottom-left one decides.
    const QImage result = WithTransparentColor(TwoRows({keyCase.Near, keyCase.Key, keyCase.Other},
                                                       {keyCase.Key, keyCase.Other, keyCase.Near}));
    ASSERT_EQ(result.format(), QImage::Format_ARGB32);
    ASSERT_EQ(result.size(), QSize(3, 2));
    EXPECT_EQ(result.pixel(0, 0), keyCase.Near);
    EXPECT_EQ(result.pixel(1, 0), 0u);
    EXPECT_EQ(result.pixel(2, 0), keyCase.Other);
    EXPECT_EQ(result.pixel(0, 1), 0u);
    EXPECT_EQ(result.pixel(1, 1), keyCase.Other);
    EXPECT_EQ(result.pixel(2, 1), keyCase.Near);
  }
}

TEST(WithTransparentColor, KeepsNullPicturesNull) {
  EXPECT_TRUE(WithTransparentColor(QImage()).isNull());
}

// An icon laid over the scene: the scene shows through the pure black pixels
// and nowhere else.
TEST(WithTransparentColor, IconOverTheSceneShowsTheSceneOnlyThroughPureBlack) {
  for (int planet = 0; planet < PlanetIconCount; ++planet) {
    SCOPED_TRACE(planet);
    const QImage icon = PlanetIconPicture(planet);
    QImage scene(icon.size(), QImage::Format_RGB32);
    scene.fill(qRgb(0, 255, 0));
    QPainter painter(&scene);
    painter.drawImage(0, 0, WithTransparentColor(icon));
    painter.end();
    for (int y = 0; y < icon.height(); ++y) {
      for (int x = 0; x < icon.width(); ++x) {
        const QRgb expected =
            icon.pixel(x, y) == qRgb(0, 0, 0) ? qRgb(0, 255, 0) : icon.pixel(x, y);
        ASSERT_EQ(scene.pixel(x, y), expected) << x << "," << y;
      }
    }
  }
}

}  // namespace
}  // namespace orvalen
