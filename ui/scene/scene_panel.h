// The black scene panel: the drawing surface at (5, 5) and, stacked above
// it, the planet icons and name labels and the date and Julian-day lines.
#pragma once

#include <QImage>
#include <QLabel>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "ephemeris/catalogue.h"
#include "ephemeris/planet_sky.h"
#include "ui/widgets/clickable_label.h"
#include "view/belt_point_grid.h"
#include "view/image_canvas.h"
#include "view/scene.h"

namespace orvalen {

class PlanetIcon;

// Shows the canvas's 500 x 500 surface one to one, at the screen's own
// pixels: before painting it brings the canvas to the ratio of the screen it
// is on (ImageCanvas::RatioFor), or to fixedRatio when that is not 0, and
// then calls ratioChanged, which draws the frame again at that ratio.
class SurfaceView : public QWidget {
 public:
  SurfaceView(ImageCanvas& canvas, int fixedRatio, std::function<void()> ratioChanged,
              QWidget* parent);

  // Brings the canvas to the ratio the surface paints at, as a paint does
  // first, and returns that ratio.
  int settleRatio();
  // While set, a paint only settles the ratio and draws nothing: the
  // panel's owner paints the canvas itself.
  void setPaintedApart(bool apart) { paintedApart_ = apart; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  ImageCanvas& canvas_;
  int fixedRatio_;
  std::function<void()> ratioChanged_;
  bool paintedApart_ = false;
};

class ScenePanel : public QWidget {
  Q_OBJECT

 public:
  // A panel at the pixels of the screen it is on; or, when fixedRatio is 1
  // or 2, one whose surface, icons and picture are at that ratio whatever
  // the screen: a panel that is never shown, drawing pictures at a chosen
  // scale.
  explicit ScenePanel(QWidget* parent, int fixedRatio = 0);

  // The canvas the scene is drawn on; the surface shows its picture.
  ImageCanvas& canvas() { return canvas_; }
  // The positions of the last frame, for the next one drawn on the canvas.
  SceneCache& cache() { return cache_; }

  // Moves, shows and hides the icons and name labels and updates the two
  // text lines as the frame says, then repaints the surface.
  void applyFrame(const SceneFrame& frame);

  // Writes the date line, keeping its right edge at 503, and the scene's
  // description with it.
  void setDateLine(const QString& text);

  // The name shown beside planet 0..8.
  void setPlanetName(int planet, const QString& name);
  // The name shown beside the Sun where another body stands at the centre.
  void setSunName(const QString& name);
  // The name of the body at the scene's centre, in the window's language,
  // of which the scene's description tells; empty for the Sun.
  void setCentreName(const QString& name);
  const QString& centreName() const { return centreName_; }

  // The instant (UT) and the position model of the frame shown, of which the
  // planet icons' tooltips and descriptions tell. Cheap: the sky is computed
  // only when a description is asked for. An icon's tooltip that is showing
  // is written anew.
  void setShownSky(double julianDay, PositionModel positions,
                   const std::shared_ptr<const SmallBodySet>& smallBodies = {});
  // The decimal separator of the tooltips' numbers (the window's language's);
  // "." until set. An icon's tooltip that is showing is written anew.
  void setDecimalPoint(QChar decimalPoint);
  // What the tooltip of planet 0..8's icon tells, in the application's
  // language and with its decimal separator and units: its name, its distances from the Sun and the
  // Earth, the light-time and its elongation (the Earth: its name and its distance from the Sun).
  // Empty before setShownSky.
  QString planetDescription(int planet);
  // The same for a followed comet or minor planet, with the age of its
  // elements (and that the place is a rough guide when they are more than a
  // year old); empty for a body the shown set does not hold.
  QString smallBodyDescription(const BodyId& body);
  // The shown, not followed, small body whose point in the last frame is
  // nearest the surface's pixel at (scene pixels), within BeltHoverRadius
  // pixels, or none: the one hovering there names.
  std::optional<BodyId> beltBodyAt(QPoint at);
  // What hovering over the belt's point of body tells: its name and its
  // group, in the application's language.
  QString beltBodyDescription(const BodyId& body) const;
  // The text of the belt's tooltip while it shows (a tooltip asked to hide
  // fades out a moment later), or empty.
  QString beltTipText() const { return beltTipShowing_ ? beltTipText_ : QString(); }
  // How near the pointer a belt body's point must be to be named, in scene
  // pixels (device-independent pixels on the screen).
  static constexpr int BeltHoverRadius = 4;
  // The lines a body's tooltip starts with: its name, its distances from
  // the Sun and the Earth, the light-time and its elongation.
  QString describeSky(const QString& name, const PlanetSky& sky) const;

  // The picture as shown: the surface with the icons, name labels and text
  // lines on it, at the screen's pixels (500 x 500 at 1x; at a 2x screen
  // 1000 x 1000 with a device pixel ratio of 2), or at the fixed ratio's.
  // Opaque RGB.
  QImage picture();

  // The surface painted apart (SurfaceView::setPaintedApart): the panel's
  // picture then holds its icons, names and text lines over whatever the
  // painter holds, and its owner paints the canvas (the full screen, which
  // scales it itself). settleSurface brings the canvas to its ratio first.
  void setSurfacePaintedApart(bool apart);
  void settleSurface();

  // The date line's text as shown.
  QString dateLine() const { return dateLine_->text(); }

  // Where the surface lies in the panel: the part picture() takes.
  static QRect surfaceArea();

  // The Julian-day line, which the main window makes a close link.
  ClickableLabel* julianDayLine() const { return julianDayLine_; }

 signals:
  // The surface was brought to another screen resolution and shows the bare
  // background: the owner of the shown instant draws its frame again.
  void surfaceReset();
  // A frame was applied (applyFrame): the scene shows a new frame.
  void frameApplied();

 private:
  // Writes the date line and keeps its right edge at 503.
  void placeDateLine(const QString& text);
  // What a text line was last sized for: its text with the digits as zeros,
  // its font and style, and the size adjustSize gave it.
  struct LineFit {
    QString shape;
    QFont font;
    const QStyle* style = nullptr;
    QSize size;
    bool measured = false;         // whether the font's digits were measured
    bool interchangeable = false;  // and found to be as wide in any order
  };
  // Sizes line to its text as adjustSize does, laying the text out only
  // where its width may have changed: a new shape, font or style, a size
  // someone else gave it, or digits that are not all alike in its font.
  static void fitLine(QLabel& line, LineFit& last);
  LineFit dateLineFit_;
  LineFit julianDayLineFit_;
  // Tells screen readers what the scene shows: the date and Julian-day lines,
  // the rotation read-outs and the zoom. Cheap: it runs at every redraw.
  void describe();
  // Gives the planet icons their pictures for a screen of ratio.
  void showIconsFor(qreal ratio);
  // A move to a screen of another resolution: the icons and the surface
  // follow. A change of language: the name and description.
  bool event(QEvent* event) override;
  // The pointer over the surface: the belt's tooltip.
  bool eventFilter(QObject* watched, QEvent* event) override;
  // Shows the tooltip of the belt body nearest the surface's pixel at, or
  // hides the belt's tooltip where none is near.
  void showBeltTip(QPoint at, QPoint globalPos);

  // The sky of the shown frame, computed on first use.
  struct ShownSky {
    bool set = false;
    double julianDay = 0;
    PositionModel positions = PositionModel::FixedOrbits;
    std::optional<std::vector<PlanetSky>> table;  // every planet, Mercury..Pluto
    bool computed = false;
    std::shared_ptr<const SmallBodySet> smallBodies;
  } shownSky_;
  // Places the markers of the followed comets and minor planets the frame
  // lists, making or removing markers as their number changes.
  void placeSmallBodyMarkers(const SceneFrame& frame);

  int fixedRatio_;  // 0: the screen's
  ImageCanvas canvas_;
  int iconScale_ = 0;                      // the picture scale of the icons
  std::array<QString, 3> view_;            // the rotation read-outs of the last frame
  int zoom_ = 0;                           // and its zoom
  QChar decimalPoint_ = QLatin1Char('.');  // of the tooltips' numbers
  SceneCache cache_;

  SurfaceView* surface_ = nullptr;
  std::array<PlanetIcon*, PlanetCount> planetIcons_{};
  std::array<QLabel*, PlanetCount> planetLabels_{};
  // One for each followed comet or minor planet in the frame: a transparent
  // square over its mark, under the planets' icons, that carries its tooltip
  // and its accessible name and description.
  std::vector<PlanetIcon*> smallBodyMarkers_;
  std::vector<BodyId> markedBodies_;
  // The belt's points of the last frame, filed when the pointer first asks
  // after a frame; where the belt's tooltip was last asked for.
  BeltPointGrid beltGrid_;
  bool beltGridFilled_ = false;
  bool beltTipShowing_ = false;
  QPoint beltTipAt_, beltTipGlobal_;
  QString beltTipText_;
  QLabel* dateLine_ = nullptr;
  ClickableLabel* julianDayLine_ = nullptr;
  QLabel* backwardsMark_ = nullptr;
  QLabel* sunLabel_ = nullptr;  // beside the date line while the clock runs back
  QString centreName_;          // empty: the Sun at the centre
};

}  // namespace orvalen
