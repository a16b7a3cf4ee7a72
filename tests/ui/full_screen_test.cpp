// Program > Full screen: the scene alone on a whole screen, on two offscreen
// screens (a 1920 x 1080 one the main window stands on and a 1280 x 1024
// projector beside it, set before the application starts): where the
// icons stand, what each key does, the way back to the window as it was,
// the hint that fades, the choice of screen, and the texts in each
// language.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QGraphicsOpacityEffect>
#include <QMenu>
#include <QSaveFile>
#include <QScreen>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "tests/support/test_application.h"
#include "ui/window/full_screen_window.h"
#include "ui/window/screen_choice.h"
#include "window_fixture.h"

namespace orvalen {
namespace {

const QRect MainScreen(0, 0, 1920, 1080);
const QRect Projector(1920, 0, 1280, 1024);

class FullScreenTest : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    startUpView();
  }
  void TearDown() override {
    if (FullScreenWindow* full = shownFullScreen()) QTest::keyClick(full, Qt::Key_Escape);
    MainWindowTest::TearDown();
  }

  // The full screen window while it shows; null otherwise.
  FullScreenWindow* shownFullScreen() const {
    // The platform's activation of a window comes through the event queue;
    // one that was left waits there to be deleted.
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    auto* full = window_->findChild<FullScreenWindow*>("fullScreenWindow");
    return full && full->isVisible() ? full : nullptr;
  }
  // F11 in the window, as a person presses it.
  FullScreenWindow* enter() const {
    QTest::keyClick(window_.get(), Qt::Key_F11);
    FullScreenWindow* full = shownFullScreen();
    if (!full) throw std::runtime_error("F11 showed no full screen");
    return full;
  }

  void uncheck(const char* box) const {
    if (find<QCheckBox>(box)->isChecked()) click(box);
  }
};

// Where an icon stands in picture: the mean place of the pixels that change
// when its planet's box is unticked (before against after), in the pixels
// of square. Empty when none change (the icon is off the picture).
struct Place {
  double x = 0, y = 0;
  int pixels = 0;
};
Place changedPixels(const QImage& before, const QImage& after, const QRect& square) {
  Place place;
  for (int y = square.top(); y <= square.bottom(); ++y) {
    for (int x = square.left(); x <= square.right(); ++x) {
      const QRgb a = before.pixel(x, y), b = after.pixel(x, y);
      const int difference = std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
                             std::abs(qBlue(a) - qBlue(b));
      if (difference < 48) continue;
      place.x += x - square.left() + 0.5;
      place.y += y - square.top() + 0.5;
      ++place.pixels;
    }
  }
  if (place.pixels > 0) {
    place.x /= place.pixels;
    place.y /= place.pixels;
  }
  return place;
}

// The full screen's frame on the 1920 x 1080 screen is the 500 x 500
// picture scaled by 2.16 (1080 device pixels square, 420 pixels of black on
// either side): every icon stands within 2 pixels of its place in the small
// picture times 2.16. Two views, so that the inner planets stand apart in one
// and the outer ones on the picture in the other.
TEST_F(FullScreenTest, IconsStandWhereThePictureScaledPutsThem) {
  for (const char* box : {"namesBox", "orbitsBox", "dateLineBox", "julianDayBox"}) uncheck(box);
  FullScreenWindow* full = enter();
  ASSERT_EQ(full->size(), MainScreen.size());
  const QRect square(420, 0, 1080, 1080);
  ScenePanel* panel = find<ScenePanel>("scenePanel");
  std::vector<bool> seen(PlanetCount, false);
  // The hint gone, which lies over the margins.
  for (int tick = 0; tick < HintHoldTicks + HintFadeTicks; ++tick) full->fadeHint();
  for (const int zoom : {4, 100}) {
    find<QScrollBar>("zoomBar")->setValue(zoom);
    const QImage small = panel->picture();
    ASSERT_EQ(small.size(), QSize(500, 500));
    const QImage large = full->grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(large.size(), MainScreen.size());
    // The whole surface is there, not the icons alone: brought back to
    // 500 x 500, the square is the small picture but for the scaling's
    // blur, far closer to it than a black square is.
    {
      const QImage back = large.copy(square).scaled(500, 500, Qt::IgnoreAspectRatio,
                                                    Qt::SmoothTransformation);
      QImage black(500, 500, QImage::Format_RGB32);
      black.fill(Qt::black);
      const auto distance = [&small](const QImage& other) {
        double sum = 0;
        for (int y = 0; y < 500; ++y)
          for (int x = 0; x < 500; ++x) {
            const QRgb a = small.pixel(x, y), b = other.pixel(x, y);
            sum += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
                   std::abs(qBlue(a) - qBlue(b));
          }
        return sum;
      };
      EXPECT_LT(distance(back), 0.25 * distance(black)) << "zoom " << zoom;
    }
    for (int i = 0; i < PlanetCount; ++i) {
      const QByteArray box = planetObjectName(i, "Box");
      click(box.constData());
      const QImage smallWithout = panel->picture();
      const QImage largeWithout = full->grab().toImage().convertToFormat(QImage::Format_RGB32);
      click(box.constData());
      const Place at = changedPixels(small, smallWithout, QRect(0, 0, 500, 500));
      const Place scaled = changedPixels(large, largeWithout, square);
      SCOPED_TRACE(testing::Message() << "planet " << i << ", zoom " << zoom);
      if (at.pixels < 10) {
        EXPECT_LT(scaled.pixels, 10 * 5) << "an icon off the small picture on the large one";
        continue;
      }
      seen[static_cast<std::size_t>(i)] = true;
      EXPECT_GT(scaled.pixels, at.pixels * 3);  // 2.16 squared, less the edges' blur
      EXPECT_NEAR(scaled.x, at.x * 2.16, 2);
      EXPECT_NEAR(scaled.y, at.y * 2.16, 2);
    }
    // Nothing of the scene lies on the black either side.
    for (const QRect& margin : {QRect(0, 0, 420, 1080), QRect(1500, 0, 420, 1080)}) {
      QImage black(margin.size(), QImage::Format_RGB32);
      black.fill(Qt::black);
      EXPECT_EQ(large.copy(margin), black) << "zoom " << zoom;
    }
  }
  for (int i = 0; i < PlanetCount; ++i) EXPECT_TRUE(seen[static_cast<std::size_t>(i)]) << i;
}

// Each key of the full screen, pressed there, and what it changes in the
// session the main window shows.
struct KeyCase {
  const char* name;
  Qt::Key key;
  Qt::KeyboardModifiers modifiers;
  std::function<int(const SkySession&)> read;
  int before;
  int after;
};

TEST_F(FullScreenTest, KeysDoWhatTheHintSays) {
  const auto running = [](const SkySession& s) { return s.ClockRunning ? 1 : 0; };
  const auto step = [](const SkySession& s) { return static_cast<int>(s.Step); };
  const auto backwards = [](const SkySession& s) { return s.Backwards ? 1 : 0; };
  const auto ecliptic = [](const SkySession& s) { return s.View.Ecliptic; };
  const auto xAxis = [](const SkySession& s) { return s.View.X; };
  const auto zoom = [](const SkySession& s) { return s.View.Zoom; };
  const auto trails = [](const SkySession& s) { return s.Trails.Steps; };
  // In order: each case starts where the one before left the session.
  const KeyCase cases[] = {
      {"Space plays", Qt::Key_Space, Qt::NoModifier, running, 0, 1},
      {"Space stops", Qt::Key_Space, Qt::NoModifier, running, 1, 0},
      {"1 steps by years", Qt::Key_1, Qt::NoModifier, step, 2, 0},
      {"2 by months", Qt::Key_2, Qt::NoModifier, step, 0, 1},
      {"4 by hours", Qt::Key_4, Qt::NoModifier, step, 1, 3},
      {"5 by minutes", Qt::Key_5, Qt::NoModifier, step, 3, 4},
      {"3 by days", Qt::Key_3, Qt::NoModifier, step, 4, 2},
      {"B runs backwards", Qt::Key_B, Qt::NoModifier, backwards, 0, 1},
      {"B again forwards", Qt::Key_B, Qt::NoModifier, backwards, 1, 0},
      {"Right turns the ecliptic axis", Qt::Key_Right, Qt::NoModifier, ecliptic, 0, 5},
      {"Left turns it back", Qt::Key_Left, Qt::NoModifier, ecliptic, 5, 0},
      {"Left past 0 comes round to 355", Qt::Key_Left, Qt::NoModifier, ecliptic, 0, 355},
      {"Up tilts the X axis", Qt::Key_Up, Qt::NoModifier, xAxis, 90, 85},
      {"Down tilts it back", Qt::Key_Down, Qt::NoModifier, xAxis, 85, 90},
      {"+ zooms in", Qt::Key_Plus, Qt::ShiftModifier, zoom, 4, 3},
      {"the keypad's + too", Qt::Key_Plus, Qt::KeypadModifier, zoom, 3, 2},
      {"- zooms out", Qt::Key_Minus, Qt::NoModifier, zoom, 2, 3},
      {"the keypad's - too", Qt::Key_Minus, Qt::KeypadModifier, zoom, 3, 4},
      {"T: trails of 50 steps", Qt::Key_T, Qt::NoModifier, trails, 0, 50},
      {"T: 200", Qt::Key_T, Qt::NoModifier, trails, 50, 200},
      {"T: 1000", Qt::Key_T, Qt::NoModifier, trails, 200, 1000},
      {"T: off again", Qt::Key_T, Qt::NoModifier, trails, 1000, 0},
      {"Ctrl+T is not T", Qt::Key_T, Qt::ControlModifier, trails, 0, 0},
  };
  find<QScrollBar>("zoomBar")->setValue(4);
  FullScreenWindow* full = enter();
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_EQ(c.read(window_->session()), c.before);
    QTest::keyClick(full, c.key, c.modifiers);
    EXPECT_EQ(c.read(window_->session()), c.after);
    EXPECT_EQ(shownFullScreen(), full) << "a key other than Escape and F11 left";
  }
  // The controls show it too: the Day step, the zoom bar.
  EXPECT_TRUE(find<QRadioButton>("dayStepButton")->isChecked());
  EXPECT_EQ(find<QScrollBar>("zoomBar")->value(), 4);
  EXPECT_EQ(find<QScrollBar>("eclipticBar")->value(), 355);
}

// While the clock runs, the full screen shows every tick, its date line
// with it.
TEST_F(FullScreenTest, ShowsTheRunningClock) {
  FullScreenWindow* full = enter();
  QTest::keyClick(full, Qt::Key_Space);
  ticks(3);
  const QString expected = QStringLiteral("2011.11.20  00:00  UT");
  EXPECT_EQ(find<QLabel>("dateLine")->text(), expected);
  EXPECT_EQ(full->scene().dateLine(), expected);
  EXPECT_TRUE(full->accessibleDescription().contains(expected))
      << full->accessibleDescription().toStdString();
  QTest::keyClick(full, Qt::Key_Space);
  EXPECT_FALSE(window_->session().ClockRunning);
}

// Escape and F11 both go back to the window exactly as it was: the same
// geometry and state, shown and active, the keyboard focus where it was.
TEST_F(FullScreenTest, EscapeAndF11GoBackToTheWindowAsItWas) {
  for (const Qt::Key key : {Qt::Key_Escape, Qt::Key_F11}) {
    SCOPED_TRACE(key == Qt::Key_Escape ? "Escape" : "F11");
    find<SpinField>("monthField")->setFocus(Qt::MouseFocusReason);
    const QRect geometry = window_->geometry();
    const QRect frame = window_->frameGeometry();
    const Qt::WindowStates state = window_->windowState();
    FullScreenWindow* full = enter();
    EXPECT_TRUE(full->isFullScreen());
    EXPECT_EQ(QApplication::focusWidget(), full);
    QTest::keyClick(full, key);
    EXPECT_EQ(shownFullScreen(), nullptr);
    EXPECT_EQ(window_->geometry(), geometry);
    EXPECT_EQ(window_->frameGeometry(), frame);
    EXPECT_EQ(window_->windowState(), state);
    EXPECT_TRUE(window_->isVisible());
    EXPECT_EQ(QApplication::activeWindow(), window_.get());
    EXPECT_EQ(QApplication::focusWidget(), find<SpinField>("monthField"));
  }
}

// The hint shows the keys at once, stays four seconds, fades over the next
// one and is gone; any other key brings it back. Its timer is driven here.
TEST_F(FullScreenTest, HintFadesAndComesBackOnAnotherKey) {
  FullScreenWindow* full = enter();
  auto* hint = find<QLabel>("fullScreenHint", full);
  auto* timer = find<QTimer>("hintTimer", full);
  const auto opacity = [hint] {
    return static_cast<QGraphicsOpacityEffect*>(hint->graphicsEffect())->opacity();
  };
  EXPECT_TRUE(hint->isVisible());
  EXPECT_TRUE(timer->isActive());
  EXPECT_EQ(timer->interval(), 100);
  EXPECT_EQ(opacity(), 1.0);
  // One line, within the screen.
  EXPECT_LT(hint->height(), 2 * hint->fontMetrics().height());
  EXPECT_TRUE(full->rect().contains(hint->geometry()));
  for (int i = 0; i < 40; ++i) full->fadeHint();
  EXPECT_EQ(opacity(), 1.0);
  for (int i = 0; i < 5; ++i) full->fadeHint();
  EXPECT_NEAR(opacity(), 0.5, 1e-9);
  EXPECT_TRUE(hint->isVisible());
  for (int i = 0; i < 5; ++i) full->fadeHint();
  EXPECT_FALSE(hint->isVisible());
  EXPECT_FALSE(timer->isActive());
  // A command leaves it hidden; a key that is none shows it again.
  QTest::keyClick(full, Qt::Key_3);
  EXPECT_FALSE(hint->isVisible());
  QTest::keyClick(full, Qt::Key_H);
  EXPECT_TRUE(hint->isVisible());
  EXPECT_EQ(opacity(), 1.0);
  EXPECT_TRUE(timer->isActive());
}

// With two screens, Program > Full screen on offers both; the projector's
// item fills the projector (1024 pixels square, centred), and the main
// window stays where it was.
TEST_F(FullScreenTest, OffersTheScreensAndFillsTheOneChosen) {
  ASSERT_EQ(QGuiApplication::screens().size(), 2);
  auto* menu = find<QMenu>("fullScreenOnMenu");
  find<QMenu>("programMenu")->popup(QPoint(0, 0));  // as a click on Program opens it
  find<QMenu>("programMenu")->hide();
  EXPECT_TRUE(menu->menuAction()->isVisible());
  const QList<QAction*> items = menu->actions();
  ASSERT_EQ(items.size(), 2);
  EXPECT_EQ(items[0]->text(), QString::fromUtf8("Screen 1: main, 1920 × 1080, this window's"));
  EXPECT_EQ(items[1]->text(), QString::fromUtf8("Screen 2: projector, 1280 × 1024"));
  const QRect main = window_->frameGeometry();
  items[1]->trigger();
  FullScreenWindow* full = shownFullScreen();
  ASSERT_NE(full, nullptr);
  EXPECT_EQ(full->geometry(), Projector);
  EXPECT_EQ(full->screen()->name(), "projector");
  EXPECT_EQ(sceneSquare(full->size()), QRect(128, 0, 1024, 1024));
  EXPECT_EQ(window_->frameGeometry(), main);
  QTest::keyClick(full, Qt::Key_Escape);
  EXPECT_EQ(shownFullScreen(), nullptr);
  EXPECT_EQ(window_->frameGeometry(), main);
}

// The full screen's window speaks the window's language: its name for
// screen readers, the hint, and the view's description, which follows the
// frames.
TEST_F(FullScreenTest, SpeaksTheWindowsLanguage) {
  const struct {
    Language language;
    const char* name;
    const char* hint;
    const char* description;  // how the view's description begins
  } cases[] = {
      {Language::English, "Solar system scene, full screen",
       "Space: play or stop · 1–5: step · B: backwards · arrows: turn · + −: zoom · T: trails · "
       "Esc: back",
       "The planets around the Sun at 2011.11.17"},
      {Language::Polish, "Scena Układu Słonecznego, pełny ekran",
       "Spacja: start lub stop · 1–5: krok · B: wstecz · strzałki: obrót · + −: powiększenie · T: "
       "ślady · "
       "Esc: powrót",
       "Planety wokół Słońca"},
      {Language::German, "Szene des Sonnensystems, Vollbild",
       "Leertaste: Start oder Stopp · 1–5: Schritt · B: rückwärts · Pfeile: drehen · + −: Zoom · "
       "T: Spuren · Esc: zurück",
       "Die Planeten um die Sonne"},
      {Language::French, "Scène du Système solaire, plein écran",
       "Espace : lecture ou arrêt · 1–5 : pas · B : à rebours · flèches : tourner · + − : zoom · "
       "T : traces · Échap : retour",
       "Les planètes autour du Soleil"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    chooseLanguage(c.language);
    QApplication::setActiveWindow(window_.get());  // the picker closed
    FullScreenWindow* full = enter();
    EXPECT_EQ(full->accessibleName(), QString::fromUtf8(c.name));
    EXPECT_EQ(find<QLabel>("fullScreenHint", full)->text(), QString::fromUtf8(c.hint));
    EXPECT_TRUE(full->accessibleDescription().startsWith(QString::fromUtf8(c.description)))
        << full->accessibleDescription().toStdString();
    EXPECT_EQ(full->accessibleDescription(),
              find<ScenePanel>("scenePanel")->accessibleDescription());
    // The description follows the view.
    QTest::keyClick(full, Qt::Key_Right);
    EXPECT_EQ(full->accessibleDescription(),
              find<ScenePanel>("scenePanel")->accessibleDescription());
    EXPECT_TRUE(full->accessibleDescription().contains("5, 90, 90"))
        << full->accessibleDescription().toStdString();
    QTest::keyClick(full, Qt::Key_Left);
    QTest::keyClick(full, Qt::Key_Escape);
  }
}

// The screen a window stands on, and the menu's texts for the screens.
TEST(ScreenChoice, TheScreenTheWindowStandsOnMost) {
  const std::vector<QRect> screens = {QRect(0, 0, 1920, 1080), QRect(1920, 0, 1280, 1024)};
  const struct {
    QRect window;
    int expected;
  } cases[] = {
      {QRect(100, 100, 763, 550), 0},      // wholly on the first
      {QRect(2000, 100, 763, 550), 1},     // wholly on the second
      {QRect(1500, 100, 763, 550), 0},     // across, more on the first (420 of 763)
      {QRect(1600, 100, 763, 550), 1},     // across, more on the second (443)
      {QRect(1920 - 380, 0, 760, 10), 0},  // half and half: the first
      {QRect(4000, 2000, 100, 100), 1},    // off both: the nearer centre
      {QRect(-900, -900, 100, 100), 0},
  };
  for (const auto& c : cases) EXPECT_EQ(screenUnder(screens, c.window), c.expected) << c.window.x();
  EXPECT_EQ(screenUnder({}, QRect(0, 0, 10, 10)), -1);
  EXPECT_EQ(screenChoiceTexts({"HDMI-1", ""}, screens, 1),
            QStringList({QString::fromUtf8("Screen 1: HDMI-1, 1920 × 1080"),
                         QString::fromUtf8("Screen 2, 1280 × 1024, this window's")}));
}

// The keys as commands, and the scene's square in windows of other shapes.
TEST(FullScreenKeys, CommandsAndSquares) {
  EXPECT_EQ(fullScreenCommand(Qt::Key_Escape, Qt::NoModifier), FullScreenCommand::Leave);
  EXPECT_EQ(fullScreenCommand(Qt::Key_F11, Qt::NoModifier), FullScreenCommand::Leave);
  EXPECT_EQ(fullScreenCommand(Qt::Key_Equal, Qt::NoModifier), FullScreenCommand::ZoomIn);
  EXPECT_EQ(fullScreenCommand(Qt::Key_B, Qt::AltModifier), std::nullopt);
  EXPECT_EQ(fullScreenCommand(Qt::Key_Q, Qt::NoModifier), std::nullopt);
  EXPECT_EQ(sceneSquare(QSize(1920, 1080)), QRect(420, 0, 1080, 1080));
  EXPECT_EQ(sceneSquare(QSize(1080, 1920)), QRect(0, 420, 1080, 1080));
  EXPECT_EQ(sceneSquare(QSize(1281, 1024)), QRect(128, 0, 1024, 1024));
  EXPECT_EQ(sceneSquare(QSize(800, 800)), QRect(0, 0, 800, 800));
}

}  // namespace
}  // namespace orvalen

// The offscreen platform's two screens, set before the application starts.
// Listing the tests makes no application.
int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
  const QString config =
      QDir::current().absoluteFilePath(QStringLiteral("full-screen-screens.json"));
  // Written whole and renamed into place: the cases run side by side.
  QSaveFile file(config);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 1;
  file.write(R"({"screens": [)"
             R"({"name": "main", "x": 0, "y": 0, "width": 1920, "height": 1080,)"
             R"( "logicalDpi": 96, "logicalBpi": 96, "dpr": 1},)"
             R"({"name": "projector", "x": 1920, "y": 0, "width": 1280, "height": 1024,)"
             R"( "logicalDpi": 96, "logicalBpi": 96, "dpr": 1}]})");
  if (!file.commit()) return 1;
  qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config).toLocal8Bit());
  orvalen::test::EnsureApplication<QApplication>();
  return RUN_ALL_TESTS();
}
