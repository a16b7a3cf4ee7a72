// Brent's methods for one real variable: a root within a bracket where the
// function changes sign ("zeroin"), and a least value within an interval
// ("fmin"), after R. P. Brent, Algorithms for Minimization without
// Derivatives (1973), chapters 4 and 5. Neither needs derivatives; both fall
// back on bisection or golden sections whenever the interpolation does not
// shrink the interval fast enough, so that they never take much longer than
// those would. Standard C++ only.
#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

namespace orvalen {

// The most calls of the function that BrentRoot makes (past the ends'), and
// that BrentMinimum makes. A simple root or minimum takes a few dozen calls
// for a tolerance of 1e-15 of the interval; a multiple root or a flat
// minimum, on which the interpolation converges only linearly, about three
// calls for each halving of the interval, so that these allow some 100
// halvings (the interval down to 1e-30 of itself). Should a function use
// them all, the best point so far is the result.
inline constexpr int BrentRootEvaluations = 300;
inline constexpr int BrentMinimumEvaluations = 300;

// A root of f within [a, b] (either order), where fa = f(a) and fb = f(b)
// differ in sign or one of them is 0. f maps a double to a double and is
// continuous on the bracket (a jump across 0, as of a wrapped angle, gives
// the jump's place). a and b finite; tolerance in the unit of x, > 0 (0 or
// less: the doubles' own resolution, within the calls above).
//
// Result: a point x of [a, b] with f(x) == 0, or within
// tolerance + 4 * epsilon * |x| of a change of sign of f; a itself when
// fa == 0, else b when fb == 0. NaN when fa and fb have the same sign (no
// bracket), or when a, b, fa, fb or tolerance is NaN. f is not called at the
// ends, whose values are given.
template <class Function>
double BrentRoot(const Function& f, double a, double b, double fa, double fb, double tolerance) {
  if (std::isnan(a) || std::isnan(b) || std::isnan(fa) || std::isnan(fb) || std::isnan(tolerance))
    return std::numeric_limits<double>::quiet_NaN();
  tolerance = std::max(tolerance, 0.0);
  if (fa == 0) return a;
  if (fb == 0) return b;
  if ((fa > 0) == (fb > 0)) return std::numeric_limits<double>::quiet_NaN();
  constexpr double Epsilon = std::numeric_limits<double>::epsilon();
  // b is the best guess so far, a the previous one, and c the point that
  // brackets the root with b.
  double c = a, fc = fa, d = b - a, e = d;
  for (int evaluation = 0; evaluation < BrentRootEvaluations; ++evaluation) {
    if ((fb > 0 && fc > 0) || (fb < 0 && fc < 0)) {
      c = a;
      fc = fa;
      d = e = b - a;
    }
    if (std::fabs(fc) < std::fabs(fb)) {
      a = b;
      b = c;
      c = a;
      fa = fb;
      fb = fc;
      fc = fa;
    }
    const double tol1 = 2 * Epsilon * std::fabs(b) + 0.5 * tolerance;
    const double xm = 0.5 * (c - b);
    if (std::fabs(xm) <= tol1 || fb == 0) return b;
    if (std::fabs(e) >= tol1 && std::fabs(fa) > std::fabs(fb)) {
      // Secant (two distinct points) or inverse quadratic interpolation.
      const double s = fb / fa;
      double p, q;
      if (a == c) {
        p = 2 * xm * s;
        q = 1 - s;
      } else {
        const double qq = fa / fc, r = fb / fc;
        p = s * (2 * xm * qq * (qq - r) - (b - a) * (r - 1));
        q = (qq - 1) * (r - 1) * (s - 1);
      }
      if (p > 0) q = -q;
      p = std::fabs(p);
      // Taken when it falls well inside the bracket and shrinks faster
      // than the step before last; else bisection.
      if (2 * p < std::min(3 * xm * q - std::fabs(tol1 * q), std::fabs(e * q))) {
        e = d;
        d = p / q;
      } else {
        d = xm;
        e = d;
      }
    } else {
      d = xm;
      e = d;
    }
    a = b;
    fa = fb;
    b += std::fabs(d) > tol1 ? d : std::copysign(tol1, xm);
    fb = f(b);
  }
  return b;
}

// The same, calling f at the ends for their values.
template <class Function>
double BrentRoot(const Function& f, double a, double b, double tolerance) {
  return BrentRoot(f, a, b, f(a), f(b), tolerance);
}

// Where a function takes its least value, and that value.
struct BrentMinimumPoint {
  double At = 0;
  double Value = 0;
};

// The least value of f on [a, b] (either order). f maps a double to a
// double; a and b finite; tolerance in the unit of x, > 0 (0 or less: the
// doubles' own resolution, within the calls above).
//
// Result: the point of least value of all f was called at, and f there.
// For an f with one minimum on [a, b] and no other dip (unimodal), that
// point lies within tolerance + 3e-8 * |At| of the minimum; for an end
// point, that close to the end (f is called inside the open interval only).
// Where f is flat to within its rounding (a minimum like 1 + x^4 is one for
// |x| below about 1e-4), any point of the flat stretch may be the result. With
// several minima, one of them, not necessarily the least. a == b gives a and
// f(a); a NaN a, b or tolerance gives NaN for both.
template <class Function>
BrentMinimumPoint BrentMinimum(const Function& f, double a, double b, double tolerance) {
  if (std::isnan(a) || std::isnan(b) || std::isnan(tolerance))
    return {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::quiet_NaN()};
  tolerance = std::max(tolerance, 0.0);
  if (a > b) std::swap(a, b);
  if (a == b) return {a, f(a)};
  const double goldenFraction = 0.5 * (3 - std::sqrt(5.0));
  const double sqrtEpsilon = std::sqrt(std::numeric_limits<double>::epsilon());
  // x: the least value so far; w: the next least; v: the one before w.
  double x = a + goldenFraction * (b - a), w = x, v = x;
  double fx = f(x), fw = fx, fv = fx;
  double d = 0, e = 0;
  for (int evaluation = 1; evaluation < BrentMinimumEvaluations; ++evaluation) {
    const double xm = 0.5 * (a + b);
    const double tol1 = sqrtEpsilon * std::fabs(x) + tolerance / 3;
    const double tol2 = 2 * tol1;
    if (std::fabs(x - xm) <= tol2 - 0.5 * (b - a)) break;
    bool golden = true;
    if (std::fabs(e) > tol1) {
      // The parabola through x, w and v.
      double r = (x - w) * (fx - fv);
      double q = (x - v) * (fx - fw);
      double p = (x - v) * q - (x - w) * r;
      q = 2 * (q - r);
      if (q > 0) p = -p;
      q = std::fabs(q);
      r = e;
      if (std::fabs(p) < std::fabs(0.5 * q * r) && p > q * (a - x) && p < q * (b - x)) {
        e = d;
        d = p / q;
        const double u = x + d;
        if (u - a < tol2 || b - u < tol2) d = std::copysign(tol1, xm - x);
        golden = false;
      }
    }
    if (golden) {
      e = x >= xm ? a - x : b - x;
      d = goldenFraction * e;
    }
    const double u = std::fabs(d) >= tol1 ? x + d : x + std::copysign(tol1, d);
    const double fu = f(u);
    if (fu <= fx) {
      (u >= x ? a : b) = x;
      v = w;
      fv = fw;
      w = x;
      fw = fx;
      x = u;
      fx = fu;
    } else {
      (u < x ? a : b) = u;
      if (fu <= fw || w == x) {
        v = w;
        fv = fw;
        w = u;
        fw = fu;
      } else if (fu <= fv || v == x || v == w) {
        v = u;
        fv = fu;
      }
    }
  }
  return {x, fx};
}

}  // namespace orvalen
