// The real program, instrumented for measuring as a whole process:
//   program_probe first-frame    quits once the scene panel has been painted
//                                for the first time (the intro under way)
//   program_probe clock SECONDS  presses Play and lets the clock run for
//                                SECONDS, then quits
// The windows are the program's own; only the way the run ends differs.
#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <cstdio>
#include <cstring>

#include "ui/window/about_box.h"
#include "ui/window/language_picker.h"
#include "ui/window/main_window.h"

namespace {

// Quits the application after the first paint of the watched widget.
class FirstPaint : public QObject {
 public:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && !seen_) {
      seen_ = true;
      QTimer::singleShot(0, qApp, &QApplication::quit);
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  bool seen_ = false;
};

}  // namespace

int main(int argc, char* argv[]) {
  const bool firstFrame = argc >= 2 && std::strcmp(argv[1], "first-frame") == 0;
  const bool modern = argc >= 3 && std::strcmp(argv[1], "clock-modern") == 0;
  const bool clock = argc >= 3 && (std::strcmp(argv[1], "clock") == 0 || modern);
  if (!firstFrame && !clock) {
    std::fputs("usage: program_probe first-frame | clock SECONDS | clock-modern SECONDS\n",
               stderr);
    return 2;
  }
  QApplication app(argc, argv);
  orvalen::SystemUtcClock utc;
  orvalen::DesktopWebLinkOpener links;
  orvalen::MainWindow window(utc, links);
  orvalen::AboutBox aboutBox(window, links);
  orvalen::LanguagePicker languagePicker(window);
  window.setDialogs(&aboutBox, &languagePicker);

  FirstPaint firstPaint;
  if (firstFrame) {
    window.findChild<QWidget*>("surface")->installEventFilter(&firstPaint);
  } else {
    // No language prompt: nobody is there to close it.
    window.findChild<QTimer*>("languagePromptTimer")->stop();
    if (modern) window.findChild<QAction*>("modernPositionsAction")->trigger();
    window.findChild<QPushButton*>("playButton")->click();
    QTimer::singleShot(std::atoi(argv[2]) * 1000, qApp, &QApplication::quit);
  }
  window.show();
  return app.exec();
}
