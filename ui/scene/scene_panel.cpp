#include "ui/scene/scene_panel.h"

#include <QCursor>
#include <QEvent>
#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <QStringList>
#include <QToolTip>
#include <algorithm>

#include "assets/pictures.h"
#include "ephemeris/calendar.h"
#include "ephemeris/small_body.h"
#include "ui/scene/planet_icon.h"
#include "ui/widgets/body_names.h"
#include "ui/widgets/group_names.h"
#include "ui/widgets/number_text.h"
#include "ui/widgets/planet_keys.h"

namespace orvalen {
namespace {

static_assert(PlanetIconCount == PlanetCount, "one planet icon per planet of the catalogue");

constexpr int SurfaceInset = 5;
const QRect Surface(SurfaceInset, SurfaceInset, ImageCanvas::Size, ImageCanvas::Size);
constexpr int DateLineRight = 503;  // right edge of the date line
constexpr int TextLinesTop = 492;

// The inner four planets' names lie below the icons, the outer five's above.
constexpr int InnerPlanets = 4;

// White text; the background is black where the label fills it.
QPalette textPalette() {
  QPalette palette;
  palette.setColor(QPalette::WindowText, Qt::white);
  palette.setColor(QPalette::Window, Qt::black);
  return palette;
}

QLabel* makeNameLabel(QWidget* parent, int planet) {
  auto* label = new QLabel(parent);
  label->setObjectName(planetObjectName(planet, "Label"));
  label->setPalette(textPalette());
  label->setAutoFillBackground(false);
  label->hide();
  return label;
}

void makeTextLine(QLabel* label, const char* name, const QString& text, int left) {
  label->setObjectName(name);
  label->setPalette(textPalette());
  label->setAutoFillBackground(true);
  label->setText(text);
  label->adjustSize();
  label->move(left, TextLinesTop);
}

// The text with every decimal digit as '0'.
QString digitsAsZeros(const QString& text) {
  QString shape = text;
  for (QChar& c : shape)
    if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) c = QLatin1Char('0');
  return shape;
}

// Whether, in font, every text of shape's characters with any digits in
// shape's zeros is as wide as any other: the ten digits equally wide, and
// each pair of neighbours that holds a digit as wide whichever digits it
// holds (kerning works on such pairs). Latin text is measured as the sum of
// its characters' advances and its pairs' kerning.
bool digitsInterchangeable(const QFont& font, const QString& shape) {
  const QFontMetricsF metrics(font);
  const auto digit = [](int d) { return QChar(QLatin1Char('0').unicode() + d); };
  const qreal advance = metrics.horizontalAdvance(digit(0));
  for (int d = 1; d < 10; ++d)
    if (metrics.horizontalAdvance(digit(d)) != advance) return false;
  QStringList measured;  // the kinds of pair already measured
  for (qsizetype i = 0; i + 1 < shape.size(); ++i) {
    const bool leftDigit = shape[i] == QLatin1Char('0');
    const bool rightDigit = shape[i + 1] == QLatin1Char('0');
    QString pair = shape.mid(i, 2);
    if ((!leftDigit && !rightDigit) || measured.contains(pair)) continue;
    measured.append(pair);
    const qreal width = metrics.horizontalAdvance(pair);
    for (int a = 0; a < 10; ++a) {
      for (int b = 0; b < 10; ++b) {
        if (!rightDigit && b > 0) break;
        if (leftDigit) pair[0] = digit(a);
        if (rightDigit) pair[1] = digit(b);
        if (metrics.horizontalAdvance(pair) != width) return false;
      }
      if (!leftDigit) break;
    }
  }
  return true;
}

// The scene background for a canvas of ratio: the picture drawn at that
// scale, or for ratios above 2 the finest one scaled up smoothly.
QImage backgroundFor(int ratio) {
  const QImage picture = BackgroundPicture(PictureScaleFor(ratio));
  const int size = ImageCanvas::Size * ratio;
  if (picture.width() >= size) return picture;
  return picture.scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// A picture for a canvas of ratio as backgroundFor scales it: its size
// scene pixels square at ratio.
QImage pictureFor(const QImage& picture, int size, int ratio) {
  if (picture.width() >= size * ratio) return picture;
  return picture.scaled(size * ratio, size * ratio, Qt::IgnoreAspectRatio,
                        Qt::SmoothTransformation);
}

}  // namespace

SurfaceView::SurfaceView(ImageCanvas& canvas, int fixedRatio, std::function<void()> ratioChanged,
                         QWidget* parent)
    : QWidget(parent),
      canvas_(canvas),
      fixedRatio_(fixedRatio),
      ratioChanged_(std::move(ratioChanged)) {
  setAttribute(Qt::WA_OpaquePaintEvent);
}

int SurfaceView::settleRatio() {
  const qreal screenRatio = fixedRatio_ != 0 ? fixedRatio_ : devicePixelRatioF();
  const int ratio = ImageCanvas::RatioFor(screenRatio);
  if (ratio != canvas_.Ratio()) {
    canvas_.SetRatio(ratio, backgroundFor(ratio));
    ratioChanged_();
  }
  return ratio;
}

void SurfaceView::paintEvent(QPaintEvent* event) {
  const qreal screenRatio = fixedRatio_ != 0 ? fixedRatio_ : devicePixelRatioF();
  const int ratio = settleRatio();
  if (paintedApart_) return;

  QPainter painter(this);
  const QRect dirty = event->rect();
  if (ratio == 1) {
    painter.drawImage(dirty.topLeft(), canvas_.Image(), dirty);
    return;
  }
  // The surface's device pixels one to one at a whole ratio; scaled down
  // smoothly to a fractional one.
  if (screenRatio != ratio) painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.drawImage(QRectF(dirty), canvas_.Image(),
                    QRectF(QPointF(dirty.topLeft()) * ratio, QSizeF(dirty.size()) * ratio));
}

ScenePanel::ScenePanel(QWidget* parent, int fixedRatio)
    : QWidget(parent),
      fixedRatio_(fixedRatio == 0 ? 0 : std::clamp(fixedRatio, 1, 2)),
      canvas_(BackgroundPicture()) {
  setObjectName("scenePanel");
  setFixedSize(510, 510);
  // A scene centred on a planet draws the stars and the Sun apart.
  canvas_.SetSunPictureSource([](ImageCanvas& canvas, int ratio) {
    const int scale = PictureScaleFor(ratio);
    canvas.SetSunPictures(pictureFor(StarFieldPicture(scale), ImageCanvas::Size, ratio),
                          pictureFor(SunGlowPicture(scale), SunGlowSize, ratio), SunGlowCorner);
  });
  setCursor(Qt::CrossCursor);
  setAutoFillBackground(true);
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, Qt::black);
  setPalette(palette);
  setAccessibleName(tr("Solar system scene"));

  // Before the first redraw the surface already shows the background.
  canvas_.DrawBackground();

  // Children stack in the order they are made, the first at the bottom.
  surface_ = new SurfaceView(
      canvas_, fixedRatio_, [this] { emit surfaceReset(); }, this);
  surface_->setObjectName("surface");
  surface_->setGeometry(SurfaceInset, SurfaceInset, ImageCanvas::Size, ImageCanvas::Size);
  surface_->setMouseTracking(true);
  surface_->installEventFilter(this);

  for (int i = 0; i < InnerPlanets; ++i) planetLabels_[i] = makeNameLabel(this, i);
  for (int i = 0; i < PlanetCount; ++i) {
    auto* icon = new PlanetIcon(Surface, this);
    icon->setObjectName(planetObjectName(i, "Icon"));
    icon->setDescriber([this, i] { return planetDescription(i); });
    icon->setFixedSize(PlanetIconPicture(i).size());
    icon->setScaledContents(true);
    // QLabel scales its picture to the screen's pixels; at a fixed ratio
    // the picture is already at the panel's and is drawn as it is.
    icon->setDrawnAsIs(fixedRatio_ != 0);
    icon->hide();
    planetIcons_[i] = icon;
  }
  showIconsFor(fixedRatio_ != 0 ? fixedRatio_ : devicePixelRatioF());
  for (int i = InnerPlanets; i < PlanetCount; ++i) planetLabels_[i] = makeNameLabel(this, i);

  dateLine_ = new QLabel(this);
  makeTextLine(dateLine_, "dateLine", QString(26, '.'), 0);
  placeDateLine(dateLine_->text());
  julianDayLine_ = new ClickableLabel(this);
  makeTextLine(julianDayLine_, "julianDayLine", QString(22, '.'), 8);
  // Two triangles pointing back, left of the date line.
  backwardsMark_ = new QLabel(this);
  makeTextLine(backwardsMark_, "backwardsMark", QString::fromUtf8("\u25C2\u25C2"), 0);
  backwardsMark_->hide();
  // The Sun's name, where another body stands at the centre.
  sunLabel_ = new QLabel(this);
  sunLabel_->setObjectName("sunLabel");
  sunLabel_->setPalette(textPalette());
  sunLabel_->hide();
  placeDateLine(dateLine_->text());
}

QRect ScenePanel::surfaceArea() { return Surface; }

void ScenePanel::setSurfacePaintedApart(bool apart) {
  surface_->setPaintedApart(apart);
  // Nor does the panel's black fill cover what lies under the surface.
  setAutoFillBackground(!apart);
}

void ScenePanel::settleSurface() { surface_->settleRatio(); }

void ScenePanel::showIconsFor(qreal ratio) {
  const int scale = PictureScaleFor(ratio);
  if (scale == iconScale_) return;
  iconScale_ = scale;
  for (int i = 0; i < PlanetCount; ++i) {
    planetIcons_[i]->setPixmap(
        QPixmap::fromImage(WithTransparentColor(PlanetIconPicture(i, scale))));
  }
}

bool ScenePanel::event(QEvent* event) {
  // On another screen the icons take its pictures, and the next paint brings
  // the surface to its ratio.
  if (event->type() == QEvent::ScreenChangeInternal && fixedRatio_ == 0) {
    showIconsFor(devicePixelRatioF());
    surface_->update();
  }
  // The name and description in the language chosen.
  if (event->type() == QEvent::LanguageChange) {
    setAccessibleName(tr("Solar system scene"));
    describe();
  }
  return QWidget::event(event);
}

bool ScenePanel::eventFilter(QObject* watched, QEvent* event) {
  if (watched == surface_) {
    if (event->type() == QEvent::MouseMove) {
      const auto* move = static_cast<QMouseEvent*>(event);
      showBeltTip(move->position().toPoint(), move->globalPosition().toPoint());
    } else if (event->type() == QEvent::Leave && beltTipShowing_) {
      beltTipShowing_ = false;
      QToolTip::hideText();
    }
  }
  return QWidget::eventFilter(watched, event);
}

std::optional<BodyId> ScenePanel::beltBodyAt(QPoint at) {
  SmallBodyBeltCache& belt = cache_.SmallBodyBelt();
  // The points are of the set the frame was drawn from, while it is shown.
  if (!shownSky_.smallBodies || belt.Set != shownSky_.smallBodies) return std::nullopt;
  if (!beltGridFilled_) {
    beltGrid_.Fill(belt);
    beltGridFilled_ = true;
  }
  const std::optional<std::size_t> index = beltGrid_.Nearest({at.x(), at.y()}, BeltHoverRadius);
  if (!index) return std::nullopt;
  return SmallBodyId(*index);
}

QString ScenePanel::beltBodyDescription(const BodyId& body) const {
  const BodyNames names(shownSky_.smallBodies);
  const SmallBody* small = names.smallBody(body);
  if (!small) return {};
  return names.translated(body) + QLatin1Char('\n') + groupName(GroupOf(*small));
}

void ScenePanel::showBeltTip(QPoint at, QPoint globalPos) {
  beltTipAt_ = at;
  beltTipGlobal_ = globalPos;
  const std::optional<BodyId> body = beltBodyAt(at);
  const QString text = body ? beltBodyDescription(*body) : QString();
  if (!text.isEmpty()) {
    QToolTip::showText(globalPos, text, surface_);
    beltTipShowing_ = true;
    beltTipText_ = text;
  } else if (beltTipShowing_) {
    QToolTip::hideText();
    beltTipShowing_ = false;
  }
}

void ScenePanel::setSunName(const QString& name) {
  sunLabel_->setText(name);
  sunLabel_->adjustSize();
}

void ScenePanel::setCentreName(const QString& name) {
  if (name == centreName_) return;
  centreName_ = name;
  describe();
}

void ScenePanel::setDateLine(const QString& text) {
  placeDateLine(text);
  describe();
}

void ScenePanel::setPlanetName(int planet, const QString& name) {
  QLabel* label = planetLabels_[static_cast<std::size_t>(planet)];
  label->setText(name);
  label->adjustSize();
  planetIcons_[static_cast<std::size_t>(planet)]->setAccessibleName(name);
}

void ScenePanel::setDecimalPoint(QChar decimalPoint) {
  if (decimalPoint == decimalPoint_) return;
  decimalPoint_ = decimalPoint;
  for (PlanetIcon* icon : planetIcons_)
    if (icon->tipShowing()) icon->showTip(QCursor::pos());
}

void ScenePanel::setShownSky(double julianDay, PositionModel positions,
                             const std::shared_ptr<const SmallBodySet>& smallBodies) {
  if (shownSky_.set && shownSky_.julianDay == julianDay && shownSky_.positions == positions &&
      shownSky_.smallBodies == smallBodies)
    return;
  shownSky_ = {true, julianDay, positions, std::nullopt, false, smallBodies};
  for (PlanetIcon* icon : planetIcons_)
    if (icon->tipShowing()) icon->showTip(QCursor::pos());
  for (PlanetIcon* marker : smallBodyMarkers_)
    if (marker->tipShowing()) marker->showTip(QCursor::pos());
}

QString ScenePanel::smallBodyDescription(const BodyId& body) {
  const BodyNames names(shownSky_.smallBodies);
  const SmallBody* small = names.smallBody(body);
  if (!shownSky_.set || !small) return {};
  const QString name = names.translated(body);
  const std::optional<PlanetSky> sky =
      SmallBodySkyAt(*small, shownSky_.julianDay, shownSky_.positions);
  const TCalendarTime epoch = JulianDayToDate(small->Orbit.EpochJulianDay);
  const double years = (shownSky_.julianDay - small->Orbit.EpochJulianDay) / 365.25;
  QString age = tr("Elements of %1-%2-%3, %4 years from the shown instant")
                    .arg(epoch.Year)
                    .arg(epoch.Month, 2, 10, QLatin1Char('0'))
                    .arg(epoch.Day, 2, 10, QLatin1Char('0'))
                    .arg(fixedText(std::abs(years), 1, decimalPoint_));
  if (ElementsAreStale(small->Orbit, shownSky_.julianDay))
    age += QLatin1Char('\n') + tr("The place is a rough guide: the elements are more than a year "
                                  "from their epoch");
  if (!sky) return name + QLatin1Char('\n') + age;
  return describeSky(name, *sky) + QLatin1Char('\n') + age;
}

void ScenePanel::placeSmallBodyMarkers(const SceneFrame& frame) {
  constexpr int MarkerSize = 11;  // about the mark, and easy to point at
  std::vector<const BodyPlacement*> placements;
  for (const BodyPlacement& p : frame.Bodies)
    if (p.Body.Kind == BodyKind::SmallBody) placements.push_back(&p);
  while (smallBodyMarkers_.size() < placements.size()) {
    auto* marker = new PlanetIcon(Surface, this);
    const std::size_t slot = smallBodyMarkers_.size();
    marker->setObjectName(QStringLiteral("smallBodyMarker%1").arg(slot));
    marker->setDescriber([this, slot] {
      return slot < markedBodies_.size() ? smallBodyDescription(markedBodies_[slot]) : QString();
    });
    marker->setFixedSize(MarkerSize, MarkerSize);
    marker->stackUnder(planetIcons_.front());
    smallBodyMarkers_.push_back(marker);
  }
  while (smallBodyMarkers_.size() > placements.size()) {
    delete smallBodyMarkers_.back();
    smallBodyMarkers_.pop_back();
  }
  markedBodies_.clear();
  const BodyNames names(shownSky_.smallBodies);
  for (std::size_t i = 0; i < placements.size(); ++i) {
    const BodyPlacement& p = *placements[i];
    markedBodies_.push_back(p.Body);
    PlanetIcon* marker = smallBodyMarkers_[i];
    marker->move(p.Icon.x - MarkerSize / 2, p.Icon.y - MarkerSize / 2);
    const QString name = names.translated(p.Body);
    if (marker->accessibleName() != name) marker->setAccessibleName(name);
    marker->setVisible(p.IconVisible);
  }
}

QString ScenePanel::planetDescription(int planet) {
  if (!shownSky_.set) return {};
  if (!shownSky_.computed) {
    shownSky_.table = SkyTable(shownSky_.julianDay, shownSky_.positions, AllPlanets());
    shownSky_.computed = true;
  }
  const QString name = planetLabels_[static_cast<std::size_t>(planet)]->text();
  if (!shownSky_.table) return name;
  const PlanetSky& sky = (*shownSky_.table)[static_cast<std::size_t>(planet)];
  return describeSky(name, sky);
}

QString ScenePanel::describeSky(const QString& name, const PlanetSky& sky) const {
  // Numbers and units as every window writes them in the language.
  const QChar point = decimalPoint_;
  const QString sunDistance = quantityText(sky.SunDistance, 5, Unit::AstronomicalUnit, point);
  if (!sky.SeenFromEarth) return tr("%1\nFrom the Sun: %2").arg(name, sunDistance);
  return tr("%1\nFrom the Sun: %2\nFrom the Earth: %3\nLight-time: %4\nElongation: %5 %6")
      .arg(name, sunDistance, quantityText(sky.EarthDistance, 5, Unit::AstronomicalUnit, point),
           quantityText(sky.LightTime, 2, Unit::Minute, point),
           quantityText(sky.Elongation, 1, Unit::Degree, point),
           sky.EveningSky ? tr("east, in the evening sky") : tr("west, in the morning sky"));
}

void ScenePanel::fitLine(QLabel& line, LineFit& last) {
  const QString shape = digitsAsZeros(line.text());
  const bool same = shape == last.shape && line.font() == last.font &&
                    line.style() == last.style && line.size() == last.size;
  if (same && !last.measured) {
    // Seen twice: worth knowing whether its digits may change freely.
    last.interchangeable = digitsInterchangeable(line.font(), shape);
    last.measured = true;
  }
  if (same && last.interchangeable) return;
  line.adjustSize();
  if (!same) last = {shape, line.font(), line.style(), {}, false, false};
  last.size = line.size();
}

void ScenePanel::placeDateLine(const QString& text) {
  dateLine_->setText(text);
  fitLine(*dateLine_, dateLineFit_);
  dateLine_->move(DateLineRight - dateLine_->width(), TextLinesTop);
  if (backwardsMark_) {
    // Sized again here: the panel's font may have changed since it was made.
    backwardsMark_->adjustSize();
    backwardsMark_->move(dateLine_->x() - backwardsMark_->width() - 4, TextLinesTop);
  }
}

void ScenePanel::describe() {
  if (!julianDayLine_) return;  // still being built
  const QString view =
      tr("rotation %1, %2, %3; zoom %4").arg(view_[0], view_[1], view_[2]).arg(zoom_);
  QString text = tr("The planets around the Sun at %1, %2; %3")
                     .arg(dateLine_->text(), julianDayLine_->text(), view);
  if (!centreName_.isEmpty()) text += tr("; seen from %1 at the centre").arg(centreName_);
  if (backwardsMark_ && backwardsMark_->isVisibleTo(this)) text += tr("; the clock runs backwards");
  if (text != accessibleDescription()) setAccessibleDescription(text);
}

QImage ScenePanel::picture() {
  if (fixedRatio_ == 0) return grab(Surface).toImage().convertToFormat(QImage::Format_RGB32);
  // As grab() draws at the screen's ratio, at the fixed one.
  QImage picture(Surface.size() * fixedRatio_, QImage::Format_RGB32);
  picture.setDevicePixelRatio(fixedRatio_);
  render(&picture, QPoint(), QRegion(Surface));
  return picture;
}

void ScenePanel::applyFrame(const SceneFrame& frame) {
  view_ = {QString::fromStdString(frame.EclipticReadout), QString::fromStdString(frame.XReadout),
           QString::fromStdString(frame.YReadout)};
  zoom_ = frame.View.ZoomPosition;
  // A planet the frame does not list is hidden where it stood.
  std::array<bool, PlanetCount> listed{};
  bool sunListed = false;
  for (const BodyPlacement& p : frame.Bodies) {
    if (p.Body == SunBody()) {
      sunListed = true;
      sunLabel_->move(p.Label.x, p.Label.y);
      sunLabel_->setVisible(p.LabelVisible);
      continue;
    }
    if (!IsPlanet(p.Body)) continue;
    const auto i = static_cast<std::size_t>(p.Body.Index);
    listed[i] = true;
    planetIcons_[i]->move(p.Icon.x, p.Icon.y);
    planetLabels_[i]->move(p.Label.x, p.Label.y);
    planetIcons_[i]->setVisible(p.IconVisible);
    planetLabels_[i]->setVisible(p.LabelVisible);
  }
  for (std::size_t i = 0; i < listed.size(); ++i) {
    if (listed[i]) continue;
    planetIcons_[i]->setVisible(false);
    planetLabels_[i]->setVisible(false);
  }
  if (!sunListed) sunLabel_->setVisible(false);
  placeSmallBodyMarkers(frame);
  if (frame.DateLine) placeDateLine(QString::fromStdString(*frame.DateLine));
  dateLine_->setVisible(frame.DateLineVisible);
  julianDayLine_->setText(QString::fromStdString(frame.JulianDayLine));
  fitLine(*julianDayLine_, julianDayLineFit_);
  julianDayLine_->setVisible(frame.JulianDayLineVisible);
  backwardsMark_->setVisible(frame.BackwardsMarkVisible);
  describe();
  // The belt's points moved: filed again when the pointer asks, and a
  // tooltip showing tells of the body now under the pointer.
  beltGridFilled_ = false;
  if (beltTipShowing_ && QToolTip::isVisible())
    showBeltTip(beltTipAt_, beltTipGlobal_);
  else
    beltTipShowing_ = false;
  surface_->update();
  emit frameApplied();
}

}  // namespace orvalen
