// The comets and minor planets in the scene: marks where the bodies stand,
// and for the followed ones names and traces.
#include "view/small_bodies.h"

#include <gtest/gtest.h>

#include <QImage>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "ephemeris/delta_t.h"
#include "ephemeris/dynamical_group.h"
#include "ephemeris/kepler_batch.h"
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
  // The calls of a frame of session_ drawn through cache.
  std::vector<CanvasCall> DrawnWith(SceneCache& cache) const {
    RecordingCanvas canvas;
    DrawScene(canvas, session_, cache);
    return canvas.Calls;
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

// A near-Earth orbit (q = 1 AU): alone on its pixel, vermillion (213, 94,
// 0) at two fifths; a comet white at two fifths. The two on one pixel: the
// mean of vermillion and white, (234, 174, 127), at half strength.
constexpr Rgb NearEarthPoint{85, 37, 0};
constexpr Rgb CometPoint{102, 102, 102};
constexpr Rgb NearEarthAndComet{117, 87, 63};

TEST_F(SmallBodiesInScene, AShownBodyIsAPointOfItsGroupsColourWhereItStands) {
  AddSmallBodies(session_, "",
                 {AtPerihelion(SmallBodyKind::MinorPlanet, 0.1, "(1) Ceres"),
                  AtPerihelion(SmallBodyKind::Comet, 1.0, "C/2020 F3")},
                 false);
  const SceneFrame frame = Draw();
  EXPECT_TRUE(CallsOf(CanvasCall::Polygon).empty());
  // One point for the pixel both stand on (the parabola by the exact path),
  // in the colour of both.
  CanvasCall points{CanvasCall::AddedPoints, {}, {{390, 250}}};
  points.Colours = {NearEarthAndComet};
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
  SceneCache cache;  // kept: the points follow the hidden groups
  const auto draw = [&] {
    canvas_.Calls.clear();
    DrawScene(canvas_, session_, cache);
  };
  session_.HiddenGroups = GroupBit(DynamicalGroup::NearEarth);
  draw();
  CanvasCall points{CanvasCall::AddedPoints, {}, {{390, 250}}};
  points.Colours = {CometPoint};
  EXPECT_EQ(CallsOf(CanvasCall::AddedPoints), std::vector<CanvasCall>{points});
  EXPECT_EQ(CallsOf(CanvasCall::Polygon).size(), 1u);  // the followed one's mark
  // The batch's bodies first (the hidden and the followed one), then the
  // parabola on the exact path.
  EXPECT_EQ(cache.SmallBodyBelt().Points,
            (std::vector<ScenePoint>{{-1, -1}, {-1, -1}, {390, 250}}));

  session_.HiddenGroups = GroupBit(DynamicalGroup::NearEarth) | GroupBit(DynamicalGroup::Comet);
  draw();
  EXPECT_TRUE(CallsOf(CanvasCall::AddedPoints).empty());
  EXPECT_EQ(CallsOf(CanvasCall::Polygon).size(), 1u);

  session_.HiddenGroups = GroupBit(DynamicalGroup::JupiterTrojan);
  draw();
  points.Colours = {NearEarthAndComet};
  EXPECT_EQ(CallsOf(CanvasCall::AddedPoints), std::vector<CanvasCall>{points});
}

// The colour of the pixel that nearEarth near-Earth orbits and comets
// comets stand on (both at (390, 250)).
Rgb ColourOfOnePixel(int nearEarth, int comets) {
  SkySession session;
  session.Bodies = {};
  session.Shown.JulianDay = Instant;
  std::vector<SmallBody> bodies(nearEarth, AtPerihelion(SmallBodyKind::MinorPlanet, 0.1, "a"));
  bodies.insert(bodies.end(), comets, AtPerihelion(SmallBodyKind::Comet, 1.0, "b"));
  AddSmallBodies(session, "", bodies, false);
  RecordingCanvas canvas;
  DrawScene(canvas, session);
  for (const CanvasCall& c : canvas.Calls)
    if (c.Type == CanvasCall::AddedPoints && c.Points == std::vector<ScenePoint>{{390, 250}})
      return c.Colours.at(0);
  ADD_FAILURE() << "no pixel at (390, 250)";
  return {};
}

// Where several bodies fall on one pixel it takes the mean of their palette
// colours, a tenth stronger for each doubling of their count, from two
// fifths for one to the palette's own colour at 64 and beyond: near-Earth
// vermillion (213, 94, 0), comets white.
TEST(BeltPixelTest, APixelShowsHowManyFallOnItInTheMeanOfTheirColours) {
  const struct {
    int NearEarth, Comets;
    Rgb Expected;
  } cases[] = {
      {1, 0, NearEarthPoint},            // 2/5, rounded down
      {2, 0, {106, 47, 0}},              // 1/2
      {8, 0, {149, 65, 0}},              // 7/10
      {32, 0, {191, 84, 0}},             // 9/10
      {63, 0, {212, 93, 0}},             // just below full
      {64, 0, {213, 94, 0}},             // the palette's own
      {1000, 0, {213, 94, 0}},           // never whiter
      {0, 1, CometPoint},                // 2/5
      {1, 1, NearEarthAndComet},         // the mean (234, 174, 127) at 1/2
      {5, 1, {144, 79, 27}},             // the mean (220, 120, 42) at 0.658
      {32, 32, {234, 174, 127}},         // the mean at full strength
      {960, 40, {214, 100, 10}},         // 24 in 25 vermillion, at full
  };
  for (const auto& c : cases)
    EXPECT_EQ(ColourOfOnePixel(c.NearEarth, c.Comets), c.Expected)
        << c.NearEarth << " near-Earth, " << c.Comets << " comets";
}

// More bodies of the same groups on a pixel never make it darker, nor
// brighter than the palette's colour.
TEST(BeltPixelTest, MoreBodiesAreNeverDarker) {
  for (const int comets : {0, 1}) {  // per near-Earth orbit
    Rgb before = ColourOfOnePixel(1, comets);
    for (int n = 2; n <= 70; ++n) {
      const Rgb now = ColourOfOnePixel(n, n * comets);
      EXPECT_GE(now.Red, before.Red) << n;
      EXPECT_GE(now.Green, before.Green) << n;
      EXPECT_GE(now.Blue, before.Blue) << n;
      if (comets == 0) {
        EXPECT_LE(now.Red, 213);
        EXPECT_LE(now.Green, 94);
        EXPECT_EQ(now.Blue, 0);
      }
      before = now;
    }
  }
}

// At twice the resolution the scene pixel's four device pixels alike.
TEST_F(SmallBodiesInScene, ABusyPixelFillsItsDevicePixelsAlike) {
  std::vector<SmallBody> cluster(5, AtPerihelion(SmallBodyKind::MinorPlanet, 0.1, "a"));
  cluster.push_back(AtPerihelion(SmallBodyKind::Comet, 0.5, "b"));
  AddSmallBodies(session_, "", cluster, false);
  for (const int ratio : {1, 2}) {
    QImage black(500 * ratio, 500 * ratio, QImage::Format_RGB32);
    black.fill(Qt::black);
    ImageCanvas canvas(black, ratio);
    DrawScene(canvas, session_);
    const QImage& image = canvas.Image();
    for (int dy = 0; dy < ratio; ++dy)
      for (int dx = 0; dx < ratio; ++dx)
        EXPECT_EQ(image.pixel(390 * ratio + dx, 250 * ratio + dy), qRgb(144, 79, 27)) << ratio;
    EXPECT_EQ(image.pixel(389 * ratio + ratio - 1, 250 * ratio), qRgb(0, 0, 0)) << ratio;
    EXPECT_EQ(image.pixel(391 * ratio, 250 * ratio), qRgb(0, 0, 0)) << ratio;
    EXPECT_EQ(image.pixel(390 * ratio, 249 * ratio + ratio - 1), qRgb(0, 0, 0)) << ratio;
  }
}

// Bodies all round their orbits, many workers' shares, some on the exact
// path, one followed, one hidden.
std::vector<SmallBody> Swarm() {
  std::vector<SmallBody> bodies;
  for (int k = 0; k < 30000; ++k) {
    SmallBody body = AtPerihelion(SmallBodyKind::MinorPlanet, 0.05 + 0.000005 * k, "x");
    if (k % 1000 == 3) body.Orbit.Eccentricity = 0.97;  // the exact path
    body.Orbit.PerihelionDistance = 0.5 + 0.00002 * k;   // all within 1.6 AU
    body.Orbit.PerihelionJulianDay = Instant - 1.7 * k;
    body.Orbit.AscendingNode = k % 360;
    body.Orbit.Inclination = k % 17;
    bodies.push_back(body);
  }
  return bodies;
}

// The belt's pixels as each body counted by itself, in the order of the
// set (the places by BatchPlaces below BatchEccentricityLimit, else by
// SmallBodyPlace), and each pixel's colour then worked out from its count
// and sums as DrawSmallBodyBelt's contract tells: the mean of the palette
// colours at the strength 0.4 + 0.1 log2 n (1 from 64 on), rounded down.
// Its own arithmetic, in doubles: the belt's strength, rounded up to
// 65536ths, may put a channel of two or more bodies 1 above this, never
// below; one body's is two fifths of its colour, rounded down, exactly.
struct CountedPixel {
  int Count = 0;
  int Red = 0, Green = 0, Blue = 0;
};
std::vector<CountedPixel> CountPointByPoint(const SkySession& session) {
  std::vector<CountedPixel> pixels(500 * 500);
  const Projection projection(ProjectionView(session.View));
  const SmallBodySet& set = *session.SmallBodies;
  const double dayUT = session.Shown.JulianDay;
  for (std::size_t i = 0; i < set.Bodies.size(); ++i) {
    if (!set.Shown[i] || Holds(session.Bodies, SmallBodyId(i))) continue;
    double x = 0, y = 0, z = 0;
    EllipticOrbitBatch one;
    if (one.Add(set.Bodies[i].Orbit))
      BatchPlaces(one, dayUT + DeltaT(dayUT) / 86400, 0, 1, &x, &y, &z);
    else if (!SmallBodyPlace(set.Bodies[i], dayUT, x, y, z))
      continue;
    const ScenePoint p = projection(x, y, z);
    if (p.x < 0 || p.y < 0 || p.x >= 500 || p.y >= 500) continue;
    const Rgb colour = GroupPalette[static_cast<std::size_t>(GroupOf(set.Bodies[i]))];
    CountedPixel& pixel = pixels[static_cast<std::size_t>(p.y) * 500 + p.x];
    ++pixel.Count;
    pixel.Red += colour.Red;
    pixel.Green += colour.Green;
    pixel.Blue += colour.Blue;
  }
  return pixels;
}
Rgb ExpectedColour(const CountedPixel& pixel) {
  if (pixel.Count == 1)
    return {static_cast<std::uint8_t>(pixel.Red * 2 / 5),
            static_cast<std::uint8_t>(pixel.Green * 2 / 5),
            static_cast<std::uint8_t>(pixel.Blue * 2 / 5)};
  const double strength = std::min(1.0, 0.4 + 0.1 * std::log2(pixel.Count));
  const auto channel = [&](int sum) {
    return static_cast<std::uint8_t>(std::floor(sum / pixel.Count * strength));
  };
  return {channel(pixel.Red), channel(pixel.Green), channel(pixel.Blue)};
}

// Where image differs from the pixels of counted (on a black surface at
// ratio): none, or the first such pixel.
std::string Mismatch(const QImage& image, const std::vector<CountedPixel>& counted, int ratio) {
  for (int y = 0; y < 500 * ratio; ++y)
    for (int x = 0; x < 500 * ratio; ++x) {
      const CountedPixel& pixel = counted[static_cast<std::size_t>(y / ratio) * 500 + x / ratio];
      const QRgb got = image.pixel(x, y);
      const Rgb want = pixel.Count ? ExpectedColour(pixel) : Rgb{0, 0, 0};
      const auto near = [&](int g, int w) { return g == w || (pixel.Count > 1 && g == w + 1); };
      if (!near(qRed(got), want.Red) || !near(qGreen(got), want.Green) ||
          !near(qBlue(got), want.Blue))
        return "at (" + std::to_string(x) + ", " + std::to_string(y) + ") " +
               std::to_string(pixel.Count) + " bodies: (" + std::to_string(qRed(got)) + ", " +
               std::to_string(qGreen(got)) + ", " + std::to_string(qBlue(got)) + "), not (" +
               std::to_string(want.Red) + ", " + std::to_string(want.Green) + ", " +
               std::to_string(want.Blue) + ")";
    }
  return {};
}

// A crowd of 500 on a few pixels about (0.8 AU, 0) at Instant (q from 0.795
// to 0.805 AU): near-Earth orbits, every tenth a comet and every tenth a
// hyperbolic minor planet (beyond Jupiter), these two on the exact path.
std::vector<SmallBody> Crowd() {
  std::vector<SmallBody> bodies;
  for (int k = 0; k < 500; ++k) {
    SmallBody body = k % 10 == 5   ? AtPerihelion(SmallBodyKind::Comet, 1.0, "c")
                     : k % 10 == 7 ? AtPerihelion(SmallBodyKind::MinorPlanet, 1.2, "h")
                                   : AtPerihelion(SmallBodyKind::MinorPlanet, 0.1, "m");
    body.Orbit.PerihelionDistance = 0.795 + 0.00002 * k;
    bodies.push_back(body);
  }
  return bodies;
}

// On any number of threads the pixels are those of each body counted by
// itself, the same to the bit, at both resolutions; the followed body is
// left to its mark.
TEST_F(SmallBodiesInScene, ThePixelsAreThoseOfEachPointAddedOnAnyNumberOfThreads) {
  std::vector<SmallBody> bodies = Swarm();
  for (const SmallBody& body : Crowd()) bodies.push_back(body);
  AddSmallBodies(session_, "", bodies, false);
  FollowSmallBodies(session_, {7}, true);
  ShowSmallBodies(session_, {8}, false);
  session_.Display.Names = session_.Display.Orbits = false;
  session_.View.Zoom = 2;
  const std::vector<CountedPixel> counted = CountPointByPoint(session_);
  // The crowd puts more than 64 on a pixel.
  const int busiest = std::max_element(counted.begin(), counted.end(), [](auto& a, auto& b) {
                        return a.Count < b.Count;
                      })->Count;
  EXPECT_GT(busiest, 64);
  std::vector<ScenePoint> onOneThread;
  for (const int ratio : {1, 2}) {
    QImage onOne;
    for (const unsigned threads : {1u, 2u, 3u, 16u}) {
      QImage black(500 * ratio, 500 * ratio, QImage::Format_RGB32);
      black.fill(Qt::black);
      ImageCanvas canvas(black, ratio);
      SceneCache cache;
      cache.SmallBodyBelt().Threads = threads;
      SkySession beltOnly = session_;
      beltOnly.Bodies = {};  // the followed body's mark left out of the picture
      FollowSmallBodies(beltOnly, {7}, true);
      DrawSmallBodyBelt(canvas, Projection(ProjectionView(beltOnly.View)), beltOnly,
                        cache.SmallBodyBelt());
      EXPECT_EQ(Mismatch(canvas.Image(), counted, ratio), "")
          << threads << " threads at " << ratio << "x";
      if (threads == 1) onOne = canvas.Image();
      EXPECT_TRUE(canvas.Image() == onOne) << threads << " threads at " << ratio << "x";
      // Each body's point of the frame, as the pointer looks for it: none for
      // the followed and the hidden one.
      const SmallBodyBeltCache& belt = cache.SmallBodyBelt();
      ASSERT_EQ(belt.Points.size(), 30500u);
      for (const std::uint32_t left : {7u, 8u}) {  // batch bodies 6 and 7, after 3 went exact
        ASSERT_EQ(belt.BatchBodies[left - 1], left);
        EXPECT_EQ(belt.Points[left - 1], (ScenePoint{-1, -1})) << left;
      }
      EXPECT_GT(std::count_if(belt.Points.begin(), belt.Points.end(),
                              [](ScenePoint p) { return p.x >= 0; }),
                15000);
      if (threads == 1) onOneThread = belt.Points;
      EXPECT_EQ(belt.Points, onOneThread) << threads;
    }
  }
  // One call, each pixel once, row by row.
  Draw();
  const std::vector<CanvasCall> calls = CallsOf(CanvasCall::AddedPoints);
  ASSERT_EQ(calls.size(), 1u);
  const std::vector<ScenePoint>& points = calls[0].Points;
  EXPECT_GT(points.size(), 5000u);
  EXPECT_TRUE(std::is_sorted(points.begin(), points.end(), [](ScenePoint a, ScenePoint b) {
    return a.y != b.y ? a.y < b.y : a.x < b.x;
  }));
  EXPECT_EQ(std::adjacent_find(points.begin(), points.end()), points.end());
  EXPECT_EQ(CallsOf(CanvasCall::Polygon).size(), 1u);  // the followed body's mark
}

// Without small bodies no worker thread is started, neither by a frame nor
// by the running clock's asking ahead; the first set drawn starts them.
TEST_F(SmallBodiesInScene, NoWorkerStartsBeforeABodyIsLoaded) {
  SceneCache cache;
  RecordingCanvas canvas;
  DrawScene(canvas, session_, cache);
  SkySession next = session_;
  next.Shown.JulianDay += 1;
  PrepareScene(next, cache);
  EXPECT_EQ(cache.SmallBodyBelt().Pool, nullptr);
  AddSmallBodies(session_, "", {AtPerihelion(SmallBodyKind::MinorPlanet, 0.1, "a")}, false);
  DrawScene(canvas, session_, cache);
  EXPECT_NE(cache.SmallBodyBelt().Pool, nullptr);
}

// Points computed ahead for the frame to come are those drawn afresh; points
// computed ahead for another instant or view are not drawn.
TEST_F(SmallBodiesInScene, PointsPreparedAheadGiveTheFrameDrawnAfresh) {
  AddSmallBodies(session_, "", Swarm(), false);
  session_.Display.Names = session_.Display.Orbits = false;
  SceneCache cache;
  cache.SmallBodyBelt().Threads = 2;
  const std::vector<CanvasCall> first = DrawnWith(cache);
  SkySession next = session_;
  next.Shown.JulianDay += 1;
  const std::vector<ScenePoint> shown = cache.SmallBodyBelt().Points;
  PrepareScene(next, cache);
  EXPECT_EQ(cache.SmallBodyBelt().Points, shown) << "the points of the frame that shows";
  session_.Shown.JulianDay += 1;
  SceneCache afresh;
  EXPECT_EQ(DrawnWith(cache), DrawnWith(afresh)) << "prepared for it";
  EXPECT_NE(DrawnWith(cache), first);
  next.Shown.JulianDay += 1;
  PrepareScene(next, cache);
  session_.View.Zoom = 7;  // another view
  EXPECT_EQ(DrawnWith(cache), DrawnWith(afresh)) << "prepared for another view";
  next = session_;
  next.Shown.JulianDay += 5;
  PrepareScene(next, cache);  // left in hand: the cache waits for it as it goes
}

// A belt kept from frame to frame draws what a fresh one draws however the
// set changes: marks changed (the new set shares its bodies with the one
// before), bodies removed (the others move to new places) or added.
TEST_F(SmallBodiesInScene, AKeptBeltDrawsTheFrameOfAFreshOneAsTheSetChanges) {
  AddSmallBodies(session_, "", Swarm(), false);
  session_.Display.Names = session_.Display.Orbits = false;
  SceneCache kept;
  kept.SmallBodyBelt().Threads = 2;
  std::vector<std::size_t> even;
  for (std::size_t k = 0; k < 30000; k += 2) even.push_back(k);
  struct Case {
    const char* What;
    std::function<void(SkySession&)> Change;
  };
  const Case cases[] = {
      {"every other hidden", [&](SkySession& s) { ShowSmallBodies(s, even, false); }},
      {"shown again", [&](SkySession& s) { ShowSmallBodies(s, even, true); }},
      {"one followed", [](SkySession& s) { FollowSmallBodies(s, {5}, true); }},
      {"another file",
       [](SkySession& s) {
         AddSmallBodies(s, "more.txt", {AtPerihelion(SmallBodyKind::MinorPlanet, 0.1, "b")}, false);
       }},
      {"every other removed", [&](SkySession& s) { RemoveSmallBodies(s, even); }},
      {"the first hidden", [](SkySession& s) { ShowSmallBodies(s, {0}, false); }},
  };
  std::vector<CanvasCall> before = DrawnWith(kept);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    c.Change(session_);
    SceneCache afresh;
    const std::vector<CanvasCall> calls = DrawnWith(kept);
    EXPECT_EQ(calls, DrawnWith(afresh));
    EXPECT_EQ(kept.SmallBodyBelt().Points, afresh.SmallBodyBelt().Points);
    EXPECT_NE(calls, before);
    before = calls;
  }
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
