// The dynamical groups by their limits, and the batch places against the
// exact two-body path.
#include "ephemeris/dynamical_group.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "ephemeris/kepler_batch.h"
#include "ephemeris/two_body.h"

namespace orvalen {
namespace {

struct GroupCase {
  double A, E, Q;
  DynamicalGroup Group;
  const char* What;
};

TEST(DynamicalGroups, ByTheirLimits) {
  using G = DynamicalGroup;
  constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
  const GroupCase cases[] = {
      {1.458, 0.223, 1.133, G::NearEarth, "(433) Eros, an Amor"},
      {0.922, 0.191, 0.746, G::NearEarth, "(99942) Apophis, an Aten"},
      {2.0, 0.36, 1.2999, G::NearEarth, "just inside q = 1.3"},
      {2.0, 0.35, 1.3, G::MarsCrosser, "q = 1.3 is a Mars-crosser"},
      {3.19, 0.48, 1.6588, G::MarsCrosser, "a just below 3.2"},
      {3.2, 0.48, 1.664, G::OuterMainBelt, "a = 3.2: no longer a Mars-crosser"},
      {2.2, 0.25, 1.666, G::InnerMainBelt, "q = 1.666 leaves the Mars-crossers"},
      {1.94, 0.08, 1.785, G::Other, "a Hungaria, below 2.0"},
      {2.0, 0.1, 1.8, G::InnerMainBelt, "a = 2.0"},
      {2.362, 0.089, 2.151, G::InnerMainBelt, "(4) Vesta"},
      {2.4999, 0.1, 2.25, G::InnerMainBelt, "below the 3:1 gap"},
      {2.5, 0.1, 2.25, G::MiddleMainBelt, "a = 2.5"},
      {2.767, 0.079, 2.548, G::MiddleMainBelt, "(1) Ceres"},
      {2.82, 0.1, 2.538, G::OuterMainBelt, "a = 2.82"},
      {3.1, 0.1, 2.79, G::OuterMainBelt, ""},
      {3.3, 0.1, 2.97, G::Other, "a = 3.3: a Cybele"},
      {3.97, 0.14, 3.41, G::Hilda, "(153) Hilda"},
      {3.97, 0.3, 2.779, G::Other, "e = 0.3 is no Hilda"},
      {4.2, 0.1, 3.78, G::Other, "a = 4.2"},
      {5.05, 0.1, 4.545, G::JupiterTrojan, "a = 5.05"},
      {5.23, 0.15, 4.4455, G::JupiterTrojan, "(588) Achilles"},
      {5.35, 0.1, 4.815, G::Other, "a = 5.35"},
      {5.5, 0.1, 4.95, G::BeyondJupiter, "a = 5.5"},
      {13.7, 0.38, 8.49, G::BeyondJupiter, "(2060) Chiron"},
      {-100, 1.2, 20, G::BeyondJupiter, "an open orbit"},
      {NaN, 1.0, 2, G::BeyondJupiter, "a parabola"},
      {-10, 1.1, 1.0, G::BeyondJupiter, "open, even inside q = 1.3"},
      {2.5, NaN, 2, G::Other, "not a number"},
  };
  for (const GroupCase& c : cases)
    EXPECT_EQ(MinorPlanetGroup(c.A, c.E, c.Q), c.Group) << c.What << ": a " << c.A << " e " << c.E;
}

TEST(DynamicalGroups, CometsAreAGroupOfTheirOwn) {
  SmallBody body;
  body.Orbit.PerihelionDistance = 2.548;
  body.Orbit.Eccentricity = 0.079;
  EXPECT_EQ(GroupOf(body), DynamicalGroup::MiddleMainBelt);  // a = 2.767
  body.Kind = SmallBodyKind::Comet;
  EXPECT_EQ(GroupOf(body), DynamicalGroup::Comet);
}

TEST(BatchPlaces, SinesAndCosinesWithoutTheLibrary) {
  for (double x = -8; x <= 8; x += 0.001) {
    double s, c;
    BranchFreeSinCos(x, s, c);
    ASSERT_NEAR(s, std::sin(x), 1e-15) << x;
    ASSERT_NEAR(c, std::cos(x), 1e-15) << x;
  }
}

// Orbits of every shape the batch takes, each at instants all round it: the
// batch gives TwoBodyStateAt's places, whether its orbits were added one by
// one or filled a block at a time from a list of bodies (which skips those
// not asked for).
TEST(BatchPlaces, MatchTheExactTwoBodyPath) {
  struct Elements {
    double Q, E, I, Node, Perihelion;
    double PerihelionDay = 2460000.5;
  };
  const Elements table[] = {
      {2.548, 0.079, 10.59, 80.3, 73.6},   // Ceres
      {2.151, 0.089, 7.14, 103.8, 150.7},  // Vesta
      {1.133, 0.223, 10.83, 304.3, 178.9},  // Eros
      {0.746, 0.191, 3.34, 204.4, 126.4},  // Apophis
      {5.2, 0.0, 0.0, 0.0, 0.0},           // a circle in the ecliptic
      {4.45, 0.15, 10.3, 316.6, 130.0},    // a Trojan
      {0.14, 0.89, 22.2, 265.2, 322.2},    // Phaethon-like
      {0.3, 0.949, 160.0, 10.0, 200.0},    // near the batch's limit, retrograde
      {30.0, 0.5, 45.0, 350.0, 5.0},       // far out: a = 60 AU
      {0.746, 0.191, 3.34, 204.4, 126.4, 2460000.5 - 365250},  // a perihelion 1000 years back
  };
  EllipticOrbitBatch added;
  std::vector<SmallBodyOrbit> orbits;
  std::vector<SmallBody> bodies;
  std::vector<std::uint32_t> asked;
  for (const Elements& t : table) {
    SmallBodyOrbit orbit;
    orbit.PerihelionDistance = t.Q;
    orbit.Eccentricity = t.E;
    orbit.Inclination = t.I;
    orbit.AscendingNode = t.Node;
    orbit.PerihelionArgument = t.Perihelion;
    orbit.PerihelionJulianDay = t.PerihelionDay;
    orbit.EpochJulianDay = 2460000.5;
    ASSERT_TRUE(added.Add(orbit));
    orbits.push_back(orbit);
    bodies.emplace_back();  // one not asked for before each
    bodies.emplace_back().Orbit = orbit;
    asked.push_back(static_cast<std::uint32_t>(bodies.size() - 1));
  }
  EllipticOrbitBatch filled;
  FillBatch(filled, bodies.data(), asked.data(), asked.size());
  ASSERT_EQ(filled.Size(), orbits.size());
  std::vector<double> x(orbits.size()), y(orbits.size()), z(orbits.size());
  for (const EllipticOrbitBatch* batch : {&added, &filled})
    for (double day = 2415020.5; day < 2488070.5; day += 97.3) {  // 1900 to 2100
      BatchPlaces(*batch, day, 0, batch->Size(), x.data(), y.data(), z.data());
      for (std::size_t k = 0; k < orbits.size(); ++k) {
        const auto exact = TwoBodyStateAt(orbits[k], day);
        ASSERT_TRUE(exact);
        ASSERT_NEAR(x[k], exact->X, 1e-9) << "orbit " << k << " day " << day;
        ASSERT_NEAR(y[k], exact->Y, 1e-9) << "orbit " << k << " day " << day;
        ASSERT_NEAR(z[k], exact->Z, 1e-9) << "orbit " << k << " day " << day;
      }
    }
  // A part of the batch lands at the start of the output.
  BatchPlaces(added, 2460100.5, 2, 3, x.data(), y.data(), z.data());
  EXPECT_NEAR(x[0], TwoBodyStateAt(orbits[2], 2460100.5)->X, 1e-9);
}

// A block filled from bodies holds, to the bit, what adding their orbits one
// by one gives, so that a belt drawn a block at a time is the belt of its
// bodies each placed by itself; a second fill replaces the first.
TEST(BatchPlaces, AFilledBlockIsTheOrbitsAddedOneByOne) {
  std::vector<SmallBody> bodies(600);  // more than one of the fill's inner blocks
  for (std::size_t k = 0; k < bodies.size(); ++k) {
    SmallBodyOrbit& orbit = bodies[k].Orbit;
    orbit.PerihelionDistance = 0.3 + 0.01 * static_cast<double>(k);
    orbit.Eccentricity = 0.0015 * static_cast<double>(k % 600);
    orbit.Inclination = 0.29 * static_cast<double>(k % 620);
    orbit.AscendingNode = 0.59 * static_cast<double>(k);
    orbit.PerihelionArgument = 359.9 - 0.53 * static_cast<double>(k);
    orbit.PerihelionJulianDay = 2451545.0 + 37.1 * static_cast<double>(k) - 9000;
  }
  std::vector<std::uint32_t> asked;
  EllipticOrbitBatch added;
  for (int k = 599; k >= 0; k -= 2) {  // backwards, every other one
    asked.push_back(static_cast<std::uint32_t>(k));
    ASSERT_TRUE(added.Add(bodies[static_cast<std::size_t>(k)].Orbit));
  }
  EllipticOrbitBatch filled;
  FillBatch(filled, bodies.data(), asked.data(), 5);
  FillBatch(filled, bodies.data(), asked.data(), asked.size());
  const auto bits = [](const std::vector<double>& v) {
    std::vector<std::uint64_t> b;
    for (const double d : v) b.push_back(std::bit_cast<std::uint64_t>(d));
    return b;
  };
  for (const auto member :
       {&EllipticOrbitBatch::PX, &EllipticOrbitBatch::PY, &EllipticOrbitBatch::PZ,
        &EllipticOrbitBatch::QX, &EllipticOrbitBatch::QY, &EllipticOrbitBatch::QZ,
        &EllipticOrbitBatch::SemiMajorAxis, &EllipticOrbitBatch::SemiMinorAxis,
        &EllipticOrbitBatch::Eccentricity, &EllipticOrbitBatch::MeanMotion,
        &EllipticOrbitBatch::ReferenceAnomaly})
    EXPECT_EQ(bits(filled.*member), bits(added.*member));
}

TEST(BatchPlaces, LeaveOpenAndImpossibleOrbitsToTheExactPath) {
  EllipticOrbitBatch batch;
  SmallBodyOrbit orbit;
  orbit.Eccentricity = BatchEccentricityLimit;
  EXPECT_FALSE(batch.Add(orbit));
  orbit.Eccentricity = 1.2;
  EXPECT_FALSE(batch.Add(orbit));
  orbit.Eccentricity = 0.1;
  orbit.PerihelionDistance = -1;
  EXPECT_FALSE(batch.Add(orbit));
  EXPECT_EQ(batch.Size(), 0u);
}

}  // namespace
}  // namespace orvalen
