// Frames drawn through a kept SceneCache against frames drawn afresh: the
// cache may save work, never change a pixel or a placement.
#include "view/scene_cache.h"

#include <gtest/gtest.h>

#include <QImage>
#include <bit>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "ephemeris/modern.h"
#include "tests/support/test_application.h"
#include "tests/view/recording_canvas.h"
#include "view/image_canvas.h"
#include "view/scene.h"

namespace orvalen {
namespace {

bool SameBits(double a, double b) {
  return std::bit_cast<uint64_t>(a) == std::bit_cast<uint64_t>(b);
}

bool SamePosition(const THeliocentricPosition& a, const THeliocentricPosition& b) {
  return SameBits(a.SunDistance, b.SunDistance) && SameBits(a.X, b.X) && SameBits(a.Y, b.Y) &&
         SameBits(a.Z, b.Z);
}

// --- Lookups ---------------------------------------------------------------------

struct Lookup {
  int Planet;
  double DayNumber;
  double EccentricityChange;  // added to the catalogue's eccentricity
};

TEST(SceneCacheTest, EveryLookupGivesTheComputedDoubles) {
  // Repeats, new day numbers, another planet in between, a zero of the other
  // sign, and elements changed under the same day number.
  const std::vector<Lookup> lookups = {
      {2, 5000, 0},      {2, 5000, 0},   {2, 5001, 0}, {2, 5000, 0},        {4, 5000, 0},
      {2, 5000, 0},      {0, 0.0, 0},    {0, -0.0, 0}, {0, 0.0, 0},         {3, 123.25, 0},
      {3, 123.25, 0.01}, {3, 123.25, 0}, {8, -1e5, 0}, {8, -1e5 + 1e-9, 0}, {8, -1e5, 0},
  };
  SceneCache cache;
  for (size_t k = 0; k < lookups.size(); ++k) {
    SCOPED_TRACE("lookup " + std::to_string(k));
    const Lookup& l = lookups[k];
    TOrbitalElements elements = PlanetElements[l.Planet];
    elements.Eccentricity += l.EccentricityChange;

    EXPECT_TRUE(SamePosition(cache.Position(l.Planet, elements, l.DayNumber),
                             PlanetPosition(elements, l.DayNumber)));
    // The shape follows the elements: the changed eccentricity gives its own.
    const OrbitShape& shape = cache.Shape(l.Planet, elements);
    const OrbitShape expected = OrbitShapeOf(elements);
    EXPECT_TRUE(SameBits(shape.Elements.Eccentricity, elements.Eccentricity));
    EXPECT_TRUE(SameBits(shape.Elements.MeanLongitude, elements.MeanLongitude));
    EXPECT_TRUE(SameBits(shape.SemiLatusRectum, expected.SemiLatusRectum));
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(SameBits(shape.Centre[i], expected.Centre[i])) << i;
    const OrbitPositions& near = cache.NearOrbit(l.Planet, elements, l.DayNumber);
    const OrbitPositions nearExpected = NearOrbitPoints(expected, l.DayNumber);
    for (int i = 0; i < OrbitPointCount; ++i) {
      EXPECT_TRUE(SamePosition(near[i], nearExpected[i])) << "orbit point " << i;
    }
  }
}

// The two models' slots are apart: the same number as a day number for the
// fixed elements and as a Julian day for the modern theory never meet, in
// either order.
TEST(SceneCacheTest, ModernLookupsGiveTheirOwnDoubles) {
  const std::vector<std::pair<int, double>> lookups = {
      {5, 2451545.0}, {5, 2451545.0}, {5, 2451546.0}, {0, 2415020.5},
      {5, 2451545.0}, {8, 2561118.5}, {8, 2561118.5}, {8, 0.0},
  };
  SceneCache cache;
  for (size_t k = 0; k < lookups.size(); ++k) {
    SCOPED_TRACE("lookup " + std::to_string(k));
    const auto [planet, day] = lookups[k];
    const TOrbitalElements& elements = PlanetElements[planet];
    // Fixed orbits first, modern second, then the other way round.
    EXPECT_TRUE(SamePosition(cache.Position(planet, elements, day), PlanetPosition(elements, day)));
    EXPECT_TRUE(SamePosition(cache.ModernPosition(planet, day), ModernPlanetPosition(planet, day)));
    EXPECT_TRUE(SamePosition(cache.Position(planet, elements, day), PlanetPosition(elements, day)));
    const OrbitPositions& modern = cache.ModernOrbit(planet, day);
    const OrbitPositions expected = ModernOrbitPoints(planet, day);
    for (int i = 0; i < OrbitPointCount; ++i) {
      EXPECT_TRUE(SamePosition(modern[i], expected[i])) << "orbit point " << i;
    }
    EXPECT_TRUE(SamePosition(cache.ModernOrbit(planet, day)[44], expected[44]));
  }
}

// --- Whole frames ----------------------------------------------------------------

// One redraw of a session: what changes in it, and whether the clock runs.
struct Redraw {
  const char* What;
  void (*Change)(SkySession&);
  bool Running;
};

// Everything on, then a session that turns the view at one instant (cache
// hits), changes the instant in every way the window does (the stale cache is
// the fault to catch), and hides parts of a frame while the day moves on.
const std::vector<Redraw>& Session() {
  static const std::vector<Redraw> Redraws = {
      {"start-up with everything",
       [](SkySession& s) {
         s.Display.Names = s.Display.Orbits = s.Display.SunDistance =
             s.Display.CoordinateSystem = true;
       },
       false},
      {"same frame again", [](SkySession&) {}, false},
      {"ecliptic bar", [](SkySession& s) { s.View.Ecliptic = 30; }, false},
      {"x and y bars", [](SkySession& s) { s.View.X = 60, s.View.Y = 30; }, false},
      {"zoom 10", [](SkySession& s) { s.View.Zoom = 10; }, false},
      {"day field", [](SkySession& s) { s.Date.Day = 18; }, false},
      {"minute field", [](SkySession& s) { s.Date.Minute = 1; }, false},
      {"year field", [](SkySession& s) { s.Date.Year = 1850; }, false},
      {"clock runs by days", [](SkySession&) {}, true},
      {"and again", [](SkySession&) {}, true},
      // About another centre the orbits' vertices move with it, the view
      // and the instant alone do not say where.
      {"centred on the Earth", [](SkySession& s) { s.Centre = PlanetBody(2); }, false},
      {"centred on Mars at that instant", [](SkySession& s) { s.Centre = PlanetBody(3); }, false},
      {"centred, the clock runs", [](SkySession&) {}, true},
      {"about the Sun again", [](SkySession& s) { s.Centre = SunBody(); }, false},
      {"by minutes", [](SkySession& s) { s.Step = SimulationStep::Minute; }, true},
      {"stopped on the fields", [](SkySession&) {}, false},
      {"orbits off", [](SkySession& s) { s.Display.Orbits = false; }, false},
      {"new day, orbits off", [](SkySession& s) { s.Date.Day = 25; }, false},
      {"orbits on again", [](SkySession& s) { s.Display.Orbits = true; }, false},
      {"Mars unticked", [](SkySession& s) { std::erase(s.Bodies, PlanetBody(3)); }, false},
      {"new month without Mars", [](SkySession& s) { s.Date.Month = 3; }, false},
      {"Mars ticked", [](SkySession& s) { s.Bodies = AllPlanets(); }, false},
      {"zoom 1", [](SkySession& s) { s.View.Zoom = 1; }, false},
      {"zoom 150, running by years",
       [](SkySession& s) {
         s.View.Zoom = 150;
         s.Step = SimulationStep::Year;
       },
       true},
      {"back to the first instant",
       [](SkySession& s) {
         s.Date.Year = 2011, s.Date.Month = 11, s.Date.Day = 17, s.Date.Minute = 0;
         s.View.Zoom = 4;
       },
       false},
      // The model switched at one instant: a position kept for one model
      // must not stand in for the other.
      {"modern positions", [](SkySession& s) { s.Positions = PositionModel::Modern; }, false},
      {"modern, year 2250", [](SkySession& s) { s.Date.Year = 2250; }, false},
      {"fixed orbits again", [](SkySession& s) { s.Positions = PositionModel::FixedOrbits; },
       false},
      {"modern again", [](SkySession& s) { s.Positions = PositionModel::Modern; }, false},
      {"modern, clock runs by days", [](SkySession& s) { s.Step = SimulationStep::Day; }, true},
      {"fixed orbits, clock runs",
       [](SkySession& s) { s.Positions = PositionModel::FixedOrbits; }, true},
      {"modern, stopped on the fields",
       [](SkySession& s) { s.Positions = PositionModel::Modern; }, false},
  };
  return Redraws;
}

// Applies redraw to session and settles its instant, as the window's redraw
// does before it draws.
void Apply(const Redraw& redraw, SkySession& session) {
  redraw.Change(session);
  session.ClockRunning = redraw.Running;
  session.Shown = SettleInstant(session);
}

TEST(SceneCacheTest, KeptCacheDrawsTheCallsAndPlacementsOfAFreshOne) {
  SkySession keptSession, freshSession;
  SceneCache kept;
  for (const Redraw& redraw : Session()) {
    SCOPED_TRACE(redraw.What);
    Apply(redraw, keptSession);
    Apply(redraw, freshSession);
    RecordingCanvas withKept, withFresh;
    const SceneFrame a = DrawScene(withKept, keptSession, kept);
    const SceneFrame b = DrawScene(withFresh, freshSession);
    EXPECT_TRUE(a == b);
    EXPECT_EQ(withKept.Calls, withFresh.Calls);
    EXPECT_TRUE(SameBits(keptSession.Shown.JulianDay, freshSession.Shown.JulianDay));
  }
}

TEST(SceneCacheTest, KeptCacheDrawsThePixelsOfAFreshOne) {
  test::EnsureApplication();
  QImage background(ImageCanvas::Size, ImageCanvas::Size, QImage::Format_RGB32);
  background.fill(qRgb(10, 20, 30));
  ImageCanvas withKept(background), withFresh(background);
  SkySession keptSession, freshSession;
  SceneCache kept;
  for (const Redraw& redraw : Session()) {
    SCOPED_TRACE(redraw.What);
    Apply(redraw, keptSession);
    Apply(redraw, freshSession);
    DrawScene(withKept, keptSession, kept);
    DrawScene(withFresh, freshSession);
    EXPECT_TRUE(withKept.Image() == withFresh.Image());
    EXPECT_EQ(withKept.TextBoxes(), withFresh.TextBoxes());
  }
}

}  // namespace
}  // namespace orvalen
