// Finding the belt's body under the pointer: the nearest point of the last
// frame within a few pixels.
#include "view/belt_point_grid.h"

#include <gtest/gtest.h>

#include <optional>

namespace orvalen {
namespace {

// A frame's points as DrawSmallBodyBelt leaves them in belt (a cache, which
// stays where it is): the batch bodies' then the exact ones', (-1, -1) for
// those not drawn.
const SmallBodyBeltCache& Frame(SmallBodyBeltCache& belt) {
  belt.BatchBodies = {7, 8, 9, 1, 5};
  belt.ExactBodies = {2, 3};
  belt.Points = {{100, 100}, {-1, -1}, {103, 100}, {100, 104}, {499, 499},
                 {600, 10} /* off the surface */, {110, 110}};
  return belt;
}

TEST(BeltPointGrid, TheNearestPointWithinTheRadius) {
  BeltPointGrid grid;
  SmallBodyBeltCache belt;
  grid.Fill(Frame(belt));
  EXPECT_EQ(grid.Count(), 5u);  // the two off the surface are not filed
  const struct {
    ScenePoint At;
    int Radius;
    std::optional<std::size_t> Body;
  } cases[] = {
      {{100, 100}, 4, 7},             // on it
      {{102, 100}, 4, 9},             // 1 from 9, 2 from 7
      {{104, 103}, 4, 9},             // 3.2 from 9, 4.1 from 1, 5 from 7
      {{106, 106}, 4, std::nullopt},  // 5.7 from 3: too far
      {{100, 102}, 4, 1},             // 2 from 7 and from 1: the one loaded first
      {{109, 110}, 0, std::nullopt},  // none on the very pixel
      {{110, 110}, 0, 3},             // an exact body's point
      {{499, 503}, 4, 5},             // 4 away, beyond the surface's edge
      {{503, 503}, 4, std::nullopt},  // 5.7 away
      {{-3, -3}, 4, std::nullopt},
      {{-5, 100}, 4, std::nullopt},
      {{600, 10}, 4, std::nullopt},  // no point is filed off the surface
      {{100, 100}, -1, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.At.x << ", " << c.At.y << " within " << c.Radius);
    EXPECT_EQ(grid.Nearest(c.At, c.Radius), c.Body);
  }
}

TEST(BeltPointGrid, AFillReplacesTheLastFrameAndAnEmptyGridFindsNothing) {
  BeltPointGrid grid;
  EXPECT_EQ(grid.Nearest({100, 100}, 4), std::nullopt);
  SmallBodyBeltCache belt;
  grid.Fill(Frame(belt));
  SmallBodyBeltCache moved;
  Frame(moved);
  moved.Points[0] = {300, 300};
  grid.Fill(moved);
  EXPECT_EQ(grid.Nearest({300, 301}, 4), 7u);
  EXPECT_EQ(grid.Nearest({99, 99}, 2), std::nullopt);  // 7 moved away
  const SmallBodyBeltCache empty;
  grid.Fill(empty);
  EXPECT_EQ(grid.Count(), 0u);
  EXPECT_EQ(grid.Nearest({300, 301}, 4), std::nullopt);
}

}  // namespace
}  // namespace orvalen
