// The points of a body's trail kept from one frame to the next: while the
// clock runs, each frame asks for the same steps but one, and only the new
// step's point is computed.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "ephemeris/body.h"
#include "ephemeris/position_model.h"
#include "ephemeris/small_body.h"
#include "view/canvas.h"
#include "view/projection.h"
#include "view/session.h"

namespace orvalen {

// A point of a trail: a body's place relative to the scene's centre, in AU,
// ecliptic axes.
struct TrailPoint {
  double X = 0, Y = 0, Z = 0;
  friend bool operator==(const TrailPoint&, const TrailPoint&) = default;
};

// What a trail's points are computed from besides the step they stand at:
// the steps' start and length (the clock's count), the centre, the model and
// the body, and for a comet or minor planet (the body or the centre) its
// elements: a small body's id is its place in the loaded set, which a
// removal gives to another body.
struct TrailKey {
  double StartJulianDay = 0;  // UT; compared bit for bit
  SimulationStep Step = SimulationStep::Day;
  BodyId Centre;
  PositionModel Positions = PositionModel::FixedOrbits;
  BodyId Body;
  std::optional<SmallBodyOrbit> BodyOrbit;    // compared bit for bit
  std::optional<SmallBodyOrbit> CentreOrbit;  // compared bit for bit
};

// Per body, the points at the steps last - count + 1 .. last of a key, each
// computed once. The points handed out are those a computation afresh gives,
// whatever was asked before: a point is kept only under the exact key and
// step it was computed for.
class TrailCache {
 public:
  // compute(m): the point at step m of key (at ClockInstant of the key's
  // start, m and step).
  using Compute = std::function<TrailPoint(int64_t step)>;

  // The points at the steps last - count + 1, …, last (oldest first),
  // computing only those not kept. count is 1 or more.
  const std::deque<TrailPoint>& Points(const TrailKey& key, int64_t last, int64_t count,
                                       const Compute& compute);

  // project(p): where point p falls on the surface under view.
  using Project = std::function<SurfacePoint(const TrailPoint&)>;

  // The points Points last handed out for key, each projected by project,
  // newest first: a point is projected once while the view stays view and
  // its step is kept. Call it after Points with the same key; the span
  // holds until the next call.
  std::span<const SurfacePoint> Projected(const TrailKey& key, const ViewState& view,
                                          const Project& project);
  // Whether every point Projected last handed out for key lies more than a
  // pixel beyond one and the same edge of the 500 x 500 surface: then no
  // line between them paints a pixel, at any device ratio.
  bool BeyondOneEdge(const TrailKey& key);

  // How many points were computed, in all: for the tests and benchmarks.
  int64_t Computed() const { return computed_; }
  // How many points were projected, in all.
  int64_t ProjectedCount() const { return projectedCount_; }

 private:
  struct Slot {
    TrailKey Key;
    int64_t First = 0;            // the step of Kept.front()
    std::deque<TrailPoint> Kept;  // steps First, First + 1, …
    // Kept's points projected under ProjectedView, from the step
    // ProjectedFirst on, newest first in Buffer[Start, Start + Count); none
    // while ProjectionValid is false.
    bool ProjectionValid = false;
    ViewState ProjectedView{};
    int64_t ProjectedFirst = 0;
    std::vector<SurfacePoint> Buffer;
    std::size_t Start = 0, Count = 0;
    // How many of the window's points lie beyond the left, top, right and
    // bottom edge (by more than a pixel).
    std::array<std::size_t, 4> Beyond{};
  };
  Slot& SlotFor(const TrailKey& key);
  static bool SameKey(const TrailKey& a, const TrailKey& b);

  std::vector<Slot> slots_;  // one per body asked for
  int64_t computed_ = 0;
  int64_t projectedCount_ = 0;
};

}  // namespace orvalen
