// Keyboard use and screen-reader names: the Tab chain of the main window, the
// keys of each kind of control and of the dialogs, and the accessible names
// in two languages.
#include <QAccessible>
#include <QTimer>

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
    {"SpinEdit1", "Year", "Rok"},
    {"SpinEdit2", "Month", "Miesiąc"},
    {"SpinEdit3", "Day", "Dzień"},
    {"SpinEdit4", "Hour", "Godzina"},
    {"SpinEdit5", "Minute", "Minuta"},
    {"Button4", "Now", "Obecnie"},
    {"CheckBox1", "Names", "Nazwy"},
    {"CheckBox2", "Orbits", "Orbity"},
    {"CheckBox3", "Distance from the Sun", "Odległość od Słońca"},
    {"CheckBox5", "The coordinate system", "Układ współrzędnych"},
    {"CheckBox4", "Date and time UT", "Data i czas UT"},
    {"CheckBox15", "Julian day", "Dni Juliańskie"},
    {"CheckBox6", "Mercury", "Merkury"},
    {"CheckBox7", "Venus", "Wenus"},
    {"CheckBox8", "Earth", "Ziemia"},
    {"CheckBox9", "Mars", "Mars"},
    {"CheckBox10", "Jupiter", "Jowisz"},
    {"CheckBox11", "Saturn", "Saturn"},
    {"CheckBox12", "Uranus", "Uran"},
    {"CheckBox13", "Neptune", "Neptun"},
    {"CheckBox14", "Pluto", "Pluton"},
    {"ScrollBar1", "Zoom", "Zoom"},
    {"ScrollBar2", "Ecliptic axis", "Oś ekliptyki"},
    {"ScrollBar3", "X axis", "Oś X"},
    {"ScrollBar4", "Y axis", "Oś Y"},
    {"Button2", "Play", "Play"},
    {"RadioButton3", "Day", "Dzień"},  // the selected step stands for its group
    {"Button1", "Close", "Zamknij"},
};

class AccessibilityTest : public MainWindowTest {
 protected:
  QWidget* Control(const char* name) const { return Form1->findChild<QWidget*>(name); }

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
  EXPECT_EQ(TabChain(Form1->SpinEdit1).join(' ').toStdString(), expected.join(' ').toStdString());
}

TEST_F(AccessibilityTest, TabSkipsWhatTheRunningClockDisables) {
  Form1->Button2->click();
  QStringList expected;
  for (const ChainEntry& entry : kChain) {
    const QString name = entry.control;
    if (name.startsWith("SpinEdit")) continue;
    expected << (name == "Button2" ? "Button3" : name);
  }
  EXPECT_EQ(TabChain(Form1->Button4).join(' ').toStdString(), expected.join(' ').toStdString());
}

TEST_F(AccessibilityTest, ControlsCarryTheirNamesInTheCurrentLanguage) {
  for (QPushButton* language : {Form1->Button6, Form1->Button5}) {
    language->click();
    const bool polish = language == Form1->Button6;
    for (const ChainEntry& entry : kChain) {
      SCOPED_TRACE(entry.control);
      EXPECT_EQ(AccessibleName(Control(entry.control)),
                QString::fromUtf8(polish ? entry.polish : entry.english));
    }
  }
}

TEST_F(AccessibilityTest, PicturesCarryNames) {
  const struct {
    QWidget* widget;
    const char* name;
  } pictures[] = {
      {Form1->Image4, "Tessaryn Astronomy homepage"},
      {Form2->Image1, "Tessaryn Astronomy homepage"},
      {Form3->Image2, "Polski"},
      {Form3->Image1, "English"},
      {Form3->Image3, "Deutsch"},
      {Form3->Image4, "Francais"},
  };
  for (const auto& picture : pictures) {
    SCOPED_TRACE(picture.widget->objectName().toStdString());
    EXPECT_EQ(AccessibleName(picture.widget), picture.name);
  }
}

// Each kind of control does from the keyboard what a click does.
TEST_F(AccessibilityTest, KeysOperateEachKindOfControl) {
  StartUpView();
  Form1->CheckBox3->setFocus();
  QTest::keyClick(Form1->CheckBox3, Qt::Key_Space);
  EXPECT_TRUE(Form1->CheckBox3->isChecked());

  Form1->ScrollBar2->setFocus();
  QTest::keyClick(Form1->ScrollBar2, Qt::Key_Right);
  EXPECT_EQ(Form1->Label16->text(), "1");  // moved by one and redrawn
  QTest::keyClick(Form1->ScrollBar2, Qt::Key_PageDown);
  EXPECT_EQ(Form1->Label16->text(), "11");

  Form1->RadioButton3->setFocus();
  QTest::keyClick(Form1->RadioButton3, Qt::Key_Up);
  EXPECT_TRUE(Form1->RadioButton2->isChecked());
  const QStringList chain = TabChain(Form1->Button1);  // the Tab stop follows
  EXPECT_TRUE(chain.contains("RadioButton2") && !chain.contains("RadioButton3"))
      << chain.join(' ').toStdString();

  Form1->Button2->setFocus();
  QTest::keyClick(Form1->Button2, Qt::Key_Space);
  EXPECT_TRUE(Form1->SimulationRunning);
}

TEST_F(AccessibilityTest, ClickingABarLeavesTheFocusInTheField) {
  Form1->SpinEdit1->setFocus();
  QTest::mouseClick(Form1->ScrollBar1, Qt::LeftButton, {}, QPoint(150, 6));
  EXPECT_EQ(QApplication::focusWidget(), Form1->SpinEdit1);
}

TEST_F(AccessibilityTest, PickerAppliesALanguageByItsInitialAndClosesOnEscape) {
  QStringList seen;
  WhileModal([&] {
    for (Qt::Key key : {Qt::Key_D, Qt::Key_P, Qt::Key_F, Qt::Key_E}) {
      QTest::keyClick(Form3, key);
      seen << Form1->Label9->text() + " " + Form1->Button4->text();
    }
    QTest::keyClick(Form3, Qt::Key_Escape);
  });
  Form1->Language1->trigger();
  EXPECT_EQ(seen.join(", ").toStdString(),
            "Datum: Jetzt, Data: Obecnie, Date: a Present, Date: Now");
  EXPECT_FALSE(Form3->isVisible());
}

TEST_F(AccessibilityTest, PickerFocusStaysOnOk) {
  QStringList chain;
  WhileModal([&] {
    Form3->Button1->setFocus();
    for (int i = 0; i < 3; ++i) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      chain << QApplication::focusWidget()->objectName();
    }
    QTest::keyClick(Form3, Qt::Key_Return);
  });
  Form1->Language1->trigger();
  EXPECT_EQ(chain.join(' ').toStdString(), "Button1 Button1 Button1");
  EXPECT_FALSE(Form3->isVisible());
}

// OK has the focus when the box first opens and is the default button.
TEST_F(AccessibilityTest, AboutBoxClosesOnEnterAndOnEscape) {
  QWidget* firstFocus = nullptr;
  for (Qt::Key key : {Qt::Key_Escape, Qt::Key_Return}) {
    WhileModal([&] {
      if (!firstFocus) firstFocus = QApplication::focusWidget();
      QTest::keyClick(Form2, key);
    });
    Form1->Info1->trigger();
    EXPECT_FALSE(Form2->isVisible()) << key;
  }
  EXPECT_EQ(firstFocus, Form2->Button1);
  EXPECT_TRUE(Form2->Button1->isDefault());
}

TEST_F(AccessibilityTest, SceneDescriptionFollowsEveryRedraw) {
  StartUpView();
  Form1->ScrollBar1->setValue(12);
  const QString stopped = Form1->Panel1->accessibleDescription();
  EXPECT_TRUE(stopped.contains("2011.11.17  00:00  UT")) << stopped.toStdString();
  EXPECT_TRUE(stopped.contains(Form1->Panel1->Label19->text())) << stopped.toStdString();
  EXPECT_TRUE(stopped.contains("rotation 0, 90, 90; zoom 12")) << stopped.toStdString();

  // While the clock runs the tick writes the date line after the redraw.
  Form1->Button2->click();
  Form1->Timer1Timer();
  const QString running = Form1->Panel1->accessibleDescription();
  EXPECT_TRUE(running.contains("2011.11.18  00:00  UT")) << running.toStdString();
  EXPECT_TRUE(running.contains(Form1->Panel1->Label19->text())) << running.toStdString();
}

}  // namespace
}  // namespace orvalen
