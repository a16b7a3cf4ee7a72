// Heliocentric points to scene pixels.
#include "view/projection.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <numbers>
#include <ostream>
#include <random>

namespace orvalen {

void PrintTo(const ScenePoint& p, std::ostream* os) { *os << "(" << p.x << ", " << p.y << ")"; }

namespace {

// The view as the window's bars give it.
ViewState FromBars(int zoom, int eclipticBar, int xBar, int yBar) {
  return {eclipticBar + 270, xBar, yBar + 90, zoom};
}

struct ProjectionCase {
  int Zoom, Bar2, Bar3, Bar4;
  double X, Y, Z;
  ScenePoint Expected;
};

class ProjectPointExamples : public testing::TestWithParam<ProjectionCase> {};

TEST_P(ProjectPointExamples, GivesThePixel) {
  const auto& c = GetParam();
  EXPECT_EQ(ProjectPoint(FromBars(c.Zoom, c.Bar2, c.Bar3, c.Bar4), c.X, c.Y, c.Z), c.Expected);
}

INSTANTIATE_TEST_SUITE_P(WorkedExamples, ProjectPointExamples,
                         testing::Values(
                             // From the north ecliptic pole (start-up view).
                             ProjectionCase{4, 0, 90, 180, 1, 0, 0, {390, 250}},
                             ProjectionCase{4, 0, 90, 180, 0, 1, 0, {250, 110}},
                             ProjectionCase{4, 0, 90, 180, 0, 0, 1, {250, 250}},
                             ProjectionCase{4, 0, 90, 180, 0, 0, -1, {250, 250}},
                             ProjectionCase{4, 0, 90, 180, -0.5, 0.25, 0.1, {180, 215}},
                             // Edge-on (start of the opening animation).
                             ProjectionCase{4, 180, 0, 90, 1, 0, 0, {250, 250}},
                             ProjectionCase{4, 180, 0, 90, 0, 1, 0, {110, 250}},
                             ProjectionCase{4, 180, 0, 90, 0, 0, 1, {250, 390}},
                             // An oblique view.
                             ProjectionCase{10, 30, 60, 120, 1, 0, 0, {262, 274}},
                             ProjectionCase{10, 30, 60, 120, 0, 1, 0, {285, 208}},
                             ProjectionCase{10, 30, 60, 120, 0, 0, 1, {292, 278}},
                             ProjectionCase{10, 30, 60, 120, 1.0, 0.5, 0.2, {288, 259}},
                             // Zoom extremes: off-surface values come back unclipped.
                             ProjectionCase{1, 0, 90, 180, 1, 0, 0, {810, 250}},
                             ProjectionCase{150, 0, 90, 180, 1, 0, 0, {254, 250}},
                             // Position 5 divides by 2.5, not 2.
                             ProjectionCase{5, 0, 90, 180, 1, 0, 0, {362, 250}},
                             // Exact halves go to the even neighbour (zoom 112: 5 pixels per AU).
                             ProjectionCase{112, 0, 90, 180, 0.5, 0, 0, {252, 250}},
                             ProjectionCase{112, 0, 90, 180, -0.5, 0, 0, {248, 250}},
                             ProjectionCase{112, 0, 90, 180, 0, 0.5, 0, {250, 248}},
                             ProjectionCase{112, 0, 90, 180, 0.3, 0, 0, {252, 250}},
                             ProjectionCase{112, 0, 90, 180, 0.7, 0, 0, {254, 250}}));

TEST(ProjectPoint, SunIsTheCentreForEveryViewAndZoom) {
  for (int zoom : {1, 4, 37, 150})
    for (int bar2 : {0, 45, 180, 360})
      for (int bar3 : {0, 90, 180})
        for (int bar4 : {90, 180, 270})
          EXPECT_EQ(ProjectPoint(FromBars(zoom, bar2, bar3, bar4), 0, 0, 0),
                    (ScenePoint{250, 250}));
}

TEST(ProjectPoint, EclipticBarAtBothEndsGivesTheSamePicture) {
  for (double x : {-3.0, 0.4, 7.5})
    EXPECT_EQ(ProjectPoint(FromBars(4, 0, 60, 150), x, 1.3, -0.7),
              ProjectPoint(FromBars(4, 360, 60, 150), x, 1.3, -0.7));
}

TEST(ProjectPoint, AbsurdInputsGiveDefinedPixels) {
  constexpr double Inf = std::numeric_limits<double>::infinity();
  constexpr int32_t Highest = std::numeric_limits<int32_t>::max();
  constexpr int32_t Lowest = std::numeric_limits<int32_t>::min();
  const ViewState top = FromBars(4, 0, 90, 180);
  EXPECT_EQ(ProjectPoint(top, 1e300, 0, 0).x, Highest);
  EXPECT_EQ(ProjectPoint(top, -1e300, 0, 0).x, Lowest);
  EXPECT_EQ(ProjectPoint(top, std::nan(""), 0, 0), (ScenePoint{250, 250}));
  // An infinite coordinate saturates, or meets an infinity of the other sign
  // and gives NaN, the centre: never some pixel in between.
  const auto definedPixel = [](int32_t c) { return c == Lowest || c == 250 || c == Highest; };
  for (const ViewState& v : {top, FromBars(4, 180, 0, 90), FromBars(10, 30, 60, 120)})
    for (const auto& [x, y, z] :
         {std::array{Inf, 0.0, 0.0}, std::array{-Inf, 0.0, 0.0}, std::array{0.0, Inf, 0.0},
          std::array{0.0, 0.0, -Inf}, std::array{Inf, Inf, Inf}, std::array{-Inf, Inf, -Inf}}) {
      const ScenePoint p = ProjectPoint(v, x, y, z);
      EXPECT_TRUE(definedPixel(p.x) && definedPixel(p.y))
          << p.x << ", " << p.y << " for " << x << ", " << y << ", " << z;
    }
  EXPECT_EQ(ProjectPoint({270, 90, 270, 0}, 0, 0, 0), (ScenePoint{250, 250}));  // 0 / 0
  EXPECT_EQ(ProjectPoint({270, 90, 270, 0}, 1, 0, 0).x, Highest);
}

// The four steps written out afresh for every point, sines and cosines
// included: the pixels a Projection, which works them out once, must give.
ScenePoint Afresh(const ViewState& v, double x, double y, double z) {
  const double eclipticAngle = (v.ViewAngleEcliptic / 180.0) * std::numbers::pi;
  const double xAngle = (v.ViewAngleX / 180.0) * std::numbers::pi;
  const double yAngle = (v.ViewAngleY / 180.0) * std::numbers::pi;
  const double q = v.ZoomPosition / 2.0;
  const double p1 = x * std::sin(eclipticAngle) - y * std::cos(eclipticAngle);
  const double q1 = x * std::cos(eclipticAngle) + y * std::sin(eclipticAngle);
  const double p2 = z * std::sin(xAngle) - q1 * std::cos(xAngle);
  const double q2 = z * std::cos(xAngle) + q1 * std::sin(xAngle);
  const double p3 = p1 * std::sin(yAngle) - p2 * std::cos(yAngle);
  return {static_cast<int32_t>(250 + std::nearbyint(p3 * 280 / q)),
          static_cast<int32_t>(250 + std::nearbyint(q2 * 280 / q))};
}

TEST(Projection, GivesTheSamePixelsAsTheStepsWorkedAfresh) {
  std::mt19937_64 random(20111117);
  std::uniform_int_distribution<int> zoom(1, 150), bar2(0, 360), bar3(0, 180), bar4(90, 270);
  std::uniform_real_distribution<double> coordinate(-50, 50);
  std::uniform_int_distribution<int> pixel(-3000, 3000);
  // The start-up view, the edge-on view and two zooms with ties first.
  const ViewState fixed[] = {FromBars(4, 0, 90, 180), FromBars(4, 180, 0, 90),
                             FromBars(112, 0, 90, 180), FromBars(5, 0, 90, 180)};
  int compared = 0;
  for (int view = 0; view < 400; ++view) {
    const ViewState v =
        view < 4 ? fixed[view] : FromBars(zoom(random), bar2(random), bar3(random), bar4(random));
    const Projection projection(v);
    EXPECT_EQ(projection.View().ZoomPosition, v.ZoomPosition);
    for (int point = 0; point < 200; ++point) {
      // Half of the points on exact half pixels of the top view's scale,
      // where a rounding that differs in the last bit shows first.
      const double scale = 560.0 / v.ZoomPosition;
      const bool half = point % 2 == 0;
      const double x = half ? (pixel(random) + 0.5) / scale : coordinate(random);
      const double y = half ? (pixel(random) + 0.5) / scale : coordinate(random);
      const double z = coordinate(random) / 10;
      const ScenePoint expected = Afresh(v, x, y, z);
      ASSERT_EQ(projection(x, y, z), expected) << "view " << view << " point " << point;
      ASSERT_EQ(ProjectPoint(v, x, y, z), expected) << "view " << view << " point " << point;
      ++compared;
    }
  }
  EXPECT_EQ(compared, 400 * 200);
}

}  // namespace
}  // namespace orvalen
