#include "view/image_canvas.h"

#include <QColor>
#include <QFontMetrics>
#include <QPainter>
#include <QString>
#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <limits>

#include "view/raster.h"

namespace orvalen {
namespace {

uint32_t Pixel(Rgb color) {
  return 0xff000000u | uint32_t{color.Red} << 16 | uint32_t{color.Green} << 8 | color.Blue;
}

QString ToQString(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The C library's AVX-512 memcpy leaves the upper halves of the vector
// registers in use after copies of a few dozen bytes (text rows, and Qt's own
// copies between frames). Until they are cleared, every SSE instruction that
// follows, all of the orbit and projection arithmetic, runs several times
// slower. The canvas clears them after its own copies.
void ClearUpperVectorState() {
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
  static const bool HasAvx = __builtin_cpu_supports("avx");
  if (HasAvx) __asm__ volatile("vzeroupper");
#endif
}

// Rendered text boxes are kept for texts that come again (the cross letters
// every frame, the distances while the view turns); past this many entries
// the cache starts afresh.
constexpr size_t TextCacheLimit = 256;

}  // namespace

ImageCanvas::ImageCanvas(const QImage& background, int ratio)
    : ratio_(std::clamp(ratio, 1, MaxRatio)), size_(Size * ratio_) {
  SetBackground(background);
  image_ = QImage(size_, size_, QImage::Format_RGB32);
  image_.setDevicePixelRatio(ratio_);
  image_.fill(Qt::black);
  pending_.assign((size_ + WordBits - 1) / WordBits, 0);
  written_.assign(pending_.size(), 0);
}

namespace {

// The top-left size x size pixels of picture, Format_RGB32, black where it
// is smaller.
QImage Fitted(const QImage& picture, int size) {
  QImage fitted(size, size, QImage::Format_RGB32);
  fitted.fill(Qt::black);
  const QImage source = picture.convertToFormat(QImage::Format_RGB32);
  const int width = std::min(source.width(), size);
  for (int y = 0; y < std::min(source.height(), size); ++y) {
    std::memcpy(fitted.scanLine(y), source.constScanLine(y), width * sizeof(uint32_t));
  }
  return fitted;
}

}  // namespace

void ImageCanvas::SetBackground(const QImage& background) {
  background_ = Fitted(background, size_);
  surfaceKnown_ = false;
}

void ImageCanvas::SetSunPictures(const QImage& starField, const QImage& sunGlow, int glowCorner) {
  starField_ = Fitted(starField, size_);
  sunGlow_ = sunGlow.convertToFormat(QImage::Format_RGB32);
  glowCorner_ = glowCorner;
  surfaceKnown_ = false;
}

const QImage& ImageCanvas::RowSource() const {
  return starRows_ && !starField_.isNull() ? starField_ : background_;
}

void ImageCanvas::DrawStarField() {
  if (starField_.isNull() && sunPictureSource_) sunPictureSource_(*this, ratio_);
  StartFrame(true);
}

void ImageCanvas::DrawSun(const SurfacePoint& sun) {
  if (sunGlow_.isNull()) return;
  // Where the glow's square lies with the Sun at the centre, moved by as
  // many device pixels as the Sun's own device pixel.
  const ScenePoint at = Device(sun);
  const ScenePoint centre = Device(SurfacePoint(250, 250));
  const int64_t left = int64_t{glowCorner_} * ratio_ + at.x - centre.x;
  const int64_t top = int64_t{glowCorner_} * ratio_ + at.y - centre.y;
  const int64_t firstY = std::max<int64_t>(top, 0);
  const int64_t endY = std::min<int64_t>(top + sunGlow_.height(), size_);
  const int64_t firstX = std::max<int64_t>(left, 0);
  const int64_t endX = std::min<int64_t>(left + sunGlow_.width(), size_);
  if (firstY >= endY || firstX >= endX) return;
  CopyPendingRows(firstY, endY);
  for (int64_t y = firstY; y < endY; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(image_.scanLine(static_cast<int>(y)));
    const auto* glow =
        reinterpret_cast<const uint32_t*>(sunGlow_.constScanLine(static_cast<int>(y - top)));
    for (int64_t x = firstX; x < endX; ++x) {
      const uint32_t a = row[x];
      const uint32_t b = glow[x - left];
      row[x] = 0xff000000u | std::max(a & 0xff0000u, b & 0xff0000u) |
               std::max(a & 0xff00u, b & 0xff00u) | std::max(a & 0xffu, b & 0xffu);
    }
  }
}

void ImageCanvas::SetRatio(int ratio, const QImage& background) {
  ratio_ = std::clamp(ratio, 1, MaxRatio);
  size_ = Size * ratio_;
  SetBackground(background);
  starField_ = QImage();
  sunGlow_ = QImage();
  image_ = QImage(size_, size_, QImage::Format_RGB32);
  image_.setDevicePixelRatio(ratio_);
  image_.fill(Qt::black);
  pending_.assign((size_ + WordBits - 1) / WordBits, 0);
  written_.assign(pending_.size(), 0);
  surfaceKnown_ = false;
  font_.reset();
  textCache_.clear();
  DrawBackground();
}

void ImageCanvas::DrawBackground() { StartFrame(false); }

void ImageCanvas::ForgetSurface() { surfaceKnown_ = false; }

void ImageCanvas::StartFrame(bool stars) {
  if (surfaceKnown_ && stars == starRows_ && RestoreDrawn()) {
    // What the last frame drew unrecorded waits for its picture again.
    for (std::size_t word = 0; word < pending_.size(); ++word) pending_[word] |= written_[word];
  } else {
    std::fill(pending_.begin(), pending_.end(), ~uint64_t{0});
    if (size_ % WordBits != 0) pending_.back() = (uint64_t{1} << (size_ % WordBits)) - 1;
  }
  std::fill(written_.begin(), written_.end(), 0);
  drawnLines_.clear();
  drawnLinePixels_ = 0;
  textBoxes_.clear();
  starRows_ = stars;
  surfaceKnown_ = true;
  // A frame starts here: whatever ran before it (Qt's painting) may have
  // left the upper vector state in use.
  ClearUpperVectorState();
}

bool ImageCanvas::RestoreDrawn() {
  const QImage& source = RowSource();
  if (source.bytesPerLine() != image_.bytesPerLine() || source.height() != image_.height())
    return false;
  const ptrdiff_t stride = image_.bytesPerLine() / 4;
  uint32_t* const bits = reinterpret_cast<uint32_t*>(image_.bits());
  const auto* const picture = reinterpret_cast<const uint32_t*>(source.constBits());
  // Each line walked again as DrawLine walked it, the picture's pixels
  // taking the pen's place; but for lines whose rows all wait for their
  // picture anyway (drawn over a filled polygon, say).
  for (const DrawnLine& line : drawnLines_) {
    if (AllWritten(line.Top, line.Bottom)) continue;
    const LineRun& run = line.Run;
    ptrdiff_t at = run.Y * stride + run.X;
    const ptrdiff_t majorStep = run.MajorStepX + run.MajorStepY * stride;
    const ptrdiff_t minorStep = run.MinorStepX + run.MinorStepY * stride;
    int64_t error = run.Error;
    for (int32_t i = run.Count - 1; i > 0; --i) {
      bits[at] = picture[at];
      error += run.ErrorStep;
      const ptrdiff_t minor = -static_cast<ptrdiff_t>(error >= run.ErrorLimit);  // as DrawRun
      error -= run.ErrorLimit & minor;
      at += majorStep + (minorStep & minor);
    }
    bits[at] = picture[at];
  }
  for (const QRect& box : textBoxes_) {
    if (AllWritten(box.top(), int64_t{box.bottom()} + 1)) continue;
    for (int y = box.top(); y <= box.bottom(); ++y) {
      const ptrdiff_t at = y * stride + box.left();
      std::memcpy(bits + at, picture + at, static_cast<size_t>(box.width()) * sizeof(uint32_t));
    }
  }
  return true;
}

bool ImageCanvas::AllWritten(int64_t top, int64_t bottom) const {
  for (int64_t word = top / WordBits; word <= (bottom - 1) / WordBits; ++word) {
    const int64_t first = std::max(top, word * WordBits) - word * WordBits;
    const int64_t last = std::min(bottom, (word + 1) * WordBits) - word * WordBits;  // exclusive
    const uint64_t range =
        (last - first == WordBits ? ~uint64_t{0} : ((uint64_t{1} << (last - first)) - 1)) << first;
    if ((written_[word] & range) != range) return false;
  }
  return true;
}

void ImageCanvas::MarkWritten(int64_t top, int64_t bottom) {
  top = std::max<int64_t>(top, 0);
  bottom = std::min<int64_t>(bottom, size_);
  if (top >= bottom) return;
  for (int64_t word = top / WordBits; word <= (bottom - 1) / WordBits; ++word) {
    const int64_t first = std::max(top, word * WordBits) - word * WordBits;
    const int64_t last = std::min(bottom, (word + 1) * WordBits) - word * WordBits;  // exclusive
    written_[word] |=
        (last - first == WordBits ? ~uint64_t{0} : ((uint64_t{1} << (last - first)) - 1)) << first;
  }
}

void ImageCanvas::CopyPendingRows(int64_t top, int64_t bottom) {
  FetchPendingRows(top, bottom);
  MarkWritten(top, bottom);
}

void ImageCanvas::FetchPendingRows(int64_t top, int64_t bottom) const {
  top = std::max<int64_t>(top, 0);
  bottom = std::min<int64_t>(bottom, size_);
  if (top >= bottom) return;
  const auto rowBytes = static_cast<size_t>(size_) * sizeof(uint32_t);
  bool copied = false;
  for (int64_t word = top / WordBits; word <= (bottom - 1) / WordBits; ++word) {
    const int64_t first = std::max(top, word * WordBits) - word * WordBits;
    const int64_t last = std::min(bottom, (word + 1) * WordBits) - word * WordBits;  // exclusive
    const uint64_t range =
        (last - first == WordBits ? ~uint64_t{0} : ((uint64_t{1} << (last - first)) - 1)) << first;
    uint64_t rows = pending_[word] & range;
    if (rows == 0) continue;
    pending_[word] &= ~rows;
    copied = true;
    // Runs of neighbouring rows are one copy: the image rows are contiguous.
    while (rows != 0) {
      const int start = std::countr_zero(rows);
      const int count = std::countr_one(rows >> start);
      const auto y = static_cast<int>(word * WordBits + start);
      std::memcpy(image_.scanLine(y), RowSource().constScanLine(y), rowBytes * count);
      rows &= count + start >= WordBits ? 0 : ~uint64_t{0} << (start + count);
    }
  }
  if (copied) ClearUpperVectorState();
}

void ImageCanvas::SetPenColor(Rgb color) { pen_ = Pixel(color); }
void ImageCanvas::SetBrushColor(Rgb color) { brush_ = Pixel(color); }
void ImageCanvas::SetFontColor(Rgb color) { fontColor_ = Pixel(color); }
void ImageCanvas::MoveTo(const SurfacePoint& p) { current_ = p; }

ScenePoint ImageCanvas::Device(const SurfacePoint& p) const {
  if (ratio_ == 1) return p.Pixel;
  // The device pixel whose centre lies nearest the exact point's: the
  // point's centre sits at ratio * (pixel + fraction + 1/2) on the device.
  const auto coordinate = [ratio = ratio_](int32_t pixel, double fraction) {
    const double within = std::nearbyint(ratio * fraction + (ratio - 1) / 2.0);
    const double value = static_cast<double>(pixel) * ratio + within;
    constexpr double Lowest = std::numeric_limits<int32_t>::min();
    constexpr double Highest = std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(std::clamp(value, Lowest, Highest));
  };
  return {coordinate(p.Pixel.x, p.FractionX), coordinate(p.Pixel.y, p.FractionY)};
}

void ImageCanvas::LineTo(const SurfacePoint& p) {
  const ScenePoint from = Device(current_);
  current_ = p;
  DrawLine(from, Device(p));
}

void ImageCanvas::Polyline(std::span<const SurfacePoint> points) {
  if (points.empty()) return;
  // The image's pixels, taken once for the whole line (nothing copies the
  // image while it is drawn).
  uint32_t* bits = reinterpret_cast<uint32_t*>(image_.bits());
  const ptrdiff_t stride = image_.bytesPerLine() / 4;
  const bool whole = ratio_ == 1;  // a scene pixel is a device pixel
  ScenePoint from = whole ? points.front().Pixel : Device(points.front());
  for (const SurfacePoint& p : points.subspan(1)) {
    const ScenePoint to = whole ? p.Pixel : Device(p);
    // A line of no length paints nothing; nor does one whose ends lie
    // beyond the same edge of the surface.
    if (to == from) continue;
    const auto inside = [this](ScenePoint q) {
      return q.x >= 0 && q.x < size_ && q.y >= 0 && q.y < size_;
    };
    if (inside(from) && inside(to))
      DrawRun(bits, stride, WholeLine(from, to), from, to);
    else if (!((from.x < 0 && to.x < 0) || (from.y < 0 && to.y < 0) ||
               (from.x >= size_ && to.x >= size_) || (from.y >= size_ && to.y >= size_)))
      DrawLine(bits, stride, from, to);
    from = to;
  }
  current_ = points.back();
}

void ImageCanvas::DrawLine(ScenePoint from, ScenePoint to) {
  DrawLine(reinterpret_cast<uint32_t*>(image_.bits()), image_.bytesPerLine() / 4, from, to);
}

void ImageCanvas::DrawLine(uint32_t* bits, ptrdiff_t stride, ScenePoint from, ScenePoint to) {
  const LineRun run = ClipLine(from, to, size_, size_);
  if (run.Count == 0) return;
  DrawRun(bits, stride, run, from, to);
}

void ImageCanvas::DrawRun(uint32_t* bits, ptrdiff_t stride, const LineRun& run, ScenePoint from,
                          ScenePoint to) {
  const int64_t top = std::min(from.y, to.y);
  const int64_t bottom = int64_t{std::max(from.y, to.y)} + 1;
  // Most lines are short and their rows fetched already: a look at the
  // rows' word before the call.
  if (top < 0 || bottom > size_ || top / WordBits != (bottom - 1) / WordBits ||
      (pending_[static_cast<std::size_t>(top / WordBits)] >> (top % WordBits) &
       (bottom - top == WordBits ? ~uint64_t{0} : (uint64_t{1} << (bottom - top)) - 1)) != 0)
    FetchPendingRows(top, bottom);
  // Kept, so that the next frame puts the picture back under this line
  // alone; past a share of the surface its rows are copied whole instead.
  const auto firstRow = static_cast<int32_t>(std::max<int64_t>(top, 0));
  const auto endRow = static_cast<int32_t>(std::min<int64_t>(bottom, size_));
  if (AllWritten(firstRow, endRow)) {
    // Its rows wait for their picture anyway (drawn over a filled polygon).
  } else if (drawnLinePixels_ + run.Count <= int64_t{size_} * size_ / 16) {
    drawnLines_.push_back({run, firstRow, endRow});
    drawnLinePixels_ += run.Count;
  } else {
    MarkWritten(top, bottom);
  }

  uint32_t* pixel = bits + run.Y * stride + run.X;
  const ptrdiff_t majorStep = run.MajorStepX + run.MajorStepY * stride;
  const ptrdiff_t minorStep = run.MinorStepX + run.MinorStepY * stride;
  const uint32_t pen = pen_;
  int64_t error = run.Error;
  // Every pixel but the last moves on; past the last the pointer would leave
  // the image. The minor step is taken by a mask, not a branch: on a slope
  // between the axes a branch guesses wrong at every other pixel.
  const int64_t errorStep = run.ErrorStep, errorLimit = run.ErrorLimit;
  for (int32_t i = run.Count - 1; i > 0; --i) {
    *pixel = pen;
    error += errorStep;
    const ptrdiff_t minor = -static_cast<ptrdiff_t>(error >= errorLimit);  // all ones or none
    error -= errorLimit & minor;
    pixel += majorStep + (minorStep & minor);
  }
  *pixel = pen;
}

void ImageCanvas::Polygon(std::span<const SurfacePoint> points) {
  if (points.empty()) return;
  corners_.clear();
  for (const SurfacePoint& p : points) corners_.push_back(Device(p));
  FillPolygon(corners_);
}

void ImageCanvas::FillPolygon(std::span<const ScenePoint> points) {
  const ptrdiff_t stride = image_.bytesPerLine() / 4;
  uint32_t* bits = reinterpret_cast<uint32_t*>(image_.bits());
  // Spans are copied from a row of brush pixels: the C library's copy
  // stores wider words than a fill loop built for any x86-64.
  std::array<uint32_t, Size * MaxRatio> brushRow;
  std::fill_n(brushRow.begin(), size_, brush_);
  for (const PixelSpan& span : FillSpans(points, size_, size_)) {
    uint32_t* row = bits + span.Y * stride;
    if (RowPending(span.Y)) {
      // The row's first span: the background beside it, not under it. Later
      // spans of the row lie to the right and paint over that background.
      const auto* source = reinterpret_cast<const uint32_t*>(RowSource().constScanLine(span.Y));
      std::memcpy(row, source, static_cast<size_t>(span.Left) * sizeof(uint32_t));
      std::memcpy(row + span.Right, source + span.Right,
                  static_cast<size_t>(size_ - span.Right) * sizeof(uint32_t));
      ClearPending(span.Y);
    }
    MarkWritten(span.Y, int64_t{span.Y} + 1);
    std::memcpy(row + span.Left, brushRow.data(),
                static_cast<size_t>(span.Right - span.Left) * sizeof(uint32_t));
  }
  ClearUpperVectorState();

  // The outline: every edge as a line, so each corner is painted once.
  ScenePoint from = points.back();
  for (const ScenePoint& p : points) {
    DrawLine(from, p);
    from = p;
  }
}

const QFont& ImageCanvas::LogicalFont() const {
  if (!logicalFont_) {
    // A small sans like the classic 8-point default, rendered without
    // antialiasing so that the same text gives the same pixels.
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(11);
    font.setStyleStrategy(QFont::StyleStrategy(QFont::NoAntialias | QFont::NoFontMerging));
    font.setHintingPreference(QFont::PreferFullHinting);
    font.setKerning(false);
    logicalFont_ = font;
  }
  return *logicalFont_;
}

const QFont& ImageCanvas::Font() const {
  if (!font_) {
    // The same font, ratio times as large.
    QFont font = LogicalFont();
    font.setPixelSize(LogicalFont().pixelSize() * ratio_);
    font_ = font;
  }
  return *font_;
}

QSize ImageCanvas::TextExtent(std::string_view text) const {
  const QFontMetrics metrics(LogicalFont());
  return QSize(metrics.horizontalAdvance(ToQString(text)), metrics.height()) * ratio_;
}

const QImage& ImageCanvas::TextBox(std::string_view text) {
  std::string key(text);
  key.append(reinterpret_cast<const char*>(&fontColor_), sizeof fontColor_);
  key.append(reinterpret_cast<const char*>(&brush_), sizeof brush_);
  if (const auto found = textCache_.find(key); found != textCache_.end()) return found->second;

  if (textCache_.size() >= TextCacheLimit) textCache_.clear();
  const QString string = ToQString(text);
  // The box keeps the ratio-1 layout, ratio times as large, so that the
  // text covers the same part of the scene at every ratio.
  const QFontMetrics metrics(LogicalFont());
  QImage box(metrics.horizontalAdvance(string) * ratio_, metrics.height() * ratio_,
             QImage::Format_RGB32);
  box.fill(QColor::fromRgb(brush_));
  if (!box.isNull()) {
    QPainter painter(&box);
    painter.setFont(Font());
    painter.setPen(QColor::fromRgb(fontColor_));
    painter.drawText(0, metrics.ascent() * ratio_, string);
  }
  return textCache_.emplace(std::move(key), std::move(box)).first->second;
}

void ImageCanvas::TextOut(const SurfacePoint& p, std::string_view text) {
  DrawText(Device(p), text);
}

void ImageCanvas::DrawText(ScenePoint p, std::string_view text) {
  const QImage& box = TextBox(text);
  const int64_t left = std::max<int64_t>(p.x, 0);
  const int64_t top = std::max<int64_t>(p.y, 0);
  const int64_t right = std::min<int64_t>(int64_t{p.x} + box.width(), size_);
  const int64_t bottom = std::min<int64_t>(int64_t{p.y} + box.height(), size_);
  if (left >= right || top >= bottom) return;

  // The box is kept (textBoxes_): the next frame puts the picture back under it.
  FetchPendingRows(top, bottom);
  const auto width = static_cast<size_t>(right - left);
  for (int64_t y = top; y < bottom; ++y) {
    const auto* source = reinterpret_cast<const uint32_t*>(box.constScanLine(int(y - p.y)));
    auto* target = reinterpret_cast<uint32_t*>(image_.scanLine(int(y)));
    std::memcpy(target + left, source + (left - p.x), width * sizeof(uint32_t));
  }
  textBoxes_.emplace_back(int(left), int(top), int(right - left), int(bottom - top));
  ClearUpperVectorState();
}

void ImageCanvas::AddPoints(std::span<const ScenePoint> points, std::span<const Rgb> colours) {
  const std::size_t count = std::min(points.size(), colours.size());
  if (count == 0) return;
  CopyPendingRows(0, size_);
  auto* const bits = reinterpret_cast<uint32_t*>(image_.bits());
  const std::size_t stride = static_cast<std::size_t>(image_.bytesPerLine()) / sizeof(uint32_t);
  for (std::size_t k = 0; k < count; ++k) {
    const ScenePoint p = points[k];
    if (p.x < 0 || p.y < 0 || p.x >= Size || p.y >= Size) continue;
    const Rgb c = colours[k];
    for (int dy = 0; dy < ratio_; ++dy) {
      uint32_t* const row = bits + (static_cast<std::size_t>(p.y) * ratio_ + dy) * stride +
                            static_cast<std::size_t>(p.x) * ratio_;
      for (int dx = 0; dx < ratio_; ++dx) {
        const uint32_t a = row[dx];
        const uint32_t red = std::min<uint32_t>((a >> 16 & 0xffu) + c.Red, 0xffu);
        const uint32_t green = std::min<uint32_t>((a >> 8 & 0xffu) + c.Green, 0xffu);
        const uint32_t blue = std::min<uint32_t>((a & 0xffu) + c.Blue, 0xffu);
        row[dx] = 0xff000000u | red << 16 | green << 8 | blue;
      }
    }
  }
}

}  // namespace orvalen
