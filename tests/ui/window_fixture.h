// A main window with its two dialogs, a clock the test sets and a web-link
// opener that records instead of starting a browser. Tests reach controls by
// their object names, as a person reaches them by what they show.
#pragma once

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDateTime>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <memory>
#include <stdexcept>
#include <string>

#include "lang/languages.h"
#include "tests/lang/expected_language_texts.h"
#include "ui/scene/scene_panel.h"
#include "ui/widgets/clickable_label.h"
#include "ui/widgets/planet_keys.h"
#include "ui/widgets/spin_field.h"
#include "ui/widgets/utf8_text.h"
#include "ui/window/about_box.h"
#include "ui/window/language_picker.h"
#include "ui/window/main_window.h"

namespace orvalen {

class FakeClock : public UtcClock {
 public:
  QDateTime nowUtc() const override { return now; }
  QDateTime now{QDate(2011, 11, 17), QTime(0, 0), Qt::UTC};
};

class RecordingLinks : public WebLinkOpener {
 public:
  void open(const QString& address) override { opened.append(address); }
  QStringList opened;
};

// The object of type T called name inside root. A missing control fails the
// test at once (gtest reports the exception) instead of crashing it.
template <typename T = QWidget>
T* findIn(const QObject& root, const char* name) {
  T* found = root.findChild<T*>(QString::fromLatin1(name));
  if (!found) throw std::runtime_error(std::string("no control named ") + name);
  return found;
}
template <typename T = QWidget>
T* findIn(const QObject& root, const QByteArray& name) {
  return findIn<T>(root, name.constData());
}

// The date label and the Now button as window shows them: together they
// tell the four languages apart.
inline QString dateLabelAndNow(const QObject& window) {
  return findIn<QLabel>(window, "dateLabel")->text() + " " +
         findIn<QPushButton>(window, "nowButton")->text();
}

// The same as the table of language texts has it for language.
inline QString expectedDateLabelAndNow(Language language) {
  return utf8Text(test::ExpectedText("dateLabel", language)) + " " +
         utf8Text(test::ExpectedText("nowButton", language));
}

// The window as the program makes it, shown, with the intro and the
// language prompt held back so that tests drive every tick themselves.
class MainWindowTest : public ::testing::Test {
 protected:
  // The file dialogs the window is made with: the desktop's, unless a test
  // records them.
  virtual FileDialogs fileDialogs() { return {}; }

  void SetUp() override {
    window_ = std::make_unique<MainWindow>(clock_, links_, fileDialogs());
    about_ = new AboutBox(*window_, links_);
    picker_ = new LanguagePicker(*window_);
    window_->setDialogs(about_, picker_);
    find<QTimer>("introTimer")->stop();
    find<QTimer>("languagePromptTimer")->stop();
    window_->show();
    QApplication::setActiveWindow(window_.get());
  }

  void TearDown() override {
    window_->hide();  // hiding is not closing: nothing is opened
  }

  // A control of the main window, or of root (a dialog) when given.
  template <typename T = QWidget, typename Name>
  T* find(const Name& name, const QObject* root = nullptr) const {
    return findIn<T>(root ? *root : *window_, name);
  }

  // A left click where a person clicks a button: on the box of a check box
  // or radio button, in the middle of a push button.
  void click(const char* button) const {
    QAbstractButton* b = find<QAbstractButton>(button);
    const bool box = qobject_cast<QCheckBox*>(b) || qobject_cast<QRadioButton*>(b);
    QTest::mouseClick(b, Qt::LeftButton, Qt::NoModifier,
                      box ? QPoint(6, b->height() / 2) : b->rect().center());
  }

  // Types text into a date field over whatever it shows, keeping the focus
  // there.
  void typeInto(const char* field, const QString& text) const {
    SpinField* f = find<SpinField>(field);
    f->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(f, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(f, text);
  }

  // Sets the rotation bars to the view from the north ecliptic pole.
  void startUpView() const {
    find<QScrollBar>("eclipticBar")->setValue(0);
    find<QScrollBar>("xAxisBar")->setValue(90);
    find<QScrollBar>("yAxisBar")->setValue(180);
  }

  // Chooses a language as a person does: Program > Language, the language's
  // name in the picker, OK. The picker is modal: the clicks run in its loop.
  void chooseLanguage(Language language) const {
    static constexpr const char* Names[] = {"englishName", "polishName", "germanName",
                                            "frenchName"};
    QTimer::singleShot(0, [this, language] {
      QTest::mouseClick(find<ClickableLabel>(Names[static_cast<int>(language)], picker_),
                        Qt::LeftButton);
      QTest::mouseClick(find<QPushButton>("okButton", picker_), Qt::LeftButton);
    });
    find<QAction>("languageAction")->trigger();
  }

  // Ticks of the running clock, delivered by hand.
  void ticks(int n) const {
    for (int i = 0; i < n; ++i) window_->advanceClock();
  }

  // The date label and the Now button as the window shows them.
  QString dateLabelAndNow() const { return orvalen::dateLabelAndNow(*window_); }

  QString dateLine() const { return find<QLabel>("dateLine")->text(); }
  QString julianDayLine() const { return find<QLabel>("julianDayLine")->text(); }

  FakeClock clock_;
  RecordingLinks links_;
  std::unique_ptr<MainWindow> window_;
  AboutBox* about_ = nullptr;  // owned by window_
  LanguagePicker* picker_ = nullptr;
};

}  // namespace orvalen
