// The "Modern positions" item of the Program menu: off at start, and when on
// the scene shows today's planetary theory instead of the fixed 1997 orbits.
#include <QMenuBar>
#include <cmath>

#include "assets/pictures.h"
#include "view/image_canvas.h"
#include "window_fixture.h"

namespace orvalen {
namespace {

class ModernPositionsTest : public MainWindowTest {
 protected:
  QAction* item() const { return find<QAction>("modernPositionsAction"); }
  QPoint saturnIcon() const { return find("saturnIcon")->pos(); }
};

// Far from 1997 the fixed orbits drift: by 2300 Saturn runs some 22 degrees
// ahead of where it is (model minus theory, -21.9 degrees). At zoom 30,
// 18.7 pixels to the AU, Saturn's 9.5 AU put it about 178 pixels from the
// Sun, so 22 degrees move its icon by some 67 pixels.
TEST_F(ModernPositionsTest, MovesSaturnByItsDriftIn2300) {
  ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
  startUpView();
  find<QScrollBar>("zoomBar")->setValue(30);
  typeInto("yearField", "2300");
  QTest::keyClick(find("yearField"), Qt::Key_Tab);
  const QPoint fixed = saturnIcon();
  const QString lineBefore = julianDayLine();
  item()->trigger();
  ASSERT_TRUE(item()->isChecked());
  const QPoint modern = saturnIcon();
  const double moved = std::hypot(modern.x() - fixed.x(), modern.y() - fixed.y());
  EXPECT_GT(moved, 55) << "from " << fixed.x() << "," << fixed.y();
  EXPECT_LT(moved, 80) << "to " << modern.x() << "," << modern.y();
  EXPECT_EQ(julianDayLine(), lineBefore);  // the instant is the same
  item()->trigger();
  EXPECT_EQ(saturnIcon(), fixed);
}

// What the surface shows is the frame of the modern model for the controls.
// This checks the wiring: that the menu item reaches the drawing. The modern
// positions are held to published ones in tests/ephemeris/modern_test.cpp,
// and the frame's calls for them in tests/view/scene_test.cpp.
TEST_F(ModernPositionsTest, DrawsTheModernFrame) {
  startUpView();
  item()->trigger();
  SkySession session;  // the window's settings at start, clock at 2011-11-17
  session.Positions = PositionModel::Modern;
  session.Shown = SettleInstant(session);
  ImageCanvas expected(BackgroundPicture());
  DrawScene(expected, session);
  EXPECT_EQ(find("surface")->grab().toImage().convertToFormat(expected.Image().format()),
            expected.Image());
}

// Switching counts as a redraw: with the clock running it adds one step.
TEST_F(ModernPositionsTest, SwitchingRedrawsOnce) {
  click("playButton");
  const double before = window_->session().Shown.JulianDay;
  item()->trigger();
  EXPECT_EQ(window_->session().Shown.JulianDay, before + 1);
}

}  // namespace
}  // namespace orvalen
