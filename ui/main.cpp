// Orvalen: the planets around the Sun at a chosen instant.
#include <QApplication>
#include <cstdio>
#include <cstdlib>

#include "ui/about_box.h"
#include "ui/command_line.h"
#include "ui/language_picker.h"
#include "ui/main_window.h"
#include "ui/scene_picture.h"

int main(int argc, char* argv[]) {
  if (const auto status = orvalen::AnswerCommandLine(argc, argv, orvalen::RenderSceneFile))
    return *status;
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY") &&
      !std::getenv("QT_QPA_PLATFORM")) {
    std::fputs("orvalen: no graphical display found (neither DISPLAY nor WAYLAND_DISPLAY is set)\n",
               stderr);
    return 1;
  }
  QApplication app(argc, argv);
  QApplication::setApplicationName("Orvalen");
  // The desktop entry's name without ".desktop": lets the desktop match the
  // window to its entry and icon.
  QGuiApplication::setDesktopFileName("org.tessaryn.Orvalen");

  orvalen::SystemUtcClock clock;
  orvalen::DesktopWebLinkOpener links;
  orvalen::MainWindow window(clock, links);
  orvalen::AboutBox aboutBox(window, links);
  orvalen::LanguagePicker languagePicker(window);
  window.setDialogs(&aboutBox, &languagePicker);
  window.show();
  return app.exec();
}
