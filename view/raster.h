// Which pixels of a width x height surface a line or a polygon covers.
// Standard C++ only; the image canvas walks what these functions describe.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "view/projection.h"

namespace orvalen {

// The part of a one-pixel line that lies on the surface, as an incremental
// walk. The full line from `from` to `to` is classic Bresenham: along the
// major axis (x when |dx| >= |dy|) pixel i, 0 <= i < |major delta|, has the
// minor offset floor((2 i |minor| + |major| - 1) / (2 |major|)), so halves go
// back towards the start, and `to` itself is never painted. The run holds the
// pixels of that walk that lie on the surface, which always form one
// unbroken stretch of it; the error term is that of the unclipped walk.
struct LineRun {
  int32_t X = 0, Y = 0;                    // first pixel on the surface
  int32_t Count = 0;                       // pixels on the surface; 0 for none
  int32_t MajorStepX = 0, MajorStepY = 0;  // unit step along the major axis
  int32_t MinorStepX = 0, MinorStepY = 0;  // unit step along the minor axis
  int64_t Error = 0;                       // in [0, ErrorLimit): remainder of the walk
  int64_t ErrorStep = 0;                   // 2 |minor delta|, added per pixel
  int64_t ErrorLimit = 0;                  // 2 |major delta|: reaching it steps the minor axis
};

// The run of the line from `from` to `to` (not the same pixel), end pixel
// excluded, for a line with both ends on the surface: the whole walk, as
// ClipLine gives it, without its clipping. Inline, for the many short lines
// of a trail.
inline LineRun WholeLine(ScenePoint from, ScenePoint to) {
  const int64_t dx = int64_t{to.x} - from.x;
  const int64_t dy = int64_t{to.y} - from.y;
  const int64_t adx = dx < 0 ? -dx : dx, ady = dy < 0 ? -dy : dy;
  const bool xMajor = adx >= ady;
  const int64_t majorDelta = xMajor ? dx : dy;
  const int64_t minorDelta = xMajor ? dy : dx;
  const int64_t majorLength = xMajor ? adx : ady;
  const int64_t minorLength = xMajor ? ady : adx;
  const int32_t majorSign = majorDelta > 0 ? 1 : -1;
  const int32_t minorSign = minorDelta >= 0 ? 1 : -1;
  LineRun run;
  run.X = from.x;
  run.Y = from.y;
  run.Count = static_cast<int32_t>(majorLength);
  run.MajorStepX = xMajor ? majorSign : 0;
  run.MajorStepY = xMajor ? 0 : majorSign;
  run.MinorStepX = xMajor ? 0 : minorSign;
  run.MinorStepY = xMajor ? minorSign : 0;
  run.Error = majorLength - 1;
  run.ErrorStep = 2 * minorLength;
  run.ErrorLimit = 2 * majorLength;
  return run;
}

// The on-surface run of the line from `from` to `to`, end pixel excluded.
// Any 32-bit coordinates; the cost does not depend on the line's length.
// width and height must be positive.
LineRun ClipLine(ScenePoint from, ScenePoint to, int32_t width, int32_t height);

// Calls plot(x, y) for each pixel of run, in walk order.
template <typename Plot>
void WalkLine(const LineRun& run, Plot&& plot) {
  int32_t x = run.X;
  int32_t y = run.Y;
  int64_t error = run.Error;
  for (int32_t i = 0; i < run.Count; ++i) {
    plot(x, y);
    x += run.MajorStepX;
    y += run.MajorStepY;
    error += run.ErrorStep;
    if (error >= run.ErrorLimit) {
      error -= run.ErrorLimit;
      x += run.MinorStepX;
      y += run.MinorStepY;
    }
  }
}

// A stretch of one pixel row, Left <= x < Right.
struct PixelSpan {
  int32_t Y;
  int32_t Left;
  int32_t Right;
};

// Interior of the closed polygon through points, by the even-odd rule,
// clipped to the surface. Pixel (x, y) is inside when the point (x, y) is,
// points on a left or top edge counting as inside and on a right or bottom
// edge as outside: the square with corners (0, 0) and (10, 10) fills x and y
// in 0..9. Spans come row by row, top to bottom, each row left to right; a
// polygon without area gives none.
std::vector<PixelSpan> FillSpans(std::span<const ScenePoint> points, int32_t width, int32_t height);

}  // namespace orvalen
