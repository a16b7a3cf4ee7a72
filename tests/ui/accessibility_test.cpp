// Keyboard use and screen-reader names: the Tab chain of the main window, the
// keys of each kind of control and of the dialogs, and the accessible names
// in every language.
#include <QAccessible>
#include <QTimer>
#include <iterator>
#include <limits>
#include <stdexcept>
#include <string_view>

#include "lang/about_text.h"
#include "tests/ui/layout.h"
#include "ui/widgets/utf8_text.h"
#include "window_fixture.h"

namespace orvalen {
namespace {

// Runs steps inside the modal loop of the next dialog shown, which steps
// must close, with that dialog as the active window (the offscreen platform
// activates no window by itself).
void whileModal(std::function<void()> steps) {
  QTimer::singleShot(0, [steps = std::move(steps)] {
    QApplication::setActiveWindow(QApplication::activeModalWidget());
    steps();
  });
}

// What a screen reader is told a widget is called.
QString accessibleName(QWidget* widget) {
  QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
  return iface ? iface->text(QAccessible::Name) : QString("<no interface>");
}

// The name the logos carry in every language.
constexpr const char* LogoName = "Tessaryn Astronomy homepage";

// The picker's choices, and the names they carry, in the order of Language.
constexpr const char* Flags[] = {"englishFlag", "polishFlag", "germanFlag", "frenchFlag"};
constexpr const char* LanguageNames[] = {"English", "Polski", "Deutsch", "Francais"};

// The controls of the main window in Tab order while the clock is stopped,
// and what a screen reader hears each called: the text of a row of the table
// of language texts (the control's own caption, or the caption of the step
// or axis a field or bar stands for), or a name that no language changes.
struct ChainEntry {
  const char* control;
  const char* namedAfter;  // the row of the language texts
  const char* fixedName = nullptr;
};

constexpr ChainEntry Chain[] = {
    {"yearField", "yearStepButton"},
    {"monthField", "monthStepButton"},
    {"dayField", "dayStepButton"},
    {"hourField", "hourStepButton"},
    {"minuteField", "minuteStepButton"},
    {"nowButton", "nowButton"},
    {"namesBox", "namesBox"},
    {"orbitsBox", "orbitsBox"},
    {"sunDistanceBox", "sunDistanceBox"},
    {"axesBox", "axesBox"},
    {"dateLineBox", "dateLineBox"},
    {"julianDayBox", "julianDayBox"},
    {"mercuryBox", "mercuryBox"},
    {"venusBox", "venusBox"},
    {"earthBox", "earthBox"},
    {"marsBox", "marsBox"},
    {"jupiterBox", "jupiterBox"},
    {"saturnBox", "saturnBox"},
    {"uranusBox", "uranusBox"},
    {"neptuneBox", "neptuneBox"},
    {"plutoBox", "plutoBox"},
    {"zoomBar", nullptr, "Zoom"},
    {"eclipticBar", "eclipticLabel"},
    {"xAxisBar", "xAxisLabel"},
    {"yAxisBar", "yAxisLabel"},
    {"playButton", nullptr, "Play"},
    {"dayStepButton", "dayStepButton"},  // the selected step stands for its group
    {"logoLink", nullptr, LogoName},
    {"closeButton", "closeButton"},
};

QString expectedName(const ChainEntry& entry, Language language) {
  return entry.namedAfter ? utf8Text(test::ExpectedText(entry.namedAfter, language))
                          : QString::fromUtf8(entry.fixedName);
}

class AccessibilityTest : public MainWindowTest {
 protected:
  // Presses Tab from the first field until the focus comes back to it, or
  // at most 60 times; the names of the controls passed on the way.
  QStringList tabChain(QWidget* start) {
    start->setFocus(Qt::TabFocusReason);
    QStringList chain;
    for (int i = 0; i < 60; ++i) {
      QWidget* focus = QApplication::focusWidget();
      if (!focus) return chain << "<no focus>";
      if (i > 0 && focus == start) break;
      chain << focus->objectName();
      QTest::keyClick(focus, Qt::Key_Tab);
    }
    return chain;
  }
};

TEST_F(AccessibilityTest, TabVisitsEveryControlInReadingOrder) {
  QStringList expected;
  for (const ChainEntry& entry : Chain) expected << entry.control;
  EXPECT_EQ(tabChain(find<SpinField>("yearField")).join(' ').toStdString(),
            expected.join(' ').toStdString());
}

TEST_F(AccessibilityTest, TabSkipsWhatTheRunningClockDisables) {
  find<QPushButton>("playButton")->click();
  QStringList expected;
  for (const ChainEntry& entry : Chain) {
    const QString name = entry.control;
    if (name.endsWith("Field")) continue;
    expected << (name == "playButton" ? "stopButton" : name);
  }
  EXPECT_EQ(tabChain(find<QPushButton>("nowButton")).join(' ').toStdString(),
            expected.join(' ').toStdString());
}

TEST_F(AccessibilityTest, ControlsCarryTheirNamesInTheCurrentLanguage) {
  for (Language language :
       {Language::Polish, Language::German, Language::French, Language::English}) {
    chooseLanguage(language);
    for (const ChainEntry& entry : Chain) {
      SCOPED_TRACE(entry.control);
      EXPECT_EQ(accessibleName(find(entry.control)), expectedName(entry, language))
          << LanguageCode(language);
    }
  }
}

TEST_F(AccessibilityTest, PicturesCarryNames) {
  EXPECT_EQ(accessibleName(find<ClickableLabel>("logoLink")), LogoName);
  EXPECT_EQ(accessibleName(find<ClickableLabel>("logoLink", about_)), LogoName);
  for (std::size_t l = 0; l < std::size(Flags); ++l)
    EXPECT_EQ(accessibleName(find<ClickableLabel>(Flags[l], picker_)), LanguageNames[l])
        << Flags[l];
}

// Each kind of control does from the keyboard what a click does.
TEST_F(AccessibilityTest, KeysOperateEachKindOfControl) {
  startUpView();
  find<QCheckBox>("sunDistanceBox")->setFocus();
  QTest::keyClick(find<QCheckBox>("sunDistanceBox"), Qt::Key_Space);
  EXPECT_TRUE(find<QCheckBox>("sunDistanceBox")->isChecked());

  find<QScrollBar>("eclipticBar")->setFocus();
  QTest::keyClick(find<QScrollBar>("eclipticBar"), Qt::Key_Right);
  EXPECT_EQ(find<QLabel>("eclipticReadout")->text(), "1");  // moved by one and redrawn
  QTest::keyClick(find<QScrollBar>("eclipticBar"), Qt::Key_PageDown);
  EXPECT_EQ(find<QLabel>("eclipticReadout")->text(), "11");

  find<QRadioButton>("dayStepButton")->setFocus();
  QTest::keyClick(find<QRadioButton>("dayStepButton"), Qt::Key_Up);
  EXPECT_TRUE(find<QRadioButton>("monthStepButton")->isChecked());
  const QStringList chain = tabChain(find<QPushButton>("closeButton"));  // the Tab stop follows
  EXPECT_TRUE(chain.contains("monthStepButton") && !chain.contains("dayStepButton"))
      << chain.join(' ').toStdString();

  find<QPushButton>("playButton")->setFocus();
  QTest::keyClick(find<QPushButton>("playButton"), Qt::Key_Space);
  EXPECT_TRUE(window_->session().ClockRunning);
}

TEST_F(AccessibilityTest, ClickingABarLeavesTheFocusInTheField) {
  find<SpinField>("yearField")->setFocus();
  QTest::mouseClick(find<QScrollBar>("zoomBar"), Qt::LeftButton, {}, QPoint(150, 6));
  EXPECT_EQ(QApplication::focusWidget(), find<SpinField>("yearField"));
}

TEST_F(AccessibilityTest, PickerAppliesALanguageByItsInitialAndClosesOnEscape) {
  const struct {
    Qt::Key key;
    Language language;
  } presses[] = {{Qt::Key_D, Language::German},
                 {Qt::Key_P, Language::Polish},
                 {Qt::Key_F, Language::French},
                 {Qt::Key_E, Language::English}};
  QStringList seen, expected;
  whileModal([&] {
    for (const auto& press : presses) {
      QTest::keyClick(picker_, press.key);
      seen << dateLabelAndNow();
      expected << expectedDateLabelAndNow(press.language);
    }
    QTest::keyClick(picker_, Qt::Key_Escape);
  });
  find<QAction>("languageAction")->trigger();
  EXPECT_EQ(seen.join(", ").toStdString(), expected.join(", ").toStdString());
  EXPECT_FALSE(picker_->isVisible());
}

TEST_F(AccessibilityTest, PickerFocusStaysOnOk) {
  QStringList chain;
  whileModal([&] {
    find<QPushButton>("okButton", picker_)->setFocus();
    for (int i = 0; i < 3; ++i) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      chain << QApplication::focusWidget()->objectName();
    }
    QTest::keyClick(picker_, Qt::Key_Return);
  });
  find<QAction>("languageAction")->trigger();
  EXPECT_EQ(chain.join(' ').toStdString(), "okButton okButton okButton");
  EXPECT_FALSE(picker_->isVisible());
}

// OK has the focus when the box first opens and is the default button.
TEST_F(AccessibilityTest, AboutBoxClosesOnEnterAndOnEscape) {
  QWidget* firstFocus = nullptr;
  for (Qt::Key key : {Qt::Key_Escape, Qt::Key_Return}) {
    whileModal([&] {
      if (!firstFocus) firstFocus = QApplication::focusWidget();
      QTest::keyClick(about_, key);
    });
    find<QAction>("aboutAction")->trigger();
    EXPECT_FALSE(about_->isVisible()) << key;
  }
  EXPECT_EQ(firstFocus, find<QPushButton>("okButton", about_));
  EXPECT_TRUE(find<QPushButton>("okButton", about_)->isDefault());
}

TEST_F(AccessibilityTest, SceneDescriptionFollowsEveryRedraw) {
  startUpView();
  find<QScrollBar>("zoomBar")->setValue(12);
  const QString stopped = find<ScenePanel>("scenePanel")->accessibleDescription();
  EXPECT_TRUE(stopped.contains("2011.11.17  00:00  UT")) << stopped.toStdString();
  EXPECT_TRUE(stopped.contains(find<ClickableLabel>("julianDayLine")->text()))
      << stopped.toStdString();
  EXPECT_TRUE(stopped.contains("rotation 0, 90, 90; zoom 12")) << stopped.toStdString();

  // While the clock runs the tick writes the date line after the redraw.
  find<QPushButton>("playButton")->click();
  window_->advanceClock();
  const QString running = find<ScenePanel>("scenePanel")->accessibleDescription();
  EXPECT_TRUE(running.contains("2011.11.18  00:00  UT")) << running.toStdString();
  EXPECT_TRUE(running.contains(find<ClickableLabel>("julianDayLine")->text()))
      << running.toStdString();
}

// ---- what a screen reader is told, and what it can do ----

QAccessibleInterface* accessible(QWidget* widget) {
  QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
  if (!iface) throw std::runtime_error("no accessible interface");
  return iface;
}

// A field without bounds reports the whole range of an int.
TEST_F(AccessibilityTest, DateFieldsReportTheirValueAndRange) {
  const int shown[] = {2011, 11, 17, 0, 0};  // the fixture's clock, 2011-11-17 00:00
  static_assert(std::size(shown) == std::size(test::ExpectedFieldBounds));
  for (std::size_t i = 0; i < std::size(shown); ++i) {
    const test::FieldBounds& f = test::ExpectedFieldBounds[i];
    SCOPED_TRACE(f.name);
    const bool bounded = f.min != f.max;
    QAccessibleValueInterface* value = accessible(find(f.name))->valueInterface();
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->currentValue().toInt(), shown[i]);
    EXPECT_EQ(value->minimumValue().toInt(), bounded ? f.min : std::numeric_limits<int>::min());
    EXPECT_EQ(value->maximumValue().toInt(), bounded ? f.max : std::numeric_limits<int>::max());
  }
}

// The Y-axis bar stands at 180 when its readout shows 90; a screen reader
// hears 90, and each readout is named after its axis.
TEST_F(AccessibilityTest, RotationBarsTellTheAnglesTheirReadoutsShow) {
  startUpView();
  chooseLanguage(Language::English);
  const struct {
    const char* bar;
    const char* readout;
    const char* shown;
    const char* caption;  // the axis's caption, which names the readout
  } bars[] = {{"eclipticBar", "eclipticReadout", "0", "eclipticLabel"},
              {"xAxisBar", "xAxisReadout", "90", "xAxisLabel"},
              {"yAxisBar", "yAxisReadout", "90", "yAxisLabel"}};
  for (const auto& b : bars) {
    SCOPED_TRACE(b.bar);
    ASSERT_EQ(find<QLabel>(b.readout)->text(), b.shown);
    QAccessibleInterface* bar = accessible(find(b.bar));
    EXPECT_EQ(bar->text(QAccessible::Value), b.shown);
    ASSERT_NE(bar->valueInterface(), nullptr);
    EXPECT_EQ(bar->valueInterface()->currentValue().toString(), b.shown);
    EXPECT_EQ(accessibleName(find(b.readout)),
              utf8Text(test::ExpectedText(b.caption, Language::English)));
  }
  QAccessibleValueInterface* y = accessible(find("yAxisBar"))->valueInterface();
  EXPECT_EQ(y->minimumValue().toInt(), 0);
  EXPECT_EQ(y->maximumValue().toInt(), 180);
  y->setCurrentValue(45);
  EXPECT_EQ(find<QLabel>("yAxisReadout")->text(), "45");
}

// The zoom bar has no readout: a screen reader hears its position as its
// value, and the pointer shows it in a tooltip in the current language.
TEST_F(AccessibilityTest, ZoomBarTellsItsPosition) {
  QScrollBar* zoom = find<QScrollBar>("zoomBar");
  const struct {
    Language language;
    Qt::Key key;  // pressed on the bar first
    const char* value;
    const char* tip;
  } steps[] = {{Language::English, Qt::Key_Right, "5", "Zoom 5"},
               {Language::Polish, Qt::Key_PageDown, "15", "Powi\u0119kszenie 15"},
               {Language::German, Qt::Key_End, "150", "Vergr\u00f6\u00dferung 150"},
               {Language::French, Qt::Key_Left, "149", "Agrandissement 149"},
               {Language::English, Qt::Key_Home, "1", "Zoom 1"}};
  for (const auto& step : steps) {
    SCOPED_TRACE(step.tip);
    chooseLanguage(step.language);
    // The tip reads in the new language at once, the position unchanged.
    const QString tip = QString::fromUtf8(step.tip);
    EXPECT_EQ(zoom->toolTip().toStdString(),
              (tip.left(tip.lastIndexOf(' ') + 1) + QString::number(zoom->value())).toStdString());
    zoom->setFocus(Qt::TabFocusReason);
    QTest::keyClick(zoom, step.key);
    QAccessibleInterface* bar = accessible(zoom);
    EXPECT_EQ(bar->text(QAccessible::Value), step.value);
    ASSERT_NE(bar->valueInterface(), nullptr);
    EXPECT_EQ(bar->valueInterface()->currentValue().toString(), step.value);
    EXPECT_EQ(zoom->toolTip().toStdString(), tip.toStdString());
    EXPECT_EQ(bar->text(QAccessible::Description).toStdString(), tip.toStdString());
    EXPECT_EQ(accessibleName(zoom), "Zoom");
  }
  QAccessibleValueInterface* value = accessible(zoom)->valueInterface();
  EXPECT_EQ(value->minimumValue().toInt(), 1);
  EXPECT_EQ(value->maximumValue().toInt(), 150);
  value->setCurrentValue(30);
  EXPECT_EQ(zoom->toolTip(), "Zoom 30");
}

// At zoom 4 (140 pixels to the AU) the Earth lies on the 500 x 500
// surface and Jupiter, some 700 pixels from the Sun, outside it; at zoom 40
// Jupiter is on it too.
TEST_F(AccessibilityTest, PlanetIconsAreNamedAndOffSurfaceIconsAreNotShowing) {
  startUpView();
  chooseLanguage(Language::German);
  EXPECT_EQ(accessibleName(find("earthIcon")),
            utf8Text(test::ExpectedText("earthBox", Language::German)));
  EXPECT_EQ(accessibleName(find("plutoIcon")),
            utf8Text(test::ExpectedText("plutoBox", Language::German)));
  EXPECT_EQ(accessible(find("earthIcon"))->role(), QAccessible::Graphic);
  ASSERT_TRUE(find("jupiterIcon")->isVisible());
  EXPECT_FALSE(accessible(find("earthIcon"))->state().offscreen);
  EXPECT_TRUE(accessible(find("jupiterIcon"))->state().offscreen);
  find<QScrollBar>("zoomBar")->setValue(40);
  EXPECT_FALSE(accessible(find("jupiterIcon"))->state().offscreen);
  EXPECT_TRUE(accessible(find("plutoIcon"))->state().offscreen);
}

// Each choice is listed with its key, the initial of its name, and can be
// pressed: a flag or a name applies its language.
TEST_F(AccessibilityTest, PickerIsNamedAndItsChoicesCanBePressed) {
  EXPECT_EQ(accessibleName(picker_), "Language");
  const QString description = accessible(picker_)->text(QAccessible::Description);
  for (const char* name : LanguageNames) {
    const QString key = QString(QChar::fromLatin1(name[0])) + " " + name;
    EXPECT_TRUE(description.contains(key)) << description.toStdString();
  }

  const struct {
    const char* choice;
    Language language;
  } choices[] = {{"germanFlag", Language::German},   {"polishName", Language::Polish},
                 {"englishFlag", Language::English}, {"frenchName", Language::French},
                 {"germanName", Language::German},   {"polishFlag", Language::Polish},
                 {"frenchFlag", Language::French},   {"englishName", Language::English}};
  QStringList seen, expected;
  whileModal([&] {
    for (const auto& c : choices) {
      QAccessibleInterface* choice = accessible(find(c.choice, picker_));
      EXPECT_EQ(choice->text(QAccessible::Name),
                LanguageNames[static_cast<std::size_t>(c.language)])
          << c.choice;
      EXPECT_EQ(choice->role(), QAccessible::Button) << c.choice;
      QAccessibleActionInterface* actions = choice->actionInterface();
      ASSERT_NE(actions, nullptr);
      ASSERT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
      actions->doAction(QAccessibleActionInterface::pressAction());
      seen << dateLabelAndNow();
      expected << expectedDateLabelAndNow(c.language);
    }
    QTest::keyClick(picker_, Qt::Key_Escape);
  });
  find<QAction>("languageAction")->trigger();
  EXPECT_EQ(seen.join(", ").toStdString(), expected.join(", ").toStdString());
}

TEST_F(AccessibilityTest, PlayAndStopHandTheFocusToEachOther) {
  QWidget* play = find("playButton");
  QWidget* stop = find("stopButton");
  play->setFocus(Qt::TabFocusReason);
  QTest::keyClick(play, Qt::Key_Space);
  ASSERT_TRUE(window_->session().ClockRunning);
  EXPECT_EQ(QApplication::focusWidget(), stop);
  QTest::keyClick(stop, Qt::Key_Space);
  EXPECT_FALSE(window_->session().ClockRunning);
  EXPECT_EQ(QApplication::focusWidget(), play);
}

TEST_F(AccessibilityTest, LogoLinkOpensTheHomepageFromTheKeyboard) {
  find("closeButton")->setFocus(Qt::TabFocusReason);
  QTest::keyClick(find("closeButton"), Qt::Key_Backtab);
  ASSERT_EQ(QApplication::focusWidget(), find("logoLink"));
  QTest::keyClick(find("logoLink"), Qt::Key_Return);
  QTest::keyClick(find("logoLink"), Qt::Key_Space);
  EXPECT_EQ(links_.opened, QStringList(2, utf8Text(HomepageAddress)));
}

TEST_F(AccessibilityTest, AboutLinksAreReachedWithTabAndOpenWithEnterAndSpace) {
  QStringList chain;
  whileModal([&] {
    for (int i = 0; i < 4; ++i) {
      QWidget* focus = QApplication::focusWidget();
      chain << focus->objectName();
      if (focus->objectName().endsWith("Link")) {
        QTest::keyClick(focus, Qt::Key_Enter);
        QTest::keyClick(focus, Qt::Key_Space);
      }
      QTest::keyClick(focus, Qt::Key_Tab);
    }
    about_->close();
  });
  find<QAction>("aboutAction")->trigger();
  EXPECT_EQ(chain.join(' ').toStdString(), "okButton aboutText homepageLink logoLink");
  EXPECT_EQ(links_.opened, QStringList(4, utf8Text(HomepageAddress)));
}

// The planet table and the events window are frames to a screen reader, the
// events' progress bar and date fields carry a name and a value that mean
// something, and the scene's name and description are in the window's
// language; in two languages.
TEST_F(AccessibilityTest, OtherWindowsAndTheSceneSpeakTheWindowsLanguage) {
  const struct {
    Language language;
    const char *searching, *from, *scene, *description;
  } cases[] = {
      {Language::English, "Searching", "From:", "Solar system scene",
       "The planets around the Sun at 2011.11.17  00:00  UT, "},
      {Language::French, "Recherche", "Du :", "Sc\u00e8ne du Syst\u00e8me solaire",
       "Les plan\u00e8tes autour du Soleil le 2011.11.17  00:00  UT, "},
      {Language::German, "Suche", "Von:", "Szene des Sonnensystems",
       "Die Planeten um die Sonne am 2011.11.17  00:00  UT, "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.scene);
    if (c.language != Language::English) chooseLanguage(c.language);
    QCoreApplication::processEvents();
    QTest::keyClick(window_.get(), Qt::Key_T, Qt::ControlModifier);
    find<QAction>("eventsAction")->trigger();
    for (const char* name : {"planetTableWindow", "eventsWindow"}) {
      QAccessibleInterface* frame = accessible(find(name));
      ASSERT_NE(frame, nullptr);
      EXPECT_EQ(frame->role(), QAccessible::Window) << name;
    }
    QWidget* events = find("eventsWindow");
    EXPECT_EQ(accessible(find("searchProgress", events))->text(QAccessible::Name).toStdString(),
              c.searching);
    QAccessibleInterface* from = accessible(find("fromDateField", events));
    EXPECT_EQ(from->text(QAccessible::Name).toStdString(), c.from);
    EXPECT_EQ(from->text(QAccessible::Value).toStdString(), "2011-11-17 00:00");
    EXPECT_EQ(from->valueInterface(), nullptr);  // not a number
    QAccessibleInterface* scene = accessible(find("scenePanel"));
    EXPECT_EQ(scene->text(QAccessible::Name).toStdString(), c.scene);
    EXPECT_TRUE(scene->text(QAccessible::Description).startsWith(QString::fromUtf8(c.description)))
        << scene->text(QAccessible::Description).toStdString();
  }
}

// A scene centred on another body than the Sun says which, in the window's
// language, and says nothing of a centre about the Sun.
TEST_F(AccessibilityTest, TheScenesDescriptionNamesTheCentre) {
  const auto description = [this] {
    return accessible(find("scenePanel"))->text(QAccessible::Description).toStdString();
  };
  EXPECT_EQ(description().find("centre"), std::string::npos) << description();
  find<QAction>("centreOnEarthAction")->trigger();
  EXPECT_TRUE(description().ends_with("; seen from Earth at the centre")) << description();
  const struct {
    Language language;
    const char* centre;
  } cases[] = {{Language::Polish, "; w \u015brodku: Ziemia"},
               {Language::German, "; in der Mitte: Erde"},
               {Language::French, " ; au centre\u00a0: Terre"}};
  for (const auto& c : cases) {
    chooseLanguage(c.language);
    QCoreApplication::processEvents();  // the translation's LanguageChange
    EXPECT_TRUE(description().ends_with(c.centre)) << description();
  }
  find<QAction>("centreOnMarsAction")->trigger();
  EXPECT_TRUE(description().ends_with(" ; au centre\u00a0: Mars")) << description();
  find<QAction>("centreOnSunAction")->trigger();
  EXPECT_EQ(description().find("centre"), std::string::npos) << description();
}

// Opened again, the planet table has the focus on the table, wherever it
// was when the window was closed.
TEST_F(AccessibilityTest, ReopenedTheTableHasTheFocusOnTheTable) {
  QTest::keyClick(window_.get(), Qt::Key_T, Qt::ControlModifier);
  QWidget* table = find("planetTableWindow");
  QApplication::setActiveWindow(table);
  EXPECT_EQ(table->focusWidget(), find("planetTable", table));
  find("saveButton", table)->setFocus(Qt::TabFocusReason);
  ASSERT_EQ(table->focusWidget(), find("saveButton", table));
  table->close();
  QApplication::setActiveWindow(window_.get());
  QTest::keyClick(window_.get(), Qt::Key_T, Qt::ControlModifier);
  QApplication::setActiveWindow(table);
  EXPECT_EQ(table->focusWidget(), find("planetTable", table));
}

}  // namespace
}  // namespace orvalen
