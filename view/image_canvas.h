// The scene canvas over a 500 x 500 QImage: the one part of the view that
// uses Qt. Lines are walked on the image's bits, clipped to the surface
// first; text is rendered by QPainter once per text and colours and kept.
#pragma once

#include <QFont>
#include <QImage>
#include <QRect>
#include <QSize>
#include <optional>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "view/canvas.h"

namespace orvalen {

class ImageCanvas : public Canvas {
 public:
  // Width and height of the surface in pixels.
  static constexpr int Size = 500;

  // background: the picture DrawBackground copies; its top-left 500 x 500
  // pixels are used, black where it is smaller. Text needs a
  // QGuiApplication (for the fonts) by the first TextOut or TextExtent.
  explicit ImageCanvas(const QImage& background);

  void DrawBackground() override;
  void SetPenColor(Rgb color) override;
  void SetBrushColor(Rgb color) override;
  void SetFontColor(Rgb color) override;
  void MoveTo(ScenePoint p) override;
  void LineTo(ScenePoint p) override;
  void Polygon(std::span<const ScenePoint> points) override;
  void TextOut(ScenePoint p, std::string_view text) override;

  // The surface, Format_RGB32.
  const QImage& Image() const {
    CopyPendingRows(0, Size);
    return image_;
  }

  // Size of the opaque box TextOut fills behind text: the text's advance by
  // the font's height.
  QSize TextExtent(std::string_view text) const;

  // The text boxes drawn since the last DrawBackground, clipped to the
  // surface (empty boxes left out), in drawing order.
  const std::vector<QRect>& TextBoxes() const { return text_boxes_; }

 private:
  // Rows are copied from the background when something is drawn on them
  // or when the surface is read, not by DrawBackground itself: rows that a
  // filled polygon covers are never copied only to be painted over.
  static constexpr int WordBits = 64;
  static constexpr int PendingWords = (Size + WordBits - 1) / WordBits;
  // Copies the rows top <= y < bottom (clamped to the surface) that still
  // wait for the background.
  void CopyPendingRows(int64_t top, int64_t bottom) const;
  bool RowPending(int32_t y) const { return pending_[y / WordBits] >> (y % WordBits) & 1; }
  void ClearPending(int32_t y) const { pending_[y / WordBits] &= ~(uint64_t{1} << (y % WordBits)); }

  const QFont& Font() const;
  const QImage& TextBox(std::string_view text);

  QImage background_;
  mutable QImage image_;
  // Bit y set: row y still shows the previous frame and waits for the
  // background.
  mutable std::array<uint64_t, PendingWords> pending_{};
  uint32_t pen_ = 0xff000000;
  uint32_t brush_ = 0xff000000;
  uint32_t font_color_ = 0xff000000;
  ScenePoint current_{0, 0};
  std::vector<QRect> text_boxes_;
  // Rendered text boxes by text and colours.
  std::unordered_map<std::string, QImage> text_cache_;
  mutable std::optional<QFont> font_;
};

}  // namespace orvalen
