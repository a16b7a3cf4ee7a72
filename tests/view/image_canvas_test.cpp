#include "view/image_canvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <span>
#include <vector>

#include "tests/support/test_application.h"
#include "tests/view/recording_canvas.h"
#include "view/raster.h"

namespace orvalen {
namespace {

constexpr int Size = ImageCanvas::Size;
constexpr Rgb White{255, 255, 255};
constexpr Rgb Red{255, 0, 0};
constexpr Rgb Green{0, 128, 0};

QRgb ToQRgb(Rgb c) { return qRgb(c.Red, c.Green, c.Blue); }

QImage Filled(QRgb color, int width = Size, int height = Size) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(color);
  return image;
}

// A background with a different colour at every pixel of a row.
QImage Pattern() {
  QImage image(Size, Size, QImage::Format_RGB32);
  for (int y = 0; y < Size; ++y) {
    for (int x = 0; x < Size; ++x) image.setPixel(x, y, qRgb(x % 256, y % 256, (x / 256) * 128));
  }
  return image;
}

// The pixels of image that have colour c, row by row.
std::vector<ScenePoint> PixelsOf(const QImage& image, Rgb c) {
  std::vector<ScenePoint> found;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (image.pixel(x, y) == ToQRgb(c)) found.push_back({x, y});
    }
  }
  return found;
}

std::vector<ScenePoint> Sorted(std::vector<ScenePoint> points) {
  std::sort(points.begin(), points.end(),
            [](ScenePoint a, ScenePoint b) { return std::tie(a.y, a.x) < std::tie(b.y, b.x); });
  return points;
}

// --- Background ------------------------------------------------------------------

TEST(ImageCanvasBackgroundTest, CopiesTheBackgroundOverTheLastFrame) {
  const QImage background = Pattern();
  ImageCanvas canvas(background);
  canvas.SetPenColor(White);
  canvas.MoveTo({0, 0});
  canvas.LineTo({499, 499});
  canvas.DrawBackground();
  EXPECT_EQ(canvas.Image(), background);
  EXPECT_EQ(canvas.Image().format(), QImage::Format_RGB32);
}

TEST(ImageCanvasBackgroundTest, SmallerPictureIsPutTopLeftOnBlack) {
  ImageCanvas canvas(Filled(qRgb(9, 9, 9), 10, 600).convertToFormat(QImage::Format_ARGB32));
  canvas.DrawBackground();
  EXPECT_EQ(canvas.Image().size(), QSize(Size, Size));
  EXPECT_EQ(canvas.Image().pixel(9, 499), qRgb(9, 9, 9));
  EXPECT_EQ(canvas.Image().pixel(10, 0), qRgb(0, 0, 0));
}

// The canvas copies background rows only as drawing reaches them (and all
// the rest when the surface is read). Drawn over the previous frame, every
// mix of primitives must give what drawing on a full copy gives.
TEST(ImageCanvasBackgroundTest, RowsCopiedOnDemandMatchAFullCopy) {
  test::EnsureApplication();  // for the text
  const auto previousFrame = [](ImageCanvas& canvas) {
    canvas.SetBrushColor(Green);
    const std::vector<ScenePoint> all = {{-10, -10}, {600, -10}, {600, 600}, {-10, 600}};
    canvas.Polygon(all);
    (void)canvas.Image();
  };
  const auto frame = [](ImageCanvas& canvas) {
    canvas.SetPenColor(White);
    canvas.MoveTo({-3000, 40});
    canvas.LineTo({4000, 90});  // a long line across some rows
    canvas.SetBrushColor(Red);
    canvas.SetFontColor(White);
    canvas.TextOut({300, 120}, "S");
    // A U shape: two spans on its lower rows, one on its upper ones.
    const std::vector<ScenePoint> u = {{100, 100}, {140, 100}, {140, 300}, {120, 300},
                                       {120, 200}, {110, 200}, {110, 300}, {100, 300}};
    canvas.Polygon(u);
    const std::vector<ScenePoint> diamond = {{483, 250}, {250, 17}, {17, 250}, {250, 483}};
    canvas.Polygon(diamond);
    canvas.MoveTo({10, 490});
    canvas.LineTo({490, 480});
  };
  ImageCanvas onDemand(Pattern());
  previousFrame(onDemand);
  onDemand.DrawBackground();
  frame(onDemand);

  ImageCanvas fullCopy(Pattern());
  previousFrame(fullCopy);
  fullCopy.DrawBackground();
  (void)fullCopy.Image();  // every row copied before anything is drawn
  frame(fullCopy);

  EXPECT_EQ(onDemand.Image(), fullCopy.Image());
}

// A picture of size pixels square, a different colour at every pixel of a
// row, shifted by seed.
QImage PatternOf(int size, int seed) {
  QImage image(size, size, QImage::Format_RGB32);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x)
      image.setPixel(x, y, qRgb((x + seed) % 256, (y * 3 + seed) % 256, (x / 256 + seed) * 40 % 256));
  }
  return image;
}

// One frame of a sequence: drawn over the background or the star field, its
// drawing, and whether the surface is read after it (a window that is not
// shown leaves rows waiting from frame to frame).
struct SequenceFrame {
  const char* What;
  bool Stars;
  void (*Draw)(ImageCanvas&);
  bool Read;
};

void Orbit(ImageCanvas& canvas, int radius, Rgb pen) {
  canvas.SetPenColor(pen);
  canvas.MoveTo({250 + radius, 250});
  for (int k = 1; k <= 46; ++k) {
    const double a = k * 0.14;
    canvas.LineTo(
        {static_cast<int32_t>(250 + radius * std::cos(a)), static_cast<int32_t>(250 - radius * std::sin(a) / 2)});
  }
}

// A frame drawn over the last one puts the picture back only where that one
// drew: every sequence of frames, drawn on one canvas, must show what each
// frame drawn on a fresh canvas shows.
class FrameSequenceTest : public testing::TestWithParam<int> {};

TEST_P(FrameSequenceTest, EachFrameShowsWhatAFreshCanvasShows) {
  test::EnsureApplication();  // for the text
  const int ratio = GetParam();
  const int size = Size * ratio;
  const QImage background = PatternOf(size, 0);
  const QImage stars = PatternOf(size, 77);
  const QImage glow = PatternOf(40 * ratio, 150);
  const QImage otherStars = PatternOf(size, 20);
  const std::vector<SequenceFrame> frames = {
      {"orbits and a name", false,
       [](ImageCanvas& c) {
         Orbit(c, 100, White);
         Orbit(c, 180, Red);
         c.SetBrushColor(Green);
         c.SetFontColor(White);
         c.TextOut({300, 120}, " 1.00000 AU ");
       },
       true},
      {"the orbits moved, not read", false,
       [](ImageCanvas& c) {
         Orbit(c, 104, White);
         Orbit(c, 175, Red);
       },
       false},
      {"moved again, read", false, [](ImageCanvas& c) { Orbit(c, 108, White); }, true},
      {"nothing drawn", false, [](ImageCanvas&) {}, true},
      {"the plane and a name at the edge", false,
       [](ImageCanvas& c) {
         c.SetBrushColor(Red);
         c.SetPenColor(White);
         const std::vector<ScenePoint> diamond = {{483, 250}, {250, 17}, {17, 250}, {250, 483}};
         c.Polygon(diamond);
         c.SetBrushColor(Green);
         c.SetFontColor(White);
         c.TextOut({470, 495}, "Neptune");
       },
       false},
      {"a line where the plane was", false,
       [](ImageCanvas& c) {
         c.SetPenColor(Red);
         c.MoveTo({0, 200});
         c.LineTo({499, 260});
       },
       true},
      {"the star field, the Sun and an orbit", true,
       [](ImageCanvas& c) {
         c.DrawSun({200, 230});
         Orbit(c, 120, White);
       },
       true},
      {"the Sun moved, not read", true,
       [](ImageCanvas& c) {
         c.DrawSun({210, 240});
         Orbit(c, 122, White);
       },
       false},
      {"back to the background", false, [](ImageCanvas& c) { Orbit(c, 90, Red); }, true},
      {"points added", false,
       [](ImageCanvas& c) {
         const std::vector<ScenePoint> points = {{10, 10}, {250, 251}, {499, 499}};
         const std::vector<Rgb> colours = {Red, Green, White};
         c.AddPoints(points, colours);
         Orbit(c, 60, White);
       },
       true},
      {"more lines than are kept", false,
       [](ImageCanvas& c) {
         c.SetPenColor(White);
         for (int k = 0; k < 80; ++k) {
           c.MoveTo({0, k * 6});
           c.LineTo({499, 499 - k * 6});
         }
       },
       false},
      {"one short line", false,
       [](ImageCanvas& c) {
         c.SetPenColor(Red);
         c.MoveTo({20, 30});
         c.LineTo({40, 35});
       },
       true},
  };
  ImageCanvas kept(background, ratio);
  kept.SetSunPictures(stars, glow, 230);
  for (const SequenceFrame& frame : frames) {
    SCOPED_TRACE(frame.What);
    ImageCanvas fresh(background, ratio);
    fresh.SetSunPictures(stars, glow, 230);
    for (ImageCanvas* canvas : {&kept, &fresh}) {
      if (frame.Stars)
        canvas->DrawStarField();
      else
        canvas->DrawBackground();
      frame.Draw(*canvas);
    }
    if (frame.Read) {
      EXPECT_TRUE(kept.Image() == fresh.Image());
    }
  }
  // New pictures between two frames of the star field.
  kept.DrawStarField();
  Orbit(kept, 100, White);
  (void)kept.Image();
  kept.SetSunPictures(otherStars, glow, 230);
  ImageCanvas fresh(background, ratio);
  fresh.SetSunPictures(otherStars, glow, 230);
  for (ImageCanvas* canvas : {&kept, &fresh}) {
    canvas->DrawStarField();
    Orbit(*canvas, 101, White);
  }
  EXPECT_TRUE(kept.Image() == fresh.Image());
}

INSTANTIATE_TEST_SUITE_P(Ratios, FrameSequenceTest, testing::Values(1, 2));

// --- Lines ---------------------------------------------------------------------------

struct LineCase {
  const char* Name;
  std::vector<ScenePoint> Polyline;  // move to the first, line to the rest
  std::vector<ScenePoint> Painted;   // row by row
};

class LinePixelTest : public testing::TestWithParam<LineCase> {};

TEST_P(LinePixelTest, PaintsEveryPixelButTheEnd) {
  ImageCanvas canvas(Filled(qRgb(0, 0, 0)));
  canvas.DrawBackground();
  canvas.SetPenColor(White);
  const std::vector<ScenePoint>& line = GetParam().Polyline;
  canvas.MoveTo(line[0]);
  for (size_t k = 1; k < line.size(); ++k) canvas.LineTo(line[k]);
  EXPECT_EQ(PixelsOf(canvas.Image(), White), Sorted(GetParam().Painted));
}

INSTANTIATE_TEST_SUITE_P(
    Bresenham, LinePixelTest,
    testing::Values(
        LineCase{"Right", {{10, 10}, {15, 10}}, {{10, 10}, {11, 10}, {12, 10}, {13, 10}, {14, 10}}},
        LineCase{"Left", {{15, 10}, {10, 10}}, {{11, 10}, {12, 10}, {13, 10}, {14, 10}, {15, 10}}},
        LineCase{"Down", {{10, 10}, {10, 13}}, {{10, 10}, {10, 11}, {10, 12}}},
        LineCase{"Diagonal", {{10, 10}, {13, 13}}, {{10, 10}, {11, 11}, {12, 12}}},
        LineCase{"Shallow", {{10, 10}, {14, 11}}, {{10, 10}, {11, 10}, {12, 10}, {13, 11}}},
        LineCase{"Steep", {{10, 10}, {11, 6}}, {{11, 7}, {10, 8}, {10, 9}, {10, 10}}},
        // A half-way pixel stays on the start's row, whichever way is walked.
        LineCase{"TieForward", {{10, 10}, {12, 11}}, {{10, 10}, {11, 10}}},
        LineCase{"TieBackward", {{12, 11}, {10, 10}}, {{11, 11}, {12, 11}}},
        LineCase{"NoLength", {{10, 10}, {10, 10}}, {}},
        // The corner of a polyline is painted by the next line.
        LineCase{
            "Polyline", {{10, 10}, {12, 10}, {12, 12}}, {{10, 10}, {11, 10}, {12, 10}, {12, 11}}},
        LineCase{"ToTheRightEdge", {{497, 5}, {500, 5}}, {{497, 5}, {498, 5}, {499, 5}}},
        LineCase{"OverTheRightEdge", {{499, 5}, {503, 5}}, {{499, 5}}},
        LineCase{"FromOffTheSurface", {{-3, 0}, {2, 0}}, {{0, 0}, {1, 0}}}),
    [](const auto& info) { return std::string(info.param.Name); });

__extension__ typedef __int128 Wide;

// Classic Bresenham, walked from the start through every pixel, kept where
// it lies on the surface.
std::vector<ScenePoint> WalkedLine(ScenePoint a, ScenePoint b) {
  std::vector<ScenePoint> pixels;
  const int64_t dx = std::abs(int64_t{b.x} - a.x), dy = std::abs(int64_t{b.y} - a.y);
  const int64_t sx = b.x >= a.x ? 1 : -1, sy = b.y >= a.y ? 1 : -1;
  int64_t x = a.x, y = a.y;
  const bool xMajor = dx >= dy;
  const int64_t major = xMajor ? dx : dy, minor = xMajor ? dy : dx;
  int64_t decision = 2 * minor - major;
  for (int64_t i = 0; i < major; ++i) {
    if (x >= 0 && x < Size && y >= 0 && y < Size) pixels.push_back({int32_t(x), int32_t(y)});
    if (decision > 0) {
      (xMajor ? y : x) += xMajor ? sy : sx;
      decision -= 2 * major;
    }
    decision += 2 * minor;
    (xMajor ? x : y) += xMajor ? sx : sy;
  }
  return Sorted(pixels);
}

// The same line by the closed form of its minor offset, column by column of
// the surface: usable for lines billions of pixels long.
std::vector<ScenePoint> FormulaLine(ScenePoint a, ScenePoint b) {
  std::vector<ScenePoint> pixels;
  const int64_t dx = int64_t{b.x} - a.x, dy = int64_t{b.y} - a.y;
  const bool xMajor = std::abs(dx) >= std::abs(dy);
  const int64_t major = std::abs(xMajor ? dx : dy), minor = std::abs(xMajor ? dy : dx);
  const int64_t su = (xMajor ? dx : dy) > 0 ? 1 : -1, sv = (xMajor ? dy : dx) >= 0 ? 1 : -1;
  const int64_t u0 = xMajor ? a.x : a.y, v0 = xMajor ? a.y : a.x;
  for (int64_t u = 0; u < Size; ++u) {
    const int64_t i = su * (u - u0);
    if (i < 0 || i >= major) continue;
    const int64_t offset =
        static_cast<int64_t>((Wide{2} * i * minor + major - 1) / (Wide{2} * major));
    const int64_t v = v0 + sv * offset;
    if (v < 0 || v >= Size) continue;
    pixels.push_back(xMajor ? ScenePoint{int32_t(u), int32_t(v)}
                            : ScenePoint{int32_t(v), int32_t(u)});
  }
  return Sorted(pixels);
}

std::vector<ScenePoint> Drawn(ImageCanvas& canvas, ScenePoint a, ScenePoint b) {
  canvas.DrawBackground();
  canvas.MoveTo(a);
  canvas.LineTo(b);
  return PixelsOf(canvas.Image(), White);
}

class LineClipTest : public testing::Test {
 protected:
  void SetUp() override { canvas_.SetPenColor(White); }
  ImageCanvas canvas_{Filled(qRgb(0, 0, 0))};
  std::mt19937 random_{20111117};
};

TEST_F(LineClipTest, ClippedLinesPaintWhatTheFullWalkPaints) {
  std::uniform_int_distribution<int32_t> coordinate(-1500, 2000);
  for (int n = 0; n < 600; ++n) {
    const ScenePoint a{coordinate(random_), coordinate(random_)};
    const ScenePoint b{coordinate(random_), coordinate(random_)};
    const std::vector<ScenePoint> walked = WalkedLine(a, b);
    ASSERT_EQ(FormulaLine(a, b), walked) << a << " to " << b;
    ASSERT_EQ(Drawn(canvas_, a, b), walked) << a << " to " << b;
  }
}

// Lines with both ends on the surface, as most are, and short ones near
// its edges.
TEST_F(LineClipTest, LinesOnTheSurfacePaintTheFullWalk) {
  std::uniform_int_distribution<int32_t> anywhere(0, Size - 1), step(-6, 6);
  for (int n = 0; n < 600; ++n) {
    const ScenePoint a{anywhere(random_), anywhere(random_)};
    const ScenePoint b = n % 2 == 0 ? ScenePoint{anywhere(random_), anywhere(random_)}
                                    : ScenePoint{std::clamp(a.x + step(random_), 0, Size - 1),
                                                 std::clamp(a.y + step(random_), 0, Size - 1)};
    ASSERT_EQ(Drawn(canvas_, a, b), WalkedLine(a, b)) << a << " to " << b;
  }
}

// A polyline paints what its lines one by one paint, on and off the surface,
// over the rows of a new frame's background copied on demand: short steps,
// as a trail's, long ones, and steps that stay on a pixel.
TEST(PolylineTest, PaintsWhatItsLinesPaint) {
  std::mt19937 random(19970820);
  std::uniform_int_distribution<int32_t> start(-60, Size + 60), step(-9, 9), far(-800, 1300);
  for (int n = 0; n < 40; ++n) {
    std::vector<SurfacePoint> points{ScenePoint{start(random), start(random)}};
    for (int k = 0; k < 300; ++k) {
      const ScenePoint last = points.back().Pixel;
      points.emplace_back(k % 50 == 49 ? ScenePoint{far(random), far(random)}
                          : k % 7 == 0 ? last
                                       : ScenePoint{last.x + step(random), last.y + step(random)});
    }
    ImageCanvas polyline(Pattern()), lines(Pattern());
    for (ImageCanvas* canvas : {&polyline, &lines}) {
      canvas->DrawBackground();
      canvas->SetPenColor(White);
    }
    (void)lines.Image();  // every row copied before anything is drawn
    polyline.Polyline(points);
    lines.MoveTo(points.front());
    for (const SurfacePoint& p : std::span(points).subspan(1)) lines.LineTo(p);
    ASSERT_EQ(polyline.Image(), lines.Image()) << n;
  }
}

TEST_F(LineClipTest, LinesBillionsOfPixelsLongAreClippedExactly) {
  constexpr int32_t Min = std::numeric_limits<int32_t>::min();
  constexpr int32_t Max = std::numeric_limits<int32_t>::max();
  std::vector<std::pair<ScenePoint, ScenePoint>> lines = {
      {{Min, Min}, {Max, Max}}, {{Max, Min}, {Min, Max}}, {{Min, 0}, {Max, 499}},
      {{Max, 250}, {Min, 251}}, {{250, Min}, {251, Max}}, {{-1, Min}, {500, Max}},
      {{Min, 499}, {Max, 499}}, {{0, Max}, {0, Min}},     {{Min, Min + 1}, {Max, Max - 7}},
  };
  // Lines through a random point near the surface, ending far out both ways.
  std::uniform_int_distribution<int32_t> near(-20, 520);
  std::uniform_real_distribution<double> angle(0, 6.2831853), reach(1e3, 3e9);
  const auto far = [](double v) {
    return static_cast<int32_t>(std::clamp(v, double{Min}, double{Max}));
  };
  for (int n = 0; n < 300; ++n) {
    const double px = near(random_), py = near(random_), t = angle(random_);
    const double r1 = reach(random_), r2 = reach(random_);
    lines.push_back({{far(px + r1 * std::cos(t)), far(py + r1 * std::sin(t))},
                     {far(px - r2 * std::cos(t)), far(py - r2 * std::sin(t))}});
  }
  int visible = 0;
  for (const auto& [a, b] : lines) {
    const std::vector<ScenePoint> expected = FormulaLine(a, b);
    visible += !expected.empty();
    ASSERT_EQ(Drawn(canvas_, a, b), expected) << a << " to " << b;
  }
  EXPECT_GT(visible, 200);
}

// --- Polygons -------------------------------------------------------------------------

class PolygonTest : public testing::Test {
 protected:
  void SetUp() override {
    canvas_.DrawBackground();
    canvas_.SetPenColor(White);
    canvas_.SetBrushColor(Red);
  }
  QRgb At(int x, int y) const { return canvas_.Image().pixel(x, y); }
  ImageCanvas canvas_{Filled(qRgb(0, 0, 0))};
};

TEST_F(PolygonTest, SquareIsFilledAndOutlined) {
  const std::vector<ScenePoint> square = {{10, 10}, {20, 10}, {20, 20}, {10, 20}};
  canvas_.Polygon(square);
  for (int y = 5; y <= 25; ++y) {
    for (int x = 5; x <= 25; ++x) {
      const bool inside = x >= 10 && x <= 20 && y >= 10 && y <= 20;
      const bool edge = inside && (x == 10 || x == 20 || y == 10 || y == 20);
      const QRgb expected = edge ? ToQRgb(White) : inside ? ToQRgb(Red) : qRgb(0, 0, 0);
      ASSERT_EQ(At(x, y), expected) << x << "," << y;
    }
  }
}

TEST_F(PolygonTest, StartUpPlaneIsAFilledDiamond) {
  const std::vector<ScenePoint> diamond = {{483, 250}, {250, 17}, {17, 250}, {250, 483}};
  canvas_.Polygon(diamond);
  for (ScenePoint corner : diamond) EXPECT_EQ(At(corner.x, corner.y), ToQRgb(White)) << corner;
  for (ScenePoint inner : {ScenePoint{250, 250}, {400, 250}, {250, 100}, {200, 300}}) {
    EXPECT_EQ(At(inner.x, inner.y), ToQRgb(Red)) << inner;
  }
  for (ScenePoint outer : {ScenePoint{484, 250}, {250, 16}, {0, 0}, {499, 499}, {367, 133}}) {
    EXPECT_EQ(At(outer.x, outer.y), qRgb(0, 0, 0)) << outer;
  }
}

TEST_F(PolygonTest, EdgeOnPlaneStillShowsAsALine) {
  const std::vector<ScenePoint> flat = {{250, 250}, {17, 250}, {250, 250}, {483, 250}};
  canvas_.Polygon(flat);
  std::vector<ScenePoint> row;
  for (int x = 17; x <= 483; ++x) row.push_back({x, 250});
  EXPECT_EQ(PixelsOf(canvas_.Image(), White), row);
  EXPECT_TRUE(PixelsOf(canvas_.Image(), Red).empty());
}

TEST_F(PolygonTest, HugeTriangleFillsTheWholeSurface) {
  const std::vector<ScenePoint> triangle = {{-1'000'000'000, -1'000'000'000},
                                            {2'100'000'000, -1'000'000'000},
                                            {-1'000'000'000, 2'100'000'000}};
  canvas_.Polygon(triangle);
  EXPECT_EQ(canvas_.Image(), Filled(ToQRgb(Red)));
}

TEST_F(PolygonTest, LeavesTheCurrentPointAlone) {
  canvas_.MoveTo({100, 100});
  const std::vector<ScenePoint> square = {{10, 10}, {20, 10}, {20, 20}, {10, 20}};
  canvas_.Polygon(square);
  canvas_.LineTo({103, 100});
  EXPECT_EQ(At(100, 100), ToQRgb(White));
  EXPECT_EQ(At(102, 100), ToQRgb(White));
  EXPECT_EQ(At(103, 100), qRgb(0, 0, 0));
}

// The inside of a polygon pixel by pixel, by the rule FillSpans states: a
// pixel is inside when an odd number of edges cross its row at or left of it,
// an edge with a.y <= y < b.y crossing at the rational a.x + (y - a.y) run /
// rise. No walking, no rounding: x >= crossing is compared in products.
std::vector<ScenePoint> InsideByTheRule(const std::vector<ScenePoint>& points, int width,
                                        int height) {
  std::vector<ScenePoint> inside;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      bool odd = false;
      for (size_t k = 0; k < points.size(); ++k) {
        ScenePoint a = points[k], b = points[(k + 1) % points.size()];
        if (a.y > b.y) std::swap(a, b);
        if (y < a.y || y >= b.y) continue;
        const Wide rise = int64_t{b.y} - a.y, run = int64_t{b.x} - a.x;
        odd ^= Wide{x} * rise >= Wide{a.x} * rise + Wide{y - a.y} * run;
      }
      if (odd) inside.push_back({x, y});
    }
  }
  return inside;
}

std::vector<ScenePoint> PixelsOfSpans(const std::vector<PixelSpan>& spans) {
  std::vector<ScenePoint> pixels;
  for (const PixelSpan& span : spans) {
    for (int32_t x = span.Left; x < span.Right; ++x) pixels.push_back({x, span.Y});
  }
  return pixels;
}

TEST(FillSpansTest, RandomPolygonsCoverWhatTheRuleSays) {
  constexpr int Width = 40, Height = 30;
  constexpr int32_t Min = std::numeric_limits<int32_t>::min();
  constexpr int32_t Max = std::numeric_limits<int32_t>::max();
  std::mt19937 random(1997);
  std::uniform_int_distribution<int32_t> near(-25, 65), corners(3, 7);
  std::uniform_int_distribution<int32_t> far(Min, Max);
  for (int n = 0; n < 1500; ++n) {
    std::vector<ScenePoint> points(corners(random));
    for (ScenePoint& p : points) {
      // Every tenth polygon reaches to the ends of the 32-bit range.
      p = n % 10 == 9 ? ScenePoint{far(random), near(random)}
                      : ScenePoint{near(random), near(random)};
    }
    ASSERT_EQ(PixelsOfSpans(FillSpans(points, Width, Height)),
              InsideByTheRule(points, Width, Height))
        << "polygon " << n;
  }
}

// --- Text -----------------------------------------------------------------------------------

class TextTest : public testing::Test {
 protected:
  static void SetUpTestSuite() { test::EnsureApplication(); }
  void SetUp() override { canvas_.DrawBackground(); }

  // The distinct colours inside box.
  std::vector<QRgb> ColoursIn(QRect box) const {
    std::vector<QRgb> colours;
    for (int y = box.top(); y <= box.bottom(); ++y) {
      for (int x = box.left(); x <= box.right(); ++x) {
        const QRgb c = canvas_.Image().pixel(x, y);
        if (std::find(colours.begin(), colours.end(), c) == colours.end()) colours.push_back(c);
      }
    }
    std::sort(colours.begin(), colours.end());
    return colours;
  }
  QImage Box(QRect box) const { return canvas_.Image().copy(box); }

  const QImage background_ = Pattern();
  ImageCanvas canvas_{background_};
};

TEST_F(TextTest, TextOnAnOpaqueBoxOfTheBrush) {
  canvas_.SetFontColor(Red);
  canvas_.SetBrushColor({0, 0, 0});
  canvas_.TextOut({100, 100}, "N");
  const QSize extent = canvas_.TextExtent("N");
  ASSERT_GT(extent.width(), 3);
  ASSERT_GT(extent.height(), 8);
  const QRect box(QPoint(100, 100), extent);
  EXPECT_EQ(canvas_.TextBoxes(), std::vector<QRect>{box});
  // Only the two colours inside, the background all around.
  EXPECT_EQ(ColoursIn(box), (std::vector<QRgb>{qRgb(0, 0, 0), ToQRgb(Red)}));
  const QRect around = box.adjusted(-1, -1, 1, 1);
  for (int x = around.left(); x <= around.right(); ++x) {
    EXPECT_EQ(canvas_.Image().pixel(x, around.top()), background_.pixel(x, around.top()));
    EXPECT_EQ(canvas_.Image().pixel(x, around.bottom()), background_.pixel(x, around.bottom()));
  }
}

TEST_F(TextTest, SameTextAndColoursGiveTheSamePixels) {
  const std::string text = " 1.00000 AU ";
  const QRect first(QPoint(10, 10), canvas_.TextExtent(text));
  const QRect second(QPoint(200, 300), canvas_.TextExtent(text));
  const QRect third(QPoint(10, 400), canvas_.TextExtent(text));
  canvas_.SetFontColor({0, 0, 0});
  canvas_.SetBrushColor(Green);
  canvas_.TextOut({10, 10}, text);
  canvas_.TextOut({200, 300}, text);
  EXPECT_EQ(Box(first), Box(second));
  // Another brush is another box.
  canvas_.SetBrushColor(White);
  canvas_.TextOut({10, 400}, text);
  EXPECT_EQ(ColoursIn(third), (std::vector<QRgb>{qRgb(0, 0, 0), ToQRgb(White)}));
  EXPECT_EQ(canvas_.TextBoxes().size(), 3u);
}

TEST_F(TextTest, BoxesAreClippedToTheSurface) {
  const std::string text = " 1.00000 AU ";
  const QSize extent = canvas_.TextExtent(text);
  canvas_.TextOut({-3, 495}, text);
  canvas_.TextOut({std::numeric_limits<int32_t>::max(), 0}, text);
  canvas_.TextOut({0, std::numeric_limits<int32_t>::min()}, text);
  EXPECT_EQ(canvas_.TextBoxes(), std::vector<QRect>{QRect(0, 495, extent.width() - 3, 5)});
  canvas_.DrawBackground();
  EXPECT_TRUE(canvas_.TextBoxes().empty());
  EXPECT_EQ(canvas_.Image(), background_);
}

}  // namespace
}  // namespace orvalen
