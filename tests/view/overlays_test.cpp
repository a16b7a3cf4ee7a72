#include "view/overlays.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <locale>
#include <string>
#include <vector>

#include "ephemeris/catalogue.h"
#include "ephemeris/modern.h"
#include "tests/view/recording_canvas.h"

namespace orvalen {
namespace {

constexpr ScenePoint Sun{250, 250};

ViewState View(int eclipticBar, int xBar, int yBar, int zoom) {
  return {eclipticBar + 270, xBar, yBar + 90, zoom};
}

// --- Coordinate cross ------------------------------------------------------

struct CrossCase {
  int EclipticBar, XBar, YBar;
  ScenePoint S, A, B, C, D, N;
};

class CoordinateSystemTest : public testing::TestWithParam<CrossCase> {};

TEST_P(CoordinateSystemTest, DrawsSouthAxisPlaneAndNorthAxisInThisOrder) {
  const CrossCase& c = GetParam();
  const std::vector<CanvasCall> expected = {
      BrushCall({0, 0, 0}),    PenCall({0, 250, 0}),  MoveToCall(c.S),
      LineToCall(Sun),         FontCall({0, 128, 0}), TextCall({c.S.x + 5, c.S.y + 5}, "S"),
      BrushCall({30, 30, 30}), PenCall({60, 60, 60}), PolygonCall({c.A, c.B, c.C, c.D}),
      BrushCall({0, 0, 0}),    PenCall({250, 0, 0}),  MoveToCall(c.N),
      LineToCall(Sun),         FontCall({255, 0, 0}), TextCall({c.N.x + 5, c.N.y + 5}, "N"),
  };
  // The cross has the same size on screen at every zoom.
  for (int zoom : {1, 4, 10, 150}) {
    SCOPED_TRACE(zoom);
    RecordingCanvas canvas;
    DrawCoordinateSystem(canvas, View(c.EclipticBar, c.XBar, c.YBar, zoom));
    EXPECT_EQ(canvas.Calls, expected);
  }
}

INSTANTIATE_TEST_SUITE_P(
    WorkedViews, CoordinateSystemTest,
    testing::Values(
        // Start-up: both half-axes end-on, the plane a diamond.
        CrossCase{0, 90, 180, {250, 250}, {483, 250}, {250, 17}, {17, 250}, {250, 483}, {250, 250}},
        // Start of the opening animation: the plane edge-on.
        CrossCase{180, 0, 90, {250, 17}, {250, 250}, {17, 250}, {250, 250}, {483, 250}, {250, 483}},
        CrossCase{
            30, 60, 120, {75, 133}, {301, 351}, {396, 75}, {199, 149}, {104, 425}, {425, 367}}));

// --- Orbits ------------------------------------------------------------------

class OrbitTest : public testing::TestWithParam<int> {};

TEST_P(OrbitTest, ClosedPolylineOf46PointsThroughThePlanet) {
  const TOrbitalElements& elements = PlanetElements[GetParam()];
  for (const ViewState& view : {View(0, 90, 180, 1), View(30, 60, 120, 10)}) {
    for (double dayNumber : {0.0, 5113.5, -36524.25}) {
      RecordingCanvas canvas;
      const double before = dayNumber;
      DrawOrbit(canvas, view, elements, dayNumber);
      EXPECT_EQ(dayNumber, before);

      ASSERT_EQ(canvas.Calls.size(), 48u);  // pen, move-to, 46 line-tos
      EXPECT_EQ(canvas.Calls[0], PenCall({0, 50, 100}));
      ASSERT_EQ(canvas.Calls[1].Type, CanvasCall::MoveTo);
      std::vector<ScenePoint> points;
      for (size_t k = 2; k < canvas.Calls.size(); ++k) {
        ASSERT_EQ(canvas.Calls[k].Type, CanvasCall::LineTo);
        points.push_back(canvas.Calls[k].Points[0]);
      }
      // The first line has no length; the 45th point is the planet now; the
      // 46th closes on the first.
      EXPECT_EQ(points[0], canvas.Calls[1].Points[0]);
      const THeliocentricPosition now = PlanetPosition(elements, dayNumber);
      EXPECT_EQ(points[44], ProjectPoint(view, now.X, now.Y, now.Z));
      EXPECT_EQ(points[45], points[0]);
      // The first point lies 8 degrees of mean motion ahead, not at the planet.
      const THeliocentricPosition ahead =
          PlanetPosition(elements, dayNumber + 8 * (1 / elements.DailyMotion));
      EXPECT_EQ(points[0], ProjectPoint(view, ahead.X, ahead.Y, ahead.Z));
    }
  }
}

INSTANTIATE_TEST_SUITE_P(AllPlanets, OrbitTest, testing::Range(0, PlanetCount));

// The modern trace keeps the rule of steps (8 degrees of the catalogue's mean
// motion, starting one step ahead), but each point is the modern position at
// its own time: the 45th is the place one mean period on, not the planet now.
class ModernOrbitTest : public testing::TestWithParam<int> {};

double Separation(const THeliocentricPosition& a, const THeliocentricPosition& b) {
  const double dot = a.X * b.X + a.Y * b.Y + a.Z * b.Z;
  return std::acos(std::min(1.0, dot / (a.SunDistance * b.SunDistance))) * 180 / 3.14159265358979;
}

TEST_P(ModernOrbitTest, EachPointIsTheModernPlaceAtItsOwnTime) {
  const int planet = GetParam();
  const double step = 8 / PlanetElements[planet].DailyMotion;    // days
  for (double julianDay : {2415020.5, 2451545.0, 2561118.5}) {   // 1900, 2000, 2300
    SCOPED_TRACE(julianDay);
    const OrbitPositions points = ModernOrbitPoints(planet, julianDay);
    for (int k = 1; k <= OrbitPointCount; ++k) {
      const THeliocentricPosition at = ModernPlanetPosition(planet, julianDay + k * step);
      // Summed steps against one product: a few rounding errors of the day.
      const double tolerance = 1e-9 * at.SunDistance;
      EXPECT_NEAR(points[k - 1].X, at.X, tolerance) << "point " << k;
      EXPECT_NEAR(points[k - 1].Y, at.Y, tolerance) << "point " << k;
      EXPECT_NEAR(points[k - 1].Z, at.Z, tolerance) << "point " << k;
      EXPECT_NEAR(points[k - 1].SunDistance, at.SunDistance, tolerance) << "point " << k;
    }
    // One mean period on, the planet is back near its place: within what the
    // catalogue's mean motion misses of the modern motion over one period
    // (measured: up to 3.8 degrees, Uranus; Pluto 2.7).
    const THeliocentricPosition now = ModernPlanetPosition(planet, julianDay);
    EXPECT_LT(Separation(points[44], now), 4.5);
    EXPECT_GT(Separation(points[0], now), 4.0);  // the first point is 8 degrees of mean motion on
  }
}

INSTANTIATE_TEST_SUITE_P(AllPlanets, ModernOrbitTest, testing::Range(0, PlanetCount));

// --- Sun-distance line ---------------------------------------------------------

TEST(SunDistanceTest, LineThenTextOnGreenBoxBesideThePlanet) {
  RecordingCanvas canvas;
  DrawSunDistance(canvas, 390, 250, 250, 250, 1.0);
  const std::vector<CanvasCall> expected = {
      PenCall({0, 128, 0}), MoveToCall({390, 250}), LineToCall(Sun),
      FontCall({0, 0, 0}),  BrushCall({0, 128, 0}), TextCall({405, 245}, " 1.00000 AU "),
  };
  EXPECT_EQ(canvas.Calls, expected);
}

TEST(SunDistanceTest, TextNextToFarOffPointSaturatesInsteadOfOverflowing) {
  RecordingCanvas canvas;
  DrawSunDistance(canvas, INT32_MAX, INT32_MIN, 250, 250, 30.5);
  ASSERT_EQ(canvas.Calls.back().Type, CanvasCall::Text);
  EXPECT_EQ(canvas.Calls.back().Points[0], (ScenePoint{INT32_MAX, INT32_MIN}));
  EXPECT_EQ(canvas.Calls.back().String, " 30.50000 AU ");
}

// --- Numbers in the scene --------------------------------------------------------

TEST(FixedFiveTest, FiveDecimalsNoGrouping) {
  const std::pair<double, const char*> cases[] = {
      {1, "1.00000"},
      {0.123456, "0.12346"},
      {39.58, "39.58000"},
      {2450680.5, "2450680.50000"},
      {1234567.25, "1234567.25000"},
      {-0.5, "-0.50000"},
  };
  for (const auto& [value, text] : cases) EXPECT_EQ(FixedFive(value), text) << value;
}

// A locale that writes "1.234,5": the numbers of the scene must not follow it.
struct CommaDecimals : std::numpunct<char> {
  char do_decimal_point() const override { return ','; }
  char do_thousands_sep() const override { return '.'; }
  std::string do_grouping() const override { return "\3"; }
};

TEST(FixedFiveTest, IgnoresTheLocale) {
  const std::locale savedGlobal;
  std::locale::global(std::locale(std::locale::classic(), new CommaDecimals));
  const std::string savedC = std::setlocale(LC_ALL, nullptr);
  const bool german = std::setlocale(LC_ALL, "de_DE.UTF-8") || std::setlocale(LC_ALL, "de_DE");

  RecordingCanvas canvas;
  DrawSunDistance(canvas, 0, 0, 250, 250, 1);
  EXPECT_EQ(canvas.Calls.back().String, " 1.00000 AU ");
  EXPECT_EQ(FixedFive(2450680.5), "2450680.50000");

  std::setlocale(LC_ALL, savedC.c_str());
  std::locale::global(savedGlobal);
  if (!german) GTEST_SKIP() << "no German C locale installed; checked the C++ locale only";
}

}  // namespace
}  // namespace orvalen
