// Line work drawn onto the scene: orbits, the coordinate cross and the
// Sun-distance lines.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "ephemeris/orbit.h"
#include "view/canvas.h"
#include "view/projection.h"

namespace orvalen {

// The points an orbit is traced through: 46 positions spaced 8 degrees of
// mean motion apart, from 8 to 368 degrees ahead of the planet at dayNumber
// (days after the element epoch). The 45th is the planet's own place one
// period on; the 46th is the first again.
inline constexpr int OrbitPointCount = 46;
using OrbitPositions = std::array<THeliocentricPosition, OrbitPointCount>;
OrbitPositions OrbitPoints(const TOrbitalElements& elements, double dayNumber);

// The same trace from the modern positions: point k (1..46) is
// ModernPlanetPosition(planet, julianDay + k * 8 / n), n the catalogue's
// DailyMotion of planet 0..PlanetCount - 1, each point at its own time. The
// 45th is the modern place one mean period on, the 46th 8 degrees past it, so
// the trace need not close exactly.
OrbitPositions ModernOrbitPoints(int planet, double julianDay);

// Traces the orbit of elements as a polyline through OrbitPoints(elements,
// dayNumber). Pen (0, 50, 100).
void DrawOrbit(Canvas& canvas, const ViewState& view, const TOrbitalElements& elements,
               double dayNumber);
// The same with the orbit's points already worked out.
void DrawOrbit(Canvas& canvas, const Projection& projection, const OrbitPositions& points);

// What every point of one fixed orbit shares, worked out once for its
// elements: the elements in radians as PlanetPosition takes them, the
// coefficients of its equation of the centre, and the sines and cosines
// that turn the orbit's plane into the ecliptic's.
struct OrbitShape {
  TOrbitalElements Elements{};  // as given, for the exact points
  double Reciprocal = 0;        // 1 / DailyMotion, OrbitPoints' step
  double MeanLongitude = 0, DailyMotion = 0, Perihelion = 0;  // radians
  double Centre[5]{};           // of sin m .. sin 5m in the equation of the centre
  double Eccentricity = 0;
  double SemiLatusRectum = 0;   // a (1 - e^2), AU
  double CosPerihelionFromNode = 0, SinPerihelionFromNode = 0;
  double CosNode = 0, SinNode = 0, CosInclination = 0, SinInclination = 0;
  bool Regular = false;  // 0 <= e < 1, a > 0, |i| < 90 degrees, all finite
};
OrbitShape OrbitShapeOf(const TOrbitalElements& elements);

// The orbit of shape's elements traced as DrawOrbit(canvas, projection,
// OrbitPoints(elements, dayNumber)) traces it: the same calls with the same
// scene pixels, each vertex on the same device pixel at every ratio of the
// image canvas (1 to 4), for some two fifths of the cost. Each vertex is
// worked out from the sine and cosine of its mean anomaly and of its true
// anomaly alone (the multiple angles by their sum formulas, the orbit's
// plane by one rotation), within some 1e-13 AU of PlanetPosition's (whose
// own rounding is of that size); a vertex whose projection lies within
// 1e-6 pixels of where the rounding to a device pixel could change, at any
// of those ratios, or farther out than a million pixels, is computed by
// PlanetPosition itself. Elements outside PlanetPosition's well-defined
// range are traced through PlanetPosition throughout.
void DrawOrbit(Canvas& canvas, const Projection& projection, const OrbitShape& shape,
               double dayNumber);
// The near places DrawOrbit(canvas, projection, shape, dayNumber) traces
// through, in OrbitPoints' order: the same for every view, and so kept while
// the instant stays (a turned view, a box ticked). PlanetPosition's own
// points for elements outside its well-defined range.
OrbitPositions NearOrbitPoints(const OrbitShape& shape, double dayNumber);
// The vertices that tracing goes through, from nearPoints,
// NearOrbitPoints(shape, dayNumber); and the tracing through them.
using OrbitVertices = std::array<SurfacePoint, OrbitPointCount>;
OrbitVertices TraceOrbit(const Projection& projection, const OrbitShape& shape,
                         const OrbitPositions& nearPoints, double dayNumber);
void DrawOrbit(Canvas& canvas, const OrbitVertices& vertices);

// Draws the south half-axis with "S", the ecliptic plane as a filled square
// and the north half-axis with "N", each axis end 280 / 1.2 pixels from the
// centre before foreshortening, at every zoom.
void DrawCoordinateSystem(Canvas& canvas, const ViewState& view);
void DrawCoordinateSystem(Canvas& canvas, const Projection& projection);

// Draws a line from (x1, y1) to (x2, y2) and the text " <distance> AU " with
// five decimals, its top-left corner at (x1 + 15, y1 - 5).
void DrawSunDistance(Canvas& canvas, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                     double distance);
// The same from and to exact points, the text's corner keeping from's fraction.
void DrawSunDistance(Canvas& canvas, SurfacePoint from, SurfacePoint to, double distance);

// The distance line of a scene centred on a body other than the Sun: a line
// from from to to and the text " <symbol> <distance> AU ", the symbol that of
// the centre body, placed as DrawSunDistance places its text.
void DrawCentreDistance(Canvas& canvas, SurfacePoint from, SurfacePoint to, double distance,
                        std::string_view symbol);

// Distance in fixed notation with exactly five decimals and "." whatever the
// locale: 1 -> "1.00000".
std::string FixedFive(double value);

}  // namespace orvalen
