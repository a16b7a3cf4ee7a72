// The main window: its controls, their declared settings and their wiring.
#include <QAction>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QWheelEvent>
#include <functional>
#include <utility>

#include "ephemeris/calendar.h"
#include "lang/about_text.h"
#include "tests/support/expected_planet_display.h"
#include "tests/ui/layout.h"
#include "tests/view/golden_scenes.h"
#include "ui/widgets/utf8_text.h"
#include "window_fixture.h"

namespace orvalen {
namespace {

TEST_F(MainWindowTest, ClientAreaIsFixedAndSkyBlue) {
  QWidget* client = window_->centralWidget();
  EXPECT_EQ(client->size(), test::ClientAreaSize);
  EXPECT_EQ(client->palette().color(QPalette::Window), QColor(166, 202, 240));
  EXPECT_EQ(window_->minimumSize(), window_->maximumSize());
  EXPECT_TRUE(window_->windowFlags() & Qt::WindowMinimizeButtonHint);
  EXPECT_FALSE(window_->windowFlags() & Qt::WindowMaximizeButtonHint);
}

// Every control's place in its parent and its size.
TEST_F(MainWindowTest, ControlsSitWhereTheLayoutPutsThem) {
  for (const test::ControlGeometry& c : test::ExpectedControlGeometry) {
    SCOPED_TRACE(c.name);
    const QWidget* widget = find(c.name);
    if (c.geometry.isEmpty())
      EXPECT_EQ(widget->pos(), c.geometry.topLeft());
    else
      EXPECT_EQ(widget->geometry(), c.geometry);
  }
  const QLabel* dateLine = find<QLabel>("dateLine");
  EXPECT_EQ(dateLine->x() + dateLine->width(), test::DateLineRight);  // right-aligned
  EXPECT_EQ(dateLine->y(), test::DateLineTop);
}

TEST_F(MainWindowTest, PlanetIconsHaveTheirPicturesSizes) {
  for (int i = 0; i < PlanetCount; ++i) {
    const test::ExpectedPlanetDisplay& expected = test::ExpectedPlanetDisplays[i];
    EXPECT_EQ(find(planetObjectName(i, "Icon"))->size(),
              QSize(expected.IconWidth, expected.IconHeight))
        << expected.Name;
  }
}

TEST_F(MainWindowTest, DeclaredBoundsAndStartState) {
  for (const test::FieldBounds& f : test::ExpectedFieldBounds) {
    const SpinField* field = find<SpinField>(f.name);
    EXPECT_EQ(field->minValue(), f.min) << f.name;
    EXPECT_EQ(field->maxValue(), f.max) << f.name;
    EXPECT_EQ(field->maxLength(), f.length) << f.name;
  }
  EXPECT_EQ(find<QScrollBar>("zoomBar")->value(), 4);
  EXPECT_EQ(find<QScrollBar>("eclipticBar")->maximum(), 360);
  EXPECT_EQ(find<QScrollBar>("yAxisBar")->minimum(), 90);
  EXPECT_EQ(find<QScrollBar>("yAxisBar")->pageStep(), 10);
  EXPECT_TRUE(find<QPushButton>("playButton")->isEnabled());
  EXPECT_FALSE(find<QPushButton>("stopButton")->isEnabled());
  EXPECT_TRUE(find<QRadioButton>("dayStepButton")->isChecked());
  EXPECT_FALSE(find<QCheckBox>("sunDistanceBox")->isChecked());
  EXPECT_FALSE(find<QCheckBox>("axesBox")->isChecked());
  for (int i = 0; i < PlanetCount; ++i)
    EXPECT_TRUE(find<QCheckBox>(planetObjectName(i, "Box"))->isChecked()) << i;
  EXPECT_FALSE(find<QTimer>("clockTimer")->isActive());
}

// Centre on: the Sun at start, each planet by its English name; choosing one
// puts it at the scene's centre and the Sun, named, where it stands.
TEST_F(MainWindowTest, CentreOnPutsTheChosenBodyAtTheCentre) {
  const QMenu* centre = find<QMenu>("centreMenu");
  QStringList names;
  for (const QAction* action : centre->actions()) names << action->text();
  EXPECT_EQ(names, (QStringList{"Sun", "Mercury", "Venus", "Earth", "Mars", "Jupiter", "Saturn",
                                "Uranus", "Neptune", "Pluto"}));
  EXPECT_TRUE(find<QAction>("centreOnSunAction")->isChecked());
  EXPECT_EQ(window_->session().Centre, SunBody());
  EXPECT_FALSE(find<QLabel>("sunLabel")->isVisible());
  find<QAction>("centreOnEarthAction")->trigger();
  EXPECT_EQ(window_->session().Centre, PlanetBody(2));
  EXPECT_FALSE(find<QAction>("centreOnSunAction")->isChecked());
  // The Earth's icon centred on the scene's centre, the Sun's name shown.
  const QWidget* earth = find("earthIcon");
  EXPECT_EQ(earth->geometry().center(), QPoint(255, 255));
  EXPECT_TRUE(find<QLabel>("sunLabel")->isVisible());
  EXPECT_EQ(find<QLabel>("sunLabel")->text(), "Sun");
  find<QAction>("centreOnSunAction")->trigger();
  EXPECT_FALSE(find<QLabel>("sunLabel")->isVisible());
}

// Trails: off at start; a length draws every shown body's trail, or the
// chosen body's only.
TEST_F(MainWindowTest, TrailsDrawTheChosenLengthForAllOrOne) {
  EXPECT_TRUE(find<QAction>("trailsOffAction")->isChecked());
  EXPECT_TRUE(find<QAction>("trailsAllBodiesAction")->isChecked());
  const QImage plain = find<ScenePanel>("scenePanel")->picture();
  find<QAction>("trails200Action")->trigger();
  EXPECT_EQ(window_->session().Trails, (TrailOptions{200, std::nullopt}));
  const QImage all = find<ScenePanel>("scenePanel")->picture();
  EXPECT_FALSE(all == plain);
  find<QAction>("trailsMarsAction")->trigger();
  EXPECT_EQ(window_->session().Trails, (TrailOptions{200, PlanetBody(3)}));
  const QImage mars = find<ScenePanel>("scenePanel")->picture();
  EXPECT_FALSE(mars == all);
  EXPECT_FALSE(mars == plain);
  find<QAction>("trailsOffAction")->trigger();
  EXPECT_TRUE(find<ScenePanel>("scenePanel")->picture() == plain);
}

TEST_F(MainWindowTest, MenuHasProgramWithItsItemsThenAbout) {
  const QList<QAction*> top = window_->menuBar()->actions();
  ASSERT_EQ(top.size(), 2);
  EXPECT_EQ(top[0]->text(), "Program");
  ASSERT_NE(top[0]->menu(), nullptr);
  QStringList items;
  for (const QAction* item : top[0]->menu()->actions())
    items << (item->isSeparator() ? "-" : item->text());
  const auto fixed = [](const char* action) { return utf8Text(test::FixedText(action)); };
  EXPECT_EQ(items,
            (QStringList{fixed("languageAction"), fixed("modernPositionsAction"),
                         fixed("planetTableAction"), "Centre on", "Trails", fixed("runBackwardsAction"),
                         fixed("fullScreenAction"), "Full screen on", fixed("eventsAction"), fixed("smallBodiesAction"), "-",
                         fixed("savePictureAction"), fixed("saveAnimationAction"),
                         fixed("copyPictureAction"), fixed("copyViewAction"), "-",
                         fixed("exitAction")}));
  EXPECT_EQ(find<QAction>("savePictureAction")->shortcut(), QKeySequence("Ctrl+S"));
  EXPECT_EQ(find<QAction>("saveAnimationAction")->shortcut(), QKeySequence("Ctrl+Shift+S"));
  EXPECT_EQ(find<QAction>("copyPictureAction")->shortcut(), QKeySequence("Ctrl+Shift+C"));
  EXPECT_EQ(find<QAction>("planetTableAction")->shortcut(), QKeySequence("Ctrl+T"));
  EXPECT_EQ(find<QAction>("fullScreenAction")->shortcut(), QKeySequence("F11"));
  EXPECT_EQ(find<QAction>("eventsAction")->shortcut(), QKeySequence("Ctrl+E"));
  // The screens are offered where there are two or more; here one.
  EXPECT_FALSE(find<QMenu>("fullScreenOnMenu")->menuAction()->isVisible());
  EXPECT_EQ(top[1]->text(), fixed("aboutAction"));
  const QAction* modern = find<QAction>("modernPositionsAction");
  EXPECT_TRUE(modern->isCheckable());
  EXPECT_FALSE(modern->isChecked());  // off at every start
}

// The manual page describes every item of the Program menu where it
// describes the window, and tells every key of those items among the keys.
TEST_F(MainWindowTest, TheManualPageNamesEveryMenuItemAndItsKey) {
  QFile file(QStringLiteral(ORVALEN_MANUAL_PAGE));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << ORVALEN_MANUAL_PAGE;
  QString page = QString::fromUtf8(file.readAll());
  // The page's text as it reads: no zero-width or hyphen escapes.
  page.replace(QStringLiteral("\\&"), QString());
  page.replace(QStringLiteral("\\-"), QStringLiteral("-"));
  page.replace(QStringLiteral("\\ "), QStringLiteral(" "));
  const auto section = [&page](const QString& name) {
    const qsizetype start = page.indexOf(QStringLiteral("\n.SH ") + name + '\n');
    const qsizetype end = page.indexOf(QStringLiteral("\n.SH "), start + 1);
    return start < 0 ? QString() : page.mid(start, end - start);
  };
  const QString description = section(QStringLiteral("DESCRIPTION"));
  const QString keyboard = section(QStringLiteral("KEYBOARD"));
  ASSERT_FALSE(description.isEmpty());
  ASSERT_FALSE(keyboard.isEmpty());
  for (const QAction* item : find<QMenu>("programMenu")->actions()) {
    if (item->isSeparator()) continue;
    QString name = item->text();
    name.replace(QString::fromUtf8("\u2026"), QStringLiteral("..."));
    EXPECT_TRUE(description.contains(name)) << name.toStdString();
    const QString key = item->shortcut().toString(QKeySequence::PortableText);
    if (!key.isEmpty()) {
      EXPECT_TRUE(keyboard.contains(key)) << name.toStdString() << ": " << key.toStdString();
    }
  }
}

// Each frame the scene panel shows is one redraw.
TEST_F(MainWindowTest, EveryBarAndOptionRedrawsOnceAndRadioButtonsDoNot) {
  QSignalSpy frames(find<ScenePanel>("scenePanel"), &ScenePanel::frameApplied);
  int redraws = 0;
  for (const char* bar : {"zoomBar", "eclipticBar", "xAxisBar", "yAxisBar"}) {
    find<QScrollBar>(bar)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(find(bar), Qt::Key_Right);
    EXPECT_EQ(frames.count(), ++redraws) << bar;
  }
  QList<QByteArray> boxes = {"namesBox",    "orbitsBox", "sunDistanceBox",
                             "dateLineBox", "axesBox",   "julianDayBox"};
  for (int i = 0; i < PlanetCount; ++i) boxes.append(planetObjectName(i, "Box"));
  for (const QByteArray& box : boxes) {
    click(box.constData());
    EXPECT_EQ(frames.count(), ++redraws) << box.constData();
  }
  click("yearStepButton");
  ASSERT_TRUE(find<QRadioButton>("yearStepButton")->isChecked());
  EXPECT_EQ(frames.count(), redraws);
}

// While the clock runs, a redraw shows the clock one step on, whatever
// caused it; the date line waits for the next tick.
TEST_F(MainWindowTest, ARedrawWhileTheClockRunsAdvancesItOneStep) {
  click("playButton");
  find<QTimer>("clockTimer")->stop();                       // ticks by hand
  const double start = window_->session().Shown.JulianDay;  // 2011-11-17 00:00, the fields
  const QString lineBefore = dateLine();
  find<QScrollBar>("zoomBar")->setFocus(Qt::TabFocusReason);
  QTest::keyClick(find("zoomBar"), Qt::Key_Right);
  EXPECT_EQ(window_->session().Shown.JulianDay, start + 1);
  click("orbitsBox");
  EXPECT_EQ(window_->session().Shown.JulianDay, start + 2);
  EXPECT_EQ(julianDayLine(), "JD 2455884.50000");
  EXPECT_EQ(dateLine(), lineBefore);
  ticks(1);
  EXPECT_EQ(dateLine(), "2011.11.20  00:00  UT");
}

TEST_F(MainWindowTest, EveryDateFieldRedrawsTheScene) {
  ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
  const struct {
    const char* field;
    const char* typed;
    double julianDay;
  } cases[] = {
      {"yearField", "2012", 2456248.5},  // 2012-11-17 00:00
      {"monthField", "13", DateToJulianDay(2012, 13, 17, 0, 0, 0, 0)},
      {"dayField", "40", DateToJulianDay(2012, 13, 40, 0, 0, 0, 0)},
      {"hourField", "23", DateToJulianDay(2012, 13, 40, 23, 0, 0, 0)},
      {"minuteField", "59", DateToJulianDay(2012, 13, 40, 23, 59, 0, 0)},
  };
  for (const auto& c : cases) {
    typeInto(c.field, c.typed);
    EXPECT_EQ(window_->session().Shown.JulianDay, c.julianDay) << c.field;
  }
  EXPECT_EQ(dateLine(), "2012.13.40  23:59  UT");
}

TEST_F(MainWindowTest, TypedYearIsDrawnAsTypedUntilTheFocusLeaves) {
  ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
  typeInto("yearField", "2999");
  EXPECT_EQ(window_->session().Shown.JulianDay, DateToJulianDay(2999, 11, 17, 0, 0, 0, 0));
  EXPECT_EQ(dateLine(), "2999.11.17  00:00  UT");
  QTest::keyClick(find("yearField"), Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), find("monthField"));
  EXPECT_EQ(find<SpinField>("yearField")->text(), "2300");
  EXPECT_EQ(dateLine(), "2300.11.17  00:00  UT");
  EXPECT_EQ(window_->session().Shown.JulianDay, DateToJulianDay(2300, 11, 17, 0, 0, 0, 0));
}

// Only the focus moving on to another control leaves the field: a menu
// popping up, a dialog or another window taking the activation is not that.
TEST_F(MainWindowTest, TypedYearStaysThroughAMenuADialogAndADeactivation) {
  ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
  typeInto("yearField", "2999");
  const QString drawn = "2999.11.17  00:00  UT";
  ASSERT_EQ(dateLine(), drawn);

  // The Program menu, opened with a click and closed with Escape.
  QMenuBar* bar = window_->menuBar();
  QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier,
                    bar->actionGeometry(bar->actions().at(0)).center());
  QWidget* popup = QApplication::activePopupWidget();
  ASSERT_NE(popup, nullptr);
  QTest::keyClick(popup, Qt::Key_Escape);
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
  EXPECT_EQ(find<SpinField>("yearField")->text(), "2999");
  EXPECT_EQ(dateLine(), drawn);

  // The About box, opened from the menu and closed.
  QTimer::singleShot(0, [this] { about_->close(); });
  find<QAction>("aboutAction")->trigger();
  EXPECT_EQ(find<SpinField>("yearField")->text(), "2999");

  // Another window takes the activation, then gives it back.
  QWidget other;
  other.show();
  QApplication::setActiveWindow(&other);
  ASSERT_FALSE(window_->isActiveWindow());
  EXPECT_EQ(find<SpinField>("yearField")->text(), "2999");
  EXPECT_EQ(dateLine(), drawn);
  QApplication::setActiveWindow(window_.get());

  // Leaving with Tab clamps it.
  find("yearField")->setFocus(Qt::MouseFocusReason);
  QTest::keyClick(find("yearField"), Qt::Key_Tab);
  EXPECT_EQ(find<SpinField>("yearField")->text(), "2300");
  EXPECT_EQ(dateLine(), "2300.11.17  00:00  UT");
}

// A wheel rolled over the window steps a field only when the field already
// has the keyboard focus.
TEST_F(MainWindowTest, WheelStepsOnlyTheFocusedField) {
  ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
  auto roll = [](QWidget* field) {
    const QPointF at = QPointF(field->rect().center());
    QWheelEvent wheel(at, field->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(field, &wheel);
  };
  find("nowButton")->setFocus(Qt::TabFocusReason);
  roll(find("dayField"));
  EXPECT_EQ(find<SpinField>("dayField")->text(), "17");
  EXPECT_EQ(QApplication::focusWidget(), find("nowButton"));
  EXPECT_EQ(dateLine(), "2011.11.17  00:00  UT");

  find("dayField")->setFocus(Qt::TabFocusReason);
  roll(find("dayField"));
  EXPECT_EQ(find<SpinField>("dayField")->text(), "18");
  EXPECT_EQ(dateLine(), "2011.11.18  00:00  UT");
}

TEST_F(MainWindowTest, EmptiedFieldsReadAsTheirMinimum) {
  ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
  for (const char* field : {"yearField", "dayField"}) {
    typeInto(field, "");
    QTest::keyClick(find(field), Qt::Key_Backspace);
  }
  EXPECT_EQ(dateLine(), "1900.11.00  00:00  UT");
  EXPECT_EQ(window_->session().Shown.JulianDay, DateToJulianDay(1900, 11, 0, 0, 0, 0, 0));
}

TEST_F(MainWindowTest, UpKeyAtTheHourAndMinuteBoundsDoesNotRedraw) {
  ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
  for (const auto& [field, bound] :
       {std::pair{"hourField", "23"}, std::pair{"minuteField", "59"}}) {
    typeInto(field, bound);
    const QString before = dateLine();
    QSignalSpy changes(find<SpinField>(field), &SpinField::changed);
    QTest::keyClick(find(field), Qt::Key_Up);
    EXPECT_EQ(find<SpinField>(field)->text(), bound);
    EXPECT_EQ(changes.count(), 0) << field;  // the redraw follows a change only
    EXPECT_EQ(dateLine(), before);
  }
}

TEST_F(MainWindowTest, SceneShowsTheStartUpViewAfterTheIntro) {
  startUpView();
  // Left alone, the window draws the session of the golden picture
  // start_up.png: the Sun at the centre, no trails, the clock forward, no
  // small bodies and no group hidden, whatever has been added since.
  EXPECT_TRUE(window_->session() == test::StartUpScene());
  EXPECT_EQ(find<QLabel>("eclipticReadout")->text(), "0");
  EXPECT_EQ(find<QLabel>("xAxisReadout")->text(), "90");
  EXPECT_EQ(find<QLabel>("yAxisReadout")->text(), "90");
  EXPECT_EQ(julianDayLine(), "JD 2455882.50000");
  EXPECT_EQ(dateLine(), "2011.11.17  00:00  UT");
  const QLabel* dateLine = find<QLabel>("dateLine");
  EXPECT_EQ(dateLine->x() + dateLine->width(), test::DateLineRight);
  for (int i = 0; i < PlanetCount; ++i) {
    EXPECT_FALSE(find<QLabel>(planetObjectName(i, "Icon"))->isHidden()) << i;
    EXPECT_EQ(find<QLabel>(planetObjectName(i, "Label"))->text(),
              find<QCheckBox>(planetObjectName(i, "Box"))->text())
        << i;
  }
}

// The whole way from the fields to the icons, against published positions
// (VSOP87D at 2000-01-01 12:00, tests/ephemeris/published_positions.h): the
// view from the north ecliptic pole puts a planet at 250 + k r cos b cos l
// across and 250 - k r cos b sin l down the surface, with k = 280 / (zoom /
// 2) pixels to the AU, rounded to the pixel. The fixed orbits lie within a
// tenth of a pixel of these points here, far from any rounding edge.
TEST_F(MainWindowTest, PlanetsStandWhereTheirPublishedPositionsPutThem) {
  clock_.now = QDateTime(QDate(2000, 1, 1), QTime(12, 0), Qt::UTC);
  click("nowButton");
  startUpView();
  ASSERT_EQ(julianDayLine(), "JD 2451545.00000");
  const struct {
    int planet;
    int zoom;
    QPoint point;  // on the surface
  } cases[] = {
      // Earth, l 100.3778, b -0.0002, r 0.983328: (225.20, 114.59) at 140 pixels to the AU.
      {2, 4, {225, 115}},
      // Jupiter, l 36.2947, b -1.1746, r 4.965381: (306.02, 208.86) at 14 pixels to the AU.
      {4, 40, {306, 209}},
      // Saturn, l 45.7223, b -2.3032, r 9.183848: (339.69, 158.02).
      {5, 40, {340, 158}},
  };
  for (const auto& c : cases) {
    const test::ExpectedPlanetDisplay& expected = test::ExpectedPlanetDisplays[c.planet];
    SCOPED_TRACE(expected.Name);
    find<QScrollBar>("zoomBar")->setValue(c.zoom);
    const QWidget* icon = find(planetObjectName(c.planet, "Icon"));
    const QWidget* label = find(planetObjectName(c.planet, "Label"));
    ASSERT_TRUE(icon->isVisible());
    EXPECT_EQ(icon->pos(), c.point + QPoint(expected.IconX, expected.IconY));
    EXPECT_EQ(label->pos(), c.point + QPoint(expected.LabelX, expected.LabelY));
  }
}

// Stacking from the bottom: surface, inner planets' names, icons, outer
// planets' names, date line, Julian-day line, the backwards mark, the Sun's name.
TEST_F(MainWindowTest, SceneChildrenStackInOrder) {
  QStringList order;
  for (QObject* child : find<ScenePanel>("scenePanel")->children())
    if (child->isWidgetType()) order << child->objectName();
  EXPECT_EQ(order, (QStringList{"surface",       "mercuryLabel",  "venusLabel",   "earthLabel",
                                "marsLabel",     "mercuryIcon",   "venusIcon",    "earthIcon",
                                "marsIcon",      "jupiterIcon",   "saturnIcon",   "uranusIcon",
                                "neptuneIcon",   "plutoIcon",     "jupiterLabel", "saturnLabel",
                                "uranusLabel",   "neptuneLabel",  "plutoLabel",   "dateLine",
                                "julianDayLine", "backwardsMark", "sunLabel"}));
}

TEST_F(MainWindowTest, EveryWayOfClosingClosesAndOpensTheProgramList) {
  const std::function<void()> ways[] = {
      [this] { click("closeButton"); },
      [this] { QTest::mouseClick(find("julianDayLine"), Qt::LeftButton); },
      [this] { find<QAction>("exitAction")->trigger(); },
      [this] { window_->close(); },  // the close box
  };
  for (const auto& close : ways) {
    window_->show();
    links_.opened.clear();
    close();
    EXPECT_FALSE(window_->isVisible());
    EXPECT_EQ(links_.opened,
              OpenProgramListOnExit ? QStringList{utf8Text(ProgramListAddress)} : QStringList{});
  }
}

TEST_F(MainWindowTest, ClosingInPolishOpensNothing) {
  chooseLanguage(Language::Polish);
  window_->close();
  EXPECT_TRUE(links_.opened.isEmpty());
}

TEST_F(MainWindowTest, LogoOpensTheHomepage) {
  QTest::mouseClick(find<ClickableLabel>("logoLink"), Qt::LeftButton);
  EXPECT_EQ(links_.opened, QStringList{utf8Text(HomepageAddress)});
}

}  // namespace
}  // namespace orvalen
