// Calendar dates and Julian days: worked values, the calendar switch,
// historical year numbering, overflowing fields, and the time of day read to
// the nearest millisecond.
#include "ephemeris/calendar.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "tests/support/expected_steps.h"

namespace orvalen {
namespace {

double Jd(int32_t y, uint16_t mo, uint16_t d, uint16_t h = 0, uint16_t mi = 0, uint16_t s = 0,
          uint16_t tt = 0) {
  return DateToJulianDay(y, mo, d, h, mi, s, tt);
}

struct Date {
  int32_t Year;
  uint16_t Month, Day, Hour = 0, Minute = 0;
};

TEST(DateToJulianDay, WorkedValues) {
  EXPECT_EQ(Jd(1997, 8, 20), 2450680.5);
  EXPECT_EQ(Jd(1582, 10, 15), 2299160.5);
  EXPECT_EQ(Jd(-4713, 1, 1, 12), 0.0);
}

// Pairs of dates that must give the same Julian day, or days a fixed
// distance apart: rollover of every field, the 1582 gap and year 0.
struct SameDayCase {
  const char* What;
  Date A;
  Date B;
  double DaysApart;  // Jd(B) - Jd(A)
};

class DateEquivalence : public testing::TestWithParam<SameDayCase> {};

TEST_P(DateEquivalence, GivesTheStatedDistance) {
  const auto& c = GetParam();
  EXPECT_EQ(Jd(c.B.Year, c.B.Month, c.B.Day, c.B.Hour, c.B.Minute) -
                Jd(c.A.Year, c.A.Month, c.A.Day, c.A.Hour, c.A.Minute),
            c.DaysApart)
      << c.What;
}

INSTANTIATE_TEST_SUITE_P(
    Calendar, DateEquivalence,
    testing::Values(
        SameDayCase{"4 Oct 1582 is the day before 15 Oct", {1582, 10, 4}, {1582, 10, 15}, 1},
        SameDayCase{"10 Oct 1582 reads as 20 Oct", {1582, 10, 10}, {1582, 10, 20}, 0},
        SameDayCase{"14 Oct 1582 reads as 24 Oct", {1582, 10, 14}, {1582, 10, 24}, 0},
        SameDayCase{"1585/1586 switch is seamless", {1585, 12, 31}, {1586, 1, 1}, 1},
        SameDayCase{"Gregorian 1584 leap day", {1584, 2, 29}, {1584, 3, 1}, 1},
        SameDayCase{"day 31 of November", {2011, 11, 31}, {2011, 12, 1}, 0},
        SameDayCase{"day 32 of December", {2011, 12, 32}, {2012, 1, 1}, 0},
        SameDayCase{"day 0", {2011, 11, 0}, {2011, 10, 31}, 0},
        SameDayCase{"29 Feb of a common year", {1900, 2, 29}, {1900, 3, 1}, 0},
        SameDayCase{"hour 24", {2011, 11, 17, 24}, {2011, 11, 18}, 0},
        SameDayCase{"minute 60", {2011, 11, 17, 10, 60}, {2011, 11, 17, 11}, 0},
        SameDayCase{"month 13", {2011, 13, 1}, {2012, 1, 1}, 0},
        SameDayCase{"month 14", {2011, 14, 1}, {2012, 1, 31}, 0},
        SameDayCase{"month 0", {2011, 0, 1}, {2010, 12, 2}, 0},
        SameDayCase{"month 20", {2011, 20, 1}, {2012, 8, 1}, 0},
        SameDayCase{"year 0, January", {0, 1, 1}, {1, 1, 1}, 0},
        SameDayCase{"year 0, March", {0, 3, 1}, {1, 3, 2}, 0},
        SameDayCase{"1 BC to AD 1 with no year 0", {-1, 12, 31}, {1, 1, 1}, 1},
        SameDayCase{"1 BC is a leap year", {-1, 2, 29}, {-1, 3, 1}, 1},
        SameDayCase{"5 BC is a leap year", {-5, 2, 29}, {-5, 3, 1}, 1},
        SameDayCase{"2 BC is not", {-2, 2, 29}, {-2, 3, 1}, 0}));

TEST(DateToJulianDay, TimeOfDayFieldsAddUp) {
  const double midnight = Jd(2011, 11, 17);
  EXPECT_DOUBLE_EQ(Jd(2011, 11, 17, 12), midnight + 0.5);
  EXPECT_DOUBLE_EQ(Jd(2011, 11, 17, 0, 0, 30), midnight + 30.0 / 86400);
  EXPECT_DOUBLE_EQ(Jd(2011, 11, 17, 0, 0, 0, 5000), midnight + 0.5 / 86400);
}

TEST(DateToJulianDay, EveryInputGivesAFiniteValue) {
  constexpr int32_t Lowest = std::numeric_limits<int32_t>::min();
  constexpr int32_t Highest = std::numeric_limits<int32_t>::max();
  for (int32_t year : {Lowest, -4714, 0, 9999, Highest}) {
    for (uint16_t field : {uint16_t{0}, uint16_t{65535}}) {
      EXPECT_TRUE(std::isfinite(Jd(year, field, field, field, field, field, field))) << year;
    }
  }
}

// A month far outside 1..12 gives what the steps give, which is no longer
// the rolled-over calendar date (1 December 2382 would be 2591401.5); a
// wider month is cut to its low 16 bits first, 70000 to 4464.
TEST(DateToJulianDay, MonthsFarOutOfRangeGiveWhatTheStepsGive) {
  EXPECT_EQ(Jd(2011, static_cast<uint16_t>(70000), 1), 2591276.5);
  EXPECT_EQ(Jd(2011, 65535, 1), 4448362.5);
}

struct RoundTripCase {
  Date Input;
  TCalendarTime Expected;
};

class JulianDayRoundTrip : public testing::TestWithParam<RoundTripCase> {};

TEST_P(JulianDayRoundTrip, ComesBackAsTheSameMinute) {
  const auto& c = GetParam();
  const TCalendarTime t =
      JulianDayToDate(Jd(c.Input.Year, c.Input.Month, c.Input.Day, c.Input.Hour, c.Input.Minute));
  const TCalendarTime& e = c.Expected;
  EXPECT_EQ(t.Year, e.Year);
  EXPECT_EQ(t.Month, e.Month);
  EXPECT_EQ(t.Day, e.Day);
  EXPECT_EQ(t.Hour, e.Hour);
  EXPECT_EQ(t.Minute, e.Minute);
  EXPECT_EQ(t.Second, e.Second);
  EXPECT_EQ(t.Hundredths, e.Hundredths);
}

INSTANTIATE_TEST_SUITE_P(
    Calendar, JulianDayRoundTrip,
    testing::Values(RoundTripCase{{1997, 8, 20, 0, 0}, {1997, 8, 20, 0, 0, 0, 0}},
                    RoundTripCase{{1582, 10, 15, 0, 0}, {1582, 10, 15, 0, 0, 0, 0}},
                    RoundTripCase{{-4713, 1, 1, 12, 0}, {-4713, 1, 1, 12, 0, 0, 0}},
                    RoundTripCase{{2011, 11, 17, 0, 1}, {2011, 11, 17, 0, 1, 0, 0}},
                    RoundTripCase{{2011, 11, 17, 10, 31}, {2011, 11, 17, 10, 31, 0, 0}},
                    RoundTripCase{{2011, 11, 17, 10, 30}, {2011, 11, 17, 10, 30, 0, 0}},
                    RoundTripCase{{2011, 11, 17, 12, 0}, {2011, 11, 17, 12, 0, 0, 0}},
                    RoundTripCase{{2011, 11, 17, 23, 59}, {2011, 11, 17, 23, 59, 0, 0}},
                    RoundTripCase{{2026, 12, 16, 7, 32}, {2026, 12, 16, 7, 32, 0, 0}},
                    RoundTripCase{{1582, 10, 7, 0, 0}, {1582, 10, 17, 0, 0, 0, 0}},
                    RoundTripCase{{-1, 12, 31, 0, 0}, {-1, 12, 31, 0, 0, 0, 0}},
                    RoundTripCase{{-585, 5, 28, 0, 0}, {-585, 5, 28, 0, 0, 0, 0}}));

// Days of every century the year field reaches, with their edges: leap days,
// the ends of months, years and centuries, and 1 March after the common
// Februaries of 1900 and 2100.
TEST(JulianDayToDate, EveryMinuteOfDaysFrom1900To2300ComesBack) {
  const Date days[] = {{1900, 1, 1},   {1900, 2, 28},  {1900, 3, 1},   {1957, 10, 4},
                       {1999, 12, 31}, {2000, 1, 1},   {2000, 2, 29},  {2011, 11, 17},
                       {2026, 12, 16}, {2099, 12, 31}, {2100, 3, 1},   {2150, 6, 30},
                       {2199, 12, 31}, {2200, 7, 15},  {2299, 12, 31}, {2300, 12, 31}};
  for (const Date& d : days) {
    int wrong = 0;
    for (int minute = 0; minute < 1440; ++minute) {
      const auto h = static_cast<uint16_t>(minute / 60);
      const auto m = static_cast<uint16_t>(minute % 60);
      const TCalendarTime t = JulianDayToDate(Jd(d.Year, d.Month, d.Day, h, m));
      const bool same = t.Year == d.Year && t.Month == d.Month && t.Day == d.Day && t.Hour == h &&
                        t.Minute == m && t.Second == 0 && t.Hundredths == 0;
      if (!same && ++wrong <= 3)
        ADD_FAILURE() << d.Year << "-" << d.Month << "-" << d.Day << " " << h << ":" << m
                      << " came back as " << t.Year << "-" << t.Month << "-" << t.Day << " "
                      << t.Hour << ":" << t.Minute << ":" << t.Second << "." << t.Hundredths;
    }
    EXPECT_EQ(wrong, 0) << "minutes of " << d.Year << "-" << d.Month << "-" << d.Day
                        << " that moved";
  }
}

// The time of day is the day's fraction rounded to the nearest millisecond,
// then cut to hundredths; the last half millisecond of a day is the next
// day's midnight, across the end of a month, a year, the era and the
// calendar reform too.
struct InstantCase {
  const char* What;
  Date Day;        // midnight of this day...
  double Seconds;  // ...plus these seconds (negative: before midnight)
  TCalendarTime Expected;
};

TEST(JulianDayToDate, TimeOfDayToTheNearestMillisecond) {
  const InstantCase cases[] = {
      {"0.4 ms before midnight", {2011, 11, 17}, -0.0004, {2011, 11, 17, 0, 0, 0, 0}},
      {"0.6 ms before midnight", {2011, 11, 17}, -0.0006, {2011, 11, 16, 23, 59, 59, 99}},
      {"0.4 ms before a new year", {2000, 1, 1}, -0.0004, {2000, 1, 1, 0, 0, 0, 0}},
      {"0.4 ms before 1 March 2100", {2100, 3, 1}, -0.0004, {2100, 3, 1, 0, 0, 0, 0}},
      {"0.4 ms before AD 1", {1, 1, 1}, -0.0004, {1, 1, 1, 0, 0, 0, 0}},
      {"0.4 ms before the reform", {1582, 10, 15}, -0.0004, {1582, 10, 15, 0, 0, 0, 0}},
      {"0.6 ms before the reform", {1582, 10, 15}, -0.0006, {1582, 10, 4, 23, 59, 59, 99}},
      {"0.4 ms before a minute", {2011, 11, 17}, 59.9996, {2011, 11, 17, 0, 1, 0, 0}},
      {"0.6 ms before a minute", {2011, 11, 17}, 59.9994, {2011, 11, 17, 0, 0, 59, 99}},
      {"hundredths are cut", {2011, 11, 17}, 1.2389, {2011, 11, 17, 0, 0, 1, 23}},
      {"after the rounding", {2011, 11, 17}, 0.0096, {2011, 11, 17, 0, 0, 0, 1}},
      {"a fraction below a millisecond", {2011, 11, 17}, 0.0094, {2011, 11, 17, 0, 0, 0, 0}},
      {"the last hundredth of a day", {2011, 11, 17}, 86399.99, {2011, 11, 17, 23, 59, 59, 99}},
  };
  for (const InstantCase& c : cases) {
    const TCalendarTime t =
        JulianDayToDate(Jd(c.Day.Year, c.Day.Month, c.Day.Day) + c.Seconds / 86400);
    const TCalendarTime& e = c.Expected;
    EXPECT_EQ(t.Year, e.Year) << c.What;
    EXPECT_EQ(t.Month, e.Month) << c.What;
    EXPECT_EQ(t.Day, e.Day) << c.What;
    EXPECT_EQ(t.Hour, e.Hour) << c.What;
    EXPECT_EQ(t.Minute, e.Minute) << c.What;
    EXPECT_EQ(t.Second, e.Second) << c.What;
    EXPECT_EQ(t.Hundredths, e.Hundredths) << c.What;
  }
}

// The simulation's minute and hour steps are a few microseconds off the
// whole minute and hour; one step from midnight reads as 00:01 and 01:00.
TEST(JulianDayToDate, SimulationStepsReadAsTheWholeMinute) {
  const double midnight = Jd(2011, 11, 17);
  const TCalendarTime minute = JulianDayToDate(midnight + test::MinuteStepDays);
  EXPECT_EQ(minute.Hour, 0);
  EXPECT_EQ(minute.Minute, 1);
  EXPECT_EQ(minute.Second, 0);
  EXPECT_EQ(minute.Hundredths, 0);
  const TCalendarTime hour = JulianDayToDate(midnight + test::HourStepDays);
  EXPECT_EQ(hour.Hour, 1);
  EXPECT_EQ(hour.Minute, 0);
  EXPECT_EQ(hour.Second, 0);
  EXPECT_EQ(hour.Hundredths, 0);
}

TEST(JulianDayToDate, SecondsAndHundredthsOfTheDateFields) {
  const TCalendarTime thirty = JulianDayToDate(Jd(2011, 11, 17, 0, 0, 30));
  EXPECT_EQ(thirty.Second, 30);
  EXPECT_EQ(thirty.Hundredths, 0);
  const TCalendarTime half = JulianDayToDate(Jd(2011, 11, 17, 0, 0, 0, 5000));
  EXPECT_EQ(half.Second, 0);
  EXPECT_EQ(half.Hundredths, 50);
}

// Outside the domain the fields are still defined: saturated, NaN as 0.
TEST(JulianDayToDate, NonsenseInputsGiveDefinedFields) {
  const TCalendarTime huge = JulianDayToDate(1e300);
  EXPECT_EQ(huge.Year, std::numeric_limits<int32_t>::max());
  const TCalendarTime hugeNegative = JulianDayToDate(-1e300);
  EXPECT_EQ(hugeNegative.Year, std::numeric_limits<int32_t>::min());
  for (double jd : {std::nan(""), std::numeric_limits<double>::infinity(),
                    -std::numeric_limits<double>::infinity()}) {
    const TCalendarTime t = JulianDayToDate(jd);
    EXPECT_EQ(t.Month, 0) << jd;
    EXPECT_EQ(t.Day, 0) << jd;
    EXPECT_EQ(t.Hour, 0) << jd;
    EXPECT_EQ(t.Minute, 0) << jd;
  }
  EXPECT_EQ(JulianDayToDate(std::nan("")).Year, 0);
}

TEST(TwoDigits, PadsSingleCharacters) {
  const std::pair<int32_t, const char*> cases[] = {
      {0, "00"}, {7, "07"}, {10, "10"}, {123, "123"}, {-5, "-5"}, {-12, "-12"}};
  for (const auto& [value, text] : cases) EXPECT_EQ(TwoDigits(value), text) << value;
}

TEST(DateText, BuildsTheDateLine) {
  EXPECT_EQ(DateText(2011, 11, 17, 0, 0), "2011.11.17  00:00  UT");
  EXPECT_EQ(DateText(800, 1, 2, 3, 4), "800.01.02  03:04  UT");
  EXPECT_EQ(DateText(-44, 3, 15, 12, 30), "-44.03.15  12:30  UT");
  EXPECT_EQ(DateText(2300, 0, 40, 23, 59), "2300.00.40  23:59  UT");
}

}  // namespace
}  // namespace orvalen
