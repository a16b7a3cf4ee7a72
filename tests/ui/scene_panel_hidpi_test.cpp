// The scene panel on a screen scaled to 200 %: the surface, the icons and the
// frames at the screen's own pixels. Its own program (main in
// hidpi_test_main.cpp), for the scale factor must be set before the
// application starts.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPixmap>
#include <QTemporaryDir>

#include "assets/pictures.h"
#include "tests/support/expected_planet_display.h"
#include "tests/ui/layout.h"
#include "tests/view/golden_scenes.h"
#include "tests/ui/window_fixture.h"
#include "ui/planet_keys.h"
#include "ui/scene_panel.h"
#include "ui/scene_picture.h"
#include "view/image_canvas.h"
#include "view/scene.h"

namespace orvalen {
namespace {

// Every option on, turned and zoomed: the scene of a golden picture.
SceneControls everything() { return test::RotatedWithEverythingScene(); }

// The frame drawn on the panel's canvas is the drawing's frame at ratio 2:
// this checks the wiring (that the panel draws and shows at its screen's
// ratio); that frame's pixels are held to the golden picture
// rotated_everything@2x in tests/view/golden_test.cpp.
TEST(ScenePanelAtTwiceTheResolution, PaintsTheSurfaceAtTheScreensPixels) {
  ASSERT_EQ(qApp->devicePixelRatio(), 2.0);
  ScenePanel panel(nullptr);
  panel.show();
  // Before painting, the canvas is the plain one; painting brings it to 2.
  const QPixmap first = panel.findChild<QWidget*>("surface")->grab();
  EXPECT_EQ(panel.canvas().Ratio(), 2);
  EXPECT_EQ(first.devicePixelRatio(), 2.0);
  ASSERT_EQ(first.size(), QSize(1000, 1000));
  EXPECT_EQ(first.toImage().convertToFormat(QImage::Format_RGB32),
            BackgroundPicture(2).convertToFormat(QImage::Format_RGB32));

  // A frame drawn on the panel's canvas is the frame at ratio 2.
  const SceneInstant instant = SettleInstant(everything(), false, 0);
  panel.applyFrame(DrawScene(panel.canvas(), everything(), instant, panel.cache()));
  ImageCanvas expected(BackgroundPicture(2), 2);
  DrawScene(expected, everything(), instant);
  EXPECT_EQ(panel.findChild<QWidget*>("surface")->grab().toImage().convertToFormat(QImage::Format_RGB32),
            expected.Image().convertToFormat(QImage::Format_RGB32));
}

// Save picture writes the screen's pixels: 1000 x 1000 at 200 %, the surface
// with the icons on it as the panel shows them.
TEST(ScenePanelAtTwiceTheResolution, PictureHasTheScreensPixels) {
  ScenePanel panel(nullptr);
  panel.show();
  panel.applyFrame(DrawScene(panel.canvas(), everything(), SettleInstant(everything(), false, 0),
                             panel.cache()));
  const QImage picture = panel.picture();
  EXPECT_EQ(picture.size(), QSize(1000, 1000));
  EXPECT_EQ(picture.devicePixelRatio(), 2.0);
  EXPECT_EQ(picture,
            panel.grab(test::SurfaceInPanel).toImage().convertToFormat(QImage::Format_RGB32));
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  ASSERT_EQ(writePicture(picture, folder.filePath("sky.png")), QString());
  EXPECT_EQ(QImage(folder.filePath("sky.png")).size(), QSize(1000, 1000));
}

// A move between screens of different resolutions draws the shown instant
// again at the new one: the running clock is not advanced by it. The frame
// expected is the drawing's own, so this checks the wiring of the redraw.
TEST(ScenePanelAtTwiceTheResolution, AScreenChangeRedrawsTheSameInstant) {
  FakeClock clock;
  RecordingLinks links;
  MainWindow window(clock, links);
  findIn<QTimer>(window, "introTimer")->stop();
  findIn<QTimer>(window, "languagePromptTimer")->stop();
  window.show();
  findIn<QPushButton>(window, "playButton")->click();
  findIn<QTimer>(window, "clockTimer")->stop();  // ticks by hand
  for (int tick = 0; tick < 3; ++tick) window.advanceClock();
  const double shown = window.julianDay();
  EXPECT_EQ(shown, 2455882.5 + 3);  // 2011-11-17 00:00 and three days

  // As if the window had been on a plain screen: the next paint on this one
  // brings the surface back to twice the pixels.
  findIn<ScenePanel>(window, "scenePanel")->canvas().SetRatio(1, BackgroundPicture(1));
  const QImage painted =
      findIn<QWidget>(window, "surface")->grab().toImage().convertToFormat(QImage::Format_RGB32);
  EXPECT_EQ(window.julianDay(), shown);
  SceneControls controls;  // the window's start-up options, the intro's first angles
  controls.EclipticBar = 180, controls.XBar = 0, controls.YBar = 90;
  ImageCanvas expected(BackgroundPicture(2), 2);
  DrawScene(expected, controls, SceneInstant{shown, std::nullopt});
  EXPECT_EQ(painted, expected.Image().convertToFormat(QImage::Format_RGB32));
  window.hide();
}

TEST(ScenePanelAtTwiceTheResolution, ShowsTheFinerIconsAtTheSameSizes) {
  ScenePanel panel(nullptr);
  for (int i = 0; i < PlanetCount; ++i) {
    const test::ExpectedPlanetDisplay& expected = test::ExpectedPlanetDisplays[i];
    SCOPED_TRACE(expected.Name);
    const QSize size(expected.IconWidth, expected.IconHeight);
    const QLabel* shown = panel.findChild<QLabel*>(planetObjectName(i, "Icon"));
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->size(), size);
    const QPixmap icon = shown->pixmap();
    EXPECT_EQ(icon.devicePixelRatio(), 2.0);
    EXPECT_EQ(icon.size(), size * 2);
  }
}

}  // namespace
}  // namespace orvalen
