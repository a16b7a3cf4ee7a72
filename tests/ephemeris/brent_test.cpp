// Brent's root and minimum finders on functions whose roots and minima are
// known in closed form (sqrt(2), pi, ln 2, ...), with a bound on the calls
// each may take. On a smooth function with a simple root or minimum the
// interpolation converges superlinearly: at most SuperlinearCalls whatever
// the tolerance, where bisection would take log2(width / tolerance) calls
// (20 to 44 here) and golden sections log(width / tolerance) / log(1.618).
// On a multiple root, a flat or kinked minimum, a jump or a minimum at an
// end the methods fall back on those, at worst three times as slow.
#include "ephemeris/brent.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <numbers>
#include <string>
#include <tuple>

namespace orvalen {
namespace {

constexpr double Pi = std::numbers::pi;
constexpr double Epsilon = std::numeric_limits<double>::epsilon();
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// A function that counts its calls.
struct Counted {
  std::function<double(double)> F;
  mutable int Calls = 0;
  double operator()(double x) const {
    ++Calls;
    return F(x);
  }
};

enum class Convergence { Superlinear, Linear };
constexpr Convergence Superlinear = Convergence::Superlinear, Linear = Convergence::Linear;
constexpr int SuperlinearCalls = 15;

double BisectionCalls(double a, double b, double tolerance) {
  return std::ceil(std::log2(std::fabs(b - a) / tolerance));
}

double GoldenCalls(double a, double b, double tolerance) {
  return std::ceil(std::log(std::fabs(b - a) / tolerance) / std::log(std::numbers::phi));
}

// --- Roots -------------------------------------------------------------------

struct RootCase {
  const char* Name;
  std::function<double(double)> F;
  double A, B;
  double Root;
  Convergence Speed;
};

const RootCase RootCases[] = {
    {"x^2 - 2", [](double x) { return x * x - 2; }, 0, 2, std::numbers::sqrt2, Superlinear},
    {"x^2 - 2, ends given backwards", [](double x) { return x * x - 2; }, 2, 0, std::numbers::sqrt2,
     Superlinear},
    {"cubic x^3 - 2x - 5 (Wallis)", [](double x) { return x * x * x - 2 * x - 5; }, 2, 3,
     2.0945514815423265, Superlinear},
    {"cos x on [0, 3]", [](double x) { return std::cos(x); }, 0, 3, Pi / 2, Superlinear},
    {"sin x about pi", [](double x) { return std::sin(x); }, 3, 4, Pi, Superlinear},
    {"exp(x) - 2", [](double x) { return std::exp(x) - 2; }, -5, 5, std::numbers::ln2, Superlinear},
    {"x exp(-x) - 0.1, steep then flat", [](double x) { return x * std::exp(-x) - 0.1; }, 0, 1,
     0.11183255915896297, Superlinear},
    {"exp(-x) - x (omega constant)", [](double x) { return std::exp(-x) - x; }, -1, 1,
     0.56714329040978387, Superlinear},
    {"tiny bracket about 1e6", [](double x) { return x - 1e6 - 1e-3; }, 1e6, 1e6 + 1, 1e6 + 1e-3,
     Superlinear},
    {"triple root (x - 1)^3", [](double x) { return (x - 1) * (x - 1) * (x - 1); }, 0, 3, 1,
     Linear},
    {"a step from -1 to 1 at 0.3", [](double x) { return x < 0.3 ? -1.0 : 1.0; }, 0, 1, 0.3,
     Linear},
};

TEST(BrentRoot, FindsKnownRootsInFewCalls) {
  for (const RootCase& c : RootCases) {
    for (const double tolerance : {1e-6, 1e-12}) {
      SCOPED_TRACE(std::string(c.Name) + ", tolerance " + std::to_string(tolerance));
      Counted f{c.F};
      const double x = BrentRoot(f, c.A, c.B, tolerance);
      EXPECT_NEAR(x, c.Root, tolerance + 4 * Epsilon * std::fabs(c.Root));
      EXPECT_GE(x, std::min(c.A, c.B));
      EXPECT_LE(x, std::max(c.A, c.B));
      // Two of the calls are those of the ends.
      EXPECT_LE(f.Calls - 2, c.Speed == Superlinear ? SuperlinearCalls
                                                    : 3 * BisectionCalls(c.A, c.B, tolerance) + 2);
    }
  }
}

// A root at an end of the bracket is that end, with no further call.
TEST(BrentRoot, ARootAtAnEndIsThatEnd) {
  struct EndCase {
    const char* Name;
    double A, B;
    double Root;
  };
  const EndCase cases[] = {{"at a", 1, 3, 1}, {"at b", -2, 1, 1}, {"at b given first", 1, 5, 1}};
  for (const EndCase& c : cases) {
    SCOPED_TRACE(c.Name);
    Counted f{[](double x) { return x * x - 1; }};
    EXPECT_EQ(BrentRoot(f, c.A, c.B, 1e-9), c.Root);
    EXPECT_EQ(f.Calls, 2);
  }
}

TEST(BrentRoot, RefusesWhatIsNoBracket) {
  struct BadCase {
    const char* Name;
    double A, B, Fa, Fb, Tolerance;
  };
  const BadCase cases[] = {
      {"both values positive", 0, 1, 1, 2, 1e-9},
      {"both values negative", 0, 1, -1, -2, 1e-9},
      {"a single point with a value", 2, 2, 1, 1, 1e-9},
      {"a NaN end", NaN, 1, -1, 1, 1e-9},
      {"a NaN value", 0, 1, NaN, 1, 1e-9},
      {"a NaN tolerance", 0, 1, -1, 1, NaN},
  };
  for (const BadCase& c : cases) {
    SCOPED_TRACE(c.Name);
    Counted f{[](double x) { return x - 0.5; }};
    EXPECT_TRUE(std::isnan(BrentRoot(f, c.A, c.B, c.Fa, c.Fb, c.Tolerance)));
    EXPECT_EQ(f.Calls, 0);
  }
}

// With no tolerance the root comes to the doubles' resolution; a root at 0,
// where that resolution reaches the smallest doubles, uses up the calls
// allowed, which halve the bracket at least every three calls.
TEST(BrentRoot, ZeroToleranceAndCallsBounded) {
  Counted f{[](double x) { return x * x - 2; }};
  EXPECT_NEAR(BrentRoot(f, 1, 2, 0), std::numbers::sqrt2, 4 * Epsilon);
  Counted atZero{[](double x) { return std::cbrt(x); }};
  const double x = BrentRoot(atZero, -1, 2, 0);
  EXPECT_LE(std::fabs(x), 3 * std::pow(2.0, -BrentRootEvaluations / 3));
  EXPECT_LE(atZero.Calls - 2, BrentRootEvaluations);
}

// --- Minima ------------------------------------------------------------------

struct MinimumCase {
  const char* Name;
  std::function<double(double)> F;
  double A, B;
  double At, Value;
  double Spread;  // how far from At the result may lie beyond the tolerance
  Convergence Speed;
};

const MinimumCase MinimumCases[] = {
    {"parabola (x - 1)^2 + 3", [](double x) { return (x - 1) * (x - 1) + 3; }, -4, 4, 1, 3, 0,
     Superlinear},
    {"ends given backwards", [](double x) { return (x - 1) * (x - 1) + 3; }, 4, -4, 1, 3, 0,
     Superlinear},
    {"cos x at pi", [](double x) { return std::cos(x); }, 2, 5, Pi, -1, 0, Superlinear},
    {"x^3 - 2x - 5 at sqrt(2/3)", [](double x) { return x * x * x - 2 * x - 5; }, 0, 2,
     std::sqrt(2.0 / 3), -5 - 4 * std::sqrt(2.0 / 3) / 3, 0, Superlinear},
    {"exp(x) - 2x at ln 2", [](double x) { return std::exp(x) - 2 * x; }, -3, 3, std::numbers::ln2,
     2 - 2 * std::numbers::ln2, 0, Superlinear},
    {"x exp(x) at -1", [](double x) { return x * std::exp(x); }, -3, 1, -1, -1 / std::numbers::e, 0,
     Superlinear},
    // Flat to rounding for |x - 0.5| below (epsilon)^(1/4), about 1.2e-4.
    {"flat 1 + (x - 0.5)^4", [](double x) { return 1 + std::pow(x - 0.5, 4); }, -1, 2, 0.5, 1, 2e-4,
     Linear},
    {"kink |x - 0.25|", [](double x) { return std::fabs(x - 0.25); }, -1, 1, 0.25, 0, 0, Linear},
    {"least at the left end (x)", [](double x) { return x; }, 0, 1, 0, 0, 0, Linear},
    {"least at the right end (-exp(x))", [](double x) { return -std::exp(x); }, 0, 1, 1,
     -std::numbers::e, 0, Linear},
};

TEST(BrentMinimum, FindsKnownMinimaInFewCalls) {
  for (const MinimumCase& c : MinimumCases) {
    for (const double tolerance : {1e-5, 1e-9}) {
      SCOPED_TRACE(std::string(c.Name) + ", tolerance " + std::to_string(tolerance));
      Counted f{c.F};
      const BrentMinimumPoint m = BrentMinimum(f, c.A, c.B, tolerance);
      const double reach = tolerance + 3e-8 * std::fabs(c.At) + c.Spread;
      EXPECT_NEAR(m.At, c.At, reach);
      EXPECT_EQ(m.Value, c.F(m.At));
      // The value as good as the place allows: f's change over the reach,
      // for the slopes of at most e of these functions.
      EXPECT_NEAR(m.Value, c.Value, 3 * reach + 8 * Epsilon * std::fabs(c.Value));
      EXPECT_GT(m.At, std::min(c.A, c.B));
      EXPECT_LT(m.At, std::max(c.A, c.B));
      EXPECT_LE(f.Calls, c.Speed == Superlinear ? SuperlinearCalls
                                                : 3 * GoldenCalls(c.A, c.B, tolerance) + 3);
    }
  }
}

// A function flat over a whole stretch: any point of it is a minimum.
TEST(BrentMinimum, AFlatBottomGivesOneOfItsPoints) {
  const auto f = [](double x) { return std::max(std::fabs(x) - 1, 0.0); };
  const BrentMinimumPoint m = BrentMinimum(f, -3, 5, 1e-8);
  EXPECT_GE(m.At, -1);
  EXPECT_LE(m.At, 1);
  EXPECT_EQ(m.Value, 0);
}

TEST(BrentMinimum, DegenerateIntervals) {
  const auto parabola = [](double x) { return (x - 1) * (x - 1); };
  const BrentMinimumPoint single = BrentMinimum(parabola, 3, 3, 1e-9);
  EXPECT_EQ(single.At, 3);
  EXPECT_EQ(single.Value, 4);
  for (const auto& [a, b, tolerance] :
       {std::tuple{NaN, 1.0, 1e-9}, std::tuple{0.0, NaN, 1e-9}, std::tuple{0.0, 1.0, NaN}}) {
    Counted f{parabola};
    const BrentMinimumPoint m = BrentMinimum(f, a, b, tolerance);
    EXPECT_TRUE(std::isnan(m.At));
    EXPECT_TRUE(std::isnan(m.Value));
    EXPECT_EQ(f.Calls, 0);
  }
}

TEST(BrentMinimum, ZeroToleranceAndCallsBounded) {
  Counted f{[](double x) { return (x - 2) * (x - 2); }};
  EXPECT_NEAR(BrentMinimum(f, 0, 3, 0).At, 2, 1e-7);
  // Least at 0, where the relative term of the tolerance vanishes too.
  Counted g{[](double x) { return std::fabs(x); }};
  EXPECT_NEAR(BrentMinimum(g, -1, 2, 0).At, 0, 1e-12);
  EXPECT_LE(g.Calls, BrentMinimumEvaluations);
}

}  // namespace
}  // namespace orvalen
