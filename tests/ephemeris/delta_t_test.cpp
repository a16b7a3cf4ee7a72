// Delta T = TT - UT against published values.
//
// Sources:
// - F. Espenak and J. Meeus (2006), "Five Millennium Canon of Solar Eclipses:
//   -1999 to +3000", NASA/TP-2006-214141, section 2.6, "Polynomial
//   expressions for Delta T": each expression at the year it is centred on
//   gives its constant term.
// - Observed Delta T at the start of the years, as the same authors tabulate
//   it beside the expressions (NASA eclipse web site, "Historical values of
//   Delta T"; to 0.1 s): 1900 -2.7, 1920 21.2, 1950 29.1, 1960 33.2,
//   1970 40.2, 1980 50.5, 1990 56.9, 2000 63.8, 2005 64.7 s.
#include "ephemeris/delta_t.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace orvalen {
namespace {

// The Julian day of a decimal year, as DeltaT reads it.
double JulianDayOfYear(double year) { return 2451545.0 + (year - 2000) * 365.25; }

struct YearValue {
  double Year;
  double DeltaT;  // seconds
};

// Each polynomial at its own origin: 1900-1920 at 1900, 1920-1941 at 1920,
// 1941-1961 at 1950, 1961-1986 at 1975, 1986-2005 at 2000; the expression
// for 2050-2150 at 2150, -20 + 32 (3.3)^2, where the long-term parabola
// takes over.
constexpr YearValue ConstantTerms[] = {
    {1900, -2.79}, {1920, 21.20}, {1950, 29.07}, {1975, 45.45}, {2000, 63.86}, {2150, 328.48},
};

TEST(DeltaT, EachExpressionGivesItsConstantTermAtItsOrigin) {
  for (const auto& v : ConstantTerms)
    EXPECT_NEAR(DeltaT(JulianDayOfYear(v.Year)), v.DeltaT, 1e-9) << v.Year;
}

// Measured: within 0.1 s of every value (1960: 33.10 against 33.2).
constexpr YearValue Observed[] = {
    {1900, -2.7}, {1920, 21.2}, {1950, 29.1}, {1960, 33.2}, {1970, 40.2},
    {1980, 50.5}, {1990, 56.9}, {2000, 63.8}, {2005, 64.7},
};

TEST(DeltaT, FollowsTheObservedValuesOfTheTwentiethCentury) {
  for (const auto& v : Observed)
    EXPECT_NEAR(DeltaT(JulianDayOfYear(v.Year)), v.DeltaT, 0.11) << v.Year;
}

// The canon's expressions were fitted to meet where one interval ends and
// the next begins; measured, the largest step is 0.25 s (at 1600).
TEST(DeltaT, ThePiecesMeetAtTheirCommonYears) {
  for (double year : {-500.0, 500.0, 1600.0, 1700.0, 1800.0, 1860.0, 1900.0, 1920.0, 1941.0, 1961.0,
                      1986.0, 2005.0, 2050.0, 2150.0}) {
    const double day = JulianDayOfYear(year);
    EXPECT_NEAR(DeltaT(day - 1e-6), DeltaT(day), 0.26) << year;
  }
}

// Before -500 and after 2150 the long-term parabola -20 + 32 u^2; it holds
// for any finite day, however far.
TEST(DeltaT, FarCenturiesFollowTheParabola) {
  for (double year : {-4713.0, -1000.0, 2200.0, 3000.0, 9999.0, 1e6}) {
    const double u = (year - 1820) / 100;
    EXPECT_NEAR(DeltaT(JulianDayOfYear(year)), -20 + 32 * u * u, 1e-9 * (1 + u * u)) << year;
  }
}

TEST(DeltaT, NonFiniteDaysGiveNaN) {
  for (double day :
       {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
        -std::numeric_limits<double>::infinity()})
    EXPECT_TRUE(std::isnan(DeltaT(day))) << day;
}

}  // namespace
}  // namespace orvalen
