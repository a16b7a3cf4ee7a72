// A planet's picture in the scene panel, moved by each frame.
#pragma once

#include <QLabel>
#include <QRect>

namespace orvalen {

class PlanetIcon : public QLabel {
  Q_OBJECT

 public:
  // Surface is the scene's drawing surface in the panel's coordinates.
  PlanetIcon(const QRect& Surface, QWidget* parent) : QLabel(parent), surface_(Surface) {}

  // Whether any of the icon lies on the surface (an icon can be moved far
  // outside it by a large zoom).
  bool onSurface() const { return geometry().intersects(surface_); }

 private:
  QRect surface_;
};

}  // namespace orvalen
