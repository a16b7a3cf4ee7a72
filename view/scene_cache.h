// Planet and orbit positions kept from one frame to the next. While only the
// view or the options change (a bar dragged, the opening animation, a box
// ticked) the day number stays the same, and so do all the positions.
#pragma once

#include <atomic>
#include <barrier>
#include <cstdint>
#include <cstddef>
#include <deque>
#include <memory>
#include <optional>
#include <vector>

#include "ephemeris/catalogue.h"
#include "ephemeris/orbit.h"
#include "view/canvas.h"
#include "view/overlays.h"
#include "view/projection.h"
#include "view/small_body_set.h"
#include "view/trail_cache.h"
#include "view/worker_pool.h"

namespace orvalen {

// Per body, the last position and the last orbit's near points asked for,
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

// What the belt's points of a frame were computed for: the set, the
// followed bodies among it (sorted), the groups hidden (SkySession::
// HiddenGroups), the instant (Julian day, TT) and the projection. Equal keys
// give equal points.
struct SmallBodyBeltKey {
  const SmallBodySet* Set = nullptr;
  std::vector<std::size_t> Followed;
  std::uint32_t HiddenGroups = 0;
  double DayTT = 0;
  std::optional<Projection> View;
  friend bool operator==(const SmallBodyBeltKey&, const SmallBodyBeltKey&) = default;
};

// The shown small bodies drawn as points (those not followed): which of
// them take the batch's path and which the exact one, the worker threads
// that place them, and the frame's points. The batch's elements are worked
// out afresh a chunk at a time (FillBatch), so that a catalogue's elements
// are held once, in the set. Threads is how
// many threads compute the places (0: one per core the process may run on);
// none is started before a set is drawn.
struct SmallBodyBeltCache {
  SmallBodyBeltCache() = default;
  SmallBodyBeltCache(const SmallBodyBeltCache&) = delete;
  SmallBodyBeltCache& operator=(const SmallBodyBeltCache&) = delete;

  std::shared_ptr<const SmallBodySet> Set;  // what the rest was filled from
  // The set's index of each batch orbit, then of each body on the exact path
  // (open orbits, e >= BatchEccentricityLimit); bodies out of range are in
  // neither.
  std::vector<std::uint32_t> BatchBodies, ExactBodies;
  // The dynamical group of each, batch bodies first, then the exact ones.
  std::vector<std::uint8_t> Groups;
  unsigned Threads = 0;

  // The last frame's point of each body, in the order of Groups: (-1, -1)
  // for one not drawn (hidden, followed) or off the surface.
  std::vector<ScenePoint> Points;
  // For Key: the pixels one or more drawn bodies fall on, once each, in the
  // order of the rows and within a row from the left, with their colour (as
  // DrawSmallBodyBelt tells it); and each body's point, taken
  // into Points when the frame is drawn (Fresh until then).
  std::vector<ScenePoint> PixelPoints;
  std::vector<Rgb> PixelColours;
  std::vector<ScenePoint> NextPoints;
  bool Fresh = false;
  std::optional<SmallBodyBeltKey> Key;  // none: nothing computed, or stopped half-way

  // The workers' shares of a computation (below; small_bodies.cpp).
  std::vector<std::uint8_t> Followed;  // per body of Set, 1 for a followed one
  // Per worker, per band of rows, the pixels its bodies fell on: the pixel's
  // index y * 500 + x shifted up by 8, with the body's group below.
  std::vector<std::vector<std::vector<std::uint32_t>>> Bands;
  // The bodies on one scene pixel: how many, and their groups' palette
  // colours added up, channel by channel (exact up to 16 million bodies).
  struct PixelSum {
    std::uint32_t Count = 0, Red = 0, Green = 0, Blue = 0;
  };
  std::vector<std::vector<PixelSum>> Sums;  // per worker, per pixel of the band in hand
  std::vector<std::vector<ScenePoint>> BandPoints;
  std::vector<std::vector<Rgb>> BandColours;
  std::atomic<std::size_t> NextChunk{0}, NextExact{0}, NextBand{0};
  std::atomic<bool> Stop{false};
  std::optional<std::barrier<>> Phases;
  // Last, so that it goes first, waiting for a job in hand.
  std::unique_ptr<WorkerPool> Pool;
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
  // TraceOrbit(projection, Shape(..), NearOrbit(..), dayNumber): kept while
  // the instant, the view and the centre stay.
  const OrbitVertices& Vertices(int planet, const TOrbitalElements& elements, double dayNumber,
                                const Projection& projection);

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

  // What an orbit's vertices were traced from.
  struct VerticesKey {
    ElementsKey Orbit{};
    ViewState View{};
    double OriginX = 0, OriginY = 0, OriginZ = 0;
  };

  // Equal bit for bit.
  static bool SameKey(const ElementsKey& a, const ElementsKey& b);
  static bool SameKey(const VerticesKey& a, const VerticesKey& b);
  static bool SameKey(double a, double b);
  static bool SameKey(const TOrbitalElements& a, const TOrbitalElements& b);

  template <typename Key, typename Value, typename Compute>
  static const Value& Lookup(Slot<Key, Value>& slot, const Key& key, Compute compute);

  // Everything kept for one body.
  struct BodySlots {
    Slot<ElementsKey, THeliocentricPosition> Position;
    Slot<TOrbitalElements, OrbitShape> Shape;
    Slot<ElementsKey, OrbitPositions> NearOrbit;
    Slot<VerticesKey, OrbitVertices> Vertices;
    Slot<double, THeliocentricPosition> ModernPosition;
    Slot<double, OrbitPositions> ModernOrbit;
  };
  // The slots of the body at index (from 0), made when first asked for.
  BodySlots& SlotsOf(int index);

  // One entry a body, by its index. A deque, so that adding a body leaves
  // the values handed out for the others where they are.
  std::deque<BodySlots> bodies_;
  SmallBodyTraceCache smallBodyTraces_;
  TrailCache trails_;
  SmallBodyBeltCache smallBodyBelt_;
};

}  // namespace orvalen
