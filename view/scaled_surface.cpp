#include "view/scaled_surface.h"

#include <algorithm>
#include <cmath>
#include <cstring>

// The two loops that scale are built for AVX2 too (gathers, wider lanes) and
// take that build where the processor has it.
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define ORVALEN_ALSO_AVX2 __attribute__((target_clones("avx2", "default")))
#else
#define ORVALEN_ALSO_AVX2
#endif

namespace orvalen {

std::vector<ScaleTap> ScaleTaps(int32_t sourceSize, int32_t targetSize) {
  std::vector<ScaleTap> taps(static_cast<std::size_t>(std::max(targetSize, 0)));
  if (sourceSize <= 1) return taps;
  const double step = static_cast<double>(sourceSize) / targetSize;
  for (int32_t t = 0; t < targetSize; ++t) {
    const double at = (t + 0.5) * step - 0.5;
    ScaleTap& tap = taps[static_cast<std::size_t>(t)];
    if (at <= 0) continue;  // the first pixel
    if (at >= sourceSize - 1) {
      tap = {sourceSize - 2, 256};  // the last
      continue;
    }
    const double whole = std::floor(at);
    tap.Index = static_cast<int32_t>(whole);
    tap.Weight = static_cast<int32_t>(std::lround((at - whole) * 256));
  }
  return taps;
}

namespace {

// For each source pixel, the first and last target pixels whose taps read
// it (first > last where none does).
void Reach(const std::vector<ScaleTap>& taps, int32_t sourceSize, std::vector<int32_t>& first,
           std::vector<int32_t>& last) {
  first.assign(static_cast<std::size_t>(sourceSize), static_cast<int32_t>(taps.size()));
  last.assign(static_cast<std::size_t>(sourceSize), -1);
  for (std::size_t t = 0; t < taps.size(); ++t) {
    for (int32_t s = taps[t].Index; s <= std::min(taps[t].Index + 1, sourceSize - 1); ++s) {
      const auto i = static_cast<std::size_t>(s);
      first[i] = std::min(first[i], static_cast<int32_t>(t));
      last[i] = std::max(last[i], static_cast<int32_t>(t));
    }
  }
}

}  // namespace

ORVALEN_ALSO_AVX2 void ScaledSurface::ScaleRow(int32_t y, int32_t first, int32_t last) {
  const uint32_t* in = source_.data() + static_cast<std::ptrdiff_t>(y) * width_;
  uint32_t* out = rows_.data() + static_cast<std::ptrdiff_t>(y) * targetWidth_;
  const int32_t next = width_ > 1 ? 1 : 0;
  for (int32_t t = first; t <= last; ++t) {
    const ScaleTap tap = columnTaps_[static_cast<std::size_t>(t)];
    out[t] = MixPixels(in[tap.Index], in[tap.Index + next], static_cast<uint32_t>(tap.Weight));
  }
}

ORVALEN_ALSO_AVX2 void ScaledSurface::MixRow(int32_t t, int32_t first, int32_t last) {
  const ScaleTap tap = rowTaps_[static_cast<std::size_t>(t)];
  const uint32_t* upper = rows_.data() + static_cast<std::ptrdiff_t>(tap.Index) * targetWidth_;
  const uint32_t* lower = height_ > 1 ? upper + targetWidth_ : upper;
  uint32_t* out = target_.data() + static_cast<std::ptrdiff_t>(t) * targetWidth_;
  const auto weight = static_cast<uint32_t>(tap.Weight);
  for (int32_t c = first; c <= last; ++c) out[c] = MixPixels(upper[c], lower[c], weight);
}

void ScaledSurface::Update(const uint32_t* source, int32_t width, int32_t height,
                           std::ptrdiff_t stride, int32_t targetWidth, int32_t targetHeight) {
  const bool fresh = width != width_ || height != height_ || targetWidth != targetWidth_ ||
                     targetHeight != targetHeight_;
  if (fresh) {
    width_ = width;
    height_ = height;
    targetWidth_ = targetWidth;
    targetHeight_ = targetHeight;
    columnTaps_ = ScaleTaps(width, targetWidth);
    rowTaps_ = ScaleTaps(height, targetHeight);
    Reach(columnTaps_, width, firstColumn_, lastColumn_);
    Reach(rowTaps_, height, firstRow_, lastRow_);
    const auto pixels = [](int32_t w, int32_t h) { return static_cast<std::size_t>(w) * h; };
    source_.assign(pixels(width, height), 0);
    rows_.assign(pixels(targetWidth, height), 0);
    target_.assign(pixels(targetWidth, targetHeight), 0);
    targetBlocks_ = (targetWidth + Block - 1) / Block;
    dirty_.assign(pixels(targetBlocks_, targetHeight), 0);
  }
  const auto rowBytes = static_cast<std::size_t>(width) * sizeof(uint32_t);
  // Source columns first..last of row y taken and scaled again, and the
  // target pixels they reach marked for mixing.
  const auto take = [&](int32_t y, const uint32_t* in, uint32_t* kept, int32_t first,
                        int32_t last) {
    std::memcpy(kept + first, in + first,
                static_cast<std::size_t>(last - first + 1) * sizeof(uint32_t));
    const int32_t from = firstColumn_[static_cast<std::size_t>(first)];
    const int32_t to = lastColumn_[static_cast<std::size_t>(last)];
    if (from > to) return;
    ScaleRow(y, from, to);
    for (int32_t t = firstRow_[static_cast<std::size_t>(y)];
         t <= lastRow_[static_cast<std::size_t>(y)]; ++t) {
      uint8_t* marks = dirty_.data() + static_cast<std::ptrdiff_t>(t) * targetBlocks_;
      std::fill(marks + from / Block, marks + to / Block + 1, uint8_t{1});
    }
  };
  for (int32_t y = 0; y < height; ++y) {
    const uint32_t* in = source + static_cast<std::ptrdiff_t>(y) * stride;
    uint32_t* kept = source_.data() + static_cast<std::ptrdiff_t>(y) * width;
    if (fresh) {
      take(y, in, kept, 0, width - 1);
      continue;
    }
    if (std::memcmp(in, kept, rowBytes) == 0) continue;
    // The runs of changed blocks of the row, each taken apart.
    int32_t runStart = -1;
    for (int32_t first = 0; first < width; first += Block) {
      const int32_t end = std::min(first + Block, width);
      uint32_t difference = 0;
      for (int32_t x = first; x < end; ++x) difference |= in[x] ^ kept[x];
      if (difference != 0) {
        if (runStart < 0) runStart = first;
        continue;
      }
      if (runStart >= 0) take(y, in, kept, runStart, first - 1);
      runStart = -1;
    }
    if (runStart >= 0) take(y, in, kept, runStart, width - 1);
  }
  for (int32_t t = 0; t < targetHeight; ++t) {
    uint8_t* marks = dirty_.data() + static_cast<std::ptrdiff_t>(t) * targetBlocks_;
    for (int32_t b = 0; b < targetBlocks_;) {
      if (!marks[b]) {
        ++b;
        continue;
      }
      const int32_t first = b;
      while (b < targetBlocks_ && marks[b]) marks[b++] = 0;
      MixRow(t, first * Block, std::min(b * Block, targetWidth) - 1);
    }
  }
}

}  // namespace orvalen
