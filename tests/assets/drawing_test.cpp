// The drawing code remakes exactly the embedded pictures, so the files under
// assets/pictures/ can always be drawn again from source.

#include "assets/generator/drawing.h"

#include <gtest/gtest.h>

#include <QFile>

#include "assets/pictures.h"

namespace orvalen {
namespace {

void ExpectSamePixels(const QImage& drawn, const QImage& embedded) {
  ASSERT_FALSE(drawn.isNull());
  ASSERT_EQ(drawn.size(), embedded.size());
  EXPECT_EQ(drawn.convertToFormat(QImage::Format_RGB32),
            embedded.convertToFormat(QImage::Format_RGB32));
}

TEST(Drawing, RemakesTheBackground) { ExpectSamePixels(DrawBackground(), BackgroundPicture()); }

TEST(Drawing, RemakesThePlanetIcons) {
  for (int planet = 0; planet < PlanetIconCount; ++planet) {
    SCOPED_TRACE(planet);
    ExpectSamePixels(DrawPlanetIcon(planet), PlanetIconPicture(planet));
  }
  EXPECT_TRUE(DrawPlanetIcon(PlanetIconCount).isNull());
}

TEST(Drawing, RemakesTheFlags) {
  for (Flag which : {Flag::Polish, Flag::English, Flag::German, Flag::French}) {
    SCOPED_TRACE(static_cast<int>(which));
    ExpectSamePixels(DrawFlag(which), FlagPicture(which));
  }
}

TEST(Drawing, RemakesTheProgramIcon) {
  const QIcon icon = ProgramIcon();
  for (int size : {16, 32, 48}) {
    SCOPED_TRACE(size);
    ExpectSamePixels(DrawProgramIcon(size), icon.pixmap(size).toImage());
  }
}

TEST(Drawing, RemakesTheLogo) {
  if (!QFile::exists(QString::fromLatin1(LogoFontFile))) {
    GTEST_SKIP() << "the logo's font is not installed: " << LogoFontFile;
  }
  ExpectSamePixels(DrawLogo(QString::fromLatin1(LogoFontFile)), LogoPicture());
}

}  // namespace
}  // namespace orvalen
