// A main window with its two dialogs, a clock the test sets and a web-link
// opener that records instead of starting a browser.
#pragma once

#include <QApplication>
#include <QDateTime>
#include <QStringList>
#include <QTest>
#include <memory>

#include <gtest/gtest.h>

#include "ui/about_box.h"
#include "ui/language_picker.h"
#include "ui/main_window.h"

namespace orvalen {

class FakeClock : public UtcClock {
 public:
  QDateTime NowUtc() const override { return Now; }
  QDateTime Now{QDate(2011, 11, 17), QTime(0, 0), Qt::UTC};
};

class RecordingLinks : public WebLinkOpener {
 public:
  void Open(const QString& Address) override { Opened.append(Address); }
  QStringList Opened;
};

// The window as the program makes it, shown, with the intro and the
// language prompt held back so that tests drive every tick themselves.
class MainWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Form1 = std::make_unique<TForm1>(Clock, Links);
    Form2 = new TForm2(*Form1, Links);
    Form3 = new TForm3(*Form1);
    Form1->SetDialogs(Form2, Form3);
    Form1->Timer2->stop();
    Form1->Timer3->stop();
    Form1->show();
    QApplication::setActiveWindow(Form1.get());
  }

  void TearDown() override {
    Form1->hide();  // hiding is not closing: nothing is opened
  }

  // Sets the rotation bars to the view from the north ecliptic pole.
  void StartUpView() {
    Form1->ScrollBar2->setValue(0);
    Form1->ScrollBar3->setValue(90);
    Form1->ScrollBar4->setValue(180);
  }

  QString DateLine() const { return Form1->Panel1->Label18->text(); }
  QString JulianDayLine() const { return Form1->Panel1->Label19->text(); }

  FakeClock Clock;
  RecordingLinks Links;
  std::unique_ptr<TForm1> Form1;
  TForm2* Form2 = nullptr;  // owned by Form1
  TForm3* Form3 = nullptr;
};

}  // namespace orvalen
