// The surface kept scaled for the full screen: the taps, the mixing of two
// pixels, a scaled edge worked out by hand, and an update after changes
// giving the same pixels as a first update from the changed surface.
#include "view/scaled_surface.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

namespace orvalen {
namespace {

TEST(ScaledSurfaceTest, TapsMapPixelCentresAndClampAtTheEdges) {
  // 2 -> 4: the positions -0.25, 0.25, 0.75, 1.25.
  const std::vector<ScaleTap> up = ScaleTaps(2, 4);
  ASSERT_EQ(up.size(), 4u);
  const int32_t expected[4][2] = {{0, 0}, {0, 64}, {0, 192}, {0, 256}};
  for (std::size_t i = 0; i < up.size(); ++i) {
    EXPECT_EQ(up[i].Index, expected[i][0]) << i;
    EXPECT_EQ(up[i].Weight, expected[i][1]) << i;
  }
  // The same size: each pixel itself (the last as the far end of the pair
  // before it).
  const std::vector<ScaleTap> same = ScaleTaps(5, 5);
  for (int32_t t = 0; t < 5; ++t)
    EXPECT_EQ(
        same[static_cast<std::size_t>(t)].Index * 256 + same[static_cast<std::size_t>(t)].Weight,
        t * 256);
  // 1000 -> 1080: target pixel 540 centres on source 540.5 / 1.08 - 0.5 =
  // 499.963, 0.963 of the way from 499 to 500 (246.5 / 256).
  const ScaleTap middle = ScaleTaps(1000, 1080)[540];
  EXPECT_EQ(middle.Index, 499);
  EXPECT_EQ(middle.Weight, 247);
  EXPECT_EQ(ScaleTaps(1000, 1080)[1079].Index, 998);
  EXPECT_EQ(ScaleTaps(1000, 1080)[1079].Weight, 256);
  // One source pixel: every target pixel is it.
  for (const ScaleTap& tap : ScaleTaps(1, 3)) EXPECT_EQ(tap.Index + tap.Weight, 0);
}

TEST(ScaledSurfaceTest, MixesEachChannelAlikeAndRounds) {
  EXPECT_EQ(MixPixels(0xff000000u, 0xffffffffu, 64), 0xff404040u);   // 255 * 64 / 256 = 63.75
  EXPECT_EQ(MixPixels(0xff000000u, 0xffffffffu, 192), 0xffbfbfbfu);  // 191.25
  EXPECT_EQ(MixPixels(0x12345678u, 0x9abcdef0u, 0), 0x12345678u);
  EXPECT_EQ(MixPixels(0x12345678u, 0x9abcdef0u, 256), 0x9abcdef0u);
  // Channels apart: red up, blue down, each half way.
  EXPECT_EQ(MixPixels(0xffff0000u, 0xff0000ffu, 128), 0xff800080u);
}

// A black and a white pixel scaled to 4 x 2: along the row 0, 64, 191, 255
// in every channel, and both rows alike.
TEST(ScaledSurfaceTest, ScalesAnEdgeAsWorkedOutByHand) {
  const uint32_t source[2] = {0xff000000u, 0xffffffffu};
  ScaledSurface scaled;
  scaled.Update(source, 2, 1, 2, 4, 2);
  const std::vector<uint32_t> expected = {0xff000000u, 0xff404040u, 0xffbfbfbfu, 0xffffffffu,
                                          0xff000000u, 0xff404040u, 0xffbfbfbfu, 0xffffffffu};
  EXPECT_EQ(scaled.Pixels(), expected);
  // A surface of the same size comes back as it is.
  const std::vector<uint32_t> square = {1, 2, 3, 4, 5, 6, 7, 8, 9};
  scaled.Update(square.data(), 3, 3, 3, 3, 3);
  EXPECT_EQ(scaled.Pixels(), square);
}

// Changes of every shape (single pixels, stretches across blocks, the edges,
// whole rows, nothing), each update against a first update of the same
// surface; then a new size.
TEST(ScaledSurfaceTest, AnUpdateIsAFirstUpdateOfTheChangedSurface) {
  constexpr int32_t Width = 100, Height = 70, Stride = 104;
  std::mt19937 random(2027);
  std::uniform_int_distribution<uint32_t> colour(0, 0xffffffu);
  std::vector<uint32_t> surface(static_cast<std::size_t>(Stride) * Height);
  for (uint32_t& p : surface) p = 0xff000000u | colour(random);
  ScaledSurface kept;
  kept.Update(surface.data(), Width, Height, Stride, 108, 75);
  std::uniform_int_distribution<int32_t> x(0, Width - 1), y(0, Height - 1), shape(0, 4);
  for (int round = 0; round < 60; ++round) {
    const int changes = round % 7;
    for (int c = 0; c < changes; ++c) {
      const int32_t row = y(random), column = x(random);
      uint32_t* line = surface.data() + static_cast<std::ptrdiff_t>(row) * Stride;
      switch (shape(random)) {
        case 0:  // one pixel
          line[column] = 0xff000000u | colour(random);
          break;
        case 1:  // a stretch, perhaps over several blocks
          for (int32_t i = column; i < std::min(Width, column + 37); ++i)
            line[i] = 0xff000000u | colour(random);
          break;
        case 2:  // the row's ends
          line[0] = 0xff000000u | colour(random);
          line[Width - 1] = 0xff000000u | colour(random);
          break;
        case 3:  // a whole row
          for (int32_t i = 0; i < Width; ++i) line[i] = 0xff000000u | colour(random);
          break;
        default:  // the first and last rows
          surface[static_cast<std::size_t>(column)] = 0xff000000u | colour(random);
          surface[static_cast<std::size_t>(Height - 1) * Stride + column] =
              0xff000000u | colour(random);
      }
    }
    kept.Update(surface.data(), Width, Height, Stride, 108, 75);
    ScaledSurface first;
    first.Update(surface.data(), Width, Height, Stride, 108, 75);
    ASSERT_EQ(kept.Pixels(), first.Pixels()) << "round " << round;
  }
  kept.Update(surface.data(), Width, Height, Stride, 150, 120);
  ScaledSurface first;
  first.Update(surface.data(), Width, Height, Stride, 150, 120);
  EXPECT_EQ(kept.TargetWidth(), 150);
  EXPECT_EQ(kept.Pixels(), first.Pixels());
}

}  // namespace
}  // namespace orvalen
