// Line work drawn onto the scene: orbits, the coordinate cross and the
// Sun-distance lines.
#pragma once

#include <cstdint>
#include <string>

#include "ephemeris/orbit.h"
#include "view/canvas.h"
#include "view/projection.h"

namespace orvalen {

// Traces the orbit of Elements as a polyline through 46 points spaced 8
// degrees of mean motion apart, from 8 to 368 degrees ahead of the planet at
// DayNumber (days after the element epoch). Pen (0, 50, 100).
void DrawOrbit(Canvas& canvas, const ViewState& view, const TOrbitalElements& Elements,
               double DayNumber);

// Draws the south half-axis with "S", the ecliptic plane as a filled square
// and the north half-axis with "N", each axis end 280 / 1.2 pixels from the
// centre before foreshortening, at every zoom.
void DrawCoordinateSystem(Canvas& canvas, const ViewState& view);

// Draws a line from (x1, y1) to (x2, y2) and the text " <Distance> AU " with
// five decimals, its top-left corner at (x1 + 15, y1 - 5).
void DrawSunDistance(Canvas& canvas, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                     double Distance);

// Distance in fixed notation with exactly five decimals and "." whatever the
// locale: 1 -> "1.00000".
std::string FixedFive(double value);

}  // namespace orvalen
