// A surface of 32-bit pixels kept scaled to another size, bilinearly, for the
// full screen: only the parts of the source that changed since the last
// update are scaled again. Standard C++ only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace orvalen {

// Where one pixel of the target takes its value along one axis: the source
// pixels Index and Index + 1, the second weighted Weight / 256.
struct ScaleTap {
  int32_t Index = 0;
  int32_t Weight = 0;  // 0..256
};

// The taps of each of targetSize pixels from sourceSize (both at least 1):
// the centres of the pixels map onto each other (source position
// (t + 0.5) * sourceSize / targetSize - 0.5), clamped to the first and last
// source pixels, the weight rounded to 1/256. With one source pixel, every
// tap is that pixel at weight 0.
std::vector<ScaleTap> ScaleTaps(int32_t sourceSize, int32_t targetSize);

// Each of the four bytes of p and q (each channel alike) mixed as
// (p * (256 - weight) + q * weight + 128) / 256, rounded down.
inline uint32_t MixPixels(uint32_t p, uint32_t q, uint32_t weight) {
  const uint32_t keep = 256 - weight;
  const uint32_t low = ((p & 0x00FF00FFu) * keep + (q & 0x00FF00FFu) * weight + 0x00800080u) >> 8;
  const uint32_t high =
      ((p >> 8) & 0x00FF00FFu) * keep + ((q >> 8) & 0x00FF00FFu) * weight + 0x00800080u;
  return (low & 0x00FF00FFu) | (high & 0xFF00FF00u);
}

class ScaledSurface {
 public:
  // Brings the target (TargetWidth() x TargetHeight(), Pixels()) up to date
  // with source, width x height pixels, a row every stride pixels: scaled
  // bilinearly to targetWidth x targetHeight, first along the rows (to
  // targetWidth each, MixPixels by the rows' taps), then between the rows so
  // scaled (by the columns' taps). Every value is the same as a first update
  // from this source would give; only the target pixels that the changed
  // source pixels reach are computed again. All sizes at least 1.
  void Update(const uint32_t* source, int32_t width, int32_t height, std::ptrdiff_t stride,
              int32_t targetWidth, int32_t targetHeight);

  int32_t TargetWidth() const { return targetWidth_; }
  int32_t TargetHeight() const { return targetHeight_; }
  // Row-major, TargetWidth() pixels a row.
  const std::vector<uint32_t>& Pixels() const { return target_; }

 private:
  // Scales source row y along its length, target columns first..last.
  void ScaleRow(int32_t y, int32_t first, int32_t last);
  // Mixes the scaled rows into target row t, columns first..last.
  void MixRow(int32_t t, int32_t first, int32_t last);

  int32_t width_ = 0, height_ = 0;
  int32_t targetWidth_ = 0, targetHeight_ = 0;
  std::vector<ScaleTap> columnTaps_, rowTaps_;
  // For each source column, the first and last target columns it reaches.
  std::vector<int32_t> firstColumn_, lastColumn_;
  std::vector<int32_t> firstRow_, lastRow_;  // the same for the rows
  std::vector<uint32_t> source_;             // the source of the last update
  std::vector<uint32_t> rows_;               // each source row scaled along it
  std::vector<uint32_t> target_;
  // Per target row, which blocks of Block target columns to mix again.
  int32_t targetBlocks_ = 0;
  std::vector<uint8_t> dirty_;

 public:
  // Source and target rows are compared and mixed in blocks of this many
  // pixels.
  static constexpr int32_t Block = 16;
};

}  // namespace orvalen
