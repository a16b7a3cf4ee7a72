// main() for GoogleTest programs of the window on a screen scaled to 200 %:
// the scale factor is set before the application starts, which reads it once.
// They run headless, as those of qt_test_main.cpp. Listing the tests (as
// CTest does after the build) makes no application.
#include <gtest/gtest.h>

#include <QApplication>

#include "tests/support/test_application.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
  qputenv("QT_SCALE_FACTOR", "2");
  orvalen::test::EnsureApplication<QApplication>();
  return RUN_ALL_TESTS();
}
