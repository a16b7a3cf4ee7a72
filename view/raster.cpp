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

  const bool x_major = std::llabs(dx) >= std::llabs(dy);
  const int64_t major_delta = x_major ? dx : dy;
  const int64_t minor_delta = x_major ? dy : dx;
  const int64_t major_length = std::llabs(major_delta);  // > 0
  const int64_t minor_length = std::llabs(minor_delta);
  const int32_t major_sign = major_delta > 0 ? 1 : -1;
  const int32_t minor_sign = minor_delta >= 0 ? 1 : -1;
  const int64_t u0 = x_major ? from.x : from.y;  // major coordinate of pixel 0
  const int64_t v0 = x_major ? from.y : from.x;  // minor coordinate of pixel 0
  const int64_t u_size = x_major ? width : height;
  const int64_t v_size = x_major ? height : width;

  // Pixel i sits at u0 + major_sign * i, v0 + minor_sign * offset(i), with
  // offset(i) = floor((2 i minor + major - 1) / (2 major)), 0 <= i < major.
  int64_t first = 0;
  int64_t last = major_length - 1;

  // The major coordinate must lie in [0, u_size).
  if (major_sign > 0) {
    first = std::max(first, -u0);
    last = std::min(last, u_size - 1 - u0);
  } else {
    first = std::max(first, u0 - (u_size - 1));
    last = std::min(last, u0);
  }

  // The minor offset must lie in [offset_lo, offset_hi]; it runs from 0 to at
  // most minor_length and never decreases.
  int64_t offset_lo = minor_sign > 0 ? -v0 : v0 - (v_size - 1);
  int64_t offset_hi = minor_sign > 0 ? v_size - 1 - v0 : v0;
  offset_lo = std::max<int64_t>(offset_lo, 0);
  offset_hi = std::min(offset_hi, minor_length);
  if (offset_lo > offset_hi || first > last) return run;
  if (offset_lo > 0) {
    // Smallest i with 2 i minor + major - 1 >= 2 offset_lo major.
    const Wide i = CeilDiv(Wide{2 * offset_lo - 1} * major_length + 1, Wide{2} * minor_length);
    first = static_cast<int64_t>(std::max<Wide>(first, i));
  }
  if (offset_hi < minor_length) {
    // Largest i with 2 i minor + major - 1 < 2 (offset_hi + 1) major.
    const Wide i = FloorDiv(Wide{2 * offset_hi + 1} * major_length, Wide{2} * minor_length);
    last = static_cast<int64_t>(std::min<Wide>(last, i));
  }
  if (first > last) return run;

  const Wide numerator = Wide{2} * first * minor_length + major_length - 1;
  const int64_t error_limit = 2 * major_length;
  // Most lines start on the surface: no division (a 128-bit one is a call).
  const int64_t offset = first == 0 ? 0 : static_cast<int64_t>(numerator / error_limit);
  const int64_t u = u0 + major_sign * first;
  const int64_t v = v0 + minor_sign * offset;

  run.X = static_cast<int32_t>(x_major ? u : v);
  run.Y = static_cast<int32_t>(x_major ? v : u);
  run.Count = static_cast<int32_t>(last - first + 1);
  run.MajorStepX = x_major ? major_sign : 0;
  run.MajorStepY = x_major ? 0 : major_sign;
  run.MinorStepX = x_major ? 0 : minor_sign;
  run.MinorStepY = x_major ? minor_sign : 0;
  run.Error = static_cast<int64_t>(numerator - Wide{offset} * error_limit);
  run.ErrorStep = 2 * minor_length;
  run.ErrorLimit = error_limit;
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
  const int64_t first_row = std::max<int64_t>(top, 0);
  const int64_t last_row = std::min<int64_t>(bottom - 1, int64_t{height} - 1);
  if (first_row > last_row) return spans;
  const auto rows = static_cast<size_t>(last_row - first_row + 1);

  // Each row meets each edge at most once: row r's crossings are kept at
  // crossings[r * n], count[r] of them.
  std::vector<int64_t> crossings(rows * n);
  std::vector<size_t> count(rows, 0);
  for (size_t k = 0; k < n; ++k) {
    ScenePoint a = points[k];
    ScenePoint b = points[(k + 1) % n];
    if (a.y == b.y) continue;
    if (a.y > b.y) std::swap(a, b);
    const int64_t y_first = std::max<int64_t>(a.y, first_row);
    const int64_t y_last = std::min<int64_t>(int64_t{b.y} - 1, last_row);
    if (y_first > y_last) continue;

    // The edge's crossing of row y, rounded up (pixels from there on are
    // right of it): ceil(N / rise) with N = a.x rise + (y - a.y) run. It is
    // kept as x and remainder, N = x rise - remainder, 0 <= remainder < rise,
    // so that each further row costs additions only.
    const int64_t rise = int64_t{b.y} - a.y;
    const int64_t run = int64_t{b.x} - a.x;
    const auto step = static_cast<int64_t>(FloorDiv(run, rise));
    const int64_t step_remainder = run - step * rise;  // in [0, rise)
    const Wide first_n = Wide{a.x} * rise + Wide{y_first - a.y} * run;
    auto x = static_cast<int64_t>(CeilDiv(first_n, rise));  // between a.x and b.x
    auto remainder = static_cast<int64_t>(Wide{x} * rise - first_n);
    for (int64_t y = y_first; y <= y_last; ++y) {
      const auto r = static_cast<size_t>(y - first_row);
      crossings[r * n + count[r]++] = x;
      x += step;
      remainder -= step_remainder;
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
        spans.push_back({static_cast<int32_t>(first_row + static_cast<int64_t>(r)),
                         static_cast<int32_t>(left), static_cast<int32_t>(right)});
      }
    }
  }
  return spans;
}

}  // namespace orvalen
