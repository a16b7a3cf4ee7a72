// Whole frames against pictures kept in tests/view/golden/, pixel for pixel
// outside the text boxes (whose glyphs depend on the installed font).
//
// To remake the pictures after a deliberate change of the drawing, run
//   ORVALEN_UPDATE_GOLDEN=1 build/tests/view/golden_tests
// and look at the new PNGs before committing them.

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <string>

#include "assets/pictures.h"
#include "tests/view/gui_application.h"
#include "view/image_canvas.h"
#include "view/scene.h"

namespace orvalen {
namespace {

struct GoldenCase {
  const char* name;
  SceneControls controls;
};

SceneControls StartUp() { return {}; }

SceneControls RotatedWithEverything() {
  SceneControls c;
  c.Names = c.Orbits = c.SunDistance = c.CoordinateSystem = true;
  c.ZoomPosition = 10;
  c.EclipticBar = 30, c.XBar = 60, c.YBar = 120;
  return c;
}

SceneControls Zoom1() {
  SceneControls c;
  c.ZoomPosition = 1;
  c.SunDistance = c.CoordinateSystem = true;
  return c;
}

// image with every text box painted one flat colour.
QImage Masked(QImage image, const std::vector<QRect>& boxes) {
  QPainter painter(&image);
  for (const QRect& box : boxes) painter.fillRect(box, Qt::magenta);
  return image;
}

class GoldenTest : public testing::TestWithParam<GoldenCase> {
 protected:
  static void SetUpTestSuite() { EnsureGuiApplication(); }
};

TEST_P(GoldenTest, FrameMatchesThePicture) {
  ImageCanvas canvas(BackgroundPicture());
  double julian_day = 0;
  DrawScene(canvas, GetParam().controls, false, julian_day);
  const QString path = QStringLiteral(ORVALEN_GOLDEN_DIR "/%1.png").arg(GetParam().name);

  if (qEnvironmentVariableIsSet("ORVALEN_UPDATE_GOLDEN")) {
    ASSERT_TRUE(canvas.Image().save(path)) << path.toStdString();
    GTEST_SKIP() << "wrote " << path.toStdString();
  }
  const QImage golden = QImage(path).convertToFormat(QImage::Format_RGB32);
  ASSERT_FALSE(golden.isNull()) << "missing " << path.toStdString();
  const QImage actual = Masked(canvas.Image(), canvas.TextBoxes());
  const QImage expected = Masked(golden, canvas.TextBoxes());
  int differing = 0;
  for (int y = 0; y < ImageCanvas::Size; ++y) {
    for (int x = 0; x < ImageCanvas::Size; ++x) {
      if (actual.pixel(x, y) != expected.pixel(x, y) && differing++ < 10) {
        ADD_FAILURE() << "pixel (" << x << ", " << y << ") differs";
      }
    }
  }
  EXPECT_EQ(differing, 0);
}

INSTANTIATE_TEST_SUITE_P(Frames, GoldenTest,
                         testing::Values(GoldenCase{"start_up", StartUp()},
                                         GoldenCase{"rotated_everything", RotatedWithEverything()},
                                         GoldenCase{"zoom_1", Zoom1()}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace orvalen
