// The valid dates of the calendar, by the rules alone: the Julian calendar up
// to 4 October 1582, the Gregorian from 15 October 1582, historical years
// (no year 0) from 4713 BC to 9999. Kept apart from the conversions so that
// tests can hold those to the rules.
#pragma once

#include <compare>
#include <cstdint>

namespace orvalen::testing_support {

inline constexpr int32_t FirstYear = -4713;
inline constexpr int32_t LastYear = 9999;

inline bool IsLeapYear(int32_t year) {
  if (year < 1582) {
    // Julian: every fourth year; before the era -1, -5, -9, ...
    const int32_t astronomical = year < 0 ? year + 1 : year;
    return astronomical % 4 == 0;
  }
  return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

inline int DaysInMonth(int32_t year, int month) {
  constexpr int Days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && IsLeapYear(year) ? 29 : Days[month - 1];
}

// The ten dates dropped by the calendar reform.
inline bool IsReformGap(int32_t year, int month, int day) {
  return year == 1582 && month == 10 && day >= 5 && day <= 14;
}

struct CalendarDate {
  int32_t Year;
  int Month, Day, Hour = 0, Minute = 0;
  friend auto operator<=>(const CalendarDate&, const CalendarDate&) = default;
};

inline bool IsValid(const CalendarDate& d) {
  return d.Year >= FirstYear && d.Year <= LastYear && d.Year != 0 && d.Month >= 1 &&
         d.Month <= 12 && d.Day >= 1 && d.Day <= DaysInMonth(d.Year, d.Month) &&
         !IsReformGap(d.Year, d.Month, d.Day) && d.Hour >= 0 && d.Hour <= 23 && d.Minute >= 0 &&
         d.Minute <= 59;
}

// The day after d (time of day kept), skipping year 0 and the reform gap.
inline CalendarDate NextDay(CalendarDate d) {
  if (++d.Day > DaysInMonth(d.Year, d.Month)) {
    d.Day = 1;
    if (++d.Month > 12) {
      d.Month = 1;
      if (++d.Year == 0) d.Year = 1;
    }
  }
  if (IsReformGap(d.Year, d.Month, d.Day)) d.Day = 15;
  return d;
}

}  // namespace orvalen::testing_support
