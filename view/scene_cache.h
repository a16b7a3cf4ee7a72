// Planet and orbit positions kept from one frame to the next. While only the
// view or the options change (a bar dragged, the opening animation, a box
// ticked) the day number stays the same, and so do all the positions.
#pragma once

#include <array>
#include <cstdint>
#include <cstddef>
#include <memory>
#include <vector>

#include "ephemeris/catalogue.h"
#include "ephemeris/kepler_batch.h"
#include "ephemeris/orbit.h"
#include "view/overlays.h"
#include "view/small_body_set.h"
#include "view/trail_cache.h"

namespace orvalen {

// Per planet, the last position and the last orbit's near points asked for,
// keyed on the exact bits of the day number and of the elements, and the
// orbit's shape, keyed on the elements. A lookup gives the very doubles
// PlanetPosition, NearOrbitPoints and OrbitShapeOf give, so a frame drawn
// through the cache is the frame drawn without it. Owned by the
// caller, one per scene; the first frame and every new day number compute
// afresh.
//
// The modern positions have slots of their own, keyed on the Julian day: a
// position kept for one model is never given out for the other.
// The traces of the followed comets and minor planets as a frame drew them,
// as points of the surface: they hold while the set of bodies, the followed
// ones and the view stay the same (a running clock changes none of them).
struct SmallBodyTraceCache {
  std::shared_ptr<const SmallBodySet> Set;  // kept, so that its address stays its own
  std::vector<std::size_t> Followed;        // the bodies traced, indices into Set
  ViewState View{};
  SceneOffset Sun{};  // where the view put the Sun (another centre moves it)
  bool Filled = false;
  std::vector<std::vector<SurfacePoint>> Traces;  // one per followed body, in Followed's order
};

// The shown small bodies drawn as points (those not followed): their
// elements worked out for the batch while the set stays the same, and the
// frame's points. Threads is how many threads compute the places (0: one
// per core the process may run on).
struct SmallBodyBeltCache {
  std::shared_ptr<const SmallBodySet> Set;  // what the rest was filled from
  EllipticOrbitBatch Batch;
  // The set's index of each batch orbit, then of each body on the exact path
  // (open orbits, e >= BatchEccentricityLimit); bodies out of range are in
  // neither.
  std::vector<std::uint32_t> BatchBodies, ExactBodies;
  // The point colours, batch bodies first, then the exact ones, and the
  // points' dynamical groups (DynamicalGroup) in the same order.
  std::vector<Rgb> Colours;
  std::vector<std::uint8_t> Groups;
  std::vector<ScenePoint> Points;  // the last frame's, in the order of Colours
  unsigned Threads = 0;
};

class SceneCache {
 public:
  // The small bodies drawn as points.
  SmallBodyBeltCache& SmallBodyBelt() { return smallBodyBelt_; }

  // The small bodies' traces of the last frame.
  SmallBodyTraceCache& SmallBodyTraces() { return smallBodyTraces_; }

  // PlanetPosition(elements, dayNumber); planet is 0..PlanetCount - 1.
  const THeliocentricPosition& Position(int planet, const TOrbitalElements& elements,
                                        double dayNumber);
  // OrbitShapeOf(elements); planet is 0..PlanetCount - 1. The shape holds
  // while the elements do: a running clock traces every frame's orbit
  // points through it.
  const OrbitShape& Shape(int planet, const TOrbitalElements& elements);
  // NearOrbitPoints(Shape(planet, elements), dayNumber).
  const OrbitPositions& NearOrbit(int planet, const TOrbitalElements& elements, double dayNumber);

  // ModernPlanetPosition(planet, julianDay); planet is 0..PlanetCount - 1.
  const THeliocentricPosition& ModernPosition(int planet, double julianDay);
  // ModernOrbitPoints(planet, julianDay); planet is 0..PlanetCount - 1.
  const OrbitPositions& ModernOrbit(int planet, double julianDay);

  // The trails' points, kept from frame to frame.
  TrailCache& Trails() { return trails_; }

 private:
  // What a fixed-orbit value was computed from.
  struct ElementsKey {
    TOrbitalElements Elements{};
    double DayNumber = 0;
  };

  template <typename Key, typename Value>
  struct Slot {
    bool Filled = false;
    Key From{};
    Value Stored{};
  };

  // Equal bit for bit.
  static bool SameKey(const ElementsKey& a, const ElementsKey& b);
  static bool SameKey(double a, double b);
  static bool SameKey(const TOrbitalElements& a, const TOrbitalElements& b);

  template <typename Key, typename Value, typename Compute>
  static const Value& Lookup(Slot<Key, Value>& slot, const Key& key, Compute compute);

  std::array<Slot<ElementsKey, THeliocentricPosition>, PlanetCount> positions_{};
  std::array<Slot<TOrbitalElements, OrbitShape>, PlanetCount> shapes_{};
  std::array<Slot<ElementsKey, OrbitPositions>, PlanetCount> nearOrbits_{};
  std::array<Slot<double, THeliocentricPosition>, PlanetCount> modernPositions_{};
  std::array<Slot<double, OrbitPositions>, PlanetCount> modernOrbits_{};
  SmallBodyTraceCache smallBodyTraces_;
  TrailCache trails_;
  SmallBodyBeltCache smallBodyBelt_;
};

}  // namespace orvalen
