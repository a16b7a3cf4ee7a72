#include "ephemeris/mpc_format.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>
#include <numbers>
#include <utility>

#include "ephemeris/calendar.h"

namespace orvalen {
namespace {

// A field of a format: its first and last column (1-based, inclusive) and
// what the document calls it.
struct Field {
  int First;
  int Last;
  const char* Name;
};

// The fields of a line of MPCORB.DAT that are read.
constexpr Field MinorPlanetDesignation{1, 7, "designation"};
constexpr Field MinorPlanetMagnitude{9, 13, "absolute magnitude H"};
constexpr Field MinorPlanetSlope{15, 19, "slope parameter G"};
constexpr Field MinorPlanetEpoch{21, 25, "epoch"};
constexpr Field MeanAnomaly{27, 35, "mean anomaly"};
constexpr Field MinorPlanetPerihelionArgument{38, 46, "argument of perihelion"};
constexpr Field MinorPlanetNode{49, 57, "longitude of the ascending node"};
constexpr Field MinorPlanetInclination{60, 68, "inclination"};
constexpr Field MinorPlanetEccentricity{71, 79, "eccentricity"};
constexpr Field MeanDailyMotion{81, 91, "mean daily motion"};
constexpr Field SemimajorAxis{93, 103, "semimajor axis"};
constexpr Field MinorPlanetName{167, 194, "readable designation and name"};
constexpr std::array<Field, 11> MinorPlanetFields{
    MinorPlanetDesignation,        MinorPlanetMagnitude, MinorPlanetSlope,
    MinorPlanetEpoch,              MeanAnomaly,          MinorPlanetPerihelionArgument,
    MinorPlanetNode,               MinorPlanetInclination, MinorPlanetEccentricity,
    MeanDailyMotion,               SemimajorAxis};
constexpr int MinorPlanetLength = 103;  // the last column of the elements

// The fields of a line of CometEls.txt.
constexpr Field CometDesignation{1, 12, "designation"};
constexpr Field PerihelionYear{15, 18, "year of perihelion"};
constexpr Field PerihelionMonth{20, 21, "month of perihelion"};
constexpr Field PerihelionDay{23, 29, "day of perihelion"};
constexpr Field PerihelionDistance{31, 39, "perihelion distance"};
constexpr Field CometEccentricity{42, 49, "eccentricity"};
constexpr Field CometPerihelionArgument{52, 59, "argument of perihelion"};
constexpr Field CometNode{62, 69, "longitude of the ascending node"};
constexpr Field CometInclination{72, 79, "inclination"};
constexpr Field CometEpoch{82, 89, "epoch"};
constexpr Field EpochYear{82, 85, "year of epoch"};
constexpr Field EpochMonth{86, 87, "month of epoch"};
constexpr Field EpochDay{88, 89, "day of epoch"};
constexpr Field CometMagnitude{92, 95, "absolute magnitude"};
constexpr Field CometSlope{97, 100, "slope parameter"};
constexpr Field CometName{103, 158, "designation and name"};
constexpr std::array<Field, 12> CometFields{
    CometDesignation, PerihelionYear,          PerihelionMonth, PerihelionDay,
    PerihelionDistance, CometEccentricity,     CometPerihelionArgument, CometNode,
    CometInclination, CometEpoch,              CometMagnitude,  CometSlope};
constexpr int CometLength = 79;         // the last column of the elements
constexpr int CometGapsEnd = 102;       // blanks between the fields up to the name

// The columns 1..end that lie between the fields, in order: the documents
// leave them blank.
template <std::size_t Count>
constexpr std::array<bool, 200> GapMask(const std::array<Field, Count>& fields, int end) {
  std::array<bool, 200> gap{};
  for (int column = 1; column <= end; ++column) gap[static_cast<std::size_t>(column)] = true;
  for (const Field& f : fields)
    for (int column = f.First; column <= f.Last; ++column)
      gap[static_cast<std::size_t>(column)] = false;
  return gap;
}
template <std::size_t Count, int End>
constexpr auto GapColumns(const std::array<Field, Count>& fields) {
  constexpr std::size_t Most = 40;
  const auto mask = GapMask(fields, End);
  std::array<int, Most> columns{};
  std::size_t n = 0;
  for (int column = 1; column <= End; ++column)
    if (mask[static_cast<std::size_t>(column)] && n < Most) columns[n++] = column;
  return std::pair{columns, n};
}
constexpr auto MinorPlanetGaps = GapColumns<11, MinorPlanetLength>(MinorPlanetFields);
constexpr auto CometGaps = GapColumns<12, CometGapsEnd>(CometFields);

std::string ColumnsText(const Field& f) {
  if (f.First == f.Last) return "column " + std::to_string(f.First);
  return "columns " + std::to_string(f.First) + "-" + std::to_string(f.Last);
}

std::string_view TrimBlanks(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

// The part of the line in the field's columns; shorter (or empty) where the
// line stops inside or before them.
std::string_view Columns(std::string_view line, const Field& f) {
  const auto first = static_cast<std::size_t>(f.First - 1);
  if (first >= line.size()) return {};
  return line.substr(first, static_cast<std::size_t>(f.Last - f.First + 1));
}

// "columns 27-35 (mean anomaly): 'abc' is not a number"
std::string FieldFault(const Field& f, std::string_view raw, std::string_view what) {
  std::string text = ColumnsText(f);
  text += " (";
  text += f.Name;
  text += "): ";
  const std::string_view value = TrimBlanks(raw);
  if (value.empty()) {
    text += "blank ";
  } else {
    text += '\'';
    text += value;
    text += "' ";
  }
  text += what;
  return text;
}

// Whole words, not bytes: a struct of them is copied without a stall.
enum class NumberStatus : std::uint32_t { Number, Blank, NotNumber, NoPoint };

struct Number {
  NumberStatus Status = NumberStatus::Blank;
  double Value = 0;
};

constexpr std::array<double, 23> PowersOfTen{1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                             1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                             1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// A real field as Fortran's Fw.d reads it: blanks, a sign, digits with one
// decimal point, blanks. The value is the decimal the digits write, correctly
// rounded (an integer below 2^53 divided by an exact power of ten). Without
// a decimal point a field of d > 0 is refused rather than read with d
// implied decimals, which no file of the Minor Planet Center relies on.
// The digits of a real field before its division by a power of ten.
struct ScannedReal {
  NumberStatus Status = NumberStatus::Blank;
  std::uint32_t Negative = 0;
  std::uint64_t Mantissa = 0;
  std::uint64_t Fraction = 0;  // digits after the point

  double Value() const {
    const double value = static_cast<double>(Mantissa) / PowersOfTen[Fraction];
    return Negative ? -value : value;
  }
};

ScannedReal ScanReal(std::string_view field, int decimals) {
  ScannedReal r;
  const char* c = field.data();
  const char* const end = c + field.size();
  while (c != end && *c == ' ') ++c;
  if (c == end) return r;
  if (*c == '+' || *c == '-') {
    r.Negative = *c == '-' ? 1 : 0;
    ++c;
  }
  // The digits before and after the point, as one integer; at most 18 of
  // them (a field is at most 11 columns wide) keep it exact.
  std::uint64_t mantissa = 0;
  const char* const first = c;
  while (c != end && static_cast<unsigned>(*c - '0') < 10)
    mantissa = mantissa * 10 + static_cast<unsigned>(*c++ - '0');
  std::ptrdiff_t digits = c - first;
  std::ptrdiff_t fraction = 0;
  const bool point = c != end && *c == '.';
  if (point) {
    const char* const afterPoint = ++c;
    while (c != end && static_cast<unsigned>(*c - '0') < 10)
      mantissa = mantissa * 10 + static_cast<unsigned>(*c++ - '0');
    fraction = c - afterPoint;
    digits += fraction;
  }
  while (c != end && *c == ' ') ++c;
  if (c != end || digits == 0 || digits > 18) {
    r.Status = NumberStatus::NotNumber;
  } else if (!point && decimals > 0) {
    r.Status = NumberStatus::NoPoint;
  } else {
    r.Status = NumberStatus::Number;
    r.Mantissa = mantissa;
    r.Fraction = static_cast<std::size_t>(fraction);
  }
  return r;
}

constexpr std::array<std::uint64_t, 19> WholePowersOfTen{
    1ull,
    10ull,
    100ull,
    1000ull,
    10000ull,
    100000ull,
    1000000ull,
    10000000ull,
    100000000ull,
    1000000000ull,
    10000000000ull,
    100000000000ull,
    1000000000000ull,
    10000000000000ull,
    100000000000000ull,
    1000000000000000ull,
    10000000000000000ull,
    100000000000000000ull,
    1000000000000000000ull};

// ScanReal for a field written as the documents write it: the whole width,
// the decimal point where Fw.d puts it, blanks and a sign before the digits.
// Each digit is weighed by its place, so that no digit waits for the one
// before it; any other field is left to ScanReal.
ScannedReal ScanFixedReal(std::string_view field, std::size_t width, int decimals) {
  const auto d = static_cast<std::size_t>(decimals);
  if (field.size() != width || decimals <= 0 || width <= d + 1 || field[width - d - 1] != '.')
    return ScanReal(field, decimals);
  const std::size_t point = width - d - 1;
  std::uint64_t mantissa = 0;
  bool bad = false, begun = false, negative = false, anyDigit = false;
  for (std::size_t i = 0; i < point; ++i) {
    const char c = field[i];
    const unsigned digit = static_cast<unsigned>(c - '0');
    const bool isDigit = digit < 10;
    const bool isSign = c == '-' || c == '+';
    bad |= !(isDigit || isSign || c == ' ') || ((c == ' ' || isSign) && begun);
    negative |= c == '-';
    begun |= isDigit || isSign;
    anyDigit |= isDigit;
    mantissa += isDigit ? digit * WholePowersOfTen[point - 1 - i + d] : 0;
  }
  if (width >= 8 && d <= 8) {
    // The last eight columns as one word, the columns before the fraction
    // made '0': eight digits checked and added up at once (the first column
    // in the lowest byte).
    std::uint64_t word = 0;
    std::memcpy(&word, field.data() + width - 8, 8);
    const std::uint64_t lead = d == 8 ? 0 : (std::uint64_t{1} << (8 * (8 - d))) - 1;
    word = (word & ~lead) | (0x3030303030303030ull & lead);
    bad |= (((word + 0x4646464646464646ull) | (word - 0x3030303030303030ull)) &
            0x8080808080808080ull) != 0;
    word -= 0x3030303030303030ull;
    word = word * 10 + (word >> 8);
    word = (((word & 0x000000FF000000FFull) * (100 + (1000000ull << 32))) +
            (((word >> 16) & 0x000000FF000000FFull) * (1 + (10000ull << 32)))) >>
           32;
    mantissa += word & 0xFFFFFFFFull;
  } else {
    for (std::size_t i = point + 1; i < width; ++i) {
      const unsigned digit = static_cast<unsigned>(field[i] - '0');
      bad |= digit >= 10;
      mantissa += digit * WholePowersOfTen[width - 1 - i];
    }
  }
  if (bad) return ScanReal(field, decimals);  // its reason, or a form this one leaves out
  ScannedReal r;
  r.Status = NumberStatus::Number;
  r.Negative = negative ? 1 : 0;
  r.Mantissa = mantissa;
  r.Fraction = d;
  (void)anyDigit;  // the digits after the point are digits enough
  return r;
}

Number ParseReal(std::string_view field, int decimals) {
  const ScannedReal r = ScanReal(field, decimals);
  return {r.Status, r.Status == NumberStatus::Number ? r.Value() : 0};
}

// Why a scanned field is refused, or nothing when it is a number (or blank
// where blanks are allowed).
const char* ScanFault(const ScannedReal& r, bool blankAllowed) {
  switch (r.Status) {
    case NumberStatus::Number:
      return nullptr;
    case NumberStatus::Blank:
      return blankAllowed ? nullptr : "where a number must be";
    case NumberStatus::NoPoint:
      return "has no decimal point";
    case NumberStatus::NotNumber:
      break;
  }
  return "is not a number";
}

// An integer field (Fortran's Iw): blanks, an optional sign, digits, blanks.
struct Integer {
  NumberStatus Status = NumberStatus::Blank;
  int Value = 0;
};

Integer ParseInteger(std::string_view field) {
  std::size_t i = 0;
  const std::size_t n = field.size();
  while (i < n && field[i] == ' ') ++i;
  if (i == n) return {NumberStatus::Blank, 0};
  bool negative = false;
  if (field[i] == '+' || field[i] == '-') {
    negative = field[i] == '-';
    ++i;
  }
  int value = 0, digits = 0;
  for (; i < n && field[i] >= '0' && field[i] <= '9'; ++i) {
    if (digits >= 9) return {NumberStatus::NotNumber, 0};
    value = value * 10 + (field[i] - '0');
    ++digits;
  }
  while (i < n && field[i] == ' ') ++i;
  if (i != n || digits == 0) return {NumberStatus::NotNumber, 0};
  return {NumberStatus::Number, negative ? -value : value};
}

// The reading of one line: the fault is set by the first refusal, and every
// later step is skipped.
class LineReader {
 public:
  explicit LineReader(std::string_view line) : line_(line) {}

  bool Failed() const { return !fault_.empty(); }
  std::string TakeFault() { return std::move(fault_); }
  void Fail(std::string fault) {
    if (fault_.empty()) fault_ = std::move(fault);
  }

  // A real field: blank gives NaN when allowed, a refusal otherwise.
  double Real(const Field& f, int decimals, bool blankAllowed) {
    if (Failed()) return 0;
    const std::string_view raw = Columns(line_, f);
    const Number number = ParseReal(raw, decimals);
    switch (number.Status) {
      case NumberStatus::Number:
        return number.Value;
      case NumberStatus::Blank:
        if (blankAllowed) return std::numeric_limits<double>::quiet_NaN();
        Fail(FieldFault(f, raw, "where a number must be"));
        return 0;
      case NumberStatus::NoPoint:
        Fail(FieldFault(f, raw, "has no decimal point"));
        return 0;
      case NumberStatus::NotNumber:
        break;
    }
    Fail(FieldFault(f, raw, "is not a number"));
    return 0;
  }

  // A real field that must lie in [low, high] (open at the top when
  // highOpen), with the range written out in the refusal.
  double RealIn(const Field& f, int decimals, double low, double high, bool highOpen,
                std::string_view range) {
    const double value = Real(f, decimals, false);
    if (Failed()) return 0;
    if (!(value >= low && (highOpen ? value < high : value <= high)))
      Fail(FieldFault(f, Columns(line_, f), range));
    return value;
  }

  // An integer field that must lie in [low, high].
  int IntegerIn(const Field& f, int low, int high, std::string_view range) {
    if (Failed()) return 0;
    const std::string_view raw = Columns(line_, f);
    const Integer number = ParseInteger(raw);
    if (number.Status == NumberStatus::Blank) {
      Fail(FieldFault(f, raw, "where a number must be"));
      return 0;
    }
    if (number.Status != NumberStatus::Number) {
      Fail(FieldFault(f, raw, "is not a whole number"));
      return 0;
    }
    if (number.Value < low || number.Value > high) Fail(FieldFault(f, raw, range));
    return number.Value;
  }

  // A field the line stops inside: its last digits may be cut off.
  void WholeField(const Field& f) {
    if (Failed()) return;
    const auto size = static_cast<int>(line_.size());
    if (size >= f.First && size < f.Last)
      Fail("the line ends at column " + std::to_string(size) + ", inside " + ColumnsText(f) +
           " (" + f.Name + ")");
  }

 private:
  std::string_view line_;
  std::string fault_;
};

// The line without a final carriage return and trailing blanks, or a fault
// for a byte that is not printable ASCII (the formats are ASCII text).
std::string_view CleanLine(std::string_view line, std::string& fault) {
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  while (!line.empty() && line.back() == ' ') line.remove_suffix(1);
  // The smallest and the largest byte, without a branch per byte: the loop
  // vectorises.
  unsigned char lowest = 0xff, highest = 0;
  for (const char c : line) {
    const auto byte = static_cast<unsigned char>(c);
    lowest = std::min(lowest, byte);
    highest = std::max(highest, byte);
  }
  if (line.empty() || (lowest >= 0x20 && highest <= 0x7e)) return line;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const auto byte = static_cast<unsigned char>(line[i]);
    if (byte < 0x20 || byte > 0x7e) {
      static constexpr char Hex[] = "0123456789ABCDEF";
      fault = "column " + std::to_string(i + 1) + ": byte 0x" + Hex[byte >> 4] + Hex[byte & 15] +
              " is not printable ASCII";
      break;
    }
  }
  return {};
}

// The first non-blank column between the fields, or 0.
template <typename Gaps>
int NonBlankGap(std::string_view line, const Gaps& gaps) {
  for (std::size_t i = 0; i < gaps.second; ++i) {
    const auto at = static_cast<std::size_t>(gaps.first[i] - 1);
    if (at >= line.size()) break;
    if (line[at] != ' ') return gaps.first[i];
  }
  return 0;
}

std::string GapFault(std::string_view line, int column) {
  return "column " + std::to_string(column) + ": '" + line[static_cast<std::size_t>(column - 1)] +
         "' where the format leaves a blank between fields (are the columns shifted?)";
}

std::string ShortFault(std::string_view line, int needed, const char* format) {
  return "the line is too short: " + std::to_string(line.size()) + " columns, where " + format +
         " needs at least " + std::to_string(needed);
}

// 0..9, A..Z, a..z as 0..61; -1 for any other character.
int Base62(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'Z') return c - 'A' + 10;
  if (c >= 'a' && c <= 'z') return c - 'a' + 36;
  return -1;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsUpper(char c) { return c >= 'A' && c <= 'Z'; }
bool IsLower(char c) { return c >= 'a' && c <= 'z'; }

// The year of a century letter (A..L for 10..21) and two digits, or -1.
int PackedYear(char century, char tens, char units) {
  if (century < 'A' || century > 'L' || !IsDigit(tens) || !IsDigit(units)) return -1;
  return (century - 'A' + 10) * 100 + (tens - '0') * 10 + (units - '0');
}

// A half-month letter (A..Y without I) or a second letter (A..Z without I).
bool IsHalfMonth(char c) { return c >= 'A' && c <= 'Y' && c != 'I'; }
bool IsSecondLetter(char c) { return IsUpper(c) && c != 'I'; }

// Columns 5-6 of a packed provisional designation: a count up to 99 in two
// digits, beyond as a letter (A-Z, a-z for 10..61) and a digit; -1 otherwise.
int PackedCount(char high, char low) {
  const int h = Base62(high);
  if (h < 0 || !IsDigit(low)) return -1;
  return h * 10 + (low - '0');
}

bool IsLeapYear(int year) {
  if (year <= 1582) return year % 4 == 0;
  return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysInMonth(int year, int month) {
  constexpr std::array<int, 12> Days{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month == 2 && IsLeapYear(year)) return 29;
  return Days[static_cast<std::size_t>(month - 1)];
}

// "K24A01A" -> "2024 AA1"; nothing when it is not one.
std::optional<std::string> UnpackProvisional(std::string_view p) {
  if (p.size() != 7) return std::nullopt;
  const int year = PackedYear(p[0], p[1], p[2]);
  const int cycle = PackedCount(p[4], p[5]);
  if (year < 0 || !IsHalfMonth(p[3]) || cycle < 0 || !IsSecondLetter(p[6])) return std::nullopt;
  std::string text = std::to_string(year);
  text += ' ';
  text += p[3];
  text += p[6];
  if (cycle > 0) text += std::to_string(cycle);
  return text;
}

// "PLS2040" -> "2040 P-L", "T1S3138" -> "3138 T-1".
std::optional<std::string> UnpackSurvey(std::string_view p) {
  if (p.size() != 7 || p[2] != 'S') return std::nullopt;
  std::string survey;
  if (p[0] == 'P' && p[1] == 'L')
    survey = "P-L";
  else if (p[0] == 'T' && p[1] >= '1' && p[1] <= '3')
    survey = std::string("T-") + p[1];
  else
    return std::nullopt;
  int number = 0;
  for (std::size_t i = 3; i < 7; ++i) {
    if (!IsDigit(p[i])) return std::nullopt;
    number = number * 10 + (p[i] - '0');
  }
  if (number == 0) return std::nullopt;
  return std::to_string(number) + " " + survey;
}

bool IsOrbitType(char c) {
  return c == 'C' || c == 'P' || c == 'D' || c == 'X' || c == 'I' || c == 'A';
}

// A comet's packed provisional designation, 7 characters: "J95O010" ->
// "1995 O1", "J94P01b" -> "1994 P1-B", "J99XC0N" -> "1999 XN120".
std::optional<std::string> UnpackCometProvisional(std::string_view p) {
  if (p.size() != 7) return std::nullopt;
  const int year = PackedYear(p[0], p[1], p[2]);
  const int count = PackedCount(p[4], p[5]);
  if (year < 0 || !IsHalfMonth(p[3]) || count < 0) return std::nullopt;
  std::string text = std::to_string(year);
  text += ' ';
  text += p[3];
  if (IsSecondLetter(p[6])) {  // in the minor planets' style
    text += p[6];
    if (count > 0) text += std::to_string(count);
    return text;
  }
  if (count == 0) return std::nullopt;
  text += std::to_string(count);
  if (IsLower(p[6])) {
    text += '-';
    text += static_cast<char>(p[6] - 'a' + 'A');
  } else if (p[6] != '0') {
    return std::nullopt;
  }
  return text;
}

// The Julian day of a packed epoch, nothing when it is none; the last one
// is remembered, since a file's lines mostly share one epoch.
std::optional<double> EpochJulianDay(std::string_view packed) {
  thread_local std::array<char, 5> lastPacked{};
  thread_local double lastJulianDay = 0;
  if (packed.size() == lastPacked.size() &&
      std::equal(packed.begin(), packed.end(), lastPacked.begin()))
    return lastJulianDay;
  const auto day = UnpackDate(packed);
  if (!day) return std::nullopt;
  lastJulianDay = JulianDayOfDay(*day);
  std::copy(packed.begin(), packed.end(), lastPacked.begin());
  return lastJulianDay;
}

std::string ReadableName(std::string_view nameColumns, const std::string& designation) {
  const std::string_view name = TrimBlanks(nameColumns);
  return name.empty() ? designation : std::string(name);
}

}  // namespace

std::optional<std::int64_t> UnpackMinorPlanetNumber(std::string_view packed) {
  if (packed.size() != 5) return std::nullopt;
  std::int64_t number = 0;
  if (packed[0] == '~') {
    std::int64_t value = 0;
    for (std::size_t i = 1; i < 5; ++i) {
      const int digit = Base62(packed[i]);
      if (digit < 0) return std::nullopt;
      value = value * 62 + digit;
    }
    number = 620000 + value;
  } else {
    const int head = Base62(packed[0]);
    if (head < 0) return std::nullopt;
    number = head;
    for (std::size_t i = 1; i < 5; ++i) {
      if (!IsDigit(packed[i])) return std::nullopt;
      number = number * 10 + (packed[i] - '0');
    }
  }
  if (number == 0) return std::nullopt;
  return number;
}

std::optional<std::string> PackMinorPlanetNumber(std::int64_t number) {
  constexpr char Digits[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
  if (number < 1 || number > 15396335) return std::nullopt;
  std::string packed(5, '0');
  if (number < 620000) {
    packed[0] = Digits[number / 10000];
    std::int64_t rest = number % 10000;
    for (std::size_t i = 4; i >= 1; --i) {
      packed[i] = static_cast<char>('0' + rest % 10);
      rest /= 10;
    }
    return packed;
  }
  std::int64_t rest = number - 620000;
  packed[0] = '~';
  for (std::size_t i = 4; i >= 1; --i) {
    packed[i] = Digits[rest % 62];
    rest /= 62;
  }
  return packed;
}

std::optional<std::string> UnpackMinorPlanetDesignation(std::string_view packed) {
  while (!packed.empty() && packed.back() == ' ') packed.remove_suffix(1);
  if (packed.size() == 5) {
    const auto number = UnpackMinorPlanetNumber(packed);
    if (!number) return std::nullopt;
    std::string text(1, '(');
    text += std::to_string(*number);
    text += ')';
    return text;
  }
  if (auto survey = UnpackSurvey(packed)) return survey;
  return UnpackProvisional(packed);
}

std::optional<std::string> UnpackCometDesignation(std::string_view columns) {
  if (columns.size() > 12) return std::nullopt;
  std::array<char, 12> c{};
  c.fill(' ');
  for (std::size_t i = 0; i < columns.size(); ++i) c[i] = columns[i];
  const char type = c[4];
  if (!IsOrbitType(type)) return std::nullopt;
  // Columns 1-4: the periodic comet's number, zero- or blank-padded, or blank.
  int number = 0;
  bool numbered = false;
  for (std::size_t i = 0; i < 4; ++i) {
    if (c[i] == ' ') {
      if (numbered) return std::nullopt;
      continue;
    }
    if (!IsDigit(c[i])) return std::nullopt;
    numbered = true;
    number = number * 10 + (c[i] - '0');
  }
  const std::string_view rest(&c[5], 7);
  const std::string_view restTrimmed = TrimBlanks(rest);
  if (numbered) {
    if (number == 0) return std::nullopt;
    std::string text = std::to_string(number) + type;
    if (restTrimmed.empty()) return text;
    // A fragment: one or two lower-case letters in the last columns.
    if (restTrimmed.size() <= 2 && rest.ends_with(restTrimmed)) {
      for (const char f : restTrimmed)
        if (!IsLower(f)) return std::nullopt;
      text += '-';
      for (const char f : restTrimmed) text += static_cast<char>(f - 'a' + 'A');
      return text;
    }
    if (rest.size() == restTrimmed.size() && UnpackCometProvisional(rest)) return text;
    return std::nullopt;
  }
  if (restTrimmed.size() != 7) return std::nullopt;
  const auto provisional = UnpackCometProvisional(rest);
  if (!provisional) return std::nullopt;
  return std::string(1, type) + "/" + *provisional;
}

std::optional<CalendarDay> UnpackDate(std::string_view packed) {
  if (packed.size() != 5) return std::nullopt;
  const int year = PackedYear(packed[0], packed[1], packed[2]);
  const int month = Base62(packed[3]);
  const int day = Base62(packed[4]);
  if (year < 0 || month < 1 || month > 12 || day < 1 || day > 31) return std::nullopt;
  if (day > DaysInMonth(year, month)) return std::nullopt;
  return CalendarDay{year, month, day};
}

double JulianDayOfDay(const CalendarDay& day) {
  return DateToJulianDay(day.Year, static_cast<uint16_t>(day.Month),
                         static_cast<uint16_t>(day.Day), 0, 0, 0, 0);
}

namespace {

// The real fields of a line of MPCORB.DAT: the columns, the decimals of
// their Fw.d and whether they may be blank.
struct RealField {
  Field Columns;
  int Decimals;
  bool BlankAllowed;
};
constexpr std::array<RealField, 9> MinorPlanetReals{{{MinorPlanetMagnitude, 2, true},
                                                     {MinorPlanetSlope, 2, true},
                                                     {MeanAnomaly, 5, false},
                                                     {MinorPlanetPerihelionArgument, 5, false},
                                                     {MinorPlanetNode, 5, false},
                                                     {MinorPlanetInclination, 5, false},
                                                     {MinorPlanetEccentricity, 7, false},
                                                     {MeanDailyMotion, 8, false},
                                                     {SemimajorAxis, 7, false}}};

// Whether packed is a minor-planet designation, without writing it out.
bool IsMinorPlanetDesignation(std::string_view packed) {
  if (packed.size() == 5) return UnpackMinorPlanetNumber(packed).has_value();
  return UnpackMinorPlanetDesignation(packed).has_value();
}

bool ReadMinorPlanetInto(std::string_view rawLine, SmallBody& body, std::string& fault) {
  const std::string_view line = CleanLine(rawLine, fault);
  if (!fault.empty()) return false;
  if (line.size() < static_cast<std::size_t>(MinorPlanetLength)) {
    fault = ShortFault(line, MinorPlanetLength, "a minor-planet line (MPCORB.DAT)");
    return false;
  }
  if (const int gap = NonBlankGap(line, MinorPlanetGaps)) {
    fault = GapFault(line, gap);
    return false;
  }
  const std::string_view packed = TrimBlanks(Columns(line, MinorPlanetDesignation));
  if (packed.find(' ') != std::string_view::npos || !IsMinorPlanetDesignation(packed)) {
    fault = FieldFault(MinorPlanetDesignation, packed, "is not a packed designation");
    return false;
  }
  // Every field scanned first, then divided: the divisions do not wait on
  // one another.
  std::array<ScannedReal, MinorPlanetReals.size()> scanned;
  for (std::size_t k = 0; k < scanned.size(); ++k) {
    const Field& f = MinorPlanetReals[k].Columns;
    scanned[k] = ScanFixedReal(Columns(line, f), static_cast<std::size_t>(f.Last - f.First + 1),
                               MinorPlanetReals[k].Decimals);
  }
  const auto refuse = [&](std::size_t k, std::string_view why) {
    fault = FieldFault(MinorPlanetReals[k].Columns, Columns(line, MinorPlanetReals[k].Columns), why);
    return false;
  };
  for (std::size_t k = 0; k < 2; ++k)
    if (const char* why = ScanFault(scanned[k], MinorPlanetReals[k].BlankAllowed))
      return refuse(k, why);
  const std::string_view packedEpoch = Columns(line, MinorPlanetEpoch);
  const std::optional<double> epochJulianDay = EpochJulianDay(packedEpoch);
  if (!epochJulianDay) {
    fault = FieldFault(MinorPlanetEpoch, packedEpoch, "is not a packed date");
    return false;
  }
  for (std::size_t k = 2; k < scanned.size(); ++k)
    if (const char* why = ScanFault(scanned[k], MinorPlanetReals[k].BlankAllowed))
      return refuse(k, why);
  std::array<double, MinorPlanetReals.size()> v;
  for (std::size_t k = 0; k < v.size(); ++k)
    v[k] = scanned[k].Status == NumberStatus::Number ? scanned[k].Value()
                                                     : std::numeric_limits<double>::quiet_NaN();
  const auto [h, g, m, peri, node, incl, e, n, a] = v;
  if (!(m >= 0 && m <= 360)) return refuse(2, "is outside 0 to 360");
  if (!(peri >= 0 && peri <= 360)) return refuse(3, "is outside 0 to 360");
  if (!(node >= 0 && node <= 360)) return refuse(4, "is outside 0 to 360");
  if (!(incl >= 0 && incl <= 180)) return refuse(5, "is outside 0 to 180");
  if (!(e >= 0 && e < 1)) return refuse(6, "is outside 0 to 1 (the format holds ellipses only)");
  if (!(n > 0)) return refuse(7, "is not above 0");
  if (!(a > 0)) return refuse(8, "is not above 0");

  body.Kind = SmallBodyKind::MinorPlanet;
  body.PackedDesignation = packed;
  const std::string_view name = TrimBlanks(Columns(line, MinorPlanetName));
  if (name.empty())
    body.Name = *UnpackMinorPlanetDesignation(packed);
  else
    body.Name = name;
  body.AbsoluteMagnitude = h;
  body.SlopeParameter = g;
  SmallBodyOrbit& orbit = body.Orbit;
  orbit.PerihelionDistance = a * (1 - e);
  orbit.Eccentricity = e;
  orbit.Inclination = incl;
  orbit.AscendingNode = node;
  orbit.PerihelionArgument = peri;
  orbit.EpochJulianDay = *epochJulianDay;
  // The mean motion of the two-body orbit, n = k a^-1.5 radians a day with
  // Gauss' constant k, in degrees a day; the perihelion passage M / n days
  // before the epoch.
  const double motion = GaussConstant / (a * std::sqrt(a)) * (180 / std::numbers::pi);
  orbit.PerihelionJulianDay = orbit.EpochJulianDay - m / motion;
  return true;
}

}  // namespace

LineReading ReadMinorPlanetLine(std::string_view line) {
  LineReading result;
  SmallBody body;
  if (ReadMinorPlanetInto(line, body, result.Fault)) result.Body = std::move(body);
  return result;
}

LineReading ReadCometLine(std::string_view rawLine) {
  LineReading result;
  const std::string_view line = CleanLine(rawLine, result.Fault);
  if (!result.Fault.empty()) return result;
  if (line.size() < static_cast<std::size_t>(CometLength)) {
    result.Fault = ShortFault(line, CometLength, "a comet line (CometEls.txt)");
    return result;
  }
  if (const int gap = NonBlankGap(line, CometGaps)) {
    result.Fault = GapFault(line, gap);
    return result;
  }
  LineReader in(line);
  const std::string_view designationColumns = Columns(line, CometDesignation);
  const auto designation = UnpackCometDesignation(designationColumns);
  if (!designation)
    in.Fail(FieldFault(CometDesignation, designationColumns, "is not a packed comet designation"));
  const int year = in.IntegerIn(PerihelionYear, 1, 9999, "is outside 1 to 9999");
  const int month = in.IntegerIn(PerihelionMonth, 1, 12, "is outside 1 to 12");
  const double day = in.Real(PerihelionDay, 4, false);
  if (!in.Failed()) {
    const int days = DaysInMonth(year, month);
    if (!(day >= 1 && day < days + 1))
      in.Fail(FieldFault(PerihelionDay, Columns(line, PerihelionDay),
                         "is outside 1 to " + std::to_string(days + 1) +
                             " (before the end of the month)"));
  }
  const double q = in.Real(PerihelionDistance, 6, false);
  if (!in.Failed() && !(q > 0))
    in.Fail(FieldFault(PerihelionDistance, Columns(line, PerihelionDistance), "is not above 0"));
  const double e = in.Real(CometEccentricity, 6, false);
  if (!in.Failed() && !(e >= 0))
    in.Fail(FieldFault(CometEccentricity, Columns(line, CometEccentricity), "is below 0"));
  const double peri = in.RealIn(CometPerihelionArgument, 4, 0, 360, false, "is outside 0 to 360");
  const double node = in.RealIn(CometNode, 4, 0, 360, false, "is outside 0 to 360");
  const double incl = in.RealIn(CometInclination, 4, 0, 180, false, "is outside 0 to 180");
  in.WholeField(CometEpoch);
  std::optional<CalendarDay> epoch;
  if (!in.Failed() && !TrimBlanks(Columns(line, CometEpoch)).empty()) {
    const int epochYear = in.IntegerIn(EpochYear, 1, 9999, "is outside 1 to 9999");
    const int epochMonth = in.IntegerIn(EpochMonth, 1, 12, "is outside 1 to 12");
    if (!in.Failed()) {
      const int days = DaysInMonth(epochYear, epochMonth);
      const int epochDay =
          in.IntegerIn(EpochDay, 1, days, ("is outside 1 to " + std::to_string(days)).c_str());
      epoch = CalendarDay{epochYear, epochMonth, epochDay};
    }
  }
  in.WholeField(CometMagnitude);
  const double h = in.Real(CometMagnitude, 1, true);
  in.WholeField(CometSlope);
  const double g = in.Real(CometSlope, 0, true);
  if (in.Failed()) {
    result.Fault = in.TakeFault();
    return result;
  }

  SmallBody body;
  body.Kind = SmallBodyKind::Comet;
  body.PackedDesignation = std::string(TrimBlanks(designationColumns));
  body.Name = ReadableName(Columns(line, CometName), *designation);
  body.AbsoluteMagnitude = h;
  body.SlopeParameter = g;
  SmallBodyOrbit& orbit = body.Orbit;
  orbit.PerihelionDistance = q;
  orbit.Eccentricity = e;
  orbit.Inclination = incl;
  orbit.AscendingNode = node;
  orbit.PerihelionArgument = peri;
  orbit.PerihelionJulianDay = JulianDayOfDay({year, month, 1}) + (day - 1);
  orbit.EpochJulianDay = epoch ? JulianDayOfDay(*epoch) : orbit.PerihelionJulianDay;
  result.Body = std::move(body);
  return result;
}

bool IsCometLine(std::string_view line) {
  if (line.size() < 18 || !IsOrbitType(line[4])) return false;
  for (std::size_t i = 14; i < 18; ++i)
    if (!IsDigit(line[i])) return false;
  return true;
}

LineReading ReadElementLine(std::string_view line) {
  return IsCometLine(line) ? ReadCometLine(line) : ReadMinorPlanetLine(line);
}

bool ReadElementLineInto(std::string_view line, SmallBody& body, std::string& fault) {
  fault.clear();
  if (!IsCometLine(line)) return ReadMinorPlanetInto(line, body, fault);
  LineReading reading = ReadCometLine(line);
  if (!reading.Body) {
    fault = std::move(reading.Fault);
    return false;
  }
  body = std::move(*reading.Body);
  return true;
}

}  // namespace orvalen
