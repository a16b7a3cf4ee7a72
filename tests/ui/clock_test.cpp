// The simulation clock: Play, the tick, Stop and Now, driven tick by tick.
#include <QDateTime>
#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>

#include "ephemeris/calendar.h"
#include "tests/support/expected_steps.h"
#include "window_fixture.h"

namespace orvalen {
namespace {

using ClockTest = MainWindowTest;

TEST_F(ClockTest, PlayStartsFromTheFieldsDisablesThemAndDoesNotRedraw) {
  typeInto("yearField", "1999");
  const QString lineBefore = julianDayLine();
  click("playButton");
  EXPECT_TRUE(window_->session().ClockRunning);
  EXPECT_TRUE(find<QTimer>("clockTimer")->isActive());
  EXPECT_EQ(find<QTimer>("clockTimer")->interval(), 100);
  EXPECT_FALSE(find<QPushButton>("playButton")->isEnabled());
  EXPECT_TRUE(find<QPushButton>("stopButton")->isEnabled());
  for (const char* field : {"yearField", "monthField", "dayField", "hourField", "minuteField"})
    EXPECT_FALSE(find<SpinField>(field)->isEnabled()) << field;
  EXPECT_TRUE(find<QPushButton>("nowButton")->isEnabled());
  EXPECT_EQ(window_->session().Shown.JulianDay, 2451499.5);  // 1999-11-17 00:00 UT
  EXPECT_EQ(julianDayLine(), lineBefore);                    // not redrawn
}

struct RunCase {
  const char* stepButton;
  int ticks;
  const char* dateLine;
};

class ClockRuns : public ClockTest, public testing::WithParamInterface<RunCase> {};

TEST_P(ClockRuns, DateLineAfterTicks) {
  const RunCase& c = GetParam();
  click(c.stepButton);
  click("playButton");
  ticks(c.ticks);
  EXPECT_EQ(dateLine(), c.dateLine);
}

INSTANTIATE_TEST_SUITE_P(Steps, ClockRuns,
                         testing::Values(
                             // Ten day steps from midnight land on midnight ten days later.
                             RunCase{"dayStepButton", 10, "2011.11.27  00:00  UT"},
                             // A year step is 365.25 days.
                             RunCase{"yearStepButton", 1, "2012.11.16  06:00  UT"},
                             // Twelve month steps are 365.25 days too, not twelve calendar months.
                             RunCase{"monthStepButton", 12, "2012.11.16  06:00  UT"},
                             RunCase{"monthStepButton", 1, "2011.12.17  10:30  UT"},
                             // The minute and hour steps are a few microseconds off the
                             // whole minute and hour, and read as it.
                             RunCase{"minuteStepButton", 1, "2011.11.17  00:01  UT"},
                             RunCase{"hourStepButton", 1, "2011.11.17  01:00  UT"}));

// Each tick of the minute step the date line names the minute nearest to
// the Julian day the line beside it shows (five decimals, 0.864 s).
TEST_F(ClockTest, MinuteStepDateLineKeepsUpWithTheJulianDayLine) {
  click("minuteStepButton");
  click("playButton");
  constexpr double Midnight = 2455882.5;  // 2011-11-17 00:00 UT, where the clock starts
  for (int tick = 1; tick <= 60; ++tick) {
    ticks(1);
    ASSERT_TRUE(julianDayLine().startsWith("JD ")) << julianDayLine().toStdString();
    const double julianDay = julianDayLine().mid(3).toDouble();
    const int nearestMinute = static_cast<int>(std::lround((julianDay - Midnight) * 1440));
    ASSERT_EQ(nearestMinute, tick) << julianDayLine().toStdString();
    const QString expected = QStringLiteral("2011.11.17  %1:%2  UT")
                                 .arg(tick / 60, 2, 10, QChar('0'))
                                 .arg(tick % 60, 2, 10, QChar('0'));
    EXPECT_EQ(dateLine().toStdString(), expected.toStdString())
        << "tick " << tick << ", " << julianDayLine().toStdString();
  }
}

TEST_F(ClockTest, TickBlinksTheIntervalCaption) {
  click("playButton");
  const bool hidden = find<QLabel>("intervalLabel")->isHidden();
  ticks(1);
  EXPECT_EQ(find<QLabel>("intervalLabel")->isHidden(), !hidden);
  ticks(1);
  EXPECT_EQ(find<QLabel>("intervalLabel")->isHidden(), hidden);
  ticks(1);
  click("stopButton");
  EXPECT_EQ(find<QLabel>("intervalLabel")->isHidden(), !hidden);  // Stop keeps the last blink
}

TEST_F(ClockTest, OptionToggledWhileRunningAddsOneStep) {
  click("playButton");
  ticks(1);
  EXPECT_EQ(dateLine(), "2011.11.18  00:00  UT");
  click("orbitsBox");
  EXPECT_EQ(julianDayLine(), "JD 2455884.50000");  // at once
  EXPECT_EQ(dateLine(), "2011.11.18  00:00  UT");  // not before the next tick
  ticks(1);
  EXPECT_EQ(dateLine(), "2011.11.20  00:00  UT");
}

TEST_F(ClockTest, StepChosenWhileRunningAppliesFromTheNextTick) {
  click("playButton");
  ticks(1);
  const double before = window_->session().Shown.JulianDay;
  click("yearStepButton");
  EXPECT_EQ(window_->session().Shown.JulianDay, before);
  ticks(1);
  EXPECT_EQ(window_->session().Shown.JulianDay, before + test::YearStepDays);
}

TEST_F(ClockTest, StopPastTheLastYearShows2300WithTheClocksDate) {
  find<SpinField>("yearField")->setValue(2300);
  find<SpinField>("monthField")->setValue(12);
  find<SpinField>("dayField")->setValue(30);
  click("yearStepButton");
  click("playButton");
  ticks(1);  // 2300-12-30 00:00 + 365.25 days
  ASSERT_EQ(dateLine(), "2301.12.30  06:00  UT");
  click("stopButton");
  EXPECT_FALSE(window_->session().ClockRunning);
  EXPECT_FALSE(find<QTimer>("clockTimer")->isActive());
  EXPECT_TRUE(find<SpinField>("yearField")->isEnabled());
  EXPECT_EQ(find<SpinField>("yearField")->value(), 2300);
  EXPECT_EQ(find<SpinField>("monthField")->value(), 12);
  EXPECT_EQ(find<SpinField>("dayField")->value(), 30);
  EXPECT_EQ(find<SpinField>("hourField")->value(), 6);
  EXPECT_EQ(find<SpinField>("minuteField")->value(), 0);
  EXPECT_EQ(dateLine(), "2300.12.30  06:00  UT");
  EXPECT_EQ(window_->session().Shown.JulianDay, DateToJulianDay(2300, 12, 30, 6, 0, 0, 0));
}

// Stop writes the clock's minute into the fields, and the shown instant
// becomes the fields' whole minute; Play starts from there again without
// losing a minute.
struct StopCase {
  const char* what;  // the test's name
  int typed[5];      // year, month, day, hour, minute
  const char* stepButton;
  int ticks;   // per run
  int cycles;  // runs of Play, ticks, Stop
  int fields[5];
  friend void PrintTo(const StopCase& c, std::ostream* out) { *out << c.what; }
};

class ClockStops : public ClockTest, public testing::WithParamInterface<StopCase> {};

TEST_P(ClockStops, FieldsHoldTheMinuteReached) {
  const StopCase& c = GetParam();
  const char* const names[] = {"yearField", "monthField", "dayField", "hourField", "minuteField"};
  for (int i = 0; i < 5; ++i) typeInto(names[i], QString::number(c.typed[i]));
  click(c.stepButton);
  for (int cycle = 0; cycle < c.cycles; ++cycle) {
    click("playButton");
    ticks(c.ticks);
    click("stopButton");
  }
  for (int i = 0; i < 5; ++i)
    EXPECT_EQ(find<SpinField>(names[i])->value(), c.fields[i]) << names[i];
  EXPECT_EQ(window_->session().Shown.JulianDay,
            DateToJulianDay(c.fields[0], c.fields[1], c.fields[2], c.fields[3], c.fields[4], 0, 0));
}

INSTANTIATE_TEST_SUITE_P(
    Steps, ClockStops,
    testing::Values(
        StopCase{"Day", {2026, 12, 16, 7, 32}, "dayStepButton", 5, 1, {2026, 12, 21, 7, 32}},
        StopCase{
            "DayThreeRuns", {2026, 12, 16, 7, 32}, "dayStepButton", 2, 3, {2026, 12, 22, 7, 32}},
        // 30 days 10 hours 30 minutes on.
        StopCase{"Month", {2026, 12, 16, 7, 32}, "monthStepButton", 1, 1, {2027, 1, 15, 18, 2}},
        // The hour step is 0.0416666667 days; 23 of them added to the clock
        // land within half a millisecond of 23:00.
        StopCase{"Hour", {2000, 1, 1, 0, 0}, "hourStepButton", 23, 1, {2000, 1, 1, 23, 0}},
        StopCase{"Minute", {2011, 11, 17, 0, 0}, "minuteStepButton", 1, 1, {2011, 11, 17, 0, 1}}),
    [](const testing::TestParamInfo<StopCase>& info) { return std::string(info.param.what); });

// The clock's n-th step lands on the start plus n steps: each step length
// run for thousands of ticks, the date line read at every tick against the
// calendar's own count of minutes, and the fields read after Stop (the year
// held to 2300, the rest from the clock).
struct LongRunCase {
  const char* what;
  const char* stepButton;
  qint64 stepMinutes;
  int ticks;
  friend void PrintTo(const LongRunCase& c, std::ostream* out) { *out << c.what; }
};

class ClockLongRuns : public ClockTest, public testing::WithParamInterface<LongRunCase> {};

TEST_P(ClockLongRuns, EveryTickShowsTheStartPlusItsSteps) {
  const LongRunCase& c = GetParam();
  const QDateTime start(QDate(2011, 11, 17), QTime(0, 0), Qt::UTC);  // the fields at start
  click(c.stepButton);
  click("playButton");
  QDateTime expected;
  for (int tick = 1; tick <= c.ticks; ++tick) {
    ticks(1);
    expected = start.addSecs(60 * c.stepMinutes * tick);
    ASSERT_EQ(dateLine().toStdString(), expected.toString("yyyy.MM.dd  hh:mm  UT").toStdString())
        << "tick " << tick;
  }
  click("stopButton");
  const int fields[] = {std::min(expected.date().year(), 2300), expected.date().month(),
                        expected.date().day(), expected.time().hour(), expected.time().minute()};
  const char* const names[] = {"yearField", "monthField", "dayField", "hourField", "minuteField"};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(find<SpinField>(names[i])->value(), fields[i]) << names[i];
}

INSTANTIATE_TEST_SUITE_P(Steps, ClockLongRuns,
                         testing::Values(LongRunCase{"Year", "yearStepButton", 525'960, 3000},
                                         LongRunCase{"Month", "monthStepButton", 43'830, 3000},
                                         LongRunCase{"Day", "dayStepButton", 1440, 3000},
                                         LongRunCase{"Hour", "hourStepButton", 60, 5000},
                                         LongRunCase{"Minute", "minuteStepButton", 1, 5000}),
                         [](const testing::TestParamInfo<LongRunCase>& info) {
                           return std::string(info.param.what);
                         });

// As a tester saw it: from 2011-11-17 00:00, 49 hour steps and Stop show
// 2011-11-19 01:00, not 00:59, and its Julian day.
TEST_F(ClockTest, FortyNineHourStepsStopAtOneOClock) {
  click("hourStepButton");
  click("playButton");
  ticks(47);
  EXPECT_EQ(dateLine(), "2011.11.18  23:00  UT");
  ticks(2);
  click("stopButton");
  EXPECT_EQ(find<SpinField>("dayField")->value(), 19);
  EXPECT_EQ(find<SpinField>("hourField")->value(), 1);
  EXPECT_EQ(find<SpinField>("minuteField")->value(), 0);
  EXPECT_EQ(julianDayLine(), "JD 2455884.54167");
}

// The date and Julian-day lines keep the size their texts ask for at every
// tick, the date line's right edge where it stands: through new digits
// and a change of the panel's font.
TEST_F(ClockTest, TextLinesKeepTheSizeOfTheirTextsAsTheClockRuns) {
  typeInto("yearField", "2298");
  click("yearStepButton");
  click("playButton");
  auto* date = find<QLabel>("dateLine");
  auto* julianDay = find<QLabel>("julianDayLine");
  const auto sizedToTheirTexts = [&](int tick) {
    EXPECT_EQ(date->size(), date->sizeHint()) << "tick " << tick << ", " << dateLine().toStdString();
    EXPECT_EQ(date->x() + date->width(), 503) << "tick " << tick;
    EXPECT_EQ(julianDay->size(), julianDay->sizeHint())
        << "tick " << tick << ", " << julianDayLine().toStdString();
  };
  for (int tick = 1; tick <= 4; ++tick) {
    ticks(1);
    sizedToTheirTexts(tick);
  }
  const QFont fontBefore = date->font();
  QFont larger = find<ScenePanel>("scenePanel")->font();
  if (larger.pixelSize() > 0)
    larger.setPixelSize(larger.pixelSize() * 3 / 2);
  else
    larger.setPointSizeF(larger.pointSizeF() * 1.5);
  find<ScenePanel>("scenePanel")->setFont(larger);
  ASSERT_NE(date->font(), fontBefore);
  for (int tick = 5; tick <= 6; ++tick) {
    ticks(1);
    sizedToTheirTexts(tick);
  }
}

// Run backwards (Ctrl+B): the clock steps back by the chosen step from the
// next tick, and a mark beside the date line says so at once.
TEST_F(ClockTest, RunBackwardsStepsBackAndMarksTheDateLine) {
  QLabel* mark = find<QLabel>("backwardsMark");
  EXPECT_FALSE(mark->isVisible());
  QTest::keyClick(window_.get(), Qt::Key_B, Qt::ControlModifier);
  EXPECT_TRUE(window_->session().Backwards);
  EXPECT_TRUE(find<QAction>("runBackwardsAction")->isChecked());
  EXPECT_TRUE(mark->isVisible());
  EXPECT_LT(mark->geometry().right(), find<QLabel>("dateLine")->geometry().left());
  EXPECT_TRUE(find<ScenePanel>("scenePanel")->accessibleDescription().contains("backwards"));
  click("playButton");
  ticks(3);
  EXPECT_EQ(dateLine(), "2011.11.14  00:00  UT");
  click("stopButton");
  EXPECT_EQ(find<SpinField>("dayField")->value(), 14);
  QTest::keyClick(window_.get(), Qt::Key_B, Qt::ControlModifier);
  EXPECT_FALSE(window_->session().Backwards);
  EXPECT_FALSE(mark->isVisible());
}

// k steps forward and k back land on the start exactly: the same instant,
// the same fields after Stop and the same picture, byte for byte, as the
// start drawn from the fields.
TEST_F(ClockTest, AsManyStepsBackAsForwardIsTheStartByteForByte) {
  ScenePanel* panel = find<ScenePanel>("scenePanel");
  typeInto("hourField", "7");
  typeInto("minuteField", "31");
  const struct {
    const char* stepButton;
    int k;
  } cases[] = {{"minuteStepButton", 700},
               {"hourStepButton", 49},
               {"monthStepButton", 37},
               {"yearStepButton", 5},
               {"dayStepButton", 400}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stepButton);
    click(c.stepButton);
    const double start = window_->session().Shown.JulianDay;
    const QImage startPicture = panel->picture();
    click("playButton");
    ticks(c.k);
    QTest::keyClick(window_.get(), Qt::Key_B, Qt::ControlModifier);
    ticks(c.k);
    EXPECT_EQ(window_->session().Shown.JulianDay, start);
    QTest::keyClick(window_.get(), Qt::Key_B, Qt::ControlModifier);  // the mark off again
    EXPECT_TRUE(panel->picture() == startPicture);
    click("stopButton");
    EXPECT_EQ(window_->session().Date, (DateFields{2011, 11, 17, 7, 31}));
    EXPECT_TRUE(panel->picture() == startPicture);
  }
}

TEST_F(ClockTest, NowSetsTheFieldsFromTheClockInUtc) {
  clock_.now = QDateTime(QDate(2024, 2, 29), QTime(13, 45, 30), Qt::UTC);
  click("nowButton");
  EXPECT_EQ(dateLine(), "2024.02.29  13:45  UT");
  // A clock read in another zone gives the same UTC fields.
  clock_.now = QDateTime(QDate(2024, 3, 1), QTime(1, 15), Qt::OffsetFromUTC, 3600);
  click("nowButton");
  EXPECT_EQ(dateLine(), "2024.03.01  00:15  UT");
}

TEST_F(ClockTest, NowRedrawsOnlyThroughTheFieldsThatChange) {
  click("playButton");  // count redraws by the running clock
  const double start = window_->session().Shown.JulianDay;
  clock_.now = QDateTime(QDate(2011, 11, 17), QTime(0, 0, 40), Qt::UTC);
  click("nowButton");  // same minute as the fields
  EXPECT_EQ(window_->session().Shown.JulianDay, start);
  clock_.now = QDateTime(QDate(2011, 11, 18), QTime(0, 1), Qt::UTC);
  click("nowButton");  // day and minute change
  EXPECT_EQ(window_->session().Shown.JulianDay, start + 2);
}

}  // namespace
}  // namespace orvalen
