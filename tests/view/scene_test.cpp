#include "view/scene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "ephemeris/calendar.h"
#include "ephemeris/delta_t.h"
#include "ephemeris/modern.h"
#include "ephemeris/planet_sky.h"
#include "tests/support/expected_planet_display.h"
#include "tests/support/expected_steps.h"
#include "tests/view/recording_canvas.h"
#include "view/overlays.h"

namespace orvalen {
namespace {

enum Planet { Mercury, Venus, Earth, Mars, Jupiter, Saturn, Uranus, Neptune, Pluto };

constexpr Rgb OrbitPen{0, 50, 100};

// A redraw as the window makes it, onto a recording canvas: the instant
// settled (with the clock stopped unless told), then its frame drawn.
class SceneTest : public testing::Test {
 protected:
  SceneFrame Draw(bool running = false) {
    canvas_.Calls.clear();
    const SceneInstant instant = SettleInstant(controls_, running, julianDay_);
    julianDay_ = instant.JulianDay;
    return DrawScene(canvas_, controls_, instant);
  }
  void OnlyPlanet(int planet) {
    controls_.Planets.fill(false);
    controls_.Planets[planet] = true;
  }

  SceneControls controls_;
  RecordingCanvas canvas_;
  double julianDay_ = 0;
};

// --- Visibility by zoom ----------------------------------------------------------

struct VisibilityCase {
  int Planet;
  int Zoom;
  bool Shown;
};

// Every planet at the first zoom position, at the last one it shows at, and
// (unless it always shows) at the next.
std::vector<VisibilityCase> VisibilityCases() {
  std::vector<VisibilityCase> cases;
  for (int planet = 0; planet < PlanetCount; ++planet) {
    const int last = test::ExpectedPlanetDisplays[planet].LastZoomShown;
    cases.push_back({planet, 1, true});
    cases.push_back({planet, last, true});
    if (last < 150) cases.push_back({planet, last + 1, false});
  }
  return cases;
}

class VisibilityTest : public SceneTest, public testing::WithParamInterface<VisibilityCase> {};

TEST_P(VisibilityTest, IconLabelOrbitAndDistanceShowTogether) {
  const VisibilityCase& c = GetParam();
  OnlyPlanet(c.Planet);
  controls_.ZoomPosition = c.Zoom;
  controls_.SunDistance = true;
  const SceneFrame frame = Draw();
  const PlanetPlacement& p = frame.Planets[c.Planet];
  EXPECT_TRUE(p.Placed);
  EXPECT_EQ(p.IconVisible, c.Shown);
  EXPECT_EQ(p.LabelVisible, c.Shown);
  // Nothing but the background is drawn for a hidden planet.
  EXPECT_EQ(canvas_.Calls.size() > 1, c.Shown);
}

INSTANTIATE_TEST_SUITE_P(Thresholds, VisibilityTest, testing::ValuesIn(VisibilityCases()),
                         [](const testing::TestParamInfo<VisibilityCase>& info) {
                           const std::string planet =
                               test::ExpectedPlanetDisplays[info.param.Planet].Name;
                           return planet + "AtZoom" + std::to_string(info.param.Zoom);
                         });

// --- Icons and labels --------------------------------------------------------------

// The icon and the label at their written-out offsets from the planet's
// scene point. The point is the program's own orbit and projection, which
// tests/ephemeris holds to published positions and projection_test.cpp to
// worked pixels.
TEST_F(SceneTest, IconsAndLabelsSitAtTheirOffsetsFromThePlanet) {
  controls_.ZoomPosition = 1;  // Saturn some 5000 pixels out: still placed
  const SceneFrame frame = Draw();
  const double dayNumber = julianDay_ - ElementEpoch;
  for (int planet = 0; planet < PlanetCount; ++planet) {
    SCOPED_TRACE(planet);
    const THeliocentricPosition p = PlanetPosition(PlanetElements[planet], dayNumber);
    const ScenePoint s = ProjectPoint(frame.View, p.X, p.Y, p.Z);
    const test::ExpectedPlanetDisplay& expected = test::ExpectedPlanetDisplays[planet];
    EXPECT_EQ(frame.Planets[planet].Icon, (ScenePoint{s.x + expected.IconX, s.y + expected.IconY}));
    EXPECT_EQ(frame.Planets[planet].Label,
              (ScenePoint{s.x + expected.LabelX, s.y + expected.LabelY}));
  }
}

TEST_F(SceneTest, UntickedPlanetIsHiddenAndNotPlaced) {
  controls_.Planets[Venus] = false;
  controls_.Planets[Pluto] = false;
  const SceneFrame frame = Draw();
  for (int planet = 0; planet < PlanetCount; ++planet) {
    const bool ticked = planet != Venus && planet != Pluto;
    EXPECT_EQ(frame.Planets[planet].Placed, ticked) << planet;
    EXPECT_EQ(frame.Planets[planet].IconVisible, ticked) << planet;
    EXPECT_EQ(frame.Planets[planet].LabelVisible, ticked) << planet;
  }
}

TEST_F(SceneTest, NamesOffHidesLabelsButNotIcons) {
  controls_.Names = false;
  for (const PlanetPlacement& p : Draw().Planets) {
    EXPECT_TRUE(p.IconVisible);
    EXPECT_FALSE(p.LabelVisible);
  }
}

TEST_F(SceneTest, NothingTickedLeavesBackgroundAndCross) {
  controls_.Planets.fill(false);
  controls_.Orbits = controls_.SunDistance = true;
  controls_.CoordinateSystem = false;
  Draw();
  EXPECT_EQ(canvas_.Calls, std::vector<CanvasCall>{{CanvasCall::Background}});
  controls_.CoordinateSystem = true;
  Draw();
  EXPECT_EQ(canvas_.Calls.size(), 16u);  // background and the cross's fifteen calls
}

// --- Drawing order -------------------------------------------------------------------

// The calls reduced to landmarks: background, the cross's letters and plane,
// each orbit and each distance text.
std::vector<std::string> Landmarks(const std::vector<CanvasCall>& calls) {
  std::vector<std::string> marks;
  for (const CanvasCall& call : calls) {
    if (call.Type == CanvasCall::Background) marks.push_back("background");
    if (call.Type == CanvasCall::Polygon) marks.push_back("plane");
    if (call.Type == CanvasCall::Pen && call.Color == OrbitPen) marks.push_back("orbit");
    if (call.Type == CanvasCall::Text) {
      marks.push_back(call.String.size() == 1 ? call.String : "distance");
    }
  }
  return marks;
}

TEST_F(SceneTest, BackgroundThenCrossThenEachPlanetsOrbitAndDistance) {
  controls_.CoordinateSystem = controls_.SunDistance = true;
  controls_.Planets[Mars] = false;
  Draw();
  std::vector<std::string> expected = {"background", "S", "plane", "N"};
  for (int planet = 0; planet < PlanetCount - 1; ++planet) {
    expected.push_back("orbit");
    expected.push_back("distance");
  }
  EXPECT_EQ(Landmarks(canvas_.Calls), expected);
}

TEST_F(SceneTest, DistanceLineUsesThePositionOfTheShownInstant) {
  OnlyPlanet(Earth);
  controls_.SunDistance = true;
  controls_.Year = 1997, controls_.Month = 8, controls_.Day = 20;
  const SceneFrame frame = Draw();
  const THeliocentricPosition p = PlanetPosition(PlanetElements[Earth], 0);
  const ScenePoint s = ProjectPoint(frame.View, p.X, p.Y, p.Z);
  const std::vector<CanvasCall> tail(canvas_.Calls.end() - 3, canvas_.Calls.end());
  std::string text(" ");  // built by appending: GCC 12 warns falsely on " " + string
  text += FixedFive(p.SunDistance);
  text += " AU ";
  const std::vector<CanvasCall> expected = {FontCall({0, 0, 0}), BrushCall({0, 128, 0}),
                                            TextCall({s.x + 15, s.y - 5}, text)};
  EXPECT_EQ(tail, expected);
  EXPECT_EQ(canvas_.Calls.end()[-5], MoveToCall(s));
}

// --- Texts -----------------------------------------------------------------------------

struct ReadoutCase {
  int EclipticBar, XBar, YBar;
  const char *Ecliptic, *x, *y;
};

class ReadoutTest : public SceneTest, public testing::WithParamInterface<ReadoutCase> {};

TEST_P(ReadoutTest, AnglesAndTheirReadouts) {
  const ReadoutCase& c = GetParam();
  controls_.EclipticBar = c.EclipticBar, controls_.XBar = c.XBar, controls_.YBar = c.YBar;
  const SceneFrame frame = Draw();
  EXPECT_EQ(frame.View.ViewAngleEcliptic, c.EclipticBar + 270);
  EXPECT_EQ(frame.View.ViewAngleX, c.XBar);
  EXPECT_EQ(frame.View.ViewAngleY, c.YBar + 90);
  EXPECT_EQ(frame.EclipticReadout, c.Ecliptic);
  EXPECT_EQ(frame.XReadout, c.x);
  EXPECT_EQ(frame.YReadout, c.y);
}

INSTANTIATE_TEST_SUITE_P(Bars, ReadoutTest,
                         testing::Values(ReadoutCase{180, 0, 90, "180", "0", "0"},
                                         ReadoutCase{0, 90, 180, "0", "90", "90"},
                                         ReadoutCase{360, 180, 270, "360", "180", "180"},
                                         ReadoutCase{30, 60, 120, "30", "60", "30"}));

TEST_F(SceneTest, DateAndJulianDayLinesFromTheFields) {
  const SceneFrame frame = Draw();  // 2011-11-17 00:00
  EXPECT_EQ(frame.DateLine, "2011.11.17  00:00  UT");
  EXPECT_EQ(julianDay_, DateToJulianDay(2011, 11, 17, 0, 0, 0, 0));

  controls_.Year = 1997, controls_.Month = 8, controls_.Day = 20;
  controls_.DateLine = false;
  const SceneFrame epoch = Draw();
  EXPECT_EQ(julianDay_, 2450680.5);
  EXPECT_EQ(epoch.JulianDayLine, "JD 2450680.50000");
  EXPECT_EQ(epoch.DateLine, "1997.08.20  00:00  UT");  // written, though not shown
  EXPECT_FALSE(epoch.DateLineVisible);
  EXPECT_TRUE(epoch.JulianDayLineVisible);
}

TEST_F(SceneTest, FieldsAreCutTo16BitsForTheJulianDay) {
  controls_.Month = 65536 + 3;  // reads as March
  Draw();
  EXPECT_EQ(julianDay_, DateToJulianDay(2011, 3, 17, 0, 0, 0, 0));
}

// --- The instant apart from the drawing ------------------------------------------------

// DrawScene draws the instant it is given: the fields and the step are not
// read, and drawing the same instant twice gives the same frame.
TEST_F(SceneTest, DrawSceneDrawsTheGivenInstantOnly) {
  controls_.Year = 1500, controls_.Step = SimulationStep::Year;
  const SceneInstant epoch{2450680.5, "any text"};
  const SceneFrame first = DrawScene(canvas_, controls_, epoch);
  const std::vector<CanvasCall> calls = canvas_.Calls;
  canvas_.Calls.clear();
  EXPECT_EQ(first.JulianDayLine, "JD 2450680.50000");
  EXPECT_EQ(first.DateLine, "any text");
  EXPECT_TRUE(DrawScene(canvas_, controls_, epoch) == first);
  EXPECT_EQ(canvas_.Calls, calls);
  EXPECT_FALSE(DrawScene(canvas_, controls_, SceneInstant{2450680.5, std::nullopt}).DateLine);
}

struct SettleCase {
  const char* What;
  bool Running;
  double Clock;
  SimulationStep Step;
  SceneInstant Expected;
};

class SettleInstantTest : public testing::TestWithParam<SettleCase> {};

// Stopped, the fields (2011-11-17 00:00 unless changed) and their date line;
// running, the clock one step on and no date line, whatever the fields say.
TEST_P(SettleInstantTest, FieldsWhenStoppedTheClockAStepOnWhenRunning) {
  SceneControls controls;
  controls.Step = GetParam().Step;
  EXPECT_EQ(SettleInstant(controls, GetParam().Running, GetParam().Clock), GetParam().Expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SettleInstantTest,
    testing::Values(
        SettleCase{"stopped", false, 1e6, SimulationStep::Day, {2455882.5, "2011.11.17  00:00  UT"}},
        SettleCase{"running by days", true, 2450680.5, SimulationStep::Day, {2450681.5, {}}},
        SettleCase{"running by years", true, 2450680.5, SimulationStep::Year, {2451045.75, {}}}),
    [](const auto& info) { return std::to_string(info.index); });

// --- The running clock ------------------------------------------------------------------

struct StepCase {
  SimulationStep Step;
  double Days;
};

class RunningClockTest : public SceneTest, public testing::WithParamInterface<StepCase> {};

TEST_P(RunningClockTest, EachRedrawAddsOneStepAndLeavesTheDateLine) {
  controls_.Step = GetParam().Step;
  EXPECT_EQ(StepDays(GetParam().Step), GetParam().Days);
  julianDay_ = 2450680.5;
  controls_.Year = 1500;  // the fields are not read while running
  double expected = 2450680.5;
  for (int redraw = 0; redraw < 3; ++redraw) {
    const SceneFrame frame = Draw(/*running=*/true);
    expected = expected + GetParam().Days;
    EXPECT_EQ(julianDay_, expected);
    EXPECT_FALSE(frame.DateLine.has_value());
    EXPECT_EQ(frame.JulianDayLine, "JD " + FixedFive(expected));
  }
}

INSTANTIATE_TEST_SUITE_P(Steps, RunningClockTest,
                         testing::Values(StepCase{SimulationStep::Year, test::YearStepDays},
                                         StepCase{SimulationStep::Month, test::MonthStepDays},
                                         StepCase{SimulationStep::Day, test::DayStepDays},
                                         StepCase{SimulationStep::Hour, test::HourStepDays},
                                         StepCase{SimulationStep::Minute, test::MinuteStepDays}));

TEST_F(SceneTest, HourAndMinuteStepsAreTheDecimalsNotExactFractions) {
  // Counted from day 0, where the sums keep the steps' own excess and shortfall.
  controls_.Planets.fill(false);
  controls_.Step = SimulationStep::Hour;
  julianDay_ = 0;
  for (int i = 0; i < 24; ++i) Draw(true);
  EXPECT_GT(julianDay_, 1);
  controls_.Step = SimulationStep::Minute;
  julianDay_ = 0;
  for (int i = 0; i < 1440; ++i) Draw(true);
  EXPECT_LT(julianDay_, 1);
}

// --- Modern positions ------------------------------------------------------------

TEST_F(SceneTest, FixedOrbitsUnlessAsked) {
  EXPECT_EQ(SceneControls{}.Positions, PositionModel::FixedOrbits);
}

// The Julian day in TT of a day in UT, by Delta T (held to the published
// polynomials in tests/ephemeris/delta_t_test.cpp).
double InTerrestrialTime(double julianDayUT) {
  return julianDayUT + DeltaT(julianDayUT) / 86400;
}

// In 2250 the fixed elements have drifted by degrees: the modern frame puts
// every planet where the modern theory has it at the frame's instant in TT
// (held to published positions in tests/ephemeris/modern_test.cpp), and
// Saturn visibly elsewhere.
TEST_F(SceneTest, ModernPositionsPlaceEachPlanetWhereTheModernTheoryHasIt) {
  controls_.ZoomPosition = 1;
  controls_.Year = 2250;
  const SceneFrame fixed = Draw();
  controls_.Positions = PositionModel::Modern;
  const SceneFrame modern = Draw();
  EXPECT_EQ(julianDay_, DateToJulianDay(2250, 11, 17, 0, 0, 0, 0));
  for (int planet = 0; planet < PlanetCount; ++planet) {
    SCOPED_TRACE(planet);
    const THeliocentricPosition p = ModernPlanetPosition(planet, InTerrestrialTime(julianDay_));
    const ScenePoint s = ProjectPoint(modern.View, p.X, p.Y, p.Z);
    const test::ExpectedPlanetDisplay& expected = test::ExpectedPlanetDisplays[planet];
    EXPECT_EQ(modern.Planets[planet].Icon,
              (ScenePoint{s.x + expected.IconX, s.y + expected.IconY}));
    EXPECT_EQ(modern.Planets[planet].Label,
              (ScenePoint{s.x + expected.LabelX, s.y + expected.LabelY}));
  }
  // Saturn some 17 degrees off: dozens of pixels at zoom 1.
  const ScenePoint a = fixed.Planets[Saturn].Icon, b = modern.Planets[Saturn].Icon;
  EXPECT_GT(std::hypot(a.x - b.x, a.y - b.y), 30);
}

// Everything but the positions follows the same rules: the same calls in the
// same order, the same texts and the same visibility.
TEST_F(SceneTest, ModernPositionsChangeOnlyThePlaces) {
  controls_.CoordinateSystem = controls_.SunDistance = true;
  controls_.Planets[Mars] = false;
  controls_.ZoomPosition = 20;  // the outer planets hidden
  controls_.Year = 1900;
  const SceneFrame fixed = Draw();
  const std::vector<CanvasCall> fixedCalls = canvas_.Calls;
  controls_.Positions = PositionModel::Modern;
  const SceneFrame modern = Draw();
  EXPECT_EQ(Landmarks(canvas_.Calls), Landmarks(fixedCalls));
  ASSERT_EQ(canvas_.Calls.size(), fixedCalls.size());
  for (size_t k = 0; k < canvas_.Calls.size(); ++k) {
    EXPECT_EQ(canvas_.Calls[k].Type, fixedCalls[k].Type) << k;
    EXPECT_EQ(canvas_.Calls[k].Color, fixedCalls[k].Color) << k;
  }
  EXPECT_EQ(modern.DateLine, fixed.DateLine);
  EXPECT_EQ(modern.JulianDayLine, fixed.JulianDayLine);
  EXPECT_EQ(modern.EclipticReadout, fixed.EclipticReadout);
  for (int planet = 0; planet < PlanetCount; ++planet) {
    SCOPED_TRACE(planet);
    EXPECT_EQ(modern.Planets[planet].Placed, fixed.Planets[planet].Placed);
    EXPECT_EQ(modern.Planets[planet].IconVisible, fixed.Planets[planet].IconVisible);
    EXPECT_EQ(modern.Planets[planet].LabelVisible, fixed.Planets[planet].LabelVisible);
  }
}

TEST_F(SceneTest, ModernDistanceLineAndOrbitUseTheModernPlaces) {
  OnlyPlanet(Jupiter);
  controls_.SunDistance = true;
  controls_.Positions = PositionModel::Modern;
  controls_.Year = 2300, controls_.Month = 1, controls_.Day = 1;
  const SceneFrame frame = Draw();
  const THeliocentricPosition p = ModernPlanetPosition(Jupiter, InTerrestrialTime(julianDay_));
  const ScenePoint s = ProjectPoint(frame.View, p.X, p.Y, p.Z);
  std::string text(" ");
  text += FixedFive(p.SunDistance);
  text += " AU ";
  EXPECT_EQ(canvas_.Calls.back(), TextCall({s.x + 15, s.y - 5}, text));

  // The orbit: pen, then through the modern trace's points.
  const OrbitPositions points = ModernOrbitPoints(Jupiter, InTerrestrialTime(julianDay_));
  ASSERT_GE(canvas_.Calls.size(), 1u + 2 + OrbitPointCount);
  EXPECT_EQ(canvas_.Calls[1], PenCall(OrbitPen));
  const auto project = [&](const THeliocentricPosition& q) {
    return ProjectPoint(frame.View, q.X, q.Y, q.Z);
  };
  EXPECT_EQ(canvas_.Calls[2], MoveToCall(project(points[0])));
  for (int k = 0; k < OrbitPointCount; ++k) {
    EXPECT_EQ(canvas_.Calls[3 + k], LineToCall(project(points[k]))) << k;
  }
}

// The scene's modern places are the sky table's: the same instant in TT,
// UT + Delta T. Each planet's distance line reads the distance from the Sun
// the table gives (its five decimals tell an instant some minutes off for
// Mercury, and Delta T is 12 minutes in 2300 and about two days in 9000).
// The Earth is left out: the scene draws the Earth-Moon barycentre, the table
// the Earth's centre, up to 0.00003 AU apart.
class ModernSceneTest : public SceneTest, public testing::WithParamInterface<int> {};

TEST_P(ModernSceneTest, DistanceLinesReadTheSkyTablesDistances) {
  controls_.Positions = PositionModel::Modern;
  controls_.SunDistance = true;
  controls_.ZoomPosition = 1;  // every planet shown
  controls_.Year = GetParam(), controls_.Month = 3, controls_.Day = 20, controls_.Hour = 6;
  Draw();
  const auto table = SkyTable(julianDay_, PositionModel::Modern);
  ASSERT_TRUE(table);
  std::vector<std::string> texts;
  for (const CanvasCall& call : canvas_.Calls)
    if (call.Type == CanvasCall::Text) texts.push_back(call.String);
  for (int planet = 0; planet < PlanetCount; ++planet) {
    if (planet == Earth) continue;
    std::string expected(" ");
    expected += FixedFive((*table)[planet].SunDistance);
    expected += " AU ";
    EXPECT_NE(std::find(texts.begin(), texts.end(), expected), texts.end())
        << "planet " << planet << ": no distance line reads \"" << expected << "\"";
  }
}

INSTANTIATE_TEST_SUITE_P(Years, ModernSceneTest, testing::Values(1900, 2024, 2300, 9000));

}  // namespace
}  // namespace orvalen
