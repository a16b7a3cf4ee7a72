// The scene panel on a screen scaled to 200 %: the surface, the icons and the
// frames at the screen's own pixels. Its own program (main in
// hidpi_test_main.cpp), for the scale factor must be set before the
// application starts.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPixmap>
#include <QDir>
#include <QLineEdit>
#include <QSpinBox>
#include <QTemporaryDir>

#include "assets/pictures.h"
#include "tests/support/expected_planet_display.h"
#include "tests/ui/layout.h"
#include "tests/ui/program_picture.h"
#include "tests/ui/window_fixture.h"
#include "tests/view/golden_scenes.h"
#include "ui/export/animation_dialog.h"
#include "ui/export/scene_picture.h"
#include "ui/scene/scene_panel.h"
#include "ui/widgets/planet_keys.h"
#include "view/image_canvas.h"
#include "view/scene.h"

namespace orvalen {
namespace {

// Every option on, turned and zoomed: the scene of a golden picture.
SkySession everything() { return test::RotatedWithEverythingScene(); }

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
  panel.applyFrame(DrawScene(panel.canvas(), everything(), panel.cache()));
  ImageCanvas expected(BackgroundPicture(2), 2);
  DrawScene(expected, everything());
  EXPECT_EQ(panel.findChild<QWidget*>("surface")->grab().toImage().convertToFormat(QImage::Format_RGB32),
            expected.Image().convertToFormat(QImage::Format_RGB32));
}

// Save picture writes the screen's pixels: 1000 x 1000 at 200 %, the surface
// with the icons on it as the panel shows them.
TEST(ScenePanelAtTwiceTheResolution, PictureHasTheScreensPixels) {
  ScenePanel panel(nullptr);
  panel.show();
  panel.applyFrame(DrawScene(panel.canvas(), everything(), panel.cache()));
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
  const double shown = window.session().Shown.JulianDay;
  EXPECT_EQ(shown, 2455882.5 + 3);  // 2011-11-17 00:00 and three days

  // As if the window had been on a plain screen: the next paint on this one
  // brings the surface back to twice the pixels.
  findIn<ScenePanel>(window, "scenePanel")->canvas().SetRatio(1, BackgroundPicture(1));
  const QImage painted =
      findIn<QWidget>(window, "surface")->grab().toImage().convertToFormat(QImage::Format_RGB32);
  EXPECT_EQ(window.session().Shown.JulianDay, shown);
  SkySession session;  // the window's start-up options, the intro's first angles
  session.View.Ecliptic = 180, session.View.X = 0, session.View.Y = 0;
  session.Shown = {shown, std::nullopt};
  ImageCanvas expected(BackgroundPicture(2), 2);
  DrawScene(expected, session);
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

#ifdef ORVALEN_PROGRAM
// Save animation at 1x on this 200 % screen: 2x is offered first, and the
// frames at 1x are the pictures of a plain screen, byte for byte the
// program's --render there (the icons' and letters' 1x pictures, not the
// 2x frame scaled down).
class SaveAnimationAtTwiceTheResolution : public MainWindowTest {};

TEST_F(SaveAnimationAtTwiceTheResolution, FramesAtOneTimesAreThePicturesOfAPlainScreen) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  startUpView();
  find<QScrollBar>("zoomBar")->setValue(9);
  // Ctrl+Shift+S: Program > Save animation…, from 2011-11-17 00:00 by days.
  QTest::keyClick(window_.get(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
  auto* dialog = find<AnimationDialog>("animationDialog");
  ASSERT_TRUE(find<QRadioButton>("largeScaleButton", dialog)->isChecked());
  auto* small = find<QRadioButton>("smallScaleButton", dialog);
  QTest::mouseClick(small, Qt::LeftButton, Qt::NoModifier, QPoint(6, small->height() / 2));
  ASSERT_TRUE(small->isChecked());
  auto* count = find<QSpinBox>("frameCountField", dialog);
  count->setFocus(Qt::MouseFocusReason);
  QTest::keyClick(count, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(count, "2");
  const QString target = QDir(folder.path()).filePath("frames");
  find<QLineEdit>("fileField", dialog)->setText(target);
  QTest::mouseClick(find<QPushButton>("saveButton", dialog), Qt::LeftButton);
  for (int turn = 0; turn < 100 && dialog->exporting(); ++turn) QCoreApplication::processEvents();
  ASSERT_FALSE(dialog->exporting());
  const char* dates[] = {"2011-11-17T00:00", "2011-11-18T00:00"};
  for (int k = 0; k < 2; ++k) {
    SCOPED_TRACE(dates[k]);
    QFile frame(QDir(target).filePath(QStringLiteral("frame-0000%1.png").arg(k + 1)));
    ASSERT_TRUE(frame.open(QIODevice::ReadOnly));
    const QByteArray bytes = frame.readAll();
    EXPECT_EQ(QImage::fromData(bytes).size(), QSize(500, 500));
    const QByteArray expected = programRenderedPng(
        ORVALEN_PROGRAM, {"--date", dates[k], "--zoom", "9"}, 1, folder.path());
    ASSERT_FALSE(expected.isEmpty());
    EXPECT_TRUE(bytes == expected);
    EXPECT_EQ(pictureDifference(QImage::fromData(bytes), QImage::fromData(expected)), "");
  }
  window_->hide();
}
#endif

}  // namespace
}  // namespace orvalen
