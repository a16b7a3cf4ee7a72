#include "ephemeris/kepler_batch.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cmath>
#include <numbers>

#include "ephemeris/two_body.h"

namespace orvalen {
namespace {

constexpr double Pi = std::numbers::pi;
constexpr double TwoPi = 2 * std::numbers::pi;
constexpr double Radian = Pi / 180;
// Adding and taking away 1.5 * 2^52 rounds a double of magnitude below 2^51
// to a whole number (to nearest, ties to even) in two vector instructions.
constexpr double RoundingShift = 6755399441055744.0;
// The most Newton steps over one range, and the step that ends them.
constexpr int MostSteps = 30;
constexpr std::uint64_t SmallestStepBits = std::bit_cast<std::uint64_t>(1e-13);
// Bodies worked on at a time: a block's anomalies stay in the first cache.
constexpr std::size_t Block = 256;

inline double Rounded(double x) { return (x + RoundingShift) - RoundingShift; }

inline double Reduced(double x) { return x - TwoPi * Rounded(x * (1 / TwoPi)); }

#if defined(__GNUC__) || defined(__clang__)
#define ORVALEN_INLINE inline __attribute__((always_inline))
#else
#define ORVALEN_INLINE inline
#endif

struct SineCosine {
  double Sine, Cosine;
};

// Inlined into the loops, which then vectorise.
ORVALEN_INLINE SineCosine SinCos(double x) {
  const double h = Reduced(x) * 0.25;  // |h| <= pi / 4
  const double h2 = h * h;
  // sin h to h^15 and cos h to h^16 by Horner's rule: the first left-out
  // terms are below 5e-17.
  const double s =
      h * (1 + h2 * (-1.0 / 6 + h2 * (1.0 / 120 + h2 * (-1.0 / 5040 + h2 * (1.0 / 362880 +
          h2 * (-1.0 / 39916800 + h2 * (1.0 / 6227020800 + h2 * (-1.0 / 1307674368000))))))));
  const double c =
      1 + h2 * (-0.5 + h2 * (1.0 / 24 + h2 * (-1.0 / 720 + h2 * (1.0 / 40320 +
          h2 * (-1.0 / 3628800 + h2 * (1.0 / 479001600 + h2 * (-1.0 / 87178291200 +
          h2 * (1.0 / 20922789888000))))))));
  // Twice the double angle: sin 2h = 2 sin h cos h, cos 2h = cos^2 h - sin^2 h.
  const double s2 = 2 * s * c, c2 = (c - s) * (c + s);
  return {2 * s2 * c2, (c2 - s2) * (c2 + s2)};
}

}  // namespace

void BranchFreeSinCos(double x, double& sine, double& cosine) {
  const SineCosine sc = SinCos(x);
  sine = sc.Sine;
  cosine = sc.Cosine;
}

void EllipticOrbitBatch::Reserve(std::size_t count) {
  for (std::vector<double>* v : {&PX, &PY, &PZ, &QX, &QY, &QZ, &SemiMajorAxis, &SemiMinorAxis,
                                 &Eccentricity, &MeanMotion, &ReferenceAnomaly})
    v->reserve(count);
}

bool EllipticOrbitBatch::Add(const SmallBodyOrbit& orbit) {
  if (!OrbitInRange(orbit) || !(orbit.Eccentricity < BatchEccentricityLimit)) return false;
  const double e = orbit.Eccentricity;
  const double a = orbit.PerihelionDistance / (1 - e);
  const double n = GaussianGravitationalConstant / (a * std::sqrt(a));
  const double w = orbit.PerihelionArgument * Radian, i = orbit.Inclination * Radian,
               node = orbit.AscendingNode * Radian;
  const double cw = std::cos(w), sw = std::sin(w), ci = std::cos(i), si = std::sin(i),
               cn = std::cos(node), sn = std::sin(node);
  PX.push_back(cn * cw - sn * sw * ci);
  QX.push_back(-cn * sw - sn * cw * ci);
  PY.push_back(sn * cw + cn * sw * ci);
  QY.push_back(-sn * sw + cn * cw * ci);
  PZ.push_back(sw * si);
  QZ.push_back(cw * si);
  SemiMajorAxis.push_back(a);
  SemiMinorAxis.push_back(a * std::sqrt((1 - e) * (1 + e)));
  Eccentricity.push_back(e);
  MeanMotion.push_back(n);
  // The mean anomaly at the reference day from the time since perihelion,
  // reduced by whole periods first so that it keeps its precision.
  const double period = TwoPi / n;
  const double since = std::fmod(BatchReferenceDay - orbit.PerihelionJulianDay, period);
  ReferenceAnomaly.push_back(std::remainder(n * since, TwoPi));
  return true;
}

// Built twice where the compiler can: for AVX2, four doubles a vector
// instruction instead of two, picked when the processor has it. Without FMA,
// which would round the products and sums otherwise, both give the same
// bits.
#if defined(__GNUC__) && !defined(__clang__) && defined(__x86_64__) && defined(__linux__)
__attribute__((target_clones("avx2", "default")))
#endif
void BatchPlaces(const EllipticOrbitBatch& batch, double julianDayTT, std::size_t first,
                 std::size_t last, double* x, double* y, double* z) {
  last = std::min(last, batch.Size());
  const double days = julianDayTT - BatchReferenceDay;
  std::array<double, Block> meanAnomaly, anomaly, alongP, alongQ;
  for (std::size_t start = first; start < last; start += Block) {
    const std::size_t count = std::min(Block, last - start);
    const double* const e = batch.Eccentricity.data() + start;
    for (std::size_t k = 0; k < count; ++k) {
      const double m = Reduced(batch.ReferenceAnomaly[start + k] + batch.MeanMotion[start + k] * days);
      meanAnomaly[k] = m;
      anomaly[k] = m + std::copysign(0.85 * e[k], SinCos(m).Sine);
    }
    for (int step = 0; step < MostSteps; ++step) {
      // The steps' sizes or-ed together as bit patterns: of non-negative
      // doubles the larger has the larger pattern, so the or is at least the
      // largest step's, and it is an integer reduction, which vectorises
      // where a maximum or a comparison of doubles would not.
      std::uint64_t steps = 0;
      for (std::size_t k = 0; k < count; ++k) {
        const SineCosine sc = SinCos(anomaly[k]);
        const double delta =
            (anomaly[k] - e[k] * sc.Sine - meanAnomaly[k]) / (1 - e[k] * sc.Cosine);
        anomaly[k] -= delta;
        steps |= std::bit_cast<std::uint64_t>(std::abs(delta));
      }
      if (steps < SmallestStepBits) break;
    }
    // The place in the orbit's plane, then turned into the ecliptic: loops
    // of few arrays each, which the compiler vectorises without a check of
    // every pair of them for overlap.
    const double* const a = batch.SemiMajorAxis.data() + start;
    const double* const b = batch.SemiMinorAxis.data() + start;
    for (std::size_t k = 0; k < count; ++k) {
      const SineCosine sc = SinCos(anomaly[k]);
      alongP[k] = a[k] * (sc.Cosine - e[k]);
      alongQ[k] = b[k] * sc.Sine;
    }
    const auto turn = [&](const std::vector<double>& p, const std::vector<double>& q, double* out) {
      const double* const pk = p.data() + start;
      const double* const qk = q.data() + start;
      double* const o = out + (start - first);
      for (std::size_t k = 0; k < count; ++k) o[k] = alongP[k] * pk[k] + alongQ[k] * qk[k];
    };
    turn(batch.PX, batch.QX, x);
    turn(batch.PY, batch.QY, y);
    turn(batch.PZ, batch.QZ, z);
  }
}

}  // namespace orvalen
