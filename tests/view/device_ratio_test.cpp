// The scene on surfaces finer than its 500 x 500 pixels: the projection's
// exact points, how the overlays hand them on, and the canvas at a device
// pixel ratio of 2.

#include <gtest/gtest.h>

#include <QImage>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <random>
#include <span>
#include <vector>

#include "ephemeris/catalogue.h"
#include "tests/support/test_application.h"
#include "tests/view/golden_scenes.h"
#include "tests/view/recording_canvas.h"
#include "view/image_canvas.h"
#include "view/overlays.h"
#include "view/projection.h"
#include "view/scene.h"

namespace orvalen {
namespace {

constexpr Rgb White{255, 255, 255};
constexpr Rgb Red{255, 0, 0};

// The projection's view of the rotation readouts and the zoom.
ViewState FromReadouts(int zoom, int ecliptic, int x, int y) {
  return {ecliptic + 270, x, y + 180, zoom};
}

// --- The projection before rounding ----------------------------------------------

TEST(ProjectOffsetTest, RoundsToProjectPointBitForBit) {
  std::mt19937 random(15);
  std::uniform_int_distribution<int> zoom(1, 150), ecliptic(0, 360), xAxis(0, 180), yAxis(0, 180);
  std::uniform_real_distribution<double> au(-50, 50);
  for (int k = 0; k < 20000; ++k) {
    const ViewState view =
        FromReadouts(zoom(random), ecliptic(random), xAxis(random), yAxis(random));
    const double x = au(random), y = au(random), z = au(random) / 10;
    ASSERT_EQ(ScenePixel(ProjectOffset(view, x, y, z)), ProjectPoint(view, x, y, z));
  }
}

TEST(ProjectOffsetTest, KeepsWhatRoundingDrops) {
  // Start-up view at zoom position 112: 5 pixels per AU, so half an AU is an
  // exact half pixel, which the scene pixel sends to the even neighbour.
  const ViewState view = FromReadouts(112, 0, 90, 90);
  EXPECT_EQ(ProjectOffset(view, 0.5, 0, 0).x, 2.5);
  EXPECT_EQ(ProjectOffset(view, 0, 0.5, 0).y, -2.5);
  EXPECT_NEAR(ProjectOffset(view, 0.26, 0, 0).x, 1.3, 1e-12);
  EXPECT_EQ(ProjectOffset(view, 0, 0, 0), (SceneOffset{0, 0}));
}

TEST(SurfacePointTest, IsTheScenePixelAndTheFractionDropped) {
  struct Case {
    double Offset;
    int32_t Pixel;
    double Fraction;
  };
  const double nan = std::numeric_limits<double>::quiet_NaN();
  for (const Case c : {Case{2.5, 252, 0.5},
                       {-2.5, 248, -0.5},
                       {1.25, 251, 0.25},
                       {-0.75, 249, 0.25},
                       {0.0, 250, 0.0},
                       {nan, 250, 0.0},
                       {1e300, std::numeric_limits<int32_t>::max(), 0.0},
                       {-1e300, std::numeric_limits<int32_t>::min(), 0.0}}) {
    SCOPED_TRACE(c.Offset);
    const SurfacePoint p(SceneOffset{c.Offset, c.Offset});
    EXPECT_EQ(p.Pixel, (ScenePoint{c.Pixel, c.Pixel}));
    EXPECT_EQ(p.FractionX, c.Fraction);
    EXPECT_EQ(p.FractionY, c.Fraction);
  }
  // Whole pixels shift by whole pixels and keep the fraction.
  const SurfacePoint shifted = Shifted(SurfacePoint(SceneOffset{1.25, -0.75}), 5, -5);
  EXPECT_EQ(shifted.Pixel, (ScenePoint{256, 244}));
  EXPECT_EQ(shifted.FractionX, 0.25);
  EXPECT_EQ(shifted.FractionY, 0.25);
}

// --- The overlays hand on the exact points ------------------------------------------

TEST(ExactPointsTest, OrbitVerticesAreTheProjectionsOffsets) {
  const ViewState view = FromReadouts(10, 30, 60, 30);
  RecordingCanvas canvas;
  DrawOrbit(canvas, view, PlanetElements[3], 5113.5);
  const OrbitPositions points = OrbitPoints(PlanetElements[3], 5113.5);
  ASSERT_EQ(canvas.Calls.size(), 48u);
  for (size_t k = 0; k < points.size(); ++k) {
    const SceneOffset exact = ProjectOffset(view, points[k].X, points[k].Y, points[k].Z);
    const SurfacePoint drawn = canvas.Calls[k + 2].Exact.at(0);
    EXPECT_EQ(drawn, SurfacePoint(exact)) << k;
  }
}

// The orbit traced through its kept shape against the orbit through
// OrbitPoints: the same calls at the same scene pixels, each vertex within
// a hair of the exact point, for every planet, far from the element epoch
// and near it, in turned views at the widest and the closest zoom, about
// the Sun and about another centre.
TEST(ExactPointsTest, OrbitTracedThroughItsShapeIsTheOrbitThroughItsPoints) {
  const std::vector<double> days = {-1.2e6, -36525.3, -0.0, 5113.5, 7000.125, 4.1e5 + 0.25};
  const std::vector<ViewState> views = {FromReadouts(1, 0, 90, 90), FromReadouts(4, 30, 60, 30),
                                        FromReadouts(37, 200, 5, 170),
                                        FromReadouts(150, 359, 180, 0)};
  const std::vector<std::array<double, 3>> centres = {{0, 0, 0}, {0.98, -0.2, 0.0001}};
  for (int planet = 0; planet < PlanetCount; ++planet) {
    const OrbitShape shape = OrbitShapeOf(PlanetElements[planet]);
    for (double day : days) {
      for (const ViewState& view : views) {
        for (const auto& c : centres) {
          SCOPED_TRACE(testing::Message() << "planet " << planet << " day " << day << " zoom "
                                          << view.ZoomPosition << " centre " << c[0]);
          const Projection projection = Projection(view).Centred(c[0], c[1], c[2]);
          RecordingCanvas traced, exact;
          DrawOrbit(traced, projection, shape, day);
          DrawOrbit(exact, projection, OrbitPoints(PlanetElements[planet], day));
          ASSERT_EQ(traced.Calls, exact.Calls);
          for (size_t k = 1; k < exact.Calls.size(); ++k) {
            const SurfacePoint& a = traced.Calls[k].Exact.at(0);
            const SurfacePoint& b = exact.Calls[k].Exact.at(0);
            EXPECT_NEAR(a.FractionX, b.FractionX, 1e-9) << k;
            EXPECT_NEAR(a.FractionY, b.FractionY, 1e-9) << k;
          }
        }
      }
    }
  }
}

// Elements PlanetPosition is not defined for are traced through it, point
// for point, whatever it makes of them.
TEST(ExactPointsTest, IrregularOrbitsAreTracedThroughTheirExactPoints) {
  TOrbitalElements hyperbolic = PlanetElements[2];
  hyperbolic.Eccentricity = 1.5;
  TOrbitalElements backwards = PlanetElements[3];
  backwards.Inclination = 120;
  const ViewState view = FromReadouts(10, 30, 60, 30);
  for (const TOrbitalElements& elements : {hyperbolic, backwards}) {
    RecordingCanvas traced, exact;
    DrawOrbit(traced, Projection(view), OrbitShapeOf(elements), 5113.5);
    DrawOrbit(exact, Projection(view), OrbitPoints(elements, 5113.5));
    ASSERT_EQ(traced.Calls.size(), exact.Calls.size());
    for (size_t k = 1; k < exact.Calls.size(); ++k) {
      const SurfacePoint& a = traced.Calls[k].Exact.at(0);
      const SurfacePoint& b = exact.Calls[k].Exact.at(0);
      EXPECT_EQ(a.Pixel, b.Pixel) << k;
      EXPECT_TRUE(std::bit_cast<uint64_t>(a.FractionX) == std::bit_cast<uint64_t>(b.FractionX))
          << k;
    }
  }
}

// On the surfaces of every ratio the traced orbit paints the device pixels
// of the exact one.
TEST(ExactPointsTest, OrbitTracedThroughItsShapePaintsTheSamePixelsAtEveryRatio) {
  test::EnsureApplication();
  const std::vector<ViewState> views = {FromReadouts(4, 0, 90, 90), FromReadouts(2, 30, 60, 30)};
  for (int ratio = 1; ratio <= ImageCanvas::MaxRatio; ++ratio) {
    QImage black(ImageCanvas::Size * ratio, ImageCanvas::Size * ratio, QImage::Format_RGB32);
    black.fill(Qt::black);
    for (const ViewState& view : views) {
      for (double day : {-36525.3, 5113.5}) {
        SCOPED_TRACE(testing::Message() << "ratio " << ratio << " day " << day);
        ImageCanvas traced(black, ratio), exact(black, ratio);
        traced.DrawBackground();
        exact.DrawBackground();
        for (int planet = 0; planet < PlanetCount; ++planet) {
          DrawOrbit(traced, Projection(view), OrbitShapeOf(PlanetElements[planet]), day);
          DrawOrbit(exact, Projection(view), OrbitPoints(PlanetElements[planet], day));
        }
        EXPECT_TRUE(traced.Image() == exact.Image());
      }
    }
  }
}

TEST(ExactPointsTest, CrossLettersKeepTheFractionOfTheirAxisEnds) {
  const ViewState view = FromReadouts(10, 30, 60, 30);
  const double c = 5 / 1.2;
  RecordingCanvas canvas;
  DrawCoordinateSystem(canvas, view);
  ASSERT_EQ(canvas.Calls[5].Type, CanvasCall::Text);
  EXPECT_EQ(canvas.Calls[5].Exact.at(0),
            Shifted(SurfacePoint(ProjectOffset(view, 0, 0, -c)), 5, 5));
  ASSERT_EQ(canvas.Calls[8].Type, CanvasCall::Polygon);
  EXPECT_EQ(canvas.Calls[8].Exact.at(1), SurfacePoint(ProjectOffset(view, 0, c, 0)));
}

TEST(ExactPointsTest, DistanceLineStartsAtThePlanetsExactPoint) {
  SkySession session;
  session.Display.Orbits = false;
  session.Display.SunDistance = true;
  session.Bodies = {PlanetBody(2)};  // the Earth
  session.Shown = SettleInstant(session);
  RecordingCanvas canvas;
  DrawScene(canvas, session);
  const THeliocentricPosition earth =
      PlanetPosition(PlanetElements[2], session.Shown.JulianDay - ElementEpoch);
  const SurfacePoint exact(ProjectOffset(FromReadouts(4, 0, 90, 90), earth.X, earth.Y, earth.Z));
  ASSERT_GE(canvas.Calls.size(), 4u);
  EXPECT_EQ(canvas.Calls[2].Exact.at(0), exact);                   // move to the planet
  EXPECT_EQ(canvas.Calls[3].Exact.at(0), SurfacePoint(250, 250));  // line to the Sun
  EXPECT_NE(exact.FractionX, 0.0);                                 // a point worth placing finer
}

// --- The canvas at ratio 2 ------------------------------------------------------------

QImage Black(int size) {
  QImage image(size, size, QImage::Format_RGB32);
  image.fill(Qt::black);
  return image;
}

std::vector<ScenePoint> Painted(const QImage& image, Rgb c) {
  std::vector<ScenePoint> found;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (image.pixel(x, y) == qRgb(c.Red, c.Green, c.Blue)) found.push_back({x, y});
    }
  }
  return found;
}

// A point of the given pixel with the given fractions.
SurfacePoint At(int32_t x, int32_t y, double fx, double fy) {
  SurfacePoint p(x, y);
  p.FractionX = fx;
  p.FractionY = fy;
  return p;
}

TEST(DoubleRatioCanvasTest, IsTwiceTheSizeWithTheRatioAsDevicePixelRatio) {
  ImageCanvas canvas(Black(1000), 2);
  EXPECT_EQ(canvas.Ratio(), 2);
  EXPECT_EQ(canvas.DeviceSize(), 1000);
  EXPECT_EQ(canvas.Image().size(), QSize(1000, 1000));
  EXPECT_EQ(canvas.Image().devicePixelRatio(), 2.0);
  EXPECT_EQ(ImageCanvas(Black(500), 0).Ratio(), 1);
  EXPECT_EQ(ImageCanvas(Black(500), 9).Ratio(), ImageCanvas::MaxRatio);
}

// Each point goes to the device pixel whose centre lies nearest its exact
// centre, ties to even; a line leaves that end pixel unpainted.
struct DeviceLineCase {
  SurfacePoint From, To;
  std::vector<ScenePoint> Painted;
};

class DoubleRatioLineTest : public testing::TestWithParam<DeviceLineCase> {};

TEST_P(DoubleRatioLineTest, PaintsOneDevicePixelWideFromTheNearestDevicePixels) {
  ImageCanvas canvas(Black(1000), 2);
  canvas.DrawBackground();
  canvas.SetPenColor(White);
  canvas.MoveTo(GetParam().From);
  canvas.LineTo(GetParam().To);
  EXPECT_EQ(Painted(canvas.Image(), White), GetParam().Painted);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, DoubleRatioLineTest,
    testing::Values(
        // Whole pixels: scene pixel (x, y) is the device pixel (2x, 2y), the
        // upper left of its four (their centres tie; the even one wins).
        DeviceLineCase{
            {10, 20}, {13, 20}, {{20, 40}, {21, 40}, {22, 40}, {23, 40}, {24, 40}, {25, 40}}},
        // A quarter pixel to the right and down: the lower right device pixel.
        DeviceLineCase{At(10, 20, 0.25, 0.25),
                       At(13, 20, 0.25, 0.25),
                       {{21, 41}, {22, 41}, {23, 41}, {24, 41}, {25, 41}, {26, 41}}},
        // Up to a quarter pixel to the left: still the upper left one.
        DeviceLineCase{At(10, 20, -0.25, -0.2),
                       At(10, 23, -0.25, -0.2),
                       {{20, 40}, {20, 41}, {20, 42}, {20, 43}, {20, 44}, {20, 45}}},
        // Half a pixel: the next scene pixel's upper left device pixel.
        DeviceLineCase{At(10, 20, 0.5, 0.0), At(10, 21, 0.5, 0.0), {{22, 40}, {22, 41}}},
        // No length: nothing.
        DeviceLineCase{At(10, 20, 0.1, 0.1), At(10, 20, 0.2, 0.2), {}}));

TEST(DoubleRatioCanvasTest, RatioOneDrawsAtTheScenePixelWhateverTheFraction) {
  ImageCanvas whole(Black(500)), exact(Black(500));
  for (ImageCanvas* canvas : {&whole, &exact}) {
    canvas->DrawBackground();
    canvas->SetPenColor(White);
  }
  whole.MoveTo({10, 20});
  whole.LineTo({300, 123});
  exact.MoveTo(At(10, 20, 0.5, -0.5));
  exact.LineTo(At(300, 123, -0.49, 0.49));
  EXPECT_EQ(whole.Image(), exact.Image());
}

TEST(DoubleRatioCanvasTest, PolygonFillsTheSameSquareOfTheScene) {
  ImageCanvas canvas(Black(1000), 2);
  canvas.DrawBackground();
  canvas.SetBrushColor(Red);
  canvas.SetPenColor(Red);
  const std::vector<ScenePoint> square = {{10, 10}, {20, 10}, {20, 20}, {10, 20}};
  canvas.Polygon(square);
  // Device pixels 20..39 filled, and the outline's corner at (40, 40).
  std::vector<ScenePoint> expected;
  for (int y = 20; y <= 40; ++y) {
    for (int x = 20; x <= 40; ++x) expected.push_back({x, y});
  }
  EXPECT_EQ(Painted(canvas.Image(), Red), expected);
}

TEST(DoubleRatioCanvasTest, TextIsTwiceAsLargeAtTwiceTheCoordinates) {
  test::EnsureApplication();
  ImageCanvas one(Black(500)), two(Black(1000), 2);
  EXPECT_EQ(two.TextExtent(" 1.00000 AU "), one.TextExtent(" 1.00000 AU ") * 2);
  two.DrawBackground();
  two.SetBrushColor({0, 128, 0});
  two.SetFontColor({0, 0, 0});
  two.TextOut({100, 100}, " 1.00000 AU ");
  const QRect box(QPoint(200, 200), two.TextExtent(" 1.00000 AU "));
  EXPECT_EQ(two.TextBoxes(), std::vector<QRect>{box});
  // The letters are drawn in the box, not only its brush.
  int letters = 0;
  for (int y = box.top(); y <= box.bottom(); ++y) {
    for (int x = box.left(); x <= box.right(); ++x)
      letters += two.Image().pixel(x, y) == qRgb(0, 0, 0);
  }
  EXPECT_GT(letters, 100);
}

// A frame with every kind of drawing, on backgrounds with a pattern.
QImage Pattern(int size) {
  QImage image(size, size, QImage::Format_RGB32);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) image.setPixel(x, y, qRgb(x % 256, y % 256, 40));
  }
  return image;
}

// Every option on, turned and zoomed: the scene of a golden picture.
SkySession Everything() { return test::RotatedWithEverythingScene(); }

// A canvas brought to another ratio shows that ratio's background, and the
// next frame is the frame of a canvas made at that ratio.
TEST(DoubleRatioCanvasTest, SetRatioShowsTheBackgroundUntilTheFrameIsDrawnAgain) {
  test::EnsureApplication();
  ImageCanvas plain(Pattern(500)), fine(Pattern(1000), 2);
  DrawScene(plain, Everything());
  DrawScene(fine, Everything());

  ImageCanvas canvas(Pattern(500));
  DrawScene(canvas, Everything());
  canvas.SetRatio(2, Pattern(1000));
  EXPECT_EQ(canvas.Ratio(), 2);
  EXPECT_EQ(canvas.Image(), Pattern(1000).convertToFormat(QImage::Format_RGB32));
  EXPECT_TRUE(canvas.TextBoxes().empty());
  DrawScene(canvas, Everything());
  EXPECT_EQ(canvas.Image(), fine.Image());
  EXPECT_EQ(canvas.TextBoxes(), fine.TextBoxes());
  canvas.SetRatio(1, Pattern(500));
  DrawScene(canvas, Everything());
  EXPECT_EQ(canvas.Image(), plain.Image());
}

// A trail left out because every point lies beyond one edge paints nothing
// there at any ratio: the frame is the frame with that trail drawn. Jupiter's
// 1000 days lie beyond the surface at zoom 4, Mars' cross it.
TEST(DoubleRatioCanvasTest, ATrailBeyondAnEdgePaintsNothingAtEveryRatio) {
  for (int ratio = 1; ratio <= ImageCanvas::MaxRatio; ++ratio) {
    SCOPED_TRACE(ratio);
    SkySession session;
    session.Bodies = {PlanetBody(3), PlanetBody(4)};
    session.Display.Orbits = false;
    session.Shown = InstantOfFields(session.Date);
    ImageCanvas plain(Black(500), ratio), jupiter(Black(500), ratio), mars(Black(500), ratio);
    DrawScene(plain, session);
    session.Trails = {1000, PlanetBody(4)};
    DrawScene(jupiter, session);
    EXPECT_EQ(jupiter.Image(), plain.Image());
    session.Trails = {1000, PlanetBody(3)};
    DrawScene(mars, session);
    EXPECT_FALSE(mars.Image() == plain.Image());
    // Its points, walked line by line over the plain frame, paint nothing
    // either.
    SceneCache cache;
    session.Trails = {1000, PlanetBody(4)};
    ImageCanvas walked(Black(500), ratio);
    DrawScene(walked, session, cache);
    const TrailKey key{.StartJulianDay = session.Shown.JulianDay,
                       .Step = session.Step,
                       .Centre = SunBody(),
                       .Positions = session.Positions,
                       .Body = PlanetBody(4),
                       .BodyOrbit = std::nullopt,
                       .CentreOrbit = std::nullopt};
    ASSERT_TRUE(cache.Trails().BeyondOneEdge(key));
    const std::span<const SurfacePoint> points = cache.Trails().Projected(
        key, ProjectionView(session.View), [](const TrailPoint&) { return SurfacePoint{}; });
    ASSERT_EQ(points.size(), 1001u);
    walked.SetPenColor({255, 255, 255});
    walked.Polyline(points);
    EXPECT_EQ(walked.Image(), plain.Image());
  }
}

}  // namespace
}  // namespace orvalen
