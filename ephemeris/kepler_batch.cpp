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

bool BatchAccepts(const SmallBodyOrbit& orbit) {
  return OrbitInRange(orbit) && orbit.Eccentricity < BatchEccentricityLimit;
}

namespace {

// The elements of count orbits, one array each, as the file gives them.
struct GatheredOrbits {
  const double *Q, *E, *Inclination, *Node, *Perihelion, *PerihelionDay;
};

// Entries at..at + count of batch (already that long; count <= Block) from
// orbits: worked out into arrays on the stack, which nothing else can point
// into, so that the loop vectorises, then copied in.
ORVALEN_INLINE void WorkOut(EllipticOrbitBatch& batch, std::size_t at, const GatheredOrbits& orbits,
                            std::size_t count) {
  std::array<double, Block> px, py, pz, qx, qy, qz, a, b, n, m0;
  for (std::size_t k = 0; k < count; ++k) {
    const double e = orbits.E[k];
    a[k] = orbits.Q[k] / (1 - e);
    b[k] = a[k] * std::sqrt((1 - e) * (1 + e));
    n[k] = GaussianGravitationalConstant / (a[k] * std::sqrt(a[k]));
    const SineCosine w = SinCos(orbits.Perihelion[k] * Radian),
                     i = SinCos(orbits.Inclination[k] * Radian), node = SinCos(orbits.Node[k] * Radian);
    px[k] = node.Cosine * w.Cosine - node.Sine * w.Sine * i.Cosine;
    qx[k] = -node.Cosine * w.Sine - node.Sine * w.Cosine * i.Cosine;
    py[k] = node.Sine * w.Cosine + node.Cosine * w.Sine * i.Cosine;
    qy[k] = -node.Sine * w.Sine + node.Cosine * w.Cosine * i.Cosine;
    pz[k] = w.Sine * i.Sine;
    qz[k] = w.Cosine * i.Sine;
    // The mean anomaly at the reference day. The product stays far below
    // 2^51 radians for any time of perihelion in range, and within 1e-10
    // radians of its exact value for one within a million years of it.
    m0[k] = Reduced(n[k] * (BatchReferenceDay - orbits.PerihelionDay[k]));
  }
  const auto put = [&](const std::array<double, Block>& from, std::vector<double>& to) {
    std::copy(from.begin(), from.begin() + static_cast<std::ptrdiff_t>(count),
              to.begin() + static_cast<std::ptrdiff_t>(at));
  };
  put(px, batch.PX);
  put(py, batch.PY);
  put(pz, batch.PZ);
  put(qx, batch.QX);
  put(qy, batch.QY);
  put(qz, batch.QZ);
  put(a, batch.SemiMajorAxis);
  put(b, batch.SemiMinorAxis);
  put(n, batch.MeanMotion);
  put(m0, batch.ReferenceAnomaly);
  std::copy(orbits.E, orbits.E + count, batch.Eccentricity.begin() + static_cast<std::ptrdiff_t>(at));
}

void Resize(EllipticOrbitBatch& batch, std::size_t size) {
  for (std::vector<double>* v : {&batch.PX, &batch.PY, &batch.PZ, &batch.QX, &batch.QY, &batch.QZ,
                                 &batch.SemiMajorAxis, &batch.SemiMinorAxis, &batch.Eccentricity,
                                 &batch.MeanMotion, &batch.ReferenceAnomaly})
    v->resize(size);
}

}  // namespace

bool EllipticOrbitBatch::Add(const SmallBodyOrbit& orbit) {
  if (!BatchAccepts(orbit)) return false;
  const std::size_t at = Size();
  Resize(*this, at + 1);
  WorkOut(*this, at,
          {&orbit.PerihelionDistance, &orbit.Eccentricity, &orbit.Inclination, &orbit.AscendingNode,
           &orbit.PerihelionArgument, &orbit.PerihelionJulianDay},
          1);
  return true;
}

// For AVX2 too, as BatchPlaces below.
#if defined(__GNUC__) && !defined(__clang__) && defined(__x86_64__) && defined(__linux__)
__attribute__((target_clones("avx2", "default")))
#endif
void FillBatch(EllipticOrbitBatch& batch, const SmallBody* bodies, const std::uint32_t* indices,
               std::size_t count) {
  Resize(batch, count);
  // The elements gathered a block at a time from the bodies, then worked
  // out from arrays of their own.
  std::array<double, Block> q, e, inclination, node, perihelion, day;
  for (std::size_t start = 0; start < count; start += Block) {
    const std::size_t size = std::min(Block, count - start);
    for (std::size_t k = 0; k < size; ++k) {
      const SmallBodyOrbit& orbit = bodies[indices[start + k]].Orbit;
      q[k] = orbit.PerihelionDistance;
      e[k] = orbit.Eccentricity;
      inclination[k] = orbit.Inclination;
      node[k] = orbit.AscendingNode;
      perihelion[k] = orbit.PerihelionArgument;
      day[k] = orbit.PerihelionJulianDay;
    }
    WorkOut(batch, start,
            {q.data(), e.data(), inclination.data(), node.data(), perihelion.data(), day.data()}, size);
  }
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
