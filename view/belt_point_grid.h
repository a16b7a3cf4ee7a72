// The belt's points of the last frame filed by where they fall on the
// surface, so that the body under the pointer is found without going through
// every point: what hovering over the belt shows. Standard C++ only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "view/projection.h"
#include "view/scene_cache.h"

namespace orvalen {

class BeltPointGrid {
 public:
  // The side of a cell, in scene pixels.
  static constexpr int CellSize = 4;

  // Files the points of belt's last frame (SmallBodyBeltCache::Points, scene
  // pixels) that lie on the 500 x 500 surface; the points left off it (at
  // (-1, -1): hidden, followed, or off the surface) are not filed. Replaces
  // what was filed before. Linear in the number of points.
  void Fill(const SmallBodyBeltCache& belt);

  // The index in belt.Set of the body whose point is nearest at (scene
  // pixels), at most radius pixels away (the straight distance between the
  // two pixels); of two as near the one loaded first (the lower index). None
  // when no filed point is that near, or radius < 0.
  std::optional<std::size_t> Nearest(ScenePoint at, int radius) const;

  // How many points are filed.
  std::size_t Count() const { return bodies_.size(); }

 private:
  static constexpr int Cells = (500 + CellSize - 1) / CellSize;  // per side
  // The points cell by cell (row by row, each in the belt's order): the
  // cell c holds [cellStart_[c], cellStart_[c + 1]).
  std::vector<std::uint32_t> cellStart_;
  std::vector<ScenePoint> points_;
  std::vector<std::uint32_t> bodies_;  // the set's index of each point
};

}  // namespace orvalen
