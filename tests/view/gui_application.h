// Text on the image canvas needs fonts, and fonts need a QGuiApplication.
#pragma once

#include <QGuiApplication>

namespace orvalen {

// Creates the test program's QGuiApplication on first use (headless unless
// QT_QPA_PLATFORM says otherwise); it lives until the program ends.
inline void EnsureGuiApplication() {
  if (QGuiApplication::instance() != nullptr) return;
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  static int argc = 1;
  static char name[] = "orvalen-test";
  static char* argv[] = {name, nullptr};
  static QGuiApplication* application = new QGuiApplication(argc, argv);
  (void)application;
}

}  // namespace orvalen
