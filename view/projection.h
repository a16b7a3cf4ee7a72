// Orthographic projection of heliocentric points onto the 500 x 500 scene.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

namespace orvalen {

// The view of one frame: three rotation angles in degrees and the position
// of the zoom bar (1..150; the scale is 560 / ZoomPosition pixels per AU).
struct ViewState {
  int32_t ViewAngleEcliptic;  // ecliptic-axis bar + 270, 270..630
  int32_t ViewAngleX;         // X-axis bar, 0..180
  int32_t ViewAngleY;         // Y-axis bar + 90, 180..360
  int ZoomPosition;           // 1..150
  friend bool operator==(const ViewState&, const ViewState&) = default;
};

// A pixel of the scene: x to the right, y downward, the Sun at (250, 250).
struct ScenePoint {
  int32_t x;
  int32_t y;
  friend bool operator==(const ScenePoint&, const ScenePoint&) = default;
};

// A point of the scene before rounding: its offset in pixels from the scene
// centre (250, 250), x to the right, y downward. Finer surfaces (a screen at
// twice the pixels) draw from it; ScenePixel rounds it to the scene pixel.
struct SceneOffset {
  double x;
  double y;
  friend bool operator==(const SceneOffset&, const SceneOffset&) = default;
};

// 250 + R(offset): R rounds to nearest, ties to even (the default rounding
// mode), and the sum saturates to 32 bits instead of overflowing; NaN gives
// 250. Inline with the projection below: a frame rounds some nine hundred.
inline int32_t SceneCoordinate(double offset) {
  const double value = 250 + std::nearbyint(offset);
  if (std::isnan(value)) return 250;
  constexpr double Lowest = std::numeric_limits<int32_t>::min();
  constexpr double Highest = std::numeric_limits<int32_t>::max();
  if (value <= Lowest) return std::numeric_limits<int32_t>::min();
  if (value >= Highest) return std::numeric_limits<int32_t>::max();
  return static_cast<int32_t>(value);
}

// The scene pixel of offset: 250 + R(offset) in each direction, R rounding to
// nearest with exact halves to the even neighbour. Saturates to 32 bits; NaN
// gives the centre.
inline ScenePoint ScenePixel(SceneOffset offset) {
  return {SceneCoordinate(offset.x), SceneCoordinate(offset.y)};
}

// The projection of one view, with the sines and cosines of its three angles
// worked out once: a frame projects some four hundred points through one.
// Gives exactly ProjectPoint's pixels (the same operations in the same order).
class Projection {
 public:
  explicit Projection(const ViewState& view);

  // ProjectPoint(View(), x, y, z).
  ScenePoint operator()(double x, double y, double z) const { return ScenePixel(Offset(x, y, z)); }
  // ProjectOffset(View(), x, y, z) of the point less the origin (Centred).
  SceneOffset Offset(double x, double y, double z) const {
    // Less an origin of 0 every coordinate is itself, bit for bit.
    x = x - originX_;
    y = y - originY_;
    z = z - originZ_;
    const double p1 = x * sinE_ - y * cosE_;
    const double q1 = x * cosE_ + y * sinE_;
    const double p2 = z * sinX_ - q1 * cosX_;
    const double q2 = z * cosX_ + q1 * sinX_;
    const double p3 = p1 * sinY_ - p2 * cosY_;
    // p3 * 280 / Q as written: a precomputed 280 / Q would round differently.
    return {p3 * 280 / q_, q2 * 280 / q_};
  }

  const ViewState& View() const { return view_; }
  // Equal views about equal centres project every point alike.
  friend bool operator==(const Projection&, const Projection&) = default;
  // The heliocentric point (AU) at the scene's centre: 0 but for Centred.
  double OriginX() const { return originX_; }
  double OriginY() const { return originY_; }
  double OriginZ() const { return originZ_; }

  // The same view with the heliocentric point (x, y, z), in AU, at the
  // scene's centre: every point is projected as it stands relative to it.
  Projection Centred(double x, double y, double z) const {
    Projection centred = *this;
    centred.originX_ = x;
    centred.originY_ = y;
    centred.originZ_ = z;
    return centred;
  }

 private:
  ViewState view_;
  double originX_ = 0, originY_ = 0, originZ_ = 0;
  double sinE_, cosE_, sinX_, cosX_, sinY_, cosY_;
  double q_;  // the zoom divisor, ZoomPosition / 2
};

// Scene pixel of the heliocentric ecliptic point (x, y, z) in AU. The Sun
// always lands on (250, 250); results off the surface are returned as they
// are, and rounding sends exact halves to the even neighbour. Results that do
// not fit 32 bits (only for absurd points or a zoom of 0) saturate; NaN gives
// the centre.
ScenePoint ProjectPoint(const ViewState& View, double x, double y, double z);

// The same point before rounding: ProjectPoint(view, x, y, z) is
// ScenePixel(ProjectOffset(view, x, y, z)), bit for bit. The offset is
// p3 * 280 / Q and q2 * 280 / Q of the three rotations, in pixels at the
// scale of 560 / ZoomPosition pixels per AU; any double, unclipped.
SceneOffset ProjectOffset(const ViewState& view, double x, double y, double z);

}  // namespace orvalen
