#include "view/raster.h"

#include <algorithm>
#include <cstdlib>

namespace orvalen {
namespace {

// Products of two 33-bit quantities need more than 64 bits.
__extension__ typedef __int128 Wide;

// floor(a / b) and ceil(a / b) for b > 0.
Wide FloorDiv(Wide a, Wide b) {
  const Wide q = a / b;
  return (a % b != 0 && a < 0) ? q - 1 : q;
}
Wide CeilDiv(Wide a, Wide b) {
  const Wide q = a / b;
  return (a % b != 0 && a > 0) ? q + 1 : q;
}

}  // namespace

LineRun ClipLine(ScenePoint from, ScenePoint to, int32_t width, int32_t height) {
  LineRun run;
  const int64_t dx = int64_t{to.x} - from.x;
  const int64_t dy = int64_t{to.y} - from.y;
  if (dx == 0 && dy == 0) return run;

  const bool xMajor = std::llabs(dx) >= std::llabs(dy);
  const int64_t majorDelta = xMajor ? dx : dy;
  const int64_t minorDelta = xMajor ? dy : dx;
  const int64_t majorLength = std::llabs(majorDelta);  // > 0
  const int64_t minorLength = std::llabs(minorDelta);
  const int32_t majorSign = majorDelta > 0 ? 1 : -1;
  const int32_t minorSign = minorDelta >= 0 ? 1 : -1;
  const int64_t u0 = xMajor ? from.x : from.y;  // major coordinate of pixel 0
  const int64_t v0 = xMajor ? from.y : from.x;  // minor coordinate of pixel 0
  const int64_t uSize = xMajor ? width : height;
  const int64_t vSize = xMajor ? height : width;

  // Both ends on the surface, as most lines: nothing to clip.
  if (from.x >= 0 && from.x < width && from.y >= 0 && from.y < height && to.x >= 0 &&
      to.x < width && to.y >= 0 && to.y < height)
    return WholeLine(from, to);

  // Pixel i sits at u0 + majorSign * i, v0 + minorSign * offset(i), with
  // offset(i) = floor((2 i minor + major - 1) / (2 major)), 0 <= i < major.
  int64_t first = 0;
  int64_t last = majorLength - 1;

  // The major coordinate must lie in [0, uSize).
  if (majorSign > 0) {
    first = std::max(first, -u0);
    last = std::min(last, uSize - 1 - u0);
  } else {
    first = std::max(first, u0 - (uSize - 1));
    last = std::min(last, u0);
  }

  // The minor offset must lie in [offsetLo, offsetHi]; it runs from 0 to at
  // most minorLength and never decreases.
  int64_t offsetLo = minorSign > 0 ? -v0 : v0 - (vSize - 1);
  int64_t offsetHi = minorSign > 0 ? vSize - 1 - v0 : v0;
  offsetLo = std::max<int64_t>(offsetLo, 0);
  offsetHi = std::min(offsetHi, minorLength);
  if (offsetLo > offsetHi || first > last) return run;
  if (offsetLo > 0) {
    // Smallest i with 2 i minor + major - 1 >= 2 offsetLo major.
    const Wide i = CeilDiv(Wide{2 * offsetLo - 1} * majorLength + 1, Wide{2} * minorLength);
    first = static_cast<int64_t>(std::max<Wide>(first, i));
  }
  if (offsetHi < minorLength) {
    // Largest i with 2 i minor + major - 1 < 2 (offsetHi + 1) major.
    const Wide i = FloorDiv(Wide{2 * offsetHi + 1} * majorLength, Wide{2} * minorLength);
    last = static_cast<int64_t>(std::min<Wide>(last, i));
  }
  if (first > last) return run;

  const Wide numerator = Wide{2} * first * minorLength + majorLength - 1;
  const int64_t errorLimit = 2 * majorLength;
  // Most lines start on the surface: no division (a 128-bit one is a call).
  const int64_t offset = first == 0 ? 0 : static_cast<int64_t>(numerator / errorLimit);
  const int64_t u = u0 + majorSign * first;
  const int64_t v = v0 + minorSign * offset;

  run.X = static_cast<int32_t>(xMajor ? u : v);
  run.Y = static_cast<int32_t>(xMajor ? v : u);
  run.Count = static_cast<int32_t>(last - first + 1);
  run.MajorStepX = xMajor ? majorSign : 0;
  run.MajorStepY = xMajor ? 0 : majorSign;
  run.MinorStepX = xMajor ? 0 : minorSign;
  run.MinorStepY = xMajor ? minorSign : 0;
  run.Error = static_cast<int64_t>(numerator - Wide{offset} * errorLimit);
  run.ErrorStep = 2 * minorLength;
  run.ErrorLimit = errorLimit;
  return run;
}

std::vector<PixelSpan> FillSpans(std::span<const ScenePoint> points, int32_t width,
                                 int32_t height) {
  std::vector<PixelSpan> spans;
  const size_t n = points.size();
  if (n < 3) return spans;

  int64_t top = points[0].y;
  int64_t bottom = points[0].y;
  for (const ScenePoint& p : points) {
    top = std::min<int64_t>(top, p.y);
    bottom = std::max<int64_t>(bottom, p.y);
  }
  // Rows whose points lie on an edge's half-open vertical extent [lo, hi).
  const int64_t firstRow = std::max<int64_t>(top, 0);
  const int64_t lastRow = std::min<int64_t>(bottom - 1, int64_t{height} - 1);
  if (firstRow > lastRow) return spans;
  const auto rows = static_cast<size_t>(lastRow - firstRow + 1);

  // Each row meets each edge at most once: row r's crossings are kept at
  // crossings[r * n], count[r] of them.
  std::vector<int64_t> crossings(rows * n);
  std::vector<size_t> count(rows, 0);
  for (size_t k = 0; k < n; ++k) {
    ScenePoint a = points[k];
    ScenePoint b = points[(k + 1) % n];
    if (a.y == b.y) continue;
    if (a.y > b.y) std::swap(a, b);
    const int64_t yFirst = std::max<int64_t>(a.y, firstRow);
    const int64_t yLast = std::min<int64_t>(int64_t{b.y} - 1, lastRow);
    if (yFirst > yLast) continue;

    // The edge's crossing of row y, rounded up (pixels from there on are
    // right of it): ceil(N / rise) with N = a.x rise + (y - a.y) run. It is
    // kept as x and remainder, N = x rise - remainder, 0 <= remainder < rise,
    // so that each further row costs additions only.
    const int64_t rise = int64_t{b.y} - a.y;
    const int64_t run = int64_t{b.x} - a.x;
    const auto step = static_cast<int64_t>(FloorDiv(run, rise));
    const int64_t stepRemainder = run - step * rise;  // in [0, rise)
    const Wide firstN = Wide{a.x} * rise + Wide{yFirst - a.y} * run;
    auto x = static_cast<int64_t>(CeilDiv(firstN, rise));  // between a.x and b.x
    auto remainder = static_cast<int64_t>(Wide{x} * rise - firstN);
    for (int64_t y = yFirst; y <= yLast; ++y) {
      const auto r = static_cast<size_t>(y - firstRow);
      crossings[r * n + count[r]++] = x;
      x += step;
      remainder -= stepRemainder;
      if (remainder < 0) {
        remainder += rise;
        ++x;
      }
    }
  }

  spans.reserve(rows);
  for (size_t r = 0; r < rows; ++r) {
    int64_t* row = crossings.data() + r * n;
    // Ascending, by insertion: a row meets few edges (two for the cross's plane).
    for (size_t k = 1; k < count[r]; ++k) {
      const int64_t x = row[k];
      size_t j = k;
      for (; j > 0 && row[j - 1] > x; --j) row[j] = row[j - 1];
      row[j] = x;
    }
    for (size_t k = 0; k + 1 < count[r]; k += 2) {
      const int64_t left = std::clamp<int64_t>(row[k], 0, width);
      const int64_t right = std::clamp<int64_t>(row[k + 1], 0, width);
      if (left < right) {
        spans.push_back({static_cast<int32_t>(firstRow + static_cast<int64_t>(r)),
                         static_cast<int32_t>(left), static_cast<int32_t>(right)});
      }
    }
  }
  return spans;
}

}  // namespace orvalen
