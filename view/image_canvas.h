// The scene canvas over a QImage: the one part of the view that uses Qt.
// Lines are walked on the image's bits, clipped to the surface first; text is
// rendered by QPainter once per text and colours and kept.
//
// The surface has Ratio() device pixels per scene pixel in each direction: 1
// for an ordinary screen, 2 for one at twice the resolution. At ratio r every
// point is placed on the device pixel whose centre lies nearest the exact
// point's (ties to even), lines stay one device pixel wide and leave their end
// pixel unpainted, polygons fill by the same rule, and text is set r times as
// large in a box r times as large. At ratio 1 this is exactly the scene pixel.
#pragma once

#include <QFont>
#include <QImage>
#include <QRect>
#include <QSize>
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "view/canvas.h"
#include "view/raster.h"

namespace orvalen {

class ImageCanvas : public Canvas {
 public:
  // Width and height of the scene in scene pixels.
  static constexpr int Size = 500;
  // The finest surface offered: ratios above it are clamped to it.
  static constexpr int MaxRatio = 4;

  // background: the picture DrawBackground copies, at the canvas's ratio; its
  // top-left Size x Ratio() pixels square are used, black where it is
  // smaller. ratio is clamped to 1..MaxRatio. Text needs a QGuiApplication
  // (for the fonts) by the first TextOut or TextExtent.
  explicit ImageCanvas(const QImage& background, int ratio = 1);

  void DrawBackground() override;
  // The star field of SetSunPictures (the background until it is given).
  void DrawStarField() override;
  // Lays the glow of SetSunPictures over the surface, channel by channel the
  // brighter, moved from where it lies with the Sun at (250, 250) to sun;
  // nothing until the pictures are given.
  void DrawSun(const SurfacePoint& sun) override;
  void SetPenColor(Rgb color) override;
  void SetBrushColor(Rgb color) override;
  void SetFontColor(Rgb color) override;
  void MoveTo(const SurfacePoint& p) override;
  void LineTo(const SurfacePoint& p) override;
  void Polyline(std::span<const SurfacePoint> points) override;
  using Canvas::Polygon;
  void Polygon(std::span<const SurfacePoint> points) override;
  void TextOut(const SurfacePoint& p, std::string_view text) override;
  void AddPoints(std::span<const ScenePoint> points, std::span<const Rgb> colours) override;

  // The canvas ratio for a screen of devicePixelRatio: the next whole ratio,
  // 1..MaxRatio. Fractional screens (1.25, 1.5, 1.75) get the surface at 2,
  // which the window scales down smoothly: the lines stay one even pixel wide
  // and every line, fill and letter keeps the exact rules of a whole pixel
  // grid, where a surface of 750 pixels would give lines of one and two
  // pixels by turns; and the pictures exist at 1 and 2 only.
  static int RatioFor(double devicePixelRatio) {
    if (!(devicePixelRatio > 1)) return 1;
    return static_cast<int>(std::min<double>(std::ceil(devicePixelRatio - 1e-9), MaxRatio));
  }

  // Device pixels per scene pixel.
  int Ratio() const { return ratio_; }
  // Width and height of the surface in device pixels, Size * Ratio().
  int DeviceSize() const { return size_; }

  // Makes the surface ratio device pixels per scene pixel (clamped to
  // 1..MaxRatio) with background as its picture. The surface then shows that
  // background until the next frame is drawn: whoever owns the instant draws
  // it again at the new resolution. The current point and colours are kept.
  void SetRatio(int ratio, const QImage& background);

  // The pictures of a scene centred on a body other than the Sun, at the
  // canvas's ratio: the background's star field without the Sun, and the
  // Sun's glow alone, whose square lies glowCorner scene pixels from the
  // surface's corner in each direction while the Sun stands at (250, 250).
  // SetRatio drops them: give them again at the new ratio.
  void SetSunPictures(const QImage& starField, const QImage& sunGlow, int glowCorner);
  // Where the canvas takes them from on the first DrawStarField at a ratio:
  // source(ratio) calls SetSunPictures. A scene about the Sun never asks.
  void SetSunPictureSource(std::function<void(ImageCanvas&, int ratio)> source) {
    sunPictureSource_ = std::move(source);
  }

  // The surface, Format_RGB32, DeviceSize() pixels square, with Ratio() as its
  // device pixel ratio.
  const QImage& Image() const {
    FetchPendingRows(0, size_);
    return image_;
  }

  // Forgets what the surface shows: the next DrawBackground or
  // DrawStarField copies its whole picture, as the first frame does.
  void ForgetSurface();

  // Size in device pixels of the opaque box TextOut fills behind text: the
  // text's advance by the font's height, at ratio 1, times Ratio().
  QSize TextExtent(std::string_view text) const;

  // The text boxes drawn since the last DrawBackground, in device pixels,
  // clipped to the surface (empty boxes left out), in drawing order.
  const std::vector<QRect>& TextBoxes() const { return textBoxes_; }

 private:
  void SetBackground(const QImage& background);
  // Where pending rows come from: the star field after DrawStarField, else
  // the background.
  const QImage& RowSource() const;
  // The device pixel of p: nearest centre, ties to even, saturating.
  ScenePoint Device(const SurfacePoint& p) const;
  void DrawLine(ScenePoint from, ScenePoint to);
  // The same on the image's pixels bits, stride pixels a row.
  void DrawLine(uint32_t* bits, ptrdiff_t stride, ScenePoint from, ScenePoint to);
  // The same for run, the line's on-surface pixels (Count > 0).
  void DrawRun(uint32_t* bits, ptrdiff_t stride, const LineRun& run, ScenePoint from,
               ScenePoint to);
  void FillPolygon(std::span<const ScenePoint> corners);
  void DrawText(ScenePoint corner, std::string_view text);

  // Rows are copied from the background when something is drawn on them
  // or when the surface is read, not by DrawBackground itself: rows that a
  // filled polygon covers are never copied only to be painted over.
  //
  // A frame drawn over the last one puts the picture back only where the
  // last frame drew: under each line it walked and each text box it laid
  // (kept as drawn), and on every row that anything else drew on (marked
  // written), which then waits for its picture like the rest. Every other
  // row that was copied still shows the picture. A change of the picture,
  // of the ratio, or from the background to the star field copies the
  // whole picture again.
  static constexpr int WordBits = 64;
  // Begins a frame from the background or the star field.
  void StartFrame(bool stars);
  // Puts the picture back under the last frame's kept lines and text boxes;
  // false where it cannot (the picture's rows laid out otherwise).
  bool RestoreDrawn();
  // Copies the rows top <= y < bottom (clamped to the surface) that still
  // wait for the background, and marks them written: for drawing that is
  // not kept as drawn.
  void CopyPendingRows(int64_t top, int64_t bottom);
  // The same without marking them: for reading the surface, and for
  // drawing kept as drawn.
  void FetchPendingRows(int64_t top, int64_t bottom) const;
  // Marks the rows top <= y < bottom (clamped) as drawn on unrecorded.
  void MarkWritten(int64_t top, int64_t bottom);
  // Whether every row top <= y < bottom (0 <= top < bottom <= the size) is
  // so marked.
  bool AllWritten(int64_t top, int64_t bottom) const;
  bool RowPending(int32_t y) const { return pending_[y / WordBits] >> (y % WordBits) & 1; }
  void ClearPending(int32_t y) const { pending_[y / WordBits] &= ~(uint64_t{1} << (y % WordBits)); }

  const QFont& Font() const;
  const QFont& LogicalFont() const;
  const QImage& TextBox(std::string_view text);

  int ratio_ = 1;
  int size_ = Size;
  QImage background_;
  QImage starField_;  // empty until SetSunPictures
  QImage sunGlow_;
  int glowCorner_ = 0;
  bool starRows_ = false;  // the frame started with DrawStarField
  std::function<void(ImageCanvas&, int)> sunPictureSource_;
  mutable QImage image_;
  // Bit y set: row y still shows the previous frame and waits for the
  // background.
  mutable std::vector<uint64_t> pending_;
  // Bit y set: this frame drew on row y without keeping what it drew.
  std::vector<uint64_t> written_;
  // The lines this frame walked on the surface, with the rows
  // Top <= y < Bottom they lie on, and their pixels in all.
  struct DrawnLine {
    LineRun Run;
    int32_t Top, Bottom;
  };
  std::vector<DrawnLine> drawnLines_;
  int64_t drawnLinePixels_ = 0;
  // Whether the rows not pending show the picture of starRows_ with this
  // frame's drawing alone on it (false until the first frame, and after
  // the picture or the ratio changes).
  bool surfaceKnown_ = false;
  uint32_t pen_ = 0xff000000;
  uint32_t brush_ = 0xff000000;
  uint32_t fontColor_ = 0xff000000;
  SurfacePoint current_{0, 0};
  std::vector<QRect> textBoxes_;
  // Rendered text boxes by text and colours.
  std::unordered_map<std::string, QImage> textCache_;
  mutable std::optional<QFont> font_;
  mutable std::optional<QFont> logicalFont_;
  std::vector<ScenePoint> corners_;  // device corners of a polygon, reused
};

}  // namespace orvalen
