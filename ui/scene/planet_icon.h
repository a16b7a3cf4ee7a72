// A planet's picture in the scene panel, moved by each frame. Hovering it
// shows what the panel tells of the planet at the shown instant; screen
// readers read the same as its description.
#pragma once

#include <QEvent>
#include <QHelpEvent>
#include <QLabel>
#include <QPainter>
#include <QRect>
#include <QToolTip>
#include <functional>

namespace orvalen {

class PlanetIcon : public QLabel {
  Q_OBJECT

 public:
  // Surface is the scene's drawing surface in the panel's coordinates.
  PlanetIcon(const QRect& surface, QWidget* parent) : QLabel(parent), surface_(surface) {}

  // Whether any of the icon lies on the surface (an icon can be moved far
  // outside it by a large zoom).
  bool onSurface() const { return geometry().intersects(surface_); }

  // Where the icon's description comes from: asked only when a tooltip is
  // about to show or a screen reader asks, so a frame costs nothing for it.
  void setDescriber(std::function<QString()> describer) { describer_ = std::move(describer); }
  // The planet at the shown instant, as the tooltip tells it; empty before
  // the first frame.
  QString description() const { return describer_ ? describer_() : QString(); }

  // Draws its picture as it is, at its device pixel ratio, however the
  // screen's differs (QLabel scales it to the screen's).
  void setDrawnAsIs(bool asIs) { drawnAsIs_ = asIs; }

  // A tooltip of this icon is showing: the frames write it anew.
  bool tipShowing() const { return tipShowing_ && QToolTip::isVisible(); }
  void showTip(const QPoint& globalPos) {
    const QString text = description();
    tipShowing_ = !text.isEmpty();
    if (tipShowing_)
      QToolTip::showText(globalPos, text, this);
    else
      QToolTip::hideText();
  }

 protected:
  bool event(QEvent* event) override {
    if (event->type() == QEvent::ToolTip) {
      showTip(static_cast<QHelpEvent*>(event)->globalPos());
      return true;
    }
    if (event->type() == QEvent::Leave || event->type() == QEvent::Hide) tipShowing_ = false;
    return QLabel::event(event);
  }
  void paintEvent(QPaintEvent* event) override {
    if (!drawnAsIs_) {
      QLabel::paintEvent(event);
      return;
    }
    QPainter painter(this);
    // Smoothly where the painter scales the panel (the full screen's picture).
    const QPixmap picture = pixmap();
    if (painter.deviceTransform().m11() != picture.devicePixelRatio())
      painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(0, 0, picture);
  }

 private:
  QRect surface_;
  std::function<QString()> describer_;
  bool tipShowing_ = false;
  bool drawnAsIs_ = false;
};

}  // namespace orvalen
