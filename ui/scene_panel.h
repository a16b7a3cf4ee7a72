// The black scene panel: the drawing surface at (5, 5) and, stacked above
// it, the planet icons and name labels and the date and Julian-day lines.
#pragma once

#include <QImage>
#include <QLabel>
#include <QWidget>
#include <array>

#include "ephemeris/catalogue.h"
#include "ui/clickable_label.h"
#include "view/image_canvas.h"
#include "view/scene.h"

namespace orvalen {

// Shows the canvas's 500 x 500 surface one to one, at the screen's own
// pixels: before painting it brings the canvas to the ratio of the screen it
// is on (ImageCanvas::RatioFor), which draws the frame again at that ratio.
class SurfaceView : public QWidget {
 public:
  SurfaceView(ImageCanvas& canvas, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool event(QEvent* event) override;

 private:
  ImageCanvas& canvas_;
};

class ScenePanel : public QWidget {
  Q_OBJECT

 public:
  explicit ScenePanel(QWidget* parent);

  // The canvas the scene is drawn on; its picture is what Image12 shows.
  ImageCanvas& Canvas() { return canvas_; }
  // The positions of the last frame, for the next one drawn on the canvas.
  SceneCache& Cache() { return cache_; }

  // Moves, shows and hides the icons and name labels and updates the two
  // text lines as the frame says, then repaints the surface.
  void ApplyFrame(const SceneFrame& frame);

  // Writes the date line, keeping its right edge at 503, and the scene's
  // description with it.
  void SetDateLine(const QString& text);

  SurfaceView* Image12 = nullptr;
  std::array<QLabel*, PlanetCount> PlanetIcons{};   // Image8, Image7, ... Image11
  std::array<QLabel*, PlanetCount> PlanetLabels{};  // Label5 .. Label8, Label10 .. Label14
  QLabel* Label18 = nullptr;                        // date line
  ClickableLabel* Label19 = nullptr;                // Julian-day line

 private:
  // Writes the date line and keeps its right edge at 503.
  void PlaceDateLine(const QString& text);
  // Tells screen readers what the scene shows: the date and Julian-day lines,
  // the rotation read-outs and the zoom. Cheap: it runs at every redraw.
  void Describe();
  // Gives the planet icons their pictures for a screen of ratio.
  void ShowIconsFor(qreal ratio);
  // A move to a screen of another resolution: the icons' pictures follow.
  bool event(QEvent* event) override;

  ImageCanvas canvas_;
  int icon_scale_ = 0;  // the picture scale of the icons
  QString view_;  // the rotation and zoom of the last frame, as described
  SceneCache cache_;
};

}  // namespace orvalen
