// The comets and minor planets in the scene: marks where the bodies stand,
// and for the followed ones names and traces.
#include "view/small_bodies.h"

#include <gtest/gtest.h>

#include <QImage>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "tests/view/recording_canvas.h"
#include "view/image_canvas.h"
#include "view/scene.h"
#include "view/scene_cache.h"
#include "view/small_body_set.h"

namespace orvalen {
namespace {

// 2011-11-17 0:00 UT, the default session's instant.
constexpr double Instant = 2455882.5;

// A body one AU from the Sun on the ecliptic's X axis at Instant (at its
// perihelion then): from the north pole at zoom 4, 140 pixels right of the
// Sun, at (390, 250).
SmallBody AtPerihelion(SmallBodyKind kind, double eccentricity, std::string name) {
  SmallBody body;
  body.Kind = kind;
  body.Name = std::move(name);
  body.Orbit.PerihelionDistance = 1;
  body.Orbit.Eccentricity = eccentricity;
  body.Orbit.PerihelionJulianDay = Instant;  // Delta T moves it by well under a pixel
  body.Orbit.EpochJulianDay = Instant;
  return body;
}

class SmallBodiesInScene : public testing::Test {
 protected:
  SmallBodiesInScene() {
    session_.Bodies = {};  // no planets: only the small bodies draw
    session_.Shown.JulianDay = Instant;
  }
  SceneFrame Draw() {
    canvas_.Calls.clear();
    return DrawScene(canvas_, session_);
  }
  std::vector<CanvasCall> CallsOf(CanvasCall::Kind kind) const {
    std::vector<CanvasCall> calls;
    for (const CanvasCall& c : canvas_.Calls)
      if (c.Type == kind) calls.push_back(c);
    return calls;
  }
  SkySession session_;
  RecordingCanvas canvas_;
};

// A near-Earth orbit (q = 1 AU): its point is vermillion at two fifths.
constexpr Rgb NearEarthPoint{85, 37, 0};
constexpr Rgb CometPoint{102, 102, 102};

TEST_F(SmallBodiesInScene, AShownBodyIsAPointOfItsGroupsColourWhereItStands) {
  AddSmallBodies(session_, "",
                 {AtPerihelion(SmallBodyKind::MinorPlanet, 0.1, "(1) Ceres"),
                  AtPerihelion(SmallBodyKind::Comet, 1.0, "C/2020 F3")},
                 false);
  const SceneFrame frame = Draw();
  EXPECT_TRUE(CallsOf(CanvasCall::Polygon).empty());
  CanvasCall points{CanvasCall::AddedPoints, {}, {{390, 250}, {390, 250}}};
  points.Colours = {NearEarthPoint, CometPoint};  // the parabola by the exact path
  EXPECT_EQ(CallsOf(CanvasCall::AddedPoints), std::vector<CanvasCall>{points});
  // Under everything else.
  EXPECT_EQ(canvas_.Calls[1].Type, CanvasCall::AddedPoints);
  EXPECT_TRUE(CallsOf(CanvasCall::Text).empty());
  EXPECT_TRUE(CallsOf(CanvasCall::LineTo).empty());  // no trace: not followed
  EXPECT_TRUE(frame.Bodies.empty());
}

TEST_F(SmallBodiesInScene, AFollowedBodyHasItsNameTraceAndPlacement) {
  AddSmallBodies(session_, "", {AtPerihelion(SmallBodyKind::MinorPlanet, 0.1, "(1) Ceres")}, true);
  const SceneFrame frame = Draw();
  EXPECT_EQ(CallsOf(CanvasCall::Text),
            std::vector<CanvasCall>{TextCall({396, 236}, "(1) Ceres")});
  ASSERT_EQ(frame.Bodies.size(), 1u);
  EXPECT_EQ(frame.Bodies[0].Body, SmallBodyId(0));
  EXPECT_EQ(frame.Bodies[0].Icon, (ScenePoint{395, 255}));  // panel coordinates
  EXPECT_TRUE(frame.Bodies[0].IconVisible);
  EXPECT_TRUE(frame.Bodies[0].LabelVisible);
  // The trace: an ellipse of q = 1, e = 0.1 through its perihelion at (390,
  // 250) and its aphelion 1.1 / 0.9 AU the other side, at 250 - 171 = 79.
  const std::vector<CanvasCall> lines = CallsOf(CanvasCall::LineTo);
  ASSERT_GT(lines.size(), 60u);
  int left = 500, right = 0;
  for (const CanvasCall& c : lines) {
    left = std::min(left, c.Points[0].x);
    right = std::max(right, c.Points[0].x);
  }
  EXPECT_EQ(right, 390);
  EXPECT_EQ(left, 79);
}

TEST_F(SmallBodiesInScene, TheDisplayOptionsHideNamesAndTraces) {
  AddSmallBodies(session_, "", {AtPerihelion(SmallBodyKind::MinorPlanet, 0.1, "(1) Ceres")}, true);
  session_.Display.Names = false;
  session_.Display.Orbits = false;
  const SceneFrame frame = Draw();
  EXPECT_TRUE(CallsOf(CanvasCall::Text).empty());
  EXPECT_TRUE(CallsOf(CanvasCall::LineTo).empty());
  EXPECT_EQ(CallsOf(CanvasCall::Polygon).size(), 1u);
  ASSERT_EQ(frame.Bodies.size(), 1u);
  EXPECT_FALSE(frame.Bodies[0].LabelVisible);
}

TEST_F(SmallBodiesInScene, AHiddenBodyIsNotDrawn) {
  AddSmallBodies(session_, "", {AtPerihelion(SmallBodyKind::MinorPlanet, 0.1, "a")}, false);
  ShowSmallBodies(session_, {0}, false);
  Draw();
  EXPECT_TRUE(CallsOf(CanvasCall::Polygon).empty());
  EXPECT_TRUE(CallsOf(CanvasCall::AddedPoints).empty());
}

// The legend's filter: a hidden group's points are left off the surface (at
// (-1, -1)), the other groups' drawn as before; a followed body keeps its
// mark whatever its group; hiding every group of the shown bodies draws no
// points at all.
TEST_F(SmallBodiesInScene, AHiddenGroupsPointsAreLeftOut) {
  AddSmallBodies(session_, "",
                 {AtPerihelion(SmallBodyKind::MinorPlanet, 0.1, "near-Earth"),
                  AtPerihelion(SmallBodyKind::Comet, 1.0, "comet"),
                  AtPerihelion(SmallBodyKind::MinorPlanet, 0.2, "followed near-Earth")},
                 false);
  FollowSmallBodies(session_, {2}, true);
  session_.HiddenGroups = GroupBit(DynamicalGroup::NearEarth);
  Draw();
  CanvasCall points{CanvasCall::AddedPoints, {}, {{-1, -1}, {-1, -1}, {390, 250}}};
  points.Colours = {NearEarthPoint, NearEarthPoint, CometPoint};
  EXPECT_EQ(CallsOf(CanvasCall::AddedPoints), std::vector<CanvasCall>{points});
  EXPECT_EQ(CallsOf(CanvasCall::Polygon).size(), 1u);  // the followed one's mark

  session_.HiddenGroups = GroupBit(DynamicalGroup::NearEarth) | GroupBit(DynamicalGroup::Comet);
  Draw();
  EXPECT_TRUE(CallsOf(CanvasCall::AddedPoints).empty());
  EXPECT_EQ(CallsOf(CanvasCall::Polygon).size(), 1u);

  session_.HiddenGroups = GroupBit(DynamicalGroup::JupiterTrojan);
  Draw();
  points.Points = {{390, 250}, {-1, -1}, {390, 250}};
  EXPECT_EQ(CallsOf(CanvasCall::AddedPoints), std::vector<CanvasCall>{points});
}

// Where many bodies fall on one pixel their colours add up, each channel to
// full strength at most; at twice the resolution the scene pixel's four
// device pixels alike.
TEST_F(SmallBodiesInScene, ADenseClusterAddsUpInOnePixel) {
  std::vector<SmallBody> cluster(5, AtPerihelion(SmallBodyKind::MinorPlanet, 0.1, "a"));
  cluster.push_back(AtPerihelion(SmallBodyKind::Comet, 0.5, "b"));
  AddSmallBodies(session_, "", cluster, false);
  for (const int ratio : {1, 2}) {
    QImage black(500 * ratio, 500 * ratio, QImage::Format_RGB32);
    black.fill(Qt::black);
    ImageCanvas canvas(black, ratio);
    DrawScene(canvas, session_);
    const QImage& image = canvas.Image();
    // 5 x (85, 37, 0) + (102, 102, 102), each channel at most 255.
    for (int dy = 0; dy < ratio; ++dy)
      for (int dx = 0; dx < ratio; ++dx)
        EXPECT_EQ(image.pixel(390 * ratio + dx, 250 * ratio + dy), qRgb(255, 255, 102)) << ratio;
    EXPECT_EQ(image.pixel(389 * ratio + ratio - 1, 250 * ratio), qRgb(0, 0, 0)) << ratio;
    EXPECT_EQ(image.pixel(391 * ratio, 250 * ratio), qRgb(0, 0, 0)) << ratio;
    EXPECT_EQ(image.pixel(390 * ratio, 249 * ratio + ratio - 1), qRgb(0, 0, 0)) << ratio;
  }
}

// Bodies all round their orbits, more than one worker's share: the frame is
// the same on one thread as on several, and the followed ones are left to
// their marks.
TEST_F(SmallBodiesInScene, ThePointsAreTheSameOnAnyNumberOfThreads) {
  std::vector<SmallBody> bodies;
  for (int k = 0; k < 20000; ++k) {
    SmallBody body = AtPerihelion(SmallBodyKind::MinorPlanet, 0.05 + 0.000005 * k, "x");
    body.Orbit.PerihelionDistance = 0.5 + 0.00002 * k;  // all within 1.3 AU
    body.Orbit.PerihelionJulianDay = Instant - 1.7 * k;
    body.Orbit.AscendingNode = k % 360;
    bodies.push_back(body);
  }
  AddSmallBodies(session_, "", bodies, false);
  FollowSmallBodies(session_, {7}, true);
  session_.Display.Names = session_.Display.Orbits = false;
  std::vector<std::vector<CanvasCall>> frames;
  for (const unsigned threads : {1u, 3u}) {
    SceneCache cache;
    cache.SmallBodyBelt().Threads = threads;
    canvas_.Calls.clear();
    DrawScene(canvas_, session_, cache);
    frames.push_back(CallsOf(CanvasCall::AddedPoints));
  }
  ASSERT_EQ(frames[0].size(), 1u);
  EXPECT_EQ(frames[0], frames[1]);
  const CanvasCall& points = frames[0][0];
  ASSERT_EQ(points.Points.size(), bodies.size());
  EXPECT_EQ(points.Points[7], (ScenePoint{-1, -1}));  // followed: a mark of its own
  EXPECT_EQ(CallsOf(CanvasCall::Polygon).size(), 1u);
  int onSurface = 0;
  for (const ScenePoint& p : points.Points) onSurface += p.x >= 0;
  EXPECT_GT(onSurface, 19000);
}

TEST_F(SmallBodiesInScene, AFollowedCometsTailPointsAwayFromTheSun) {
  AddSmallBodies(session_, "", {AtPerihelion(SmallBodyKind::Comet, 1.0, "C/2020 F3")}, true);
  session_.Display.Orbits = false;
  Draw();
  EXPECT_EQ(CallsOf(CanvasCall::MoveTo), std::vector<CanvasCall>{MoveToCall({390, 250})});
  EXPECT_EQ(CallsOf(CanvasCall::LineTo), std::vector<CanvasCall>{LineToCall({397, 250})});
  EXPECT_EQ(CallsOf(CanvasCall::Polygon),
            std::vector<CanvasCall>{PolygonCall({{390, 248}, {392, 250}, {390, 252}, {388, 250}})});
}

TEST_F(SmallBodiesInScene, BodiesWithImpossibleElementsAreLeftOut) {
  SmallBody broken = AtPerihelion(SmallBodyKind::MinorPlanet, 0.1, "broken");
  broken.Orbit.PerihelionDistance = -1;
  AddSmallBodies(session_, "", {broken}, true);
  const SceneFrame frame = Draw();
  EXPECT_TRUE(CallsOf(CanvasCall::Polygon).empty());
  EXPECT_TRUE(CallsOf(CanvasCall::Text).empty());
  ASSERT_EQ(frame.Bodies.size(), 1u);
  EXPECT_FALSE(frame.Bodies[0].IconVisible);
}

// Kept traces give the frame drawn without them, also after the view, the
// followed bodies or the set have changed.
TEST_F(SmallBodiesInScene, KeptTracesGiveTheFrameDrawnAfresh) {
  AddSmallBodies(session_, "", {AtPerihelion(SmallBodyKind::MinorPlanet, 0.1, "a"),
                                AtPerihelion(SmallBodyKind::Comet, 0.9, "b")},
                 true);
  SceneCache cache;
  const auto drawnBoth = [&] {
    RecordingCanvas kept, afresh;
    DrawScene(kept, session_, cache);
    DrawScene(afresh, session_);
    return std::pair{kept.Calls, afresh.Calls};
  };
  const auto check = [&](const char* after) {
    const auto [kept, afresh] = drawnBoth();
    EXPECT_EQ(kept, afresh) << after;
  };
  check("the first frame");
  session_.Shown.JulianDay += 30;  // the clock on: the traces stay
  check("a new instant");
  session_.View.Zoom = 9;
  check("another zoom");
  session_.View.Ecliptic = 40;
  check("another turn");
  FollowSmallBodies(session_, {1}, false);
  check("one body followed no more");
  SmallBody wider = AtPerihelion(SmallBodyKind::MinorPlanet, 0.5, "c");
  AddSmallBodies(session_, "", {wider}, true);
  check("another set");
}

// An open orbit's trace is the arc within the reach: its ends at that
// distance from the Sun, its middle the perihelion.
TEST(SmallBodyOrbitPoints, AnOpenOrbitsArcEndsAtTheReach) {
  for (const double e : {1.0, 1.5}) {
    SmallBodyOrbit orbit;
    orbit.PerihelionDistance = 0.5;
    orbit.Eccentricity = e;
    const std::vector<OrbitPoint> points = SmallBodyOrbitPoints(orbit, 8);
    ASSERT_FALSE(points.empty()) << e;
    for (const OrbitPoint* end : {&points.front(), &points.back()})
      EXPECT_NEAR(std::hypot(end->X, end->Y, end->Z), 8, 1e-9) << e;
    const OrbitPoint& middle = points[points.size() / 2];
    EXPECT_NEAR(middle.X, 0.5, 1e-12) << e;
    EXPECT_NEAR(middle.Y, 0, 1e-12) << e;
  }
}

TEST(SmallBodyOrbitPoints, AClosedOrbitGoesAllRound) {
  SmallBodyOrbit orbit;
  orbit.PerihelionDistance = 1;
  orbit.Eccentricity = 0.5;
  orbit.Inclination = 90;  // standing up: the aphelion 3 AU along -X
  const std::vector<OrbitPoint> points = SmallBodyOrbitPoints(orbit, 0.1);
  ASSERT_GT(points.size(), 2u);
  EXPECT_NEAR(points.front().X, -3, 1e-12);
  EXPECT_NEAR(points.back().X, -3, 1e-12);
  const auto highest = std::max_element(points.begin(), points.end(), [](auto& a, auto& b) {
    return a.Z < b.Z;
  });
  EXPECT_NEAR(highest->Z, std::sqrt(3.0), 0.01);  // the semi-minor axis, a sqrt(1 - e^2)
}

}  // namespace
}  // namespace orvalen
