// The simulation clock: Play, the tick, Stop and Now, driven tick by tick.
#include "ephemeris/calendar.h"
#include "window_fixture.h"

namespace orvalen {
namespace {

class ClockTest : public MainWindowTest {
 protected:
  void Ticks(int n) {
    for (int i = 0; i < n; ++i) Form1->Timer1Timer();
  }
};

TEST_F(ClockTest, PlayDisablesTheFieldsAndDoesNotRedraw) {
  const QString julianDayLine = JulianDayLine();
  Form1->Button2->click();
  EXPECT_TRUE(Form1->SimulationRunning);
  EXPECT_TRUE(Form1->Timer1->isActive());
  EXPECT_FALSE(Form1->Button2->isEnabled());
  EXPECT_TRUE(Form1->Button3->isEnabled());
  for (SpinField* f : {Form1->SpinEdit1, Form1->SpinEdit2, Form1->SpinEdit3, Form1->SpinEdit4,
                       Form1->SpinEdit5})
    EXPECT_FALSE(f->isEnabled());
  EXPECT_TRUE(Form1->Button4->isEnabled());
  EXPECT_EQ(Form1->CurrentJulianDay, DateToJulianDay(2011, 11, 17, 0, 0, 0, 0));
  EXPECT_EQ(JulianDayLine(), julianDayLine);
}

struct RunCase {
  QRadioButton* TForm1::*step;
  int ticks;
  const char* dateLine;
};

class ClockRuns : public ClockTest, public testing::WithParamInterface<RunCase> {};

TEST_P(ClockRuns, DateLineAfterTicks) {
  const RunCase& c = GetParam();
  (Form1.get()->*c.step)->setChecked(true);
  Form1->Button2->click();
  Ticks(c.ticks);
  EXPECT_EQ(DateLine(), c.dateLine);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, ClockRuns,
    testing::Values(
        // Ten day steps from midnight land on midnight ten days later.
        RunCase{&TForm1::RadioButton3, 10, "2011.11.27  00:00  UT"},
        // A year step is 365.25 days.
        RunCase{&TForm1::RadioButton1, 1, "2012.11.16  06:00  UT"},
        // Twelve month steps are 365.25 days too, not twelve calendar months.
        RunCase{&TForm1::RadioButton2, 12, "2012.11.16  06:00  UT"},
        RunCase{&TForm1::RadioButton2, 1, "2011.12.17  10:30  UT"},
        // The minute and hour steps land a hair below the whole minute.
        RunCase{&TForm1::RadioButton5, 1, "2011.11.17  00:00  UT"},
        RunCase{&TForm1::RadioButton4, 1, "2011.11.17  00:59  UT"}));

TEST_F(ClockTest, TickBlinksTheIntervalCaption) {
  Form1->Button2->click();
  const bool hidden = Form1->Label21->isHidden();
  Ticks(1);
  EXPECT_EQ(Form1->Label21->isHidden(), !hidden);
  Ticks(1);
  EXPECT_EQ(Form1->Label21->isHidden(), hidden);
  Ticks(1);
  Form1->Button3->click();
  EXPECT_EQ(Form1->Label21->isHidden(), !hidden);  // Stop keeps the last blink
}

TEST_F(ClockTest, OptionToggledWhileRunningAddsOneStep) {
  Form1->Button2->click();
  Ticks(1);
  EXPECT_EQ(DateLine(), "2011.11.18  00:00  UT");
  Form1->CheckBox2->click();
  EXPECT_EQ(JulianDayLine(), "JD 2455884.50000");  // at once
  EXPECT_EQ(DateLine(), "2011.11.18  00:00  UT");  // not before the next tick
  Ticks(1);
  EXPECT_EQ(DateLine(), "2011.11.20  00:00  UT");
}

TEST_F(ClockTest, StepChosenWhileRunningAppliesFromTheNextTick) {
  Form1->Button2->click();
  Ticks(1);
  const double before = Form1->CurrentJulianDay;
  Form1->RadioButton1->setChecked(true);
  EXPECT_EQ(Form1->CurrentJulianDay, before);
  Ticks(1);
  EXPECT_EQ(Form1->CurrentJulianDay, before + 365.25);
}

TEST_F(ClockTest, StopPastTheLastYearShows2300WithTheClocksDate) {
  Form1->SpinEdit1->SetValue(2300);
  Form1->SpinEdit2->SetValue(12);
  Form1->SpinEdit3->SetValue(30);
  Form1->RadioButton1->setChecked(true);
  Form1->Button2->click();
  Ticks(1);  // 2300-12-30 00:00 + 365.25 days
  ASSERT_EQ(DateLine(), "2301.12.30  06:00  UT");
  Form1->Button3->click();
  EXPECT_FALSE(Form1->SimulationRunning);
  EXPECT_FALSE(Form1->Timer1->isActive());
  EXPECT_TRUE(Form1->SpinEdit1->isEnabled());
  EXPECT_EQ(Form1->SpinEdit1->Value(), 2300);
  EXPECT_EQ(Form1->SpinEdit2->Value(), 12);
  EXPECT_EQ(Form1->SpinEdit3->Value(), 30);
  EXPECT_EQ(Form1->SpinEdit4->Value(), 6);
  EXPECT_EQ(Form1->SpinEdit5->Value(), 0);
  EXPECT_EQ(DateLine(), "2300.12.30  06:00  UT");
  EXPECT_EQ(Form1->CurrentJulianDay, DateToJulianDay(2300, 12, 30, 6, 0, 0, 0));
}

TEST_F(ClockTest, StopDropsTheSecondsOfTheClock) {
  Form1->RadioButton5->setChecked(true);
  Form1->Button2->click();
  Ticks(1);  // 00:00:59.99
  Form1->Button3->click();
  EXPECT_EQ(Form1->SpinEdit5->Value(), 0);
  EXPECT_EQ(Form1->CurrentJulianDay, DateToJulianDay(2011, 11, 17, 0, 0, 0, 0));
}

TEST_F(ClockTest, NowSetsTheFieldsFromTheClockInUtc) {
  Clock.Now = QDateTime(QDate(2024, 2, 29), QTime(13, 45, 30), Qt::UTC);
  Form1->Button4->click();
  EXPECT_EQ(DateLine(), "2024.02.29  13:45  UT");
  // A clock read in another zone gives the same UTC fields.
  Clock.Now = QDateTime(QDate(2024, 3, 1), QTime(1, 15), Qt::OffsetFromUTC, 3600);
  Form1->Button4->click();
  EXPECT_EQ(DateLine(), "2024.03.01  00:15  UT");
}

TEST_F(ClockTest, NowRedrawsOnlyThroughTheFieldsThatChange) {
  Form1->Button2->click();  // count redraws by the running clock
  const double start = Form1->CurrentJulianDay;
  Clock.Now = QDateTime(QDate(2011, 11, 17), QTime(0, 0, 40), Qt::UTC);
  Form1->Button4->click();  // same minute as the fields
  EXPECT_EQ(Form1->CurrentJulianDay, start);
  Clock.Now = QDateTime(QDate(2011, 11, 18), QTime(0, 1), Qt::UTC);
  Form1->Button4->click();  // day and minute change
  EXPECT_EQ(Form1->CurrentJulianDay, start + 2);
}

}  // namespace
}  // namespace orvalen
