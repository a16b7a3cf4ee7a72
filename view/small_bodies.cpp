#include "view/small_bodies.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <numbers>
#include <thread>
#if defined(__linux__)
#include <sched.h>
#endif

#include "ephemeris/delta_t.h"
#include "ephemeris/kepler_batch.h"
#include "ephemeris/two_body.h"

namespace orvalen {
namespace {

constexpr double Radian = std::numbers::pi / 180;
constexpr Rgb Black{0, 0, 0};
constexpr Rgb White{255, 255, 255};
// Points of a closed orbit's trace, and of an open orbit's arc.
constexpr int TracePoints = 72;
// The surface's half diagonal in pixels, and the pixels per AU at zoom 1.
constexpr double SurfaceReach = 354;
constexpr double PixelsPerAuAtZoomOne = 560;

// The turn from the orbit's plane (X towards the perihelion) to the J2000
// ecliptic: by the argument of perihelion, the inclination, the node.
struct PlaneToEcliptic {
  std::array<double, 6> M{};  // rows x, y, z times the plane's (X, Y)

  explicit PlaneToEcliptic(const SmallBodyOrbit& orbit) {
    const double w = orbit.PerihelionArgument * Radian, i = orbit.Inclination * Radian,
                 node = orbit.AscendingNode * Radian;
    const double cw = std::cos(w), sw = std::sin(w), ci = std::cos(i), si = std::sin(i),
                 cn = std::cos(node), sn = std::sin(node);
    M = {cn * cw - sn * sw * ci,
         -cn * sw - sn * cw * ci,
         sn * cw + cn * sw * ci,
         -sn * sw + cn * cw * ci,
         sw * si,
         cw * si};
  }
  OrbitPoint operator()(double x, double y) const {
    return {M[0] * x + M[1] * y, M[2] * x + M[3] * y, M[4] * x + M[5] * y};
  }
};

// Where a heliocentric place falls on the surface.
SurfacePoint At(const Projection& projection, double x, double y, double z) {
  return SurfacePoint(projection.Offset(x, y, z));
}

// A minor planet: a dot of 3 x 3 pixels about its place.
void DrawMinorPlanetMark(Canvas& canvas, ScenePoint s) {
  canvas.SetPenColor(MinorPlanetMark);
  canvas.SetBrushColor(MinorPlanetMark);
  const std::array<ScenePoint, 4> square = {
      {Shifted(s, -1, -1), Shifted(s, 1, -1), Shifted(s, 1, 1), Shifted(s, -1, 1)}};
  canvas.Polygon(square);
}

// A comet: a small diamond and a tail of 7 pixels pointing away from the
// Sun's place on the surface, sun (none when it stands on the Sun).
void DrawCometMark(Canvas& canvas, ScenePoint s, ScenePoint sun) {
  canvas.SetPenColor(CometMark);
  canvas.SetBrushColor(CometMark);
  const double dx = static_cast<double>(s.x) - sun.x, dy = static_cast<double>(s.y) - sun.y;
  const double length = std::hypot(dx, dy);
  if (length >= 1) {
    canvas.MoveTo(s);
    canvas.LineTo(Shifted(s, static_cast<int32_t>(std::lround(7 * dx / length)),
                          static_cast<int32_t>(std::lround(7 * dy / length))));
  }
  const std::array<ScenePoint, 4> diamond = {
      {Shifted(s, 0, -2), Shifted(s, 2, 0), Shifted(s, 0, 2), Shifted(s, -2, 0)}};
  canvas.Polygon(diamond);
}

// The small bodies of session.Bodies that the set holds, as a flag per body.
std::vector<bool> FollowedBodies(const SkySession& session, const SmallBodySet& set) {
  std::vector<bool> followed(set.Bodies.size(), false);
  for (const BodyId& body : session.Bodies)
    if (body.Kind == BodyKind::SmallBody && body.Index >= 0 &&
        static_cast<std::size_t>(body.Index) < set.Bodies.size())
      followed[static_cast<std::size_t>(body.Index)] = true;
  return followed;
}

// The cores this process may run on (those taskset leaves it), at least 1.
unsigned UsableCores() {
#if defined(__linux__)
  cpu_set_t cores;
  if (sched_getaffinity(0, sizeof(cores), &cores) == 0) return std::max(1, CPU_COUNT(&cores));
#endif
  return std::max(1u, std::thread::hardware_concurrency());
}

// Bodies placed by one task of the belt's worker threads.
constexpr std::size_t BeltChunk = 4096;

void FillBelt(SmallBodyBeltCache& belt, const std::shared_ptr<const SmallBodySet>& set) {
  belt.Set = set;
  belt.Batch = {};
  belt.BatchBodies.clear();
  belt.ExactBodies.clear();
  belt.Colours.clear();
  belt.Groups.clear();
  belt.Batch.Reserve(set->Bodies.size());
  belt.BatchBodies.reserve(set->Bodies.size());
  std::vector<Rgb> exactColours;
  std::vector<std::uint8_t> exactGroups;
  for (std::size_t i = 0; i < set->Bodies.size(); ++i) {
    const SmallBody& body = set->Bodies[i];
    const DynamicalGroup group = GroupOf(body);
    const Rgb colour = GroupPointColour(group);
    if (belt.Batch.Add(body.Orbit)) {
      belt.BatchBodies.push_back(static_cast<std::uint32_t>(i));
      belt.Colours.push_back(colour);
      belt.Groups.push_back(static_cast<std::uint8_t>(group));
    } else if (OrbitInRange(body.Orbit)) {
      belt.ExactBodies.push_back(static_cast<std::uint32_t>(i));
      exactColours.push_back(colour);
      exactGroups.push_back(static_cast<std::uint8_t>(group));
    }
  }
  belt.Colours.insert(belt.Colours.end(), exactColours.begin(), exactColours.end());
  belt.Groups.insert(belt.Groups.end(), exactGroups.begin(), exactGroups.end());
}

}  // namespace

void DrawSmallBodyBelt(Canvas& canvas, const Projection& projection, const SkySession& session,
                       SmallBodyBeltCache& belt) {
  if (!session.SmallBodies) return;
  if (belt.Set != session.SmallBodies) FillBelt(belt, session.SmallBodies);
  const SmallBodySet& set = *session.SmallBodies;
  const std::vector<bool> followed = FollowedBodies(session, set);
  // Body i at point k: shown, not followed, and of a group not hidden.
  const std::uint32_t hidden = session.HiddenGroups;
  const auto drawn = [&](std::uint32_t i, std::size_t k) {
    return i < set.Shown.size() && set.Shown[i] && !followed[i] &&
           ((hidden >> belt.Groups[k]) & 1u) == 0;
  };
  constexpr ScenePoint Off{-1, -1};
  const double dayUT = session.Shown.JulianDay;
  const double dayTT = dayUT + DeltaT(dayUT) / 86400;
  const std::size_t batchCount = belt.BatchBodies.size();
  belt.Points.assign(belt.Colours.size(), Off);
  std::atomic<std::size_t> next{0};
  std::atomic<bool> any{false};
  const auto work = [&] {
    std::array<double, BeltChunk> x, y, z;
    bool some = false;
    for (std::size_t first = next.fetch_add(BeltChunk); first < batchCount;
         first = next.fetch_add(BeltChunk)) {
      const std::size_t last = std::min(first + BeltChunk, batchCount);
      BatchPlaces(belt.Batch, dayTT, first, last, x.data(), y.data(), z.data());
      for (std::size_t k = first; k < last; ++k) {
        if (!drawn(belt.BatchBodies[k], k)) continue;
        const ScenePoint p = projection(x[k - first], y[k - first], z[k - first]);
        if (p.x < 0 || p.y < 0 || p.x >= 500 || p.y >= 500) continue;
        belt.Points[k] = p;
        some = true;
      }
    }
    if (some) any = true;
  };
  const std::size_t chunks = (batchCount + BeltChunk - 1) / BeltChunk;
  const std::size_t threads = std::min<std::size_t>(belt.Threads ? belt.Threads : UsableCores(),
                                                    std::max<std::size_t>(chunks, 1));
  std::vector<std::thread> helpers;
  helpers.reserve(threads - 1);
  for (std::size_t t = 1; t < threads; ++t) helpers.emplace_back(work);
  work();
  for (std::thread& helper : helpers) helper.join();

  bool some = any;
  for (std::size_t k = 0; k < belt.ExactBodies.size(); ++k) {
    const std::uint32_t i = belt.ExactBodies[k];
    if (!drawn(i, batchCount + k)) continue;
    double x = 0, y = 0, z = 0;
    if (!SmallBodyPlace(set.Bodies[i], dayUT, x, y, z)) continue;
    belt.Points[batchCount + k] = projection(x, y, z);
    some = true;
  }
  if (some) canvas.AddPoints(belt.Points, belt.Colours);
}

bool SmallBodyPlace(const SmallBody& body, double julianDayUT, double& x, double& y, double& z) {
  constexpr double SecondsPerDay = 86400;
  const auto state = TwoBodyStateAt(body.Orbit, julianDayUT + DeltaT(julianDayUT) / SecondsPerDay);
  if (!state) return false;
  x = state->X;
  y = state->Y;
  z = state->Z;
  return true;
}

std::vector<OrbitPoint> SmallBodyOrbitPoints(const SmallBodyOrbit& orbit, double reach) {
  std::vector<OrbitPoint> points;
  if (!OrbitInRange(orbit)) return points;
  const double q = orbit.PerihelionDistance, e = orbit.Eccentricity;
  const double semiLatusRectum = q * (1 + e);
  // The true anomaly runs over [-limit, limit]: all round for an ellipse, up
  // to where an open orbit leaves the reach.
  double limit = std::numbers::pi;
  if (e >= 1) {
    if (!(reach > q)) return points;
    limit = std::acos(std::clamp((semiLatusRectum / reach - 1) / e, -1.0, 1.0));
  }
  const PlaneToEcliptic turn(orbit);
  points.reserve(TracePoints + 1);
  for (int k = 0; k <= TracePoints; ++k) {
    const double v = -limit + 2 * limit * k / TracePoints;
    const double r = semiLatusRectum / (1 + e * std::cos(v));
    if (!std::isfinite(r) || r <= 0) continue;
    points.push_back(turn(r * std::cos(v), r * std::sin(v)));
  }
  return points;
}

void DrawSmallBodies(Canvas& canvas, const Projection& projection, const SkySession& session,
                     SmallBodyTraceCache& traces, std::vector<BodyPlacement>& placements) {
  if (!session.SmallBodies) return;
  const SmallBodySet& set = *session.SmallBodies;
  const double day = session.Shown.JulianDay;
  std::vector<bool> followed(set.Bodies.size(), false);
  std::vector<std::size_t> followedIndices;
  for (const BodyId& body : session.Bodies)
    if (body.Kind == BodyKind::SmallBody && body.Index >= 0 &&
        static_cast<std::size_t>(body.Index) < set.Bodies.size() &&
        !followed[static_cast<std::size_t>(body.Index)]) {
      followed[static_cast<std::size_t>(body.Index)] = true;
      followedIndices.push_back(static_cast<std::size_t>(body.Index));
    }

  if (session.Display.Orbits) {
    const ViewState& view = projection.View();
    const SceneOffset sun = projection.Offset(0, 0, 0);
    const bool same =
        traces.Filled && traces.Set == session.SmallBodies && traces.Followed == followedIndices &&
        traces.View.ViewAngleEcliptic == view.ViewAngleEcliptic &&
        traces.View.ViewAngleX == view.ViewAngleX && traces.View.ViewAngleY == view.ViewAngleY &&
        traces.View.ZoomPosition == view.ZoomPosition && traces.Sun.x == sun.x &&
        traces.Sun.y == sun.y;
    if (!same) {
      const double reach = 1.5 * SurfaceReach * view.ZoomPosition / PixelsPerAuAtZoomOne;
      traces = {session.SmallBodies, followedIndices, view, sun, true, {}};
      for (const std::size_t i : followedIndices) {
        const SmallBodyOrbit& orbit = set.Bodies[i].Orbit;
        std::vector<SurfacePoint>& trace = traces.Traces.emplace_back();
        for (const OrbitPoint& p :
             SmallBodyOrbitPoints(orbit, std::max(reach, 2 * orbit.PerihelionDistance)))
          trace.push_back(At(projection, p.X, p.Y, p.Z));
      }
    }
    canvas.SetPenColor(SmallBodyOrbitPen);
    for (const std::vector<SurfacePoint>& trace : traces.Traces) {
      if (trace.empty()) continue;
      canvas.MoveTo(trace.front());
      for (const SurfacePoint& p : trace) canvas.LineTo(p);
    }
  }

  struct Named {
    BodyId Body;
    ScenePoint Mark;
    bool Placed;
  };
  std::vector<Named> names;
  for (std::size_t i = 0; i < set.Bodies.size(); ++i) {
    if (!followed[i]) continue;  // the others are the belt's points
    double x = 0, y = 0, z = 0;
    const bool placed = SmallBodyPlace(set.Bodies[i], day, x, y, z);
    const ScenePoint s = placed ? projection(x, y, z) : ScenePoint{};
    if (placed) {
      if (set.Bodies[i].Kind == SmallBodyKind::Comet)
        DrawCometMark(canvas, s, projection(0, 0, 0));
      else
        DrawMinorPlanetMark(canvas, s);
    }
    names.push_back({SmallBodyId(i), s, placed});
  }

  // The followed bodies' names above every mark, and their placements in the
  // order of the list.
  canvas.SetFontColor(White);
  canvas.SetBrushColor(Black);
  for (const BodyId& body : session.Bodies) {
    const auto named =
        std::find_if(names.begin(), names.end(), [&](const Named& n) { return n.Body == body; });
    if (named == names.end()) continue;
    BodyPlacement placement{body};
    placement.Icon = Shifted(named->Mark, 5, 5);
    placement.Label = Shifted(named->Mark, 5 + SmallBodyNameOffset.x, 5 + SmallBodyNameOffset.y);
    placement.IconVisible = named->Placed;
    placement.LabelVisible = named->Placed && session.Display.Names;
    if (placement.LabelVisible)
      canvas.TextOut(Shifted(named->Mark, SmallBodyNameOffset.x, SmallBodyNameOffset.y),
                     set.Bodies[static_cast<std::size_t>(body.Index)].Name);
    placements.push_back(placement);
  }
}

}  // namespace orvalen
