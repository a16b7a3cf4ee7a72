#include "ephemeris/calendar.h"

#include <cmath>
#include <limits>

namespace orvalen {
namespace {

// Int: truncation toward zero, kept in double.
double Int(double x) { return std::trunc(x); }

// The 32-bit signed product 367 * year, wrapping as two's complement would.
int32_t Product367(int32_t year) {
  return static_cast<int32_t>(367u * static_cast<uint32_t>(year));
}

// A double field narrowed to an integer type without undefined behaviour:
// NaN gives 0, values beyond the type's range give its nearest limit.
template <typename T>
T Narrow(double x) {
  if (std::isnan(x)) return 0;
  if (x <= static_cast<double>(std::numeric_limits<T>::min())) return std::numeric_limits<T>::min();
  if (x >= static_cast<double>(std::numeric_limits<T>::max())) return std::numeric_limits<T>::max();
  return static_cast<T>(x);
}

}  // namespace

double DateToJulianDay(int32_t Year, uint16_t Month, uint16_t Day, uint16_t Hour, uint16_t Minute,
                       uint16_t Second, uint16_t TenThousandths) {
  const double y = Year;
  const double m = Month;
  const double g = Year > 1585 ? 1 : 0;
  const double p = Int(7 * (y + Int((m + 9) / 12)) / 4);
  const double s = Month >= 9 ? 1 : -1;
  const double t = y + s * Int(std::fabs(m - 9) / 7);
  const double q = Int(3 * (Int(t / 100) + 1) / 4);
  double j = static_cast<double>(Product367(Year)) - p + Int(static_cast<double>(275 * Month) / 9) +
             Day - g * q + 1721027 + 2 * g - 0.5;
  j = j + (Hour / 24.0 + Minute / 1440.0 + Second / 86400.0 + TenThousandths / 864000000.0);
  if (Year <= 1585) j = j - 10;
  if (j < 2299160.5) j = j + 10;
  if (Year <= 0) j = j + 366;
  return j;
}

TCalendarTime JulianDayToDate(double JulianDay) {
  constexpr double MillisecondsPerDay = 86'400'000;
  const double zp = JulianDay + 0.5;
  double z = Int(zp);
  const double f = zp - z;
  // The time of day in whole milliseconds, to the nearest: a Julian day the
  // double holds a hair below a whole minute is that minute. The last half
  // millisecond of a day is midnight of the next. f lies in (-1, 1) or is
  // NaN (an infinite or NaN day), so n fits an int64_t.
  double n = std::nearbyint(f * MillisecondsPerDay);
  if (std::isnan(n)) n = 0;
  if (n == MillisecondsPerDay) {
    z = z + 1;
    n = 0;
  }
  const auto ms = static_cast<int64_t>(n);

  const double alpha = Int((z - 1867216.25) / 36524.25);
  const double a = z < 2299161 ? z : z + 1 + alpha - Int(alpha / 4);
  const double b = a + 1524;
  const double c = Int((b - 122.1) / 365.25);
  const double ep = Int(365.25 * c);
  const double e = Int((b - ep) / 30.6001);
  const double d = b - ep - Int(30.6001 * e);

  const double month = e < 14 ? e - 1 : e - 13;
  double year = month > 2 ? c - 4716 : c - 4715;
  if (year < 1) year = year - 1;

  TCalendarTime result{};
  result.Year = Narrow<int32_t>(year);
  result.Month = Narrow<uint16_t>(month);
  result.Day = Narrow<uint16_t>(d);
  // Cut, not rounded, from the millisecond. Before the domain (f < 0) the
  // fields come out negative and saturate to 0.
  result.Hour = Narrow<uint16_t>(static_cast<double>(ms / 3'600'000));
  result.Minute = Narrow<uint16_t>(static_cast<double>(ms / 60'000 % 60));
  result.Second = Narrow<uint16_t>(static_cast<double>(ms / 1'000 % 60));
  result.Hundredths = Narrow<uint16_t>(static_cast<double>(ms % 1'000 / 10));
  return result;
}

std::string TwoDigits(int32_t Value) {
  std::string text = std::to_string(Value);
  if (text.size() == 1) return std::string{'0', text[0]};
  return text;
}

std::string DateText(int32_t Year, int32_t Month, int32_t Day, int32_t Hour, int32_t Minute) {
  return std::to_string(Year) + "." + TwoDigits(Month) + "." + TwoDigits(Day) + "  " +
         TwoDigits(Hour) + ":" + TwoDigits(Minute) + "  UT";
}

}  // namespace orvalen
