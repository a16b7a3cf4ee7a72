#include "view/belt_point_grid.h"

#include <algorithm>

namespace orvalen {
namespace {

constexpr int SurfaceSize = 500;

bool OnSurface(ScenePoint p) {
  return p.x >= 0 && p.y >= 0 && p.x < SurfaceSize && p.y < SurfaceSize;
}

}  // namespace

void BeltPointGrid::Fill(const SmallBodyBeltCache& belt) {
  const std::vector<ScenePoint>& points = belt.Points;
  const std::size_t batchCount = belt.BatchBodies.size();
  const auto cellOf = [](ScenePoint p) {
    return static_cast<std::size_t>(p.y / CellSize) * Cells +
           static_cast<std::size_t>(p.x / CellSize);
  };
  // Counted cell by cell, then placed: two passes over the points.
  cellStart_.assign(static_cast<std::size_t>(Cells) * Cells + 1, 0);
  std::size_t filed = 0;
  for (const ScenePoint p : points)
    if (OnSurface(p)) {
      ++cellStart_[cellOf(p) + 1];
      ++filed;
    }
  for (std::size_t c = 1; c < cellStart_.size(); ++c) cellStart_[c] += cellStart_[c - 1];
  points_.resize(filed);
  bodies_.resize(filed);
  std::vector<std::uint32_t> next(cellStart_.begin(), cellStart_.end() - 1);
  for (std::size_t k = 0; k < points.size(); ++k) {
    const ScenePoint p = points[k];
    if (!OnSurface(p)) continue;
    const std::uint32_t slot = next[cellOf(p)]++;
    points_[slot] = p;
    bodies_[slot] = k < batchCount ? belt.BatchBodies[k] : belt.ExactBodies[k - batchCount];
  }
}

std::optional<std::size_t> BeltPointGrid::Nearest(ScenePoint at, int radius) const {
  if (radius < 0 || cellStart_.empty() || at.x + radius < 0 || at.y + radius < 0)
    return std::nullopt;
  const int firstColumn = std::max(0, (at.x - radius) / CellSize);
  const int lastColumn = std::min(Cells - 1, (at.x + radius) / CellSize);
  const int firstRow = std::max(0, (at.y - radius) / CellSize);
  const int lastRow = std::min(Cells - 1, (at.y + radius) / CellSize);
  const std::int64_t most = static_cast<std::int64_t>(radius) * radius;
  std::optional<std::size_t> best;
  std::int64_t bestDistance = most + 1;
  std::uint32_t bestBody = 0;
  for (int row = firstRow; row <= lastRow; ++row)
    for (int column = firstColumn; column <= lastColumn; ++column) {
      const std::size_t c = static_cast<std::size_t>(row) * Cells + static_cast<std::size_t>(column);
      for (std::uint32_t i = cellStart_[c]; i < cellStart_[c + 1]; ++i) {
        const std::int64_t dx = points_[i].x - at.x, dy = points_[i].y - at.y;
        const std::int64_t distance = dx * dx + dy * dy;
        // Nearer, or as near and earlier in the set.
        if (distance < bestDistance || (distance == bestDistance && bodies_[i] < bestBody)) {
          bestDistance = distance;
          bestBody = bodies_[i];
          best = bodies_[i];
        }
      }
    }
  return best;
}

}  // namespace orvalen
