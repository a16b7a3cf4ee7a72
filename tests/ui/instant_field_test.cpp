// The instant field of the events window and the animation dialog: to the
// minute in UT, within 1900-01-01 00:00 .. 2300-12-31 23:59.
#include "ui/widgets/instant_field.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <ctime>
#include <limits>
#include <ostream>

namespace orvalen {
namespace {

struct InstantCase {
  const char* what;
  double julianDay;   // UT
  const char* shown;  // the field's text
};

void PrintTo(const InstantCase& c, std::ostream* out) { *out << c.what; }

class InstantFieldTest : public testing::TestWithParam<InstantCase> {
 protected:
  void SetUp() override {
    field_.show();
    QApplication::setActiveWindow(&field_);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&field_));
  }

  InstantField field_{nullptr, "instantField"};
};

TEST_P(InstantFieldTest, ShowsTheNearestMinuteWithinTheSpan) {
  field_.setJulianDay(2488069.5);
  ASSERT_EQ(field_.text(), "2100-01-01 00:00");
  field_.setJulianDay(GetParam().julianDay);
  EXPECT_EQ(field_.text(), GetParam().shown);
}

constexpr double NoNumber = std::numeric_limits<double>::quiet_NaN();
constexpr double Infinity = std::numeric_limits<double>::infinity();

INSTANTIATE_TEST_SUITE_P(
    Instants, InstantFieldTest,
    testing::Values(InstantCase{"29 seconds past 09:51, down", 2452878.9107523146,
                                "2003-08-27 09:51"},
                    InstantCase{"31 seconds past 09:51, up", 2452878.910775463, "2003-08-27 09:52"},
                    InstantCase{"40 seconds past the last minute: the next day's, past the span",
                                2561482.4997685184, "2300-12-31 23:59"},
                    InstantCase{"40 seconds past 1899's last minute: the first one",
                                2415020.4997685184, "1900-01-01 00:00"},
                    InstantCase{"before the span", 2414806.5, "1900-01-01 00:00"},
                    InstantCase{"no number", NoNumber, "1900-01-01 00:00"},
                    InstantCase{"huge", 1e300, "1900-01-01 00:00"},
                    InstantCase{"huge and negative", -1e300, "1900-01-01 00:00"},
                    InstantCase{"infinite", Infinity, "1900-01-01 00:00"}));

TEST_F(InstantFieldTest, ReadsTheInstantTypedAsAJulianDay) {
  EXPECT_EQ(field_.text(), "1900-01-01 00:00");
  EXPECT_EQ(field_.julianDay(), 2415020.5);
  field_.setFocus();
  field_.setSelectedSection(QDateTimeEdit::YearSection);
  QTest::keyClicks(&field_, "230012312359");  // each section moves on when full
  EXPECT_EQ(field_.text(), "2300-12-31 23:59");
  EXPECT_NEAR(field_.julianDay(), 2561482.4993055556, 1e-7);
  // At the last minute the Up key leaves it there.
  QTest::keyClick(&field_, Qt::Key_Up);
  EXPECT_EQ(field_.text(), "2300-12-31 23:59");
}

// The field shows UT wherever the computer is: here fourteen hours east of
// Greenwich, where 2003-08-27 09:51 UT is 23:51 local time.
TEST(InstantFieldZoneTest, ShowsUniversalTimeInAnyTimeZone) {
  const QByteArray zone = qgetenv("TZ");
  const bool hadZone = qEnvironmentVariableIsSet("TZ");
  qputenv("TZ", "Pacific/Kiritimati");
  tzset();
  {
    InstantField field(nullptr, "instantField");
    field.setJulianDay(2452878.9107523146);
    EXPECT_EQ(field.text(), "2003-08-27 09:51");
    EXPECT_NEAR(field.julianDay(), 2452878.9104166667, 1e-7);
  }
  if (hadZone)
    qputenv("TZ", zone);
  else
    qunsetenv("TZ");
  tzset();
}

}  // namespace
}  // namespace orvalen
