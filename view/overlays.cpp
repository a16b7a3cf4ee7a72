#include "view/overlays.h"

#include <array>
#include <charconv>
#include <cmath>
#include <numbers>

#include "ephemeris/catalogue.h"
#include "ephemeris/modern.h"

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

constexpr SurfacePoint Sun{250, 250};

// The exact scene point of a heliocentric position.
SurfacePoint At(const Projection& projection, double x, double y, double z) {
  return SurfacePoint(projection.Offset(x, y, z));
}

}  // namespace

std::string FixedFive(double value) {
  // Room for the largest double in fixed notation (309 digits) and 5 decimals.
  std::array<char, 400> text;
  const auto result =
      std::to_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed, 5);
  return std::string(text.data(), result.ptr);
}

OrbitPositions OrbitPoints(const TOrbitalElements& elements, double dayNumber) {
  OrbitPositions points;
  // Days in which the mean longitude advances by 8 degrees: 8 * (1 / n).
  const double reciprocal = 1 / elements.DailyMotion;
  for (THeliocentricPosition& p : points) {
    dayNumber = dayNumber + 8 * reciprocal;
    p = PlanetPosition(elements, dayNumber);
  }
  return points;
}

OrbitPositions ModernOrbitPoints(int planet, double julianDay) {
  OrbitPositions points;
  // The steps of OrbitPoints, taken from the Julian day in place of the day number.
  const double reciprocal = 1 / PlanetElements.at(planet).DailyMotion;
  for (THeliocentricPosition& p : points) {
    julianDay = julianDay + 8 * reciprocal;
    p = ModernPlanetPosition(planet, julianDay);
  }
  return points;
}

void DrawOrbit(Canvas& canvas, const ViewState& view, const TOrbitalElements& elements,
               double dayNumber) {
  DrawOrbit(canvas, Projection(view), OrbitPoints(elements, dayNumber));
}

void DrawOrbit(Canvas& canvas, const Projection& projection, const OrbitPositions& points) {
  canvas.SetPenColor(OrbitPen);
  canvas.MoveTo(At(projection, points[0].X, points[0].Y, points[0].Z));
  for (const THeliocentricPosition& p : points) canvas.LineTo(At(projection, p.X, p.Y, p.Z));
}

OrbitShape OrbitShapeOf(const TOrbitalElements& elements) {
  constexpr double Pi = std::numbers::pi;
  const auto radians = [](double degrees) { return degrees * Pi / 180; };
  OrbitShape shape;
  shape.Elements = elements;
  shape.Reciprocal = 1 / elements.DailyMotion;
  // The products and sums exactly as PlanetPosition forms them.
  shape.MeanLongitude = radians(elements.MeanLongitude);
  shape.DailyMotion = radians(elements.DailyMotion);
  shape.Perihelion = radians(elements.PerihelionLongitude);
  const double node = radians(elements.NodeLongitude);
  const double i = radians(elements.Inclination);
  const double e = elements.Eccentricity;
  const double e2 = e * e;
  const double e3 = e2 * e;
  const double e4 = e3 * e;
  const double e5 = e4 * e;
  shape.Centre[0] = 2 * e - e3 / 4 + 5 * e5 / 96;
  shape.Centre[1] = 5 * e2 / 4 - 11 * e4 / 24;
  shape.Centre[2] = 13 * e3 / 12 - 43 * e5 / 64;
  shape.Centre[3] = 103 * e4 / 96;
  shape.Centre[4] = 1097 * e5 / 960;
  shape.Eccentricity = e;
  shape.SemiLatusRectum = elements.SemiMajorAxis * (1 - e2);
  shape.CosPerihelionFromNode = std::cos(shape.Perihelion - node);
  shape.SinPerihelionFromNode = std::sin(shape.Perihelion - node);
  shape.CosNode = std::cos(node);
  shape.SinNode = std::sin(node);
  shape.CosInclination = std::cos(i);
  shape.SinInclination = std::sin(i);
  const bool finite = std::isfinite(shape.Reciprocal) && std::isfinite(shape.MeanLongitude) &&
                      std::isfinite(shape.DailyMotion) && std::isfinite(shape.Perihelion) &&
                      std::isfinite(node) && std::isfinite(shape.SemiLatusRectum);
  shape.Regular = finite && e >= 0 && e < 1 && elements.SemiMajorAxis > 0 &&
                  std::abs(elements.Inclination) < 90;
  return shape;
}

namespace {

// The heliocentric place of shape's planet dayNumber days after the epoch,
// PlanetPosition's within some 1e-13 AU (its radius vector left out): the
// same mean anomaly, then sin km from sin m and cos m, the true anomaly's
// sine and cosine, and the orbit's plane turned by the products of sines
// and cosines that PlanetPosition's arctangents and cosines amount to.
THeliocentricPosition NearPlace(const OrbitShape& shape, double dayNumber) {
  constexpr double TwoPi = 2 * std::numbers::pi;
  const double m =
      RealMod(shape.DailyMotion * dayNumber + shape.MeanLongitude - shape.Perihelion, TwoPi);
  const double s1 = std::sin(m);
  const double c1 = std::cos(m);
  const double s2 = 2 * s1 * c1;
  const double c2 = (c1 - s1) * (c1 + s1);
  const double s3 = s2 * c1 + c2 * s1;
  const double s4 = 2 * s2 * c2;
  const double s5 = s4 * c1 + (c2 - s2) * (c2 + s2) * s1;
  const double v = m + shape.Centre[0] * s1 + shape.Centre[1] * s2 + shape.Centre[2] * s3 +
                   shape.Centre[3] * s4 + shape.Centre[4] * s5;
  const double sv = std::sin(v);
  const double cv = std::cos(v);
  const double r = shape.SemiLatusRectum / (1 + shape.Eccentricity * cv);
  // The argument of latitude u = v + (perihelion - node).
  const double cu = cv * shape.CosPerihelionFromNode - sv * shape.SinPerihelionFromNode;
  const double su = sv * shape.CosPerihelionFromNode + cv * shape.SinPerihelionFromNode;
  const double across = su * shape.CosInclination;
  return {r, r * (shape.CosNode * cu - shape.SinNode * across),
          r * (shape.SinNode * cu + shape.CosNode * across), r * (su * shape.SinInclination)};
}

// x rounded to the nearest whole number, halves to even, for |x| < 2^51: what
// nearbyint gives in the default rounding mode, without the library call a
// plain x86-64 build makes of it. Adding 1.5 * 2^52 leaves no fraction;
// taking it away again leaves the whole number.
double Nearest(double x) {
  constexpr double Shift = 0x1.8p52;
  return (x + Shift) - Shift;
}

// Whether a vertex offset o (scene pixels) lands on the same device pixel as
// every offset within Margin of it, at ratios 1 to 4: the image canvas
// rounds r * o to the nearest device pixel centre, whose boundaries lie at
// whole twelfths of a scene pixel for every such r.
bool ClearOfRounding(double o) {
  constexpr double Margin = 1e-6;       // scene pixels; the near place errs by below 1e-10
  constexpr double Farthest = 1 << 20;  // scene pixels; beyond, the doubles grow coarse
  if (!(std::abs(o) < Farthest)) return false;  // also NaN
  const double twelfths = o * 12;
  return std::abs(twelfths - Nearest(twelfths)) > 12 * Margin;
}

// SurfacePoint(offset) for an offset clear of rounding: the same pixel and
// fractions, rounded without the library.
SurfacePoint ClearVertex(SceneOffset offset) {
  const double x = Nearest(offset.x);
  const double y = Nearest(offset.y);
  SurfacePoint vertex(static_cast<int32_t>(250 + x), static_cast<int32_t>(250 + y));
  vertex.FractionX = offset.x - x;
  vertex.FractionY = offset.y - y;
  return vertex;
}

}  // namespace

OrbitPositions NearOrbitPoints(const OrbitShape& shape, double dayNumber) {
  OrbitPositions points;
  for (THeliocentricPosition& p : points) {
    dayNumber = dayNumber + 8 * shape.Reciprocal;  // OrbitPoints' steps
    p = shape.Regular ? NearPlace(shape, dayNumber) : PlanetPosition(shape.Elements, dayNumber);
  }
  return points;
}

OrbitVertices TraceOrbit(const Projection& projection, const OrbitShape& shape,
                         const OrbitPositions& nearPoints, double dayNumber) {
  OrbitVertices vertices;
  for (std::size_t k = 0; k < vertices.size(); ++k) {
    dayNumber = dayNumber + 8 * shape.Reciprocal;  // OrbitPoints' steps
    const THeliocentricPosition& near = nearPoints[k];
    const SceneOffset offset = projection.Offset(near.X, near.Y, near.Z);
    if (!shape.Regular) {
      vertices[k] = SurfacePoint(offset);  // the exact point itself
    } else if (ClearOfRounding(offset.x) && ClearOfRounding(offset.y)) {
      vertices[k] = ClearVertex(offset);
    } else {
      const THeliocentricPosition p = PlanetPosition(shape.Elements, dayNumber);
      vertices[k] = At(projection, p.X, p.Y, p.Z);
    }
  }
  return vertices;
}

void DrawOrbit(Canvas& canvas, const OrbitVertices& vertices) {
  canvas.SetPenColor(OrbitPen);
  canvas.MoveTo(vertices[0]);
  for (const SurfacePoint& vertex : vertices) canvas.LineTo(vertex);
}

void DrawOrbit(Canvas& canvas, const Projection& projection, const OrbitShape& shape,
               double dayNumber) {
  DrawOrbit(canvas, TraceOrbit(projection, shape, NearOrbitPoints(shape, dayNumber), dayNumber));
}

void DrawCoordinateSystem(Canvas& canvas, const ViewState& view) {
  DrawCoordinateSystem(canvas, Projection(view));
}

void DrawCoordinateSystem(Canvas& canvas, const Projection& projection) {
  const double q = projection.View().ZoomPosition / 2.0;
  const double c = q / 1.2;

  canvas.SetBrushColor(Black);
  canvas.SetPenColor(SouthPen);
  const SurfacePoint south = At(projection, 0, 0, -c);
  canvas.MoveTo(south);
  canvas.LineTo(Sun);
  canvas.SetFontColor(SouthLetter);
  canvas.TextOut(Shifted(south, 5, 5), "S");

  const std::array<SurfacePoint, 4> plane = {At(projection, c, 0, 0), At(projection, 0, c, 0),
                                             At(projection, -c, 0, 0), At(projection, 0, -c, 0)};
  canvas.SetBrushColor(PlaneFill);
  canvas.SetPenColor(PlaneOutline);
  canvas.Polygon(plane);

  canvas.SetBrushColor(Black);
  canvas.SetPenColor(NorthPen);
  const SurfacePoint north = At(projection, 0, 0, c);
  canvas.MoveTo(north);
  canvas.LineTo(Sun);
  canvas.SetFontColor(NorthLetter);
  canvas.TextOut(Shifted(north, 5, 5), "N");
}

void DrawSunDistance(Canvas& canvas, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                     double distance) {
  DrawSunDistance(canvas, SurfacePoint(x1, y1), SurfacePoint(x2, y2), distance);
}

void DrawSunDistance(Canvas& canvas, SurfacePoint from, SurfacePoint to, double distance) {
  canvas.SetPenColor(DistancePen);
  canvas.MoveTo(from);
  canvas.LineTo(to);
  canvas.SetFontColor(DistanceText);
  canvas.SetBrushColor(DistanceBox);
  std::string text = " ";
  text += FixedFive(distance);
  text += " AU ";
  canvas.TextOut(Shifted(from, 15, -5), text);
}

void DrawCentreDistance(Canvas& canvas, SurfacePoint from, SurfacePoint to, double distance,
                        std::string_view symbol) {
  canvas.SetPenColor(DistancePen);
  canvas.MoveTo(from);
  canvas.LineTo(to);
  canvas.SetFontColor(DistanceText);
  canvas.SetBrushColor(DistanceBox);
  std::string text = " ";
  text += symbol;
  text += " ";
  text += FixedFive(distance);
  text += " AU ";
  canvas.TextOut(Shifted(from, 15, -5), text);
}

}  // namespace orvalen
