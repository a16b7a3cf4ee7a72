#include "ui/scene_panel.h"

#include <QEvent>
#include <QPainter>

#include "assets/pictures.h"

namespace orvalen {
namespace {

constexpr int kSurfaceInset = 5;
constexpr int kDateLineRight = 503;  // right edge of the date line
constexpr int kTextLinesTop = 492;

constexpr const char* kIconNames[PlanetCount] = {"Image8", "Image7",  "Image5", "Image3", "Image2",
                                                 "Image6", "Image10", "Image9", "Image11"};
constexpr const char* kLabelNames[PlanetCount] = {"Label5",  "Label6",  "Label7",
                                                  "Label8",  "Label10", "Label11",
                                                  "Label12", "Label13", "Label14"};
// The inner four planets' names lie below the icons, the outer five's above.
constexpr int kInnerPlanets = 4;

// White text; the background is black where the label fills it.
QPalette TextPalette() {
  QPalette palette;
  palette.setColor(QPalette::WindowText, Qt::white);
  palette.setColor(QPalette::Window, Qt::black);
  return palette;
}

QLabel* MakeNameLabel(QWidget* parent, int planet) {
  auto* label = new QLabel(parent);
  label->setObjectName(kLabelNames[planet]);
  label->setPalette(TextPalette());
  label->setAutoFillBackground(false);
  label->hide();
  return label;
}

void MakeTextLine(QLabel* label, const char* name, const QString& text, int left) {
  label->setObjectName(name);
  label->setPalette(TextPalette());
  label->setAutoFillBackground(true);
  label->setText(text);
  label->adjustSize();
  label->move(left, kTextLinesTop);
}

// The scene background for a canvas of ratio: the picture drawn at that
// scale, or for ratios above 2 the finest one scaled up smoothly.
QImage BackgroundFor(int ratio) {
  const QImage picture = BackgroundPicture(PictureScaleFor(ratio));
  const int size = ImageCanvas::Size * ratio;
  if (picture.width() >= size) return picture;
  return picture.scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

}  // namespace

SurfaceView::SurfaceView(ImageCanvas& canvas, QWidget* parent) : QWidget(parent), canvas_(canvas) {
  setAttribute(Qt::WA_OpaquePaintEvent);
}

bool SurfaceView::event(QEvent* event) {
  // On another screen the next paint brings the surface to its ratio.
  if (event->type() == QEvent::ScreenChangeInternal) update();
  return QWidget::event(event);
}

void SurfaceView::paintEvent(QPaintEvent* event) {
  const qreal screen_ratio = devicePixelRatioF();
  const int ratio = ImageCanvas::RatioFor(screen_ratio);
  if (ratio != canvas_.Ratio()) canvas_.SetRatio(ratio, BackgroundFor(ratio));

  QPainter painter(this);
  const QRect dirty = event->rect();
  if (ratio == 1) {
    painter.drawImage(dirty.topLeft(), canvas_.Image(), dirty);
    return;
  }
  // The surface's device pixels one to one at a whole ratio; scaled down
  // smoothly to a fractional one.
  if (screen_ratio != ratio) painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.drawImage(QRectF(dirty), canvas_.Image(),
                    QRectF(QPointF(dirty.topLeft()) * ratio, QSizeF(dirty.size()) * ratio));
}

ScenePanel::ScenePanel(QWidget* parent)
    : QWidget(parent), canvas_(BackgroundPicture()) {
  setObjectName("Panel1");
  setFixedSize(510, 510);
  setCursor(Qt::CrossCursor);
  setAutoFillBackground(true);
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, Qt::black);
  setPalette(palette);
  setAccessibleName("Solar system scene");

  // Before the first redraw the surface already shows the background.
  canvas_.DrawBackground();

  // Children stack in the order they are made, the first at the bottom.
  Image12 = new SurfaceView(canvas_, this);
  Image12->setObjectName("Image12");
  Image12->setGeometry(kSurfaceInset, kSurfaceInset, ImageCanvas::Size, ImageCanvas::Size);

  for (int i = 0; i < kInnerPlanets; ++i) PlanetLabels[i] = MakeNameLabel(this, i);
  for (int i = 0; i < PlanetCount; ++i) {
    auto* icon = new QLabel(this);
    icon->setObjectName(kIconNames[i]);
    icon->setFixedSize(PlanetIconPicture(i).size());
    icon->setScaledContents(true);
    icon->hide();
    PlanetIcons[i] = icon;
  }
  ShowIconsFor(devicePixelRatioF());
  for (int i = kInnerPlanets; i < PlanetCount; ++i) PlanetLabels[i] = MakeNameLabel(this, i);

  Label18 = new QLabel(this);
  MakeTextLine(Label18, "Label18", QString(26, '.'), 0);
  PlaceDateLine(Label18->text());
  Label19 = new ClickableLabel(this);
  MakeTextLine(Label19, "Label19", QString(22, '.'), 8);
}

void ScenePanel::ShowIconsFor(qreal ratio) {
  const int scale = PictureScaleFor(ratio);
  if (scale == icon_scale_) return;
  icon_scale_ = scale;
  for (int i = 0; i < PlanetCount; ++i) {
    PlanetIcons[i]->setPixmap(
        QPixmap::fromImage(WithTransparentColor(PlanetIconPicture(i, scale))));
  }
}

bool ScenePanel::event(QEvent* event) {
  if (event->type() == QEvent::ScreenChangeInternal) ShowIconsFor(devicePixelRatioF());
  return QWidget::event(event);
}

void ScenePanel::SetDateLine(const QString& text) {
  PlaceDateLine(text);
  Describe();
}

void ScenePanel::PlaceDateLine(const QString& text) {
  Label18->setText(text);
  Label18->adjustSize();
  Label18->move(kDateLineRight - Label18->width(), kTextLinesTop);
}

void ScenePanel::Describe() {
  if (!Label19) return;  // still being built
  const QString text = QStringLiteral("The planets around the Sun at %1, %2; %3")
                           .arg(Label18->text(), Label19->text(), view_);
  if (text != accessibleDescription()) setAccessibleDescription(text);
}

void ScenePanel::ApplyFrame(const SceneFrame& frame) {
  view_ = QStringLiteral("rotation %1, %2, %3; zoom %4")
              .arg(QString::fromStdString(frame.EclipticReadout),
                   QString::fromStdString(frame.XReadout), QString::fromStdString(frame.YReadout))
              .arg(frame.View.ZoomPosition);
  for (int i = 0; i < PlanetCount; ++i) {
    const PlanetPlacement& p = frame.Planets[i];
    if (p.Placed) {
      PlanetIcons[i]->move(p.Icon.x, p.Icon.y);
      PlanetLabels[i]->move(p.Label.x, p.Label.y);
    }
    PlanetIcons[i]->setVisible(p.IconVisible);
    PlanetLabels[i]->setVisible(p.LabelVisible);
  }
  if (frame.DateLine) PlaceDateLine(QString::fromStdString(*frame.DateLine));
  Label18->setVisible(frame.DateLineVisible);
  Label19->setText(QString::fromStdString(frame.JulianDayLine));
  Label19->adjustSize();
  Label19->setVisible(frame.JulianDayLineVisible);
  Describe();
  Image12->update();
}

}  // namespace orvalen
