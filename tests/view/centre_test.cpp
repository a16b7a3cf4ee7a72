// A scene centred on a planet: every body where it stands relative to it,
// the Sun drawn as a body at the negated place of the centre, the distance
// lines from the centre body, the cross at the centre. Held to the planet
// table's geocentric places (the Earth's centre, light-time corrected,
// astrometric J2000) and to Mars' opposition of 2020 October 13
// (../shared/reference-values.md: in-the-sky.org's almanac).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "ephemeris/calendar.h"
#include "ephemeris/planet_sky.h"
#include "tests/view/recording_canvas.h"
#include "view/planet_display.h"
#include "view/scene.h"
#include "view/small_body_set.h"

namespace orvalen {
namespace {

constexpr int Earth = 2;
constexpr int Mars = 3;
// The IAU 2006 obliquity of J2000, as the planet table turns the ecliptic.
constexpr double Obliquity = 84381.406 / 3600 * std::numbers::pi / 180;

// The placement of body in frame; fails the test when it is missing.
BodyPlacement PlacementOf(const SceneFrame& frame, BodyId body) {
  for (const BodyPlacement& p : frame.Bodies)
    if (p.Body == body) return p;
  ADD_FAILURE() << "no placement";
  return {};
}

// A planet's scene point: its icon's corner less the icon's offset.
ScenePoint PointOf(const SceneFrame& frame, int planet) {
  const ScenePoint icon = PlacementOf(frame, PlanetBody(planet)).Icon;
  const ScenePoint offset = PlanetDisplays[static_cast<std::size_t>(planet)].IconOffset;
  return {icon.x - offset.x, icon.y - offset.y};
}

struct ViewCase {
  const char* What;
  ViewAngles View;
  DateFields Date;
};

class EarthCentredTest : public testing::TestWithParam<ViewCase> {
 protected:
  SkySession Session() const {
    SkySession session;
    session.Date = GetParam().Date;
    session.View = GetParam().View;
    session.Positions = PositionModel::Modern;
    session.Centre = PlanetBody(Earth);
    session.Shown = InstantOfFields(session.Date);
    return session;
  }
  RecordingCanvas canvas_;
};

// Each planet stands where the planet table's geocentric vector puts it,
// to the scene's pixel.
TEST_P(EarthCentredTest, PlanetsStandAtTheTablesGeocentricPlaces) {
  const SkySession session = Session();
  const SceneFrame frame = DrawScene(canvas_, session);
  const auto table = SkyTable(session.Shown.JulianDay, session.Positions, AllPlanets());
  ASSERT_TRUE(table.has_value());
  const ViewState view = ProjectionView(session.View);
  for (int planet = 0; planet < PlanetCount; ++planet) {
    if (planet == Earth) continue;
    SCOPED_TRACE(planet);
    const PlanetSky& sky = (*table)[static_cast<std::size_t>(planet)];
    // The astrometric place on the J2000 equator, turned to the ecliptic.
    const double ra = sky.AstrometricRightAscension * 15 * std::numbers::pi / 180;
    const double dec = sky.AstrometricDeclination * std::numbers::pi / 180;
    const double x = sky.EarthDistance * std::cos(dec) * std::cos(ra);
    const double yEq = sky.EarthDistance * std::cos(dec) * std::sin(ra);
    const double zEq = sky.EarthDistance * std::sin(dec);
    const double y = yEq * std::cos(Obliquity) + zEq * std::sin(Obliquity);
    const double z = -yEq * std::sin(Obliquity) + zEq * std::cos(Obliquity);
    const SceneOffset expected = ProjectOffset(view, x, y, z);
    const ScenePoint shown = PointOf(frame, planet);
    EXPECT_LE(std::abs(shown.x - 250 - expected.x), 1.0) << shown.x << " " << expected.x;
    EXPECT_LE(std::abs(shown.y - 250 - expected.y), 1.0) << shown.y << " " << expected.y;
  }
  // The Earth itself at the centre.
  EXPECT_EQ(PointOf(frame, Earth), (ScenePoint{250, 250}));
}

// The Sun is drawn as a body at the negated place of the Earth, its name
// beside it, and its glow where it stands.
TEST_P(EarthCentredTest, TheSunStandsAtTheNegatedPlaceOfTheEarth) {
  const SkySession session = Session();
  const SceneFrame frame = DrawScene(canvas_, session);
  SkySession aboutTheSun = session;
  aboutTheSun.Centre = SunBody();
  RecordingCanvas heliocentric;
  const ScenePoint earth = PointOf(DrawScene(heliocentric, aboutTheSun), Earth);
  const BodyPlacement sun = PlacementOf(frame, SunBody());
  EXPECT_TRUE(sun.IconVisible);
  EXPECT_TRUE(sun.LabelVisible);
  // Negated: as far from the centre as the Earth was from the Sun, across.
  EXPECT_LE(std::abs((sun.Icon.x - 250) + (earth.x - 250)), 1);
  EXPECT_LE(std::abs((sun.Icon.y - 250) + (earth.y - 250)), 1);
  ASSERT_GE(canvas_.Calls.size(), 2u);
  EXPECT_EQ(canvas_.Calls[0].Type, CanvasCall::StarField);
  EXPECT_EQ(canvas_.Calls[1].Type, CanvasCall::Sun);  // no cross in these views
  EXPECT_EQ(canvas_.Calls[1].Points[0], sun.Icon);
  // About the Sun, no Sun of its own: the background's.
  EXPECT_EQ(heliocentric.Calls[0].Type, CanvasCall::Background);
}

INSTANTIATE_TEST_SUITE_P(
    Views, EarthCentredTest,
    testing::Values(ViewCase{"FromTheNorthAtOpposition", {0, 90, 90, 4}, {2020, 10, 13, 0, 0}},
                    ViewCase{"TurnedAndZoomed", {30, 60, 120, 10}, {2024, 4, 8, 18, 0}},
                    ViewCase{"Close", {200, 100, 40, 2}, {1997, 8, 20, 0, 0}}),
    [](const testing::TestParamInfo<ViewCase>& info) { return std::string(info.param.What); });

// At Mars' opposition of 2020 October 13 Mars and the Sun stand on opposite
// sides of the Earth at the centre: the angle between them, seen from the
// north ecliptic pole, within a few degrees of 180.
TEST(CentreTest, AtMarsOppositionMarsAndTheSunStandOnOppositeSides) {
  SkySession session;
  session.Date = {2020, 10, 13, 0, 0};
  session.Positions = PositionModel::Modern;
  session.Centre = PlanetBody(Earth);
  session.Shown = InstantOfFields(session.Date);
  RecordingCanvas canvas;
  const SceneFrame frame = DrawScene(canvas, session);
  const ScenePoint mars = PointOf(frame, Mars);
  const ScenePoint sun = PlacementOf(frame, SunBody()).Icon;
  const double mx = mars.x - 250, my = mars.y - 250, sx = sun.x - 250, sy = sun.y - 250;
  const double angle = std::acos((mx * sx + my * sy) / (std::hypot(mx, my) * std::hypot(sx, sy))) *
                       180 / std::numbers::pi;
  EXPECT_GT(angle, 177) << angle;
  // A month before, they are not.
  session.Date = {2020, 9, 13, 0, 0};
  session.Shown = InstantOfFields(session.Date);
  const SceneFrame before = DrawScene(canvas, session);
  const ScenePoint marsBefore = PointOf(before, Mars);
  const ScenePoint sunBefore = PlacementOf(before, SunBody()).Icon;
  const double bx = marsBefore.x - 250, by = marsBefore.y - 250;
  const double cx = sunBefore.x - 250, cy = sunBefore.y - 250;
  EXPECT_LT(std::acos((bx * cx + by * cy) / (std::hypot(bx, by) * std::hypot(cx, cy))) * 180 /
                std::numbers::pi,
            165);
}

// The distance lines run to the centre body and say from which; the centre
// body has none; the cross and the axes stand at the centre, as drawn about
// the Sun.
TEST(CentreTest, DistanceLinesRunFromTheCentreAndTheCrossStandsThere) {
  SkySession session;
  session.Display.SunDistance = true;
  session.Display.CoordinateSystem = true;
  session.Date = {2020, 10, 13, 0, 0};
  session.Shown = InstantOfFields(session.Date);
  session.Bodies = {PlanetBody(Earth), PlanetBody(Mars)};
  RecordingCanvas aboutTheSun;
  DrawScene(aboutTheSun, session);
  session.Centre = PlanetBody(Earth);
  RecordingCanvas aboutTheEarth;
  const SceneFrame frame = DrawScene(aboutTheEarth, session);
  std::vector<std::string> texts;
  for (const CanvasCall& call : aboutTheEarth.Calls)
    if (call.Type == CanvasCall::Text) texts.push_back(call.String);
  // The cross's letters, then the Sun's line and Mars' (the Earth has none).
  ASSERT_EQ(texts.size(), 4u);
  EXPECT_EQ(texts[0], "S");
  EXPECT_EQ(texts[1], "N");
  EXPECT_EQ(texts[2].substr(0, 5), " \u2641 ");
  EXPECT_EQ(texts[3].substr(0, 5), " \u2641 ");
  // Mars some 0.42 AU from the Earth at its opposition, the Sun some 1.
  EXPECT_EQ(texts[3].substr(5, 3), "0.4") << texts[3];
  EXPECT_EQ(texts[2].substr(5, 3), "0.9") << texts[2];
  // The line from Mars ends at the centre.
  bool lineToCentre = false;
  for (std::size_t i = 1; i < aboutTheEarth.Calls.size(); ++i)
    if (aboutTheEarth.Calls[i].Type == CanvasCall::LineTo &&
        aboutTheEarth.Calls[i - 1].Type == CanvasCall::MoveTo &&
        aboutTheEarth.Calls[i - 1].Points[0] == PointOf(frame, Mars))
      lineToCentre = aboutTheEarth.Calls[i].Points[0] == ScenePoint{250, 250};
  EXPECT_TRUE(lineToCentre);
  // The cross: the same calls about either centre.
  const auto crossOf = [](const RecordingCanvas& canvas) {
    std::vector<CanvasCall> cross;
    for (const CanvasCall& call : canvas.Calls) {
      if (call.Type == CanvasCall::Text && call.String == "N") {
        cross.push_back(call);
        break;
      }
      if (call.Type != CanvasCall::Background && call.Type != CanvasCall::StarField &&
          call.Type != CanvasCall::Sun)
        cross.push_back(call);
    }
    return cross;
  };
  EXPECT_EQ(crossOf(aboutTheEarth), crossOf(aboutTheSun));
}

// A comet at the centre. The comet stands one AU from the Sun on the
// ecliptic's X axis at the instant (its perihelion), so that the Sun stands
// at the negated place, (-1, 0, 0) AU, projected; every other body, the
// belt's points and the orbit traces move with the Sun.
class CometCentredTest : public testing::TestWithParam<ViewCase> {
 protected:
  static constexpr double Instant = 2455882.5;  // 2011-11-17 0:00 UT
  CometCentredTest() {
    SmallBody comet;
    comet.Kind = SmallBodyKind::Comet;
    comet.Name = "C/2011 X1 (Test)";
    comet.Orbit.PerihelionDistance = 1;
    comet.Orbit.Eccentricity = 0.5;
    comet.Orbit.PerihelionJulianDay = Instant;  // Delta T moves it by well under a pixel
    comet.Orbit.EpochJulianDay = Instant;
    SmallBody belt = comet;  // shown, not followed: a point of the belt
    belt.Kind = SmallBodyKind::MinorPlanet;
    belt.Name = "(9) Belt";
    belt.Orbit.PerihelionDistance = 1.2;  // 0.2 AU beyond the comet
    belt.Orbit.Eccentricity = 0.1;
    belt.Orbit.Inclination = 10;
    AddSmallBodies(session_, "comets.txt", {comet}, /*follow=*/true);
    AddSmallBodies(session_, "belt.txt", {belt}, /*follow=*/false);
    session_.View = GetParam().View;
    session_.Shown.JulianDay = Instant;
    session_.Display.SunDistance = true;
  }
  SkySession session_;
};

// The points of the calls of kind in canvas, in order.
std::vector<ScenePoint> PointsOf(const RecordingCanvas& canvas, CanvasCall::Kind kind) {
  std::vector<ScenePoint> points;
  for (const CanvasCall& call : canvas.Calls)
    if (call.Type == kind)
      for (const ScenePoint& p : call.Points)
        if (p != ScenePoint{-1, -1}) points.push_back(p);  // the belt's bodies not drawn
  return points;
}

TEST_P(CometCentredTest, TheSunStandsAtTheNegatedPlaceOfTheComet) {
  RecordingCanvas aboutTheSun;
  const SceneFrame heliocentric = DrawScene(aboutTheSun, session_);
  session_.Centre = SmallBodyId(0);
  RecordingCanvas aboutTheComet;
  const SceneFrame frame = DrawScene(aboutTheComet, session_);
  const ViewState view = ProjectionView(session_.View);
  const SceneOffset sun = ProjectOffset(view, -1, 0, 0);
  const BodyPlacement sunPlacement = PlacementOf(frame, SunBody());
  EXPECT_TRUE(sunPlacement.IconVisible);
  EXPECT_LE(std::abs(sunPlacement.Icon.x - 250 - sun.x), 1.0) << sunPlacement.Icon.x;
  EXPECT_LE(std::abs(sunPlacement.Icon.y - 250 - sun.y), 1.0) << sunPlacement.Icon.y;
  EXPECT_EQ(aboutTheComet.Calls[0].Type, CanvasCall::StarField);
  // The comet's mark at the centre (its placement's icon is the mark's
  // centre in panel coordinates).
  EXPECT_EQ(PlacementOf(frame, SmallBodyId(0)).Icon, (ScenePoint{255, 255}));
  // Each planet moved by the Sun's offset, to the pixel.
  const ScenePoint shift{sunPlacement.Icon.x - 250, sunPlacement.Icon.y - 250};
  const auto near = [&shift](ScenePoint moved, ScenePoint before) {
    return std::abs(moved.x - before.x - shift.x) <= 1 &&
           std::abs(moved.y - before.y - shift.y) <= 1;
  };
  for (int planet = 0; planet < PlanetCount; ++planet) {
    SCOPED_TRACE(planet);
    EXPECT_TRUE(near(PointOf(frame, planet), PointOf(heliocentric, planet)));
  }
  // The belt's point, and the orbit traces drawn about the Sun's place.
  const std::vector<ScenePoint> beltBefore = PointsOf(aboutTheSun, CanvasCall::AddedPoints);
  const std::vector<ScenePoint> beltAfter = PointsOf(aboutTheComet, CanvasCall::AddedPoints);
  ASSERT_EQ(beltBefore.size(), 1u);
  ASSERT_EQ(beltAfter.size(), 1u);
  EXPECT_TRUE(near(beltAfter[0], beltBefore[0])) << beltAfter[0] << " " << beltBefore[0];
  // Every point of a trace that stays on the surface is drawn moved (the
  // distance lines, which end at the centre, left out).
  std::vector<ScenePoint> tracesBefore = PointsOf(aboutTheSun, CanvasCall::LineTo);
  const std::vector<ScenePoint> tracesAfter = PointsOf(aboutTheComet, CanvasCall::LineTo);
  std::erase(tracesBefore, ScenePoint{250, 250});
  std::size_t kept = 0, moved = 0;
  for (const ScenePoint& p : tracesBefore) {
    const int x = p.x + shift.x, y = p.y + shift.y;
    if (x < 2 || y < 2 || x > 497 || y > 497) continue;
    ++kept;
    if (std::any_of(tracesAfter.begin(), tracesAfter.end(),
                    [&](const ScenePoint& q) { return near(q, p); }))
      ++moved;
  }
  EXPECT_GT(kept, 100u);
  EXPECT_EQ(moved, kept);
  // The distance lines name the comet.
  bool named = false;
  for (const CanvasCall& call : aboutTheComet.Calls)
    if (call.Type == CanvasCall::Text && call.String.find("C/2011 X1 (Test) ") == 1) named = true;
  EXPECT_TRUE(named);
}

// A comet the set does not hold, or one that cannot be placed, leaves the
// Sun at the centre.
TEST_P(CometCentredTest, ACentreThatCannotBePlacedIsTheSun) {
  RecordingCanvas aboutTheSun;
  DrawScene(aboutTheSun, session_);
  for (const BodyId centre : {SmallBodyId(7), SunBody()}) {
    session_.Centre = centre;
    RecordingCanvas canvas;
    DrawScene(canvas, session_);
    EXPECT_EQ(canvas.Calls, aboutTheSun.Calls);
  }
}

INSTANTIATE_TEST_SUITE_P(Views, CometCentredTest,
                         testing::Values(ViewCase{"FromTheNorth", {0, 90, 90, 4}, {}},
                                         ViewCase{"TurnedAndZoomed", {30, 60, 120, 10}, {}},
                                         ViewCase{"Close", {200, 100, 40, 3}, {}}),
                         [](const testing::TestParamInfo<ViewCase>& info) {
                           return std::string(info.param.What);
                         });

}  // namespace
}  // namespace orvalen
