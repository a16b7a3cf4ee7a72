#include "view/overlays.h"

#include <array>
#include <charconv>

namespace orvalen {
namespace {

constexpr Rgb OrbitPen{0, 50, 100};
constexpr Rgb SouthPen{0, 250, 0};
constexpr Rgb SouthLetter{0, 128, 0};
constexpr Rgb PlaneFill{30, 30, 30};
constexpr Rgb PlaneOutline{60, 60, 60};
constexpr Rgb NorthPen{250, 0, 0};
constexpr Rgb NorthLetter{255, 0, 0};
constexpr Rgb Black{0, 0, 0};
constexpr Rgb DistancePen{0, 128, 0};
constexpr Rgb DistanceText{0, 0, 0};
constexpr Rgb DistanceBox{0, 128, 0};

constexpr ScenePoint Sun{250, 250};

}  // namespace

std::string FixedFive(double value) {
  // Room for the largest double in fixed notation (309 digits) and 5 decimals.
  std::array<char, 400> text;
  const auto result =
      std::to_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed, 5);
  return std::string(text.data(), result.ptr);
}

void DrawOrbit(Canvas& canvas, const ViewState& view, const TOrbitalElements& Elements,
               double DayNumber) {
  canvas.SetPenColor(OrbitPen);
  // Days in which the mean longitude advances by 8 degrees: 8 * (1 / n).
  const double reciprocal = 1 / Elements.DailyMotion;
  for (int k = 1; k <= 46; ++k) {
    DayNumber = DayNumber + 8 * reciprocal;
    const THeliocentricPosition p = PlanetPosition(Elements, DayNumber);
    const ScenePoint s = ProjectPoint(view, p.X, p.Y, p.Z);
    if (k == 1) canvas.MoveTo(s);
    canvas.LineTo(s);
  }
}

void DrawCoordinateSystem(Canvas& canvas, const ViewState& view) {
  const double Q = view.ZoomPosition / 2.0;
  const double c = Q / 1.2;

  canvas.SetBrushColor(Black);
  canvas.SetPenColor(SouthPen);
  const ScenePoint S = ProjectPoint(view, 0, 0, -c);
  canvas.MoveTo(S);
  canvas.LineTo(Sun);
  canvas.SetFontColor(SouthLetter);
  canvas.TextOut(Shifted(S, 5, 5), "S");

  const std::array<ScenePoint, 4> plane = {ProjectPoint(view, c, 0, 0), ProjectPoint(view, 0, c, 0),
                                           ProjectPoint(view, -c, 0, 0),
                                           ProjectPoint(view, 0, -c, 0)};
  canvas.SetBrushColor(PlaneFill);
  canvas.SetPenColor(PlaneOutline);
  canvas.Polygon(plane);

  canvas.SetBrushColor(Black);
  canvas.SetPenColor(NorthPen);
  const ScenePoint N = ProjectPoint(view, 0, 0, c);
  canvas.MoveTo(N);
  canvas.LineTo(Sun);
  canvas.SetFontColor(NorthLetter);
  canvas.TextOut(Shifted(N, 5, 5), "N");
}

void DrawSunDistance(Canvas& canvas, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                     double Distance) {
  canvas.SetPenColor(DistancePen);
  canvas.MoveTo({x1, y1});
  canvas.LineTo({x2, y2});
  canvas.SetFontColor(DistanceText);
  canvas.SetBrushColor(DistanceBox);
  std::string text = " ";
  text += FixedFive(Distance);
  text += " AU ";
  canvas.TextOut(Shifted({x1, y1}, 15, -5), text);
}

}  // namespace orvalen
