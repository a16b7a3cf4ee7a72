// The main window: its controls, their declared settings and their wiring.
#include <QAction>
#include <QMenuBar>
#include <QSignalSpy>
#include <QWheelEvent>
#include <functional>
#include <utility>

#include "ephemeris/calendar.h"
#include "lang/about_text.h"
#include "tests/support/expected_planet_display.h"
#include "tests/ui/layout.h"
#include "ui/utf8_text.h"
#include "window_fixture.h"

namespace orvalen {
namespace {

TEST_F(MainWindowTest, ClientAreaIsFixedAndSkyBlue) {
  QWidget* client = Window->centralWidget();
  EXPECT_EQ(client->size(), test::ClientAreaSize);
  EXPECT_EQ(client->palette().color(QPalette::Window), QColor(166, 202, 240));
  EXPECT_EQ(Window->minimumSize(), Window->maximumSize());
  EXPECT_TRUE(Window->windowFlags() & Qt::WindowMinimizeButtonHint);
  EXPECT_FALSE(Window->windowFlags() & Qt::WindowMaximizeButtonHint);
}

// Every control's place in its parent and its size.
TEST_F(MainWindowTest, ControlsSitWhereTheLayoutPutsThem) {
  for (const test::ControlGeometry& c : test::ExpectedControlGeometry) {
    SCOPED_TRACE(c.Name);
    const QWidget* widget = Find(c.Name);
    if (c.Geometry.isEmpty())
      EXPECT_EQ(widget->pos(), c.Geometry.topLeft());
    else
      EXPECT_EQ(widget->geometry(), c.Geometry);
  }
  const QLabel* dateLine = Find<QLabel>("dateLine");
  EXPECT_EQ(dateLine->x() + dateLine->width(), test::DateLineRight);  // right-aligned
  EXPECT_EQ(dateLine->y(), test::DateLineTop);
}

TEST_F(MainWindowTest, PlanetIconsHaveTheirPicturesSizes) {
  for (int i = 0; i < PlanetCount; ++i) {
    const test::ExpectedPlanetDisplay& expected = test::ExpectedPlanetDisplays[i];
    EXPECT_EQ(Find(PlanetObjectName(i, "Icon"))->size(),
              QSize(expected.IconWidth, expected.IconHeight))
        << expected.Name;
  }
}

TEST_F(MainWindowTest, DeclaredBoundsAndStartState) {
  for (const test::FieldBounds& f : test::ExpectedFieldBounds) {
    const SpinField* field = Find<SpinField>(f.Name);
    EXPECT_EQ(field->MinValue(), f.Min) << f.Name;
    EXPECT_EQ(field->MaxValue(), f.Max) << f.Name;
    EXPECT_EQ(field->MaxLength(), f.Length) << f.Name;
  }
  EXPECT_EQ(Find<QScrollBar>("zoomBar")->value(), 4);
  EXPECT_EQ(Find<QScrollBar>("eclipticBar")->maximum(), 360);
  EXPECT_EQ(Find<QScrollBar>("yAxisBar")->minimum(), 90);
  EXPECT_EQ(Find<QScrollBar>("yAxisBar")->pageStep(), 10);
  EXPECT_TRUE(Find<QPushButton>("playButton")->isEnabled());
  EXPECT_FALSE(Find<QPushButton>("stopButton")->isEnabled());
  EXPECT_TRUE(Find<QRadioButton>("dayStepButton")->isChecked());
  EXPECT_FALSE(Find<QCheckBox>("sunDistanceBox")->isChecked());
  EXPECT_FALSE(Find<QCheckBox>("axesBox")->isChecked());
  for (int i = 0; i < PlanetCount; ++i)
    EXPECT_TRUE(Find<QCheckBox>(PlanetObjectName(i, "Box"))->isChecked()) << i;
  EXPECT_FALSE(Find<QTimer>("clockTimer")->isActive());
}

TEST_F(MainWindowTest, MenuHasProgramWithItsItemsThenAbout) {
  const QList<QAction*> top = Window->menuBar()->actions();
  ASSERT_EQ(top.size(), 2);
  EXPECT_EQ(top[0]->text(), "Program");
  ASSERT_NE(top[0]->menu(), nullptr);
  QStringList items;
  for (const QAction* item : top[0]->menu()->actions())
    items << (item->isSeparator() ? "-" : item->text());
  const auto fixed = [](const char* action) { return Text(test::FixedText(action)); };
  EXPECT_EQ(items, (QStringList{fixed("languageAction"), fixed("modernPositionsAction"),
                                fixed("planetTableAction"), fixed("eventsAction"), "-",
                                fixed("savePictureAction"),
                                fixed("copyPictureAction"), "-", fixed("exitAction")}));
  EXPECT_EQ(Find<QAction>("savePictureAction")->shortcut(), QKeySequence("Ctrl+S"));
  EXPECT_EQ(Find<QAction>("copyPictureAction")->shortcut(), QKeySequence("Ctrl+Shift+C"));
  EXPECT_EQ(Find<QAction>("planetTableAction")->shortcut(), QKeySequence("Ctrl+T"));
  EXPECT_EQ(top[1]->text(), fixed("aboutAction"));
  const QAction* modern = Find<QAction>("modernPositionsAction");
  EXPECT_TRUE(modern->isCheckable());
  EXPECT_FALSE(modern->isChecked());  // off at every start
}

// Each frame the scene panel shows is one redraw.
TEST_F(MainWindowTest, EveryBarAndOptionRedrawsOnceAndRadioButtonsDoNot) {
  QSignalSpy frames(Find<ScenePanel>("scenePanel"), &ScenePanel::frameApplied);
  int redraws = 0;
  for (const char* bar : {"zoomBar", "eclipticBar", "xAxisBar", "yAxisBar"}) {
    Find<QScrollBar>(bar)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(Find(bar), Qt::Key_Right);
    EXPECT_EQ(frames.count(), ++redraws) << bar;
  }
  QList<QByteArray> boxes = {"namesBox",    "orbitsBox", "sunDistanceBox",
                             "dateLineBox", "axesBox",   "julianDayBox"};
  for (int i = 0; i < PlanetCount; ++i) boxes.append(PlanetObjectName(i, "Box"));
  for (const QByteArray& box : boxes) {
    Click(box.constData());
    EXPECT_EQ(frames.count(), ++redraws) << box.constData();
  }
  Click("yearStepButton");
  ASSERT_TRUE(Find<QRadioButton>("yearStepButton")->isChecked());
  EXPECT_EQ(frames.count(), redraws);
}

// While the clock runs, a redraw shows the clock one step on, whatever
// caused it; the date line waits for the next tick.
TEST_F(MainWindowTest, ARedrawWhileTheClockRunsAdvancesItOneStep) {
  Click("playButton");
  Find<QTimer>("clockTimer")->stop();  // ticks by hand
  const double start = Window->julianDay();  // 2011-11-17 00:00, the fields
  const QString dateLine = DateLine();
  Find<QScrollBar>("zoomBar")->setFocus(Qt::TabFocusReason);
  QTest::keyClick(Find("zoomBar"), Qt::Key_Right);
  EXPECT_EQ(Window->julianDay(), start + 1);
  Click("orbitsBox");
  EXPECT_EQ(Window->julianDay(), start + 2);
  EXPECT_EQ(JulianDayLine(), "JD 2455884.50000");
  EXPECT_EQ(DateLine(), dateLine);
  Ticks(1);
  EXPECT_EQ(DateLine(), "2011.11.20  00:00  UT");
}

TEST_F(MainWindowTest, EveryDateFieldRedrawsTheScene) {
  ASSERT_TRUE(QTest::qWaitForWindowActive(Window.get()));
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
    TypeInto(c.field, c.typed);
    EXPECT_EQ(Window->julianDay(), c.julianDay) << c.field;
  }
  EXPECT_EQ(DateLine(), "2012.13.40  23:59  UT");
}

TEST_F(MainWindowTest, TypedYearIsDrawnAsTypedUntilTheFocusLeaves) {
  ASSERT_TRUE(QTest::qWaitForWindowActive(Window.get()));
  TypeInto("yearField", "2999");
  EXPECT_EQ(Window->julianDay(), DateToJulianDay(2999, 11, 17, 0, 0, 0, 0));
  EXPECT_EQ(DateLine(), "2999.11.17  00:00  UT");
  QTest::keyClick(Find("yearField"), Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), Find("monthField"));
  EXPECT_EQ(Find<SpinField>("yearField")->text(), "2300");
  EXPECT_EQ(DateLine(), "2300.11.17  00:00  UT");
  EXPECT_EQ(Window->julianDay(), DateToJulianDay(2300, 11, 17, 0, 0, 0, 0));
}

// Only the focus moving on to another control leaves the field: a menu
// popping up, a dialog or another window taking the activation is not that.
TEST_F(MainWindowTest, TypedYearStaysThroughAMenuADialogAndADeactivation) {
  ASSERT_TRUE(QTest::qWaitForWindowActive(Window.get()));
  TypeInto("yearField", "2999");
  const QString drawn = "2999.11.17  00:00  UT";
  ASSERT_EQ(DateLine(), drawn);

  // The Program menu, opened with a click and closed with Escape.
  QMenuBar* bar = Window->menuBar();
  QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier,
                    bar->actionGeometry(bar->actions().at(0)).center());
  QWidget* popup = QApplication::activePopupWidget();
  ASSERT_NE(popup, nullptr);
  QTest::keyClick(popup, Qt::Key_Escape);
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
  EXPECT_EQ(Find<SpinField>("yearField")->text(), "2999");
  EXPECT_EQ(DateLine(), drawn);

  // The About box, opened from the menu and closed.
  QTimer::singleShot(0, [this] { About->close(); });
  Find<QAction>("aboutAction")->trigger();
  EXPECT_EQ(Find<SpinField>("yearField")->text(), "2999");

  // Another window takes the activation, then gives it back.
  QWidget other;
  other.show();
  QApplication::setActiveWindow(&other);
  ASSERT_FALSE(Window->isActiveWindow());
  EXPECT_EQ(Find<SpinField>("yearField")->text(), "2999");
  EXPECT_EQ(DateLine(), drawn);
  QApplication::setActiveWindow(Window.get());

  // Leaving with Tab clamps it.
  Find("yearField")->setFocus(Qt::MouseFocusReason);
  QTest::keyClick(Find("yearField"), Qt::Key_Tab);
  EXPECT_EQ(Find<SpinField>("yearField")->text(), "2300");
  EXPECT_EQ(DateLine(), "2300.11.17  00:00  UT");
}

// A wheel rolled over the window steps a field only when the field already
// has the keyboard focus.
TEST_F(MainWindowTest, WheelStepsOnlyTheFocusedField) {
  ASSERT_TRUE(QTest::qWaitForWindowActive(Window.get()));
  auto roll = [](QWidget* field) {
    const QPointF at = QPointF(field->rect().center());
    QWheelEvent wheel(at, field->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(field, &wheel);
  };
  Find("nowButton")->setFocus(Qt::TabFocusReason);
  roll(Find("dayField"));
  EXPECT_EQ(Find<SpinField>("dayField")->text(), "17");
  EXPECT_EQ(QApplication::focusWidget(), Find("nowButton"));
  EXPECT_EQ(DateLine(), "2011.11.17  00:00  UT");

  Find("dayField")->setFocus(Qt::TabFocusReason);
  roll(Find("dayField"));
  EXPECT_EQ(Find<SpinField>("dayField")->text(), "18");
  EXPECT_EQ(DateLine(), "2011.11.18  00:00  UT");
}

TEST_F(MainWindowTest, EmptiedFieldsReadAsTheirMinimum) {
  ASSERT_TRUE(QTest::qWaitForWindowActive(Window.get()));
  for (const char* field : {"yearField", "dayField"}) {
    TypeInto(field, "");
    QTest::keyClick(Find(field), Qt::Key_Backspace);
  }
  EXPECT_EQ(DateLine(), "1900.11.00  00:00  UT");
  EXPECT_EQ(Window->julianDay(), DateToJulianDay(1900, 11, 0, 0, 0, 0, 0));
}

TEST_F(MainWindowTest, UpKeyAtTheHourAndMinuteBoundsDoesNotRedraw) {
  ASSERT_TRUE(QTest::qWaitForWindowActive(Window.get()));
  for (const auto& [field, bound] :
       {std::pair{"hourField", "23"}, std::pair{"minuteField", "59"}}) {
    TypeInto(field, bound);
    const QString before = DateLine();
    QSignalSpy changes(Find<SpinField>(field), &SpinField::Changed);
    QTest::keyClick(Find(field), Qt::Key_Up);
    EXPECT_EQ(Find<SpinField>(field)->text(), bound);
    EXPECT_EQ(changes.count(), 0) << field;  // the redraw follows a change only
    EXPECT_EQ(DateLine(), before);
  }
}

TEST_F(MainWindowTest, SceneShowsTheStartUpViewAfterTheIntro) {
  StartUpView();
  EXPECT_EQ(Find<QLabel>("eclipticReadout")->text(), "0");
  EXPECT_EQ(Find<QLabel>("xAxisReadout")->text(), "90");
  EXPECT_EQ(Find<QLabel>("yAxisReadout")->text(), "90");
  EXPECT_EQ(JulianDayLine(), "JD 2455882.50000");
  EXPECT_EQ(DateLine(), "2011.11.17  00:00  UT");
  const QLabel* dateLine = Find<QLabel>("dateLine");
  EXPECT_EQ(dateLine->x() + dateLine->width(), test::DateLineRight);
  for (int i = 0; i < PlanetCount; ++i) {
    EXPECT_FALSE(Find<QLabel>(PlanetObjectName(i, "Icon"))->isHidden()) << i;
    EXPECT_EQ(Find<QLabel>(PlanetObjectName(i, "Label"))->text(),
              Find<QCheckBox>(PlanetObjectName(i, "Box"))->text())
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
  Clock.Now = QDateTime(QDate(2000, 1, 1), QTime(12, 0), Qt::UTC);
  Click("nowButton");
  StartUpView();
  ASSERT_EQ(JulianDayLine(), "JD 2451545.00000");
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
    Find<QScrollBar>("zoomBar")->setValue(c.zoom);
    const QWidget* icon = Find(PlanetObjectName(c.planet, "Icon"));
    const QWidget* label = Find(PlanetObjectName(c.planet, "Label"));
    ASSERT_TRUE(icon->isVisible());
    EXPECT_EQ(icon->pos(), c.point + QPoint(expected.IconX, expected.IconY));
    EXPECT_EQ(label->pos(), c.point + QPoint(expected.LabelX, expected.LabelY));
  }
}

// Stacking from the bottom: surface, inner planets' names, icons, outer
// planets' names, date line, Julian-day line.
TEST_F(MainWindowTest, SceneChildrenStackInOrder) {
  QStringList order;
  for (QObject* child : Find<ScenePanel>("scenePanel")->children())
    if (child->isWidgetType()) order << child->objectName();
  EXPECT_EQ(order, (QStringList{"surface",      "mercuryLabel", "venusLabel",   "earthLabel",
                                "marsLabel",    "mercuryIcon",  "venusIcon",    "earthIcon",
                                "marsIcon",     "jupiterIcon",  "saturnIcon",   "uranusIcon",
                                "neptuneIcon",  "plutoIcon",    "jupiterLabel", "saturnLabel",
                                "uranusLabel",  "neptuneLabel", "plutoLabel",   "dateLine",
                                "julianDayLine"}));
}

TEST_F(MainWindowTest, EveryWayOfClosingClosesAndOpensTheProgramList) {
  const std::function<void()> ways[] = {
      [this] { Click("closeButton"); },
      [this] { QTest::mouseClick(Find("julianDayLine"), Qt::LeftButton); },
      [this] { Find<QAction>("exitAction")->trigger(); },
      [this] { Window->close(); },  // the close box
  };
  for (const auto& close : ways) {
    Window->show();
    Links.Opened.clear();
    close();
    EXPECT_FALSE(Window->isVisible());
    EXPECT_EQ(Links.Opened,
              OpenProgramListOnExit ? QStringList{Text(ProgramListAddress)} : QStringList{});
  }
}

TEST_F(MainWindowTest, ClosingInPolishOpensNothing) {
  ChooseLanguage(Language::Polish);
  Window->close();
  EXPECT_TRUE(Links.Opened.isEmpty());
}

TEST_F(MainWindowTest, LogoOpensTheHomepage) {
  QTest::mouseClick(Find<ClickableLabel>("logoLink"), Qt::LeftButton);
  EXPECT_EQ(Links.Opened, QStringList{Text(HomepageAddress)});
}

}  // namespace
}  // namespace orvalen
