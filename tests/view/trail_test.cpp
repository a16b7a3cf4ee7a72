// The trails: each body's place relative to the centre at the clock's steps
// back from the shown instant, computed from the instants (not from what
// was shown), only the new step's point while the clock runs. Mars' loop of
// 2020 seen from the Earth turns back at the published stationary points,
// 2020 September 9 and November 13 (../shared/reference-values.md,
// in-the-sky.org's almanac), to within a day.
#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <numbers>
#include <optional>
#include <vector>

#include "ephemeris/calendar.h"
#include "tests/view/recording_canvas.h"
#include "view/scene.h"
#include "view/small_body_set.h"

namespace orvalen {
namespace {

constexpr int Earth = 2;
constexpr int Mars = 3;

SkySession MarsFromTheEarth(DateFields date, int steps) {
  SkySession session;
  session.Date = date;
  session.Positions = PositionModel::Modern;
  session.Centre = PlanetBody(Earth);
  session.Trails = {steps, PlanetBody(Mars)};
  session.Shown = InstantOfFields(session.Date);
  return session;
}

// The lines of the canvas's calls, for comparing frames.
std::vector<CanvasCall> LineCalls(const RecordingCanvas& canvas) {
  std::vector<CanvasCall> lines;
  for (const CanvasCall& call : canvas.Calls)
    if (call.Type == CanvasCall::LineTo || call.Type == CanvasCall::MoveTo ||
        call.Type == CanvasCall::Pen)
      lines.push_back(call);
  return lines;
}

TEST(TrailTest, OffByDefault) {
  EXPECT_EQ(SkySession{}.Trails.Steps, 0);
  EXPECT_FALSE(SkySession{}.Trails.Body.has_value());
}

// The trail's points turn back in longitude within a day of each
// stationary point: one point a day over 2020 June to December.
TEST(TrailTest, MarsLoopOf2020TurnsAtThePublishedStationaryPoints) {
  const SkySession session = MarsFromTheEarth({2020, 12, 31, 0, 0}, 200);
  SceneCache cache;
  RecordingCanvas canvas;
  DrawScene(canvas, session, cache);
  const TrailKey key{
      session.Shown.JulianDay, SimulationStep::Day, session.Centre, session.Positions,
      PlanetBody(Mars),        std::nullopt,        std::nullopt};
  const int64_t computed = cache.Trails().Computed();
  const std::deque<TrailPoint> points =
      cache.Trails().Points(key, 0, 201, [](int64_t) { return TrailPoint{}; });
  EXPECT_EQ(cache.Trails().Computed(), computed);  // the frame's own points
  // Oldest first: the day k after 2020-12-31 - 200 days.
  std::vector<double> longitudes;
  for (auto p = points.begin(); p != points.end(); ++p)
    longitudes.push_back(std::atan2(p->Y, p->X) * 180 / std::numbers::pi);
  std::vector<double> turns;  // Julian days where the motion changes direction
  const double oldest = session.Shown.JulianDay - 200;
  for (std::size_t k = 1; k + 1 < longitudes.size(); ++k) {
    const double before = std::remainder(longitudes[k] - longitudes[k - 1], 360);
    const double after = std::remainder(longitudes[k + 1] - longitudes[k], 360);
    if ((before > 0) != (after > 0)) turns.push_back(oldest + static_cast<double>(k));
  }
  ASSERT_EQ(turns.size(), 2u);
  EXPECT_NEAR(turns[0], DateToJulianDay(2020, 9, 9, 12, 0, 0, 0), 1.0);
  EXPECT_NEAR(turns[1], DateToJulianDay(2020, 11, 13, 12, 0, 0, 0), 1.0);
}

// While the clock runs a frame computes the new step's point only, and
// draws what a frame afresh draws; a jump computes the whole trail again.
TEST(TrailTest, RunningComputesOnlyTheNewPointAndDrawsTheFrameAfresh) {
  SkySession session = MarsFromTheEarth({2020, 9, 1, 0, 0}, 1000);
  session.Trails.Body.reset();  // every planet but the Earth
  SceneCache cache;
  RecordingCanvas canvas;
  DrawScene(canvas, session, cache);
  EXPECT_EQ(cache.Trails().Computed(), 8 * 1001);
  EXPECT_EQ(cache.Trails().ProjectedCount(), 8 * 1001);
  session.ClockRunning = true;
  for (int tick = 0; tick < 6; ++tick) {
    // A turn of the view between the ticks projects every point again.
    if (tick == 3) session.View.Ecliptic += 30;
    const int64_t before = cache.Trails().Computed();
    const int64_t projectedBefore = cache.Trails().ProjectedCount();
    session.Shown = SettleInstant(session);
    RecordingCanvas kept;
    DrawScene(kept, session, cache);
    EXPECT_EQ(cache.Trails().Computed() - before, 8);
    EXPECT_EQ(cache.Trails().ProjectedCount() - projectedBefore, tick == 3 ? 8 * 1001 : 8);
    RecordingCanvas afresh;
    DrawScene(afresh, session);
    EXPECT_EQ(LineCalls(kept), LineCalls(afresh));
  }
  // A jump: a typed date.
  session.ClockRunning = false;
  session.Date = {1999, 1, 1, 0, 0};
  session.Shown = SettleInstant(session);
  const int64_t before = cache.Trails().Computed();
  DrawScene(canvas, session, cache);
  EXPECT_EQ(cache.Trails().Computed() - before, 8 * 1001);
}

// A trail always shows the past: k steps forward then k back draw the
// start's frame again; backwards, the trail still reaches back in time.
TEST(TrailTest, ForwardThenBackIsTheStartAndTrailsShowThePast) {
  SkySession session = MarsFromTheEarth({2020, 10, 13, 0, 0}, 50);
  RecordingCanvas start;
  DrawScene(start, session);
  SceneCache cache;
  session.ClockRunning = true;
  for (int i = 0; i < 30; ++i) {
    session.Shown = SettleInstant(session);
    RecordingCanvas frame;
    DrawScene(frame, session, cache);
  }
  session.Backwards = true;
  for (int i = 0; i < 30; ++i) {
    session.Shown = SettleInstant(session);
    RecordingCanvas frame;
    DrawScene(frame, session, cache);
    // Each frame back through the kept points as drawn afresh.
    RecordingCanvas afresh;
    DrawScene(afresh, session);
    EXPECT_EQ(LineCalls(frame), LineCalls(afresh)) << i;
  }
  RecordingCanvas back;
  DrawScene(back, session, cache);
  EXPECT_EQ(LineCalls(back), LineCalls(start));
}

// A comet on a circle of one AU in the ecliptic, at (1, 0, 0) AU at
// perihelionDay (TT): it turns by Gauss' constant, 0.01720209895 radians, a
// day.
SmallBody CircleComet(const char* name, double perihelionDay) {
  SmallBody comet;
  comet.Kind = SmallBodyKind::Comet;
  comet.Name = name;
  comet.Orbit.PerihelionDistance = 1;
  comet.Orbit.Eccentricity = 0;
  comet.Orbit.PerihelionJulianDay = perihelionDay;
  comet.Orbit.EpochJulianDay = perihelionDay;
  return comet;
}

// The points of the trails drawn on canvas, newest first: every band's
// line after the first trail colour, the points bands share once.
std::vector<ScenePoint> TrailPoints(const RecordingCanvas& canvas) {
  std::vector<ScenePoint> points;
  bool inTrails = false;
  for (const CanvasCall& call : canvas.Calls) {
    if (call.Type == CanvasCall::Pen && call.Color == Rgb{255, 150, 40}) inTrails = true;
    if (!inTrails) continue;
    if (call.Type == CanvasCall::LineTo ||
        (call.Type == CanvasCall::MoveTo && (points.empty() || points.back() != call.Points[0])))
      points.push_back(call.Points[0]);
  }
  return points;
}

class SmallBodyTrailTest : public testing::Test {
 protected:
  static constexpr double Start = 2455882.5;  // 2011-11-17 0:00 UT
  SmallBodyTrailTest() {
    session_.Bodies = {};  // no planets: the comets' trails alone
    AddSmallBodies(session_, "comets.txt", {CircleComet("C/2011 A1 (First)", Start)}, true);
    AddSmallBodies(session_, "comets.txt", {CircleComet("C/2011 B2 (Second)", Start - 91)}, true);
    session_.Trails = {10, std::nullopt};
    session_.Shown = InstantOfFields(session_.Date);
  }
  // Where the first comet stands days after Start, relative to the Sun.
  ScenePoint FirstAt(double days) const {
    const double angle = 0.01720209895 * days;
    const SceneOffset o =
        ProjectOffset(ProjectionView(session_.View), std::cos(angle), std::sin(angle), 0);
    return {static_cast<int32_t>(std::nearbyint(250 + o.x)),
            static_cast<int32_t>(std::nearbyint(250 + o.y))};
  }
  SkySession session_;
};

// Right after a jump (a typed date) the trail of a followed comet is its
// place at the new instant less k days, k = 0 .. 10, newest first: computed
// from the instants, not from the frames shown before.
TEST_F(SmallBodyTrailTest, AFollowedBodysTrailIsComputedFromTheInstants) {
  session_.Trails.Body = SmallBodyId(0);
  SceneCache cache;
  RecordingCanvas before;
  DrawScene(before, session_, cache);
  session_.Date = {2011, 12, 27, 0, 0};  // 40 days on
  session_.Shown = SettleInstant(session_);
  RecordingCanvas canvas;
  DrawScene(canvas, session_, cache);
  const std::vector<ScenePoint> points = TrailPoints(canvas);
  ASSERT_EQ(points.size(), 11u);
  for (std::size_t k = 0; k < points.size(); ++k) {
    SCOPED_TRACE(k);
    const ScenePoint expected = FirstAt(40.0 - static_cast<double>(k));
    EXPECT_LE(std::abs(points[k].x - expected.x), 1) << points[k] << " " << expected;
    EXPECT_LE(std::abs(points[k].y - expected.y), 1) << points[k] << " " << expected;
  }
}

// "All bodies" are the planets and the followed small bodies; one may be
// chosen alone; a body shown but not followed, and the centre, have none.
TEST_F(SmallBodyTrailTest, AllIncludesTheFollowedSmallBodiesAndOneMayBeChosen) {
  struct Case {
    const char* What;
    BodyList Bodies;
    std::optional<BodyId> Trail;
    BodyId Centre;
    std::size_t Points;  // 11 for each trail
  };
  const Case cases[] = {
      {"every body", {PlanetBody(3), SmallBodyId(0), SmallBodyId(1)}, std::nullopt, SunBody(), 33},
      {"one comet", {PlanetBody(3), SmallBodyId(0), SmallBodyId(1)}, SmallBodyId(1), SunBody(), 11},
      {"Mars alone", {PlanetBody(3), SmallBodyId(0)}, PlanetBody(3), SunBody(), 11},
      {"one comet no longer followed", {SmallBodyId(0)}, std::nullopt, SunBody(), 11},
      {"about the other comet", {SmallBodyId(0), SmallBodyId(1)}, std::nullopt, SmallBodyId(1), 11},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    session_.Bodies = c.Bodies;
    session_.Trails.Body = c.Trail;
    session_.Centre = c.Centre;
    RecordingCanvas canvas;
    DrawScene(canvas, session_);
    EXPECT_EQ(TrailPoints(canvas).size(), c.Points);
  }
  // About the other comet, a quarter turn behind, the first comet's trail:
  // its place less the other's at each step.
  session_.Bodies = {SmallBodyId(0), SmallBodyId(1)};
  session_.Centre = SmallBodyId(1);
  RecordingCanvas canvas;
  DrawScene(canvas, session_);
  const std::vector<ScenePoint> points = TrailPoints(canvas);
  ASSERT_EQ(points.size(), 11u);
  const ViewState view = ProjectionView(session_.View);
  for (std::size_t k = 0; k < points.size(); ++k) {
    const double a = 0.01720209895 * -static_cast<double>(k);
    const double b = 0.01720209895 * (91 - static_cast<double>(k));
    const SceneOffset o =
        ProjectOffset(view, std::cos(a) - std::cos(b), std::sin(a) - std::sin(b), 0);
    EXPECT_LE(std::abs(points[k].x - 250 - o.x), 1.0) << k;
    EXPECT_LE(std::abs(points[k].y - 250 - o.y), 1.0) << k;
  }
}

// A small body's place in the set is its id: after a removal another body
// takes it, and the trail drawn through the cache is that body's, as drawn
// afresh.
TEST_F(SmallBodyTrailTest, ARemovalGivesNoBodyAnothersTrail) {
  SceneCache cache;
  RecordingCanvas first;
  DrawScene(first, session_, cache);
  RemoveSmallBodies(session_, {0});
  RecordingCanvas kept;
  DrawScene(kept, session_, cache);
  RecordingCanvas afresh;
  DrawScene(afresh, session_);
  EXPECT_EQ(TrailPoints(kept).size(), 11u);
  EXPECT_EQ(TrailPoints(kept), TrailPoints(afresh));
}

}  // namespace
}  // namespace orvalen
