// The scene canvas over a 500 x 500 QImage: the one part of the view that
// uses Qt. Lines are walked on the image's bits, clipped to the surface
// first; text is rendered by QPainter once per text and colours and kept.
#pragma once

#include <QFont>
#include <QImage>
#include <QRect>
#include <QSize>
#include <optional>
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
  const QImage& Image() const { return image_; }

  // Size of the opaque box TextOut fills behind text: the text's advance by
  // the font's height.
  QSize TextExtent(std::string_view text) const;

  // The text boxes drawn since the last DrawBackground, clipped to the
  // surface (empty boxes left out), in drawing order.
  const std::vector<QRect>& TextBoxes() const { return text_boxes_; }

 private:
  const QFont& Font() const;
  const QImage& TextBox(std::string_view text);

  QImage background_;
  QImage image_;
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
