#include "view/small_bodies.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <utility>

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

// The small bodies of session.Bodies that the set holds, by index, sorted,
// each once.
std::vector<std::size_t> FollowedIndices(const SkySession& session, const SmallBodySet& set) {
  std::vector<std::size_t> followed;
  for (const BodyId& body : session.Bodies)
    if (body.Kind == BodyKind::SmallBody && body.Index >= 0 &&
        static_cast<std::size_t>(body.Index) < set.Bodies.size())
      followed.push_back(static_cast<std::size_t>(body.Index));
  std::sort(followed.begin(), followed.end());
  followed.erase(std::unique(followed.begin(), followed.end()), followed.end());
  return followed;
}

// Bodies placed by one task of the belt's workers: batch orbits, and orbits
// on the exact path.
constexpr std::size_t BeltChunk = 4096;
constexpr std::size_t ExactChunk = 64;
// The rows of one band: the workers add up the points of a band at a time.
constexpr int32_t BandRows = 20;
constexpr int32_t SceneSize = 500;
constexpr std::size_t BandCount = SceneSize / BandRows;

void FillBelt(SmallBodyBeltCache& belt, const std::shared_ptr<const SmallBodySet>& set) {
  belt.Set = set;
  belt.BatchBodies.clear();
  belt.ExactBodies.clear();
  belt.Groups.clear();
  belt.BatchBodies.reserve(set->Bodies.size());
  belt.Groups.reserve(set->Bodies.size());
  std::vector<std::uint8_t> exactGroups;
  for (std::size_t i = 0; i < set->Bodies.size(); ++i) {
    const SmallBody& body = set->Bodies[i];
    const auto group = static_cast<std::uint8_t>(GroupOf(body));
    if (BatchAccepts(body.Orbit)) {
      belt.BatchBodies.push_back(static_cast<std::uint32_t>(i));
      belt.Groups.push_back(group);
    } else if (OrbitInRange(body.Orbit)) {
      belt.ExactBodies.push_back(static_cast<std::uint32_t>(i));
      exactGroups.push_back(group);
    }
  }
  belt.Groups.insert(belt.Groups.end(), exactGroups.begin(), exactGroups.end());
}

// What one body of each group adds to its pixel's sum: one to the count,
// its group's palette colour to the channels.
using PixelSum = SmallBodyBeltCache::PixelSum;
constexpr std::array<PixelSum, DynamicalGroupCount> PointSums = [] {
  std::array<PixelSum, DynamicalGroupCount> sums{};
  for (std::size_t g = 0; g < DynamicalGroupCount; ++g)
    sums[g] = {1, GroupPalette[g].Red, GroupPalette[g].Green, GroupPalette[g].Blue};
  return sums;
}();

// A pixel's strength in 65536ths: full, and one body's, 2/5 rounded up,
// which times a channel of 0..255 rounds down to the channel's 2/5 rounded
// down (GroupPointColour).
constexpr std::uint32_t FullStrength = 65536;
constexpr std::uint32_t OneBodyStrength = (2 * FullStrength + 4) / 5;
constexpr bool OneBodyIsItsPointColour() {
  for (std::uint32_t c = 0; c < 256; ++c)
    if (c * OneBodyStrength / FullStrength != c * 2 / 5) return false;
  return true;
}
static_assert(OneBodyIsItsPointColour());

// The strength of a pixel of n bodies, n = 0..BeltFullCount (0 unused): 2/5
// + 3/5 log n / log BeltFullCount in 65536ths, rounded up.
using StrengthTable = std::array<std::uint32_t, BeltFullCount + 1>;
const StrengthTable& Strengths() {
  static const StrengthTable Table = [] {
    StrengthTable t{};
    t[1] = OneBodyStrength;
    const double full = std::log2(static_cast<double>(BeltFullCount));
    for (std::uint32_t n = 2; n <= BeltFullCount; ++n)
      t[n] = std::min(FullStrength,
                      static_cast<std::uint32_t>(std::ceil(
                          FullStrength * (0.4 + 0.6 * std::log2(static_cast<double>(n)) / full))));
    return t;
  }();
  return Table;
}

// The colour of a pixel of sum.Count > 0 bodies: the mean of their palette
// colours (rounded down) at the strength of their count (rounded down).
Rgb PixelColour(const PixelSum& sum, const StrengthTable& strengths) {
  const std::uint32_t n = sum.Count;
  const std::uint32_t strength = n < BeltFullCount ? strengths[n] : FullStrength;
  const auto channel = [&](std::uint32_t total) {
    const std::uint32_t mean = n == 1 ? total : total / n;
    return static_cast<std::uint8_t>(mean * strength / FullStrength);
  };
  return {channel(sum.Red), channel(sum.Green), channel(sum.Blue)};
}

// ScenePixel(offset), without a library call where the offset is near the
// surface: there adding and taking away 1.5 * 2^52 rounds it as
// std::nearbyint does (to nearest, ties to even).
inline ScenePoint Pixel(SceneOffset offset) {
  constexpr double Near = 1e6;
  if (!(std::abs(offset.x) < Near && std::abs(offset.y) < Near)) return ScenePixel(offset);
  constexpr double RoundingShift = 6755399441055744.0;
  return {static_cast<int32_t>(250 + ((offset.x + RoundingShift) - RoundingShift)),
          static_cast<int32_t>(250 + ((offset.y + RoundingShift) - RoundingShift))};
}

// One worker's part of the belt's points for key (set the set belt was
// filled from): places its share of the bodies and sorts their pixels into
// bands; then, once every worker has, adds up the points of whole bands and
// lists their pixels; then the first worker joins the lists.
void PlaceBeltShare(SmallBodyBeltCache& belt, const SmallBodyBeltKey& key, double dayUT,
                    unsigned worker) {
  const SmallBodySet& set = *belt.Set;
  const Projection projection = *key.View;  // a copy of its own, which no store can change
  std::vector<std::vector<std::uint32_t>>& bands = belt.Bands[worker];
  for (std::vector<std::uint32_t>& band : bands) band.clear();
  // Body i at point k: shown, not followed, and of a group not hidden.
  const std::uint32_t hidden = key.HiddenGroups;
  const auto drawn = [&](std::uint32_t i, std::size_t k) {
    return i < set.Shown.size() && set.Shown[i] && !belt.Followed[i] &&
           ((hidden >> belt.Groups[k]) & 1u) == 0;
  };
  constexpr ScenePoint Off{-1, -1};
  ScenePoint* const points = belt.NextPoints.data();
  const auto add = [&](ScenePoint p, std::size_t k) {
    if (p.x < 0 || p.y < 0 || p.x >= SceneSize || p.y >= SceneSize) return;
    points[k] = p;
    const auto pixel = static_cast<std::uint32_t>(p.y * SceneSize + p.x);
    bands[static_cast<std::size_t>(p.y / BandRows)].push_back(pixel << 8 | belt.Groups[k]);
  };

  const std::size_t batchCount = belt.BatchBodies.size();
  std::array<double, BeltChunk> x, y, z;
  EllipticOrbitBatch chunk;  // a chunk's orbits, worked out afresh: no copy of the set's is kept
  chunk.Reserve(BeltChunk);
  for (std::size_t first = belt.NextChunk.fetch_add(BeltChunk); first < batchCount && !belt.Stop;
       first = belt.NextChunk.fetch_add(BeltChunk)) {
    const std::size_t last = std::min(first + BeltChunk, batchCount);
    const std::size_t count = last - first;
    FillBatch(chunk, set.Bodies.data(), belt.BatchBodies.data() + first, count);
    BatchPlaces(chunk, key.DayTT, 0, count, x.data(), y.data(), z.data());
    // The offsets of the whole chunk first, in a loop that vectorises.
    for (std::size_t k = 0; k < count; ++k) {
      const SceneOffset offset = projection.Offset(x[k], y[k], z[k]);
      x[k] = offset.x;
      y[k] = offset.y;
    }
    std::fill(points + first, points + last, Off);
    for (std::size_t k = first; k < last; ++k)
      if (drawn(belt.BatchBodies[k], k)) add(Pixel({x[k - first], y[k - first]}), k);
  }
  const std::size_t exactCount = belt.ExactBodies.size();
  for (std::size_t first = belt.NextExact.fetch_add(ExactChunk); first < exactCount && !belt.Stop;
       first = belt.NextExact.fetch_add(ExactChunk)) {
    for (std::size_t k = first; k < std::min(first + ExactChunk, exactCount); ++k) {
      points[batchCount + k] = Off;
      const std::uint32_t i = belt.ExactBodies[k];
      double px = 0, py = 0, pz = 0;
      if (drawn(i, batchCount + k) && SmallBodyPlace(set.Bodies[i], dayUT, px, py, pz))
        add(projection(px, py, pz), batchCount + k);
    }
  }
  belt.Phases->arrive_and_wait();

  // Counting is the same in any order: each body adds one to its pixel's
  // count and its palette colour to the pixel's channels.
  const StrengthTable& strengths = Strengths();
  for (std::size_t band = belt.NextBand.fetch_add(1); band < BandCount && !belt.Stop;
       band = belt.NextBand.fetch_add(1)) {
    PixelSum* const rows = belt.Sums[worker].data();
    std::fill(rows, rows + BandRows * SceneSize, PixelSum{});
    const std::uint32_t firstPixel = static_cast<std::uint32_t>(band * BandRows * SceneSize);
    bool any = false;
    for (const std::vector<std::vector<std::uint32_t>>& share : belt.Bands)
      for (const std::uint32_t entry : share[band]) {
        PixelSum& sum = rows[(entry >> 8) - firstPixel];
        const PixelSum& point = PointSums[entry & 0xffu];
        sum.Count += point.Count;
        sum.Red += point.Red;
        sum.Green += point.Green;
        sum.Blue += point.Blue;
        any = true;
      }
    std::vector<ScenePoint>& pixels = belt.BandPoints[band];
    std::vector<Rgb>& colours = belt.BandColours[band];
    pixels.clear();
    colours.clear();
    if (!any) continue;
    for (int32_t row = 0; row < BandRows; ++row)
      for (int32_t column = 0; column < SceneSize; ++column) {
        const PixelSum& sum = rows[row * SceneSize + column];
        if (sum.Count == 0) continue;
        pixels.push_back({column, static_cast<int32_t>(band) * BandRows + row});
        colours.push_back(PixelColour(sum, strengths));
      }
  }
  belt.Phases->arrive_and_wait();

  if (worker != 0 || belt.Stop) return;
  belt.PixelPoints.clear();
  belt.PixelColours.clear();
  for (std::size_t band = 0; band < BandCount; ++band) {
    belt.PixelPoints.insert(belt.PixelPoints.end(), belt.BandPoints[band].begin(),
                            belt.BandPoints[band].end());
    belt.PixelColours.insert(belt.PixelColours.end(), belt.BandColours[band].begin(),
                             belt.BandColours[band].end());
  }
}

// What the belt's points of session through projection depend on.
SmallBodyBeltKey BeltKeyOf(const Projection& projection, const SkySession& session) {
  const double dayUT = session.Shown.JulianDay;
  return {session.SmallBodies.get(), FollowedIndices(session, *session.SmallBodies),
          session.HiddenGroups, dayUT + DeltaT(dayUT) / 86400, projection};
}

// Stops the computation in hand, if any, and forgets what it was for.
void StopBelt(SmallBodyBeltCache& belt) {
  if (!belt.Pool || !belt.Pool->Busy()) return;
  belt.Stop = true;
  belt.Pool->Wait();
  belt.Stop = false;
  belt.Key.reset();
}

// Starts computing the belt's points for key on the belt's workers.
void StartBelt(SmallBodyBeltCache& belt, const SkySession& session, SmallBodyBeltKey key) {
  StopBelt(belt);
  // The paths and the groups are the bodies': a set that shares its bodies
  // with the one before (a mark changed) keeps them.
  if (belt.Set != session.SmallBodies) {
    if (belt.Set && belt.Set->Bodies.SharesItemsWith(session.SmallBodies->Bodies))
      belt.Set = session.SmallBodies;
    else
      FillBelt(belt, session.SmallBodies);
  }
  const unsigned threads = belt.Threads ? belt.Threads : UsableCores();
  if (!belt.Pool || belt.Pool->Threads() != threads) {
    belt.Pool.reset();
    belt.Pool = std::make_unique<WorkerPool>(threads);
  }
  belt.NextPoints.resize(belt.Groups.size());
  belt.Fresh = true;
  belt.Followed.assign(belt.Set->Bodies.size(), 0);
  for (const std::size_t i : key.Followed) belt.Followed[i] = 1;
  belt.Bands.resize(threads);
  for (std::vector<std::vector<std::uint32_t>>& bands : belt.Bands) bands.resize(BandCount);
  belt.Sums.resize(threads);
  for (std::vector<SmallBodyBeltCache::PixelSum>& sums : belt.Sums)
    sums.resize(static_cast<std::size_t>(BandRows) * SceneSize);
  belt.BandPoints.resize(BandCount);
  belt.BandColours.resize(BandCount);
  belt.NextChunk = 0;
  belt.NextExact = 0;
  belt.NextBand = 0;
  belt.Phases.emplace(static_cast<std::ptrdiff_t>(threads));
  belt.Key = std::move(key);
  const double dayUT = session.Shown.JulianDay;
  belt.Pool->Start([&belt, dayUT](unsigned worker) {
    PlaceBeltShare(belt, *belt.Key, dayUT, worker);
  });
}

}  // namespace

void DrawSmallBodyBelt(Canvas& canvas, const Projection& projection, const SkySession& session,
                       SmallBodyBeltCache& belt) {
  if (!session.SmallBodies) return;
  SmallBodyBeltKey key = BeltKeyOf(projection, session);
  if (belt.Key != key) StartBelt(belt, session, std::move(key));
  belt.Pool->Wait();
  if (belt.Fresh) {
    std::swap(belt.Points, belt.NextPoints);
    belt.Fresh = false;
  }
  if (!belt.PixelPoints.empty()) canvas.AddPoints(belt.PixelPoints, belt.PixelColours);
}

void PrepareSmallBodyBelt(const Projection& projection, const SkySession& session,
                          SmallBodyBeltCache& belt) {
  if (!session.SmallBodies) return;
  SmallBodyBeltKey key = BeltKeyOf(projection, session);
  if (belt.Key != key) StartBelt(belt, session, std::move(key));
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
    for (const std::vector<SurfacePoint>& trace : traces.Traces) canvas.Polyline(trace);
  }

  struct Named {
    BodyId Body;
    ScenePoint Mark;
    bool Placed;
  };
  std::vector<Named> names;
  std::vector<std::size_t> inSetOrder = followedIndices;  // the others are the belt's points
  std::sort(inSetOrder.begin(), inSetOrder.end());
  for (const std::size_t i : inSetOrder) {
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
