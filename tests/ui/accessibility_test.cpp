// Keyboard use and screen-reader names: the Tab chain of the main window, the
// keys of each kind of control and of the dialogs, and the accessible names
// in two languages.
#include <QAccessible>
#include <QTimer>
#include <string_view>

#include "window_fixture.h"

namespace orvalen {
namespace {

// Runs Steps inside the modal loop of the next dialog shown, which Steps
// must close, with that dialog as the active window (the offscreen platform
// activates no window by itself).
void WhileModal(std::function<void()> Steps) {
  QTimer::singleShot(0, [Steps = std::move(Steps)] {
    QApplication::setActiveWindow(QApplication::activeModalWidget());
    Steps();
  });
}

// What a screen reader is told a widget is called.
QString AccessibleName(QWidget* widget) {
  QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
  return iface ? iface->text(QAccessible::Name) : QString("<no interface>");
}

// The controls of the main window in Tab order while the clock is stopped,
// with their names in English and in Polish.
struct ChainEntry {
  const char* control;
  const char* english;
  const char* polish;
};

constexpr ChainEntry kChain[] = {
    {"yearField", "Year", "Rok"},
    {"monthField", "Month", "Miesiąc"},
    {"dayField", "Day", "Dzień"},
    {"hourField", "Hour", "Godzina"},
    {"minuteField", "Minute", "Minuta"},
    {"nowButton", "Now", "Obecnie"},
    {"namesBox", "Names", "Nazwy"},
    {"orbitsBox", "Orbits", "Orbity"},
    {"sunDistanceBox", "Distance from the Sun", "Odległość od Słońca"},
    {"axesBox", "The coordinate system", "Układ współrzędnych"},
    {"dateLineBox", "Date and time UT", "Data i czas UT"},
    {"julianDayBox", "Julian day", "Dni Juliańskie"},
    {"mercuryBox", "Mercury", "Merkury"},
    {"venusBox", "Venus", "Wenus"},
    {"earthBox", "Earth", "Ziemia"},
    {"marsBox", "Mars", "Mars"},
    {"jupiterBox", "Jupiter", "Jowisz"},
    {"saturnBox", "Saturn", "Saturn"},
    {"uranusBox", "Uranus", "Uran"},
    {"neptuneBox", "Neptune", "Neptun"},
    {"plutoBox", "Pluto", "Pluton"},
    {"zoomBar", "Zoom", "Zoom"},
    {"eclipticBar", "Ecliptic axis", "Oś ekliptyki"},
    {"xAxisBar", "X axis", "Oś X"},
    {"yAxisBar", "Y axis", "Oś Y"},
    {"playButton", "Play", "Play"},
    {"dayStepButton", "Day", "Dzień"},  // the selected step stands for its group
    {"closeButton", "Close", "Zamknij"},
};

class AccessibilityTest : public MainWindowTest {
 protected:
  // Presses Tab from the first field until the focus comes back to it, or
  // at most 60 times; the names of the controls passed on the way.
  QStringList TabChain(QWidget* start) {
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
  for (const ChainEntry& entry : kChain) expected << entry.control;
  EXPECT_EQ(TabChain(Find<SpinField>("yearField")).join(' ').toStdString(),
            expected.join(' ').toStdString());
}

TEST_F(AccessibilityTest, TabSkipsWhatTheRunningClockDisables) {
  Find<QPushButton>("playButton")->click();
  QStringList expected;
  for (const ChainEntry& entry : kChain) {
    const QString name = entry.control;
    if (name.endsWith("Field")) continue;
    expected << (name == "playButton" ? "stopButton" : name);
  }
  EXPECT_EQ(TabChain(Find<QPushButton>("nowButton")).join(' ').toStdString(),
            expected.join(' ').toStdString());
}

TEST_F(AccessibilityTest, ControlsCarryTheirNamesInTheCurrentLanguage) {
  for (const char* language : {"polishButton", "englishButton"}) {
    Find<QPushButton>(language)->click();
    const bool polish = language == std::string_view("polishButton");
    for (const ChainEntry& entry : kChain) {
      SCOPED_TRACE(entry.control);
      EXPECT_EQ(AccessibleName(Find(entry.control)),
                QString::fromUtf8(polish ? entry.polish : entry.english));
    }
  }
}

TEST_F(AccessibilityTest, PicturesCarryNames) {
  const struct {
    QWidget* widget;
    const char* name;
  } pictures[] = {
      {Find<ClickableLabel>("logoLink"), "Tessaryn Astronomy homepage"},
      {Find<ClickableLabel>("logoLink", About), "Tessaryn Astronomy homepage"},
      {Find<ClickableLabel>("polishFlag", Picker), "Polski"},
      {Find<ClickableLabel>("englishFlag", Picker), "English"},
      {Find<ClickableLabel>("germanFlag", Picker), "Deutsch"},
      {Find<ClickableLabel>("frenchFlag", Picker), "Francais"},
  };
  for (const auto& picture : pictures) {
    SCOPED_TRACE(picture.widget->objectName().toStdString());
    EXPECT_EQ(AccessibleName(picture.widget), picture.name);
  }
}

// Each kind of control does from the keyboard what a click does.
TEST_F(AccessibilityTest, KeysOperateEachKindOfControl) {
  StartUpView();
  Find<QCheckBox>("sunDistanceBox")->setFocus();
  QTest::keyClick(Find<QCheckBox>("sunDistanceBox"), Qt::Key_Space);
  EXPECT_TRUE(Find<QCheckBox>("sunDistanceBox")->isChecked());

  Find<QScrollBar>("eclipticBar")->setFocus();
  QTest::keyClick(Find<QScrollBar>("eclipticBar"), Qt::Key_Right);
  EXPECT_EQ(Find<QLabel>("eclipticReadout")->text(), "1");  // moved by one and redrawn
  QTest::keyClick(Find<QScrollBar>("eclipticBar"), Qt::Key_PageDown);
  EXPECT_EQ(Find<QLabel>("eclipticReadout")->text(), "11");

  Find<QRadioButton>("dayStepButton")->setFocus();
  QTest::keyClick(Find<QRadioButton>("dayStepButton"), Qt::Key_Up);
  EXPECT_TRUE(Find<QRadioButton>("monthStepButton")->isChecked());
  const QStringList chain = TabChain(Find<QPushButton>("closeButton"));  // the Tab stop follows
  EXPECT_TRUE(chain.contains("monthStepButton") && !chain.contains("dayStepButton"))
      << chain.join(' ').toStdString();

  Find<QPushButton>("playButton")->setFocus();
  QTest::keyClick(Find<QPushButton>("playButton"), Qt::Key_Space);
  EXPECT_TRUE(Window->clockRunning());
}

TEST_F(AccessibilityTest, ClickingABarLeavesTheFocusInTheField) {
  Find<SpinField>("yearField")->setFocus();
  QTest::mouseClick(Find<QScrollBar>("zoomBar"), Qt::LeftButton, {}, QPoint(150, 6));
  EXPECT_EQ(QApplication::focusWidget(), Find<SpinField>("yearField"));
}

TEST_F(AccessibilityTest, PickerAppliesALanguageByItsInitialAndClosesOnEscape) {
  QStringList seen;
  WhileModal([&] {
    for (Qt::Key key : {Qt::Key_D, Qt::Key_P, Qt::Key_F, Qt::Key_E}) {
      QTest::keyClick(Picker, key);
      seen << Find<QLabel>("dateLabel")->text() + " " + Find<QPushButton>("nowButton")->text();
    }
    QTest::keyClick(Picker, Qt::Key_Escape);
  });
  Find<QAction>("languageAction")->trigger();
  EXPECT_EQ(seen.join(", ").toStdString(),
            "Datum: Jetzt, Data: Obecnie, Date: a Present, Date: Now");
  EXPECT_FALSE(Picker->isVisible());
}

TEST_F(AccessibilityTest, PickerFocusStaysOnOk) {
  QStringList chain;
  WhileModal([&] {
    Find<QPushButton>("okButton", Picker)->setFocus();
    for (int i = 0; i < 3; ++i) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      chain << QApplication::focusWidget()->objectName();
    }
    QTest::keyClick(Picker, Qt::Key_Return);
  });
  Find<QAction>("languageAction")->trigger();
  EXPECT_EQ(chain.join(' ').toStdString(), "okButton okButton okButton");
  EXPECT_FALSE(Picker->isVisible());
}

// OK has the focus when the box first opens and is the default button.
TEST_F(AccessibilityTest, AboutBoxClosesOnEnterAndOnEscape) {
  QWidget* firstFocus = nullptr;
  for (Qt::Key key : {Qt::Key_Escape, Qt::Key_Return}) {
    WhileModal([&] {
      if (!firstFocus) firstFocus = QApplication::focusWidget();
      QTest::keyClick(About, key);
    });
    Find<QAction>("aboutAction")->trigger();
    EXPECT_FALSE(About->isVisible()) << key;
  }
  EXPECT_EQ(firstFocus, Find<QPushButton>("okButton", About));
  EXPECT_TRUE(Find<QPushButton>("okButton", About)->isDefault());
}

TEST_F(AccessibilityTest, SceneDescriptionFollowsEveryRedraw) {
  StartUpView();
  Find<QScrollBar>("zoomBar")->setValue(12);
  const QString stopped = Find<ScenePanel>("scenePanel")->accessibleDescription();
  EXPECT_TRUE(stopped.contains("2011.11.17  00:00  UT")) << stopped.toStdString();
  EXPECT_TRUE(stopped.contains(Find<ClickableLabel>("julianDayLine")->text()))
      << stopped.toStdString();
  EXPECT_TRUE(stopped.contains("rotation 0, 90, 90; zoom 12")) << stopped.toStdString();

  // While the clock runs the tick writes the date line after the redraw.
  Find<QPushButton>("playButton")->click();
  Window->advanceClock();
  const QString running = Find<ScenePanel>("scenePanel")->accessibleDescription();
  EXPECT_TRUE(running.contains("2011.11.18  00:00  UT")) << running.toStdString();
  EXPECT_TRUE(running.contains(Find<ClickableLabel>("julianDayLine")->text()))
      << running.toStdString();
}

}  // namespace
}  // namespace orvalen
