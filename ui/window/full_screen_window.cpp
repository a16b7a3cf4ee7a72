#include "ui/window/full_screen_window.h"

#include <QCloseEvent>
#include <QEvent>
#include <QGraphicsOpacityEffect>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <algorithm>

#include "ui/scene/scene_panel.h"
#include "ui/widgets/window_style.h"
#include "view/image_canvas.h"
#include "view/scene.h"

namespace orvalen {

std::optional<FullScreenCommand> fullScreenCommand(int key, Qt::KeyboardModifiers modifiers) {
  // Shift is how + is typed on many keyboards; the keypad's keys carry a
  // mark of their own.
  if (modifiers & ~(Qt::ShiftModifier | Qt::KeypadModifier)) return std::nullopt;
  switch (key) {
    case Qt::Key_Space:
      return FullScreenCommand::PlayOrStop;
    case Qt::Key_1:
      return FullScreenCommand::StepYear;
    case Qt::Key_2:
      return FullScreenCommand::StepMonth;
    case Qt::Key_3:
      return FullScreenCommand::StepDay;
    case Qt::Key_4:
      return FullScreenCommand::StepHour;
    case Qt::Key_5:
      return FullScreenCommand::StepMinute;
    case Qt::Key_B:
      return FullScreenCommand::Backwards;
    case Qt::Key_Left:
      return FullScreenCommand::TurnLeft;
    case Qt::Key_Right:
      return FullScreenCommand::TurnRight;
    case Qt::Key_Up:
      return FullScreenCommand::TiltUp;
    case Qt::Key_Down:
      return FullScreenCommand::TiltDown;
    case Qt::Key_Plus:
    case Qt::Key_Equal:
      return FullScreenCommand::ZoomIn;
    case Qt::Key_Minus:
    case Qt::Key_Underscore:
      return FullScreenCommand::ZoomOut;
    case Qt::Key_T:
      return FullScreenCommand::CycleTrails;
    case Qt::Key_Escape:
    case Qt::Key_F11:
      return FullScreenCommand::Leave;
    default:
      return std::nullopt;
  }
}

QRect sceneSquare(const QSize& size) {
  const int side = std::max(0, std::min(size.width(), size.height()));
  return {(size.width() - side) / 2, (size.height() - side) / 2, side, side};
}

double hintOpacity(int ticks) {
  if (ticks <= HintHoldTicks) return 1;
  if (ticks >= HintHoldTicks + HintFadeTicks) return 0;
  return 1 - static_cast<double>(ticks - HintHoldTicks) / HintFadeTicks;
}

FullScreenWindow::FullScreenWindow(QWidget* parent)
    : QWidget(parent, Qt::Window), scene_(std::make_unique<ScenePanel>(nullptr, 2)) {
  setObjectName("fullScreenWindow");
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::StrongFocus);
  setCursor(Qt::BlankCursor);
  scene_->setFont(windowFont());
  scene_->setSurfacePaintedApart(true);
  // The first picture brings the panel's surface to 2x: the frame is drawn
  // again there.
  connect(scene_.get(), &ScenePanel::surfaceReset, this, [this] {
    if (session_) drawSession(*session_);
  });
  connect(scene_.get(), &ScenePanel::frameApplied, this, [this] {
    describe();
    update();
  });

  hint_ = new QLabel(this);
  hint_->setObjectName("fullScreenHint");
  hint_->setAlignment(Qt::AlignCenter);
  QPalette palette = hint_->palette();
  palette.setColor(QPalette::WindowText, Qt::white);
  palette.setColor(QPalette::Window, QColor(0, 0, 0, 170));
  hint_->setPalette(palette);
  hint_->setAutoFillBackground(true);
  hintEffect_ = new QGraphicsOpacityEffect(hint_);
  hint_->setGraphicsEffect(hintEffect_);

  hintTimer_ = new QTimer(this);
  hintTimer_->setObjectName("hintTimer");
  hintTimer_->setInterval(HintTickMilliseconds);
  connect(hintTimer_, &QTimer::timeout, this, &FullScreenWindow::fadeHint);
  retranslate();
}

FullScreenWindow::~FullScreenWindow() = default;

void FullScreenWindow::drawSession(const SkySession& session) {
  if (!session_ || &*session_ != &session) session_ = session;
  const SceneFrame frame = DrawScene(scene_->canvas(), session, scene_->cache());
  scene_->setShownSky(session.Shown.JulianDay, session.Positions, session.SmallBodies);
  scene_->applyFrame(frame);
}

void FullScreenWindow::setDateLine(const QString& text) {
  scene_->setDateLine(text);
  describe();
  update();
}

void FullScreenWindow::showOn(QScreen* screen) {
  if (screen) {
    setScreen(screen);
    setGeometry(screen->geometry());
  }
  showFullScreen();
  raise();
  activateWindow();
  setFocus(Qt::ActiveWindowFocusReason);
  showHint();
}

void FullScreenWindow::showHint() {
  hintTicks_ = 0;
  hintEffect_->setOpacity(1);
  hint_->show();
  hintTimer_->start();
}

void FullScreenWindow::fadeHint() {
  ++hintTicks_;
  const double opacity = hintOpacity(hintTicks_);
  hintEffect_->setOpacity(opacity);
  if (opacity <= 0) {
    hint_->hide();
    hintTimer_->stop();
  }
}

void FullScreenWindow::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  const QRect square = sceneSquare(size());
  for (const QRect& margin : QRegion(rect()) - QRegion(square)) painter.fillRect(margin, Qt::black);
  if (square.isEmpty()) return;
  // The panel's picture as it draws it at 2x (ScenePanel::picture), scaled:
  // its canvas bilinearly to the square's device pixels, then its icons from
  // their 2x pictures and its texts in a font as much larger.
  scene_->settleSurface();
  const QImage& canvas = scene_->canvas().Image();
  const qreal ratio = painter.device()->devicePixelRatioF();
  const int side = qRound(square.width() * ratio);
  surface_.Update(reinterpret_cast<const uint32_t*>(canvas.constBits()), canvas.width(),
                  canvas.height(), canvas.bytesPerLine() / 4, side, side);
  QImage scaled(reinterpret_cast<const uchar*>(surface_.Pixels().data()), side, side,
                static_cast<qsizetype>(side) * 4, QImage::Format_RGB32);
  scaled.setDevicePixelRatio(ratio);
  painter.drawImage(square.topLeft(), scaled);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.translate(square.topLeft());
  const qreal scale = static_cast<qreal>(square.width()) / ImageCanvas::Size;
  painter.scale(scale, scale);
  scene_->render(&painter, QPoint(), QRegion(ScenePanel::surfaceArea()), QWidget::DrawChildren);
}

void FullScreenWindow::resizeEvent(QResizeEvent* event) {
  placeHint();
  QWidget::resizeEvent(event);
}

void FullScreenWindow::keyPressEvent(QKeyEvent* event) {
  const std::optional<FullScreenCommand> command =
      fullScreenCommand(event->key(), event->modifiers());
  if (!command) {
    // Any other key shows the keys again.
    showHint();
    QWidget::keyPressEvent(event);
    return;
  }
  emit commandGiven(*command);
}

void FullScreenWindow::closeEvent(QCloseEvent* event) {
  // Closed by the window manager: back to the window as by Escape.
  event->ignore();
  emit commandGiven(FullScreenCommand::Leave);
}

void FullScreenWindow::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) retranslate();
  QWidget::changeEvent(event);
}

void FullScreenWindow::retranslate() {
  setWindowTitle(tr("Orvalen: full screen"));
  setAccessibleName(tr("Solar system scene, full screen"));
  const QString keys =
      tr("Space: play or stop · 1–5: step · B: backwards · arrows: turn · + −: zoom · T: trails · "
         "Esc: back");
  hint_->setText(keys);
  hint_->setAccessibleName(keys);
  placeHint();
  describe();
}

void FullScreenWindow::placeHint() {
  if (!hint_) return;
  // One line, about a fortieth of the scene's height, narrower than the
  // window.
  const QRect square = sceneSquare(size());
  QFont font = this->font();
  int pixels = std::max(10, square.height() / 40);
  font.setPixelSize(pixels);
  hint_->setFont(font);
  hint_->adjustSize();
  while (pixels > 8 && hint_->width() > width() * 19 / 20) {
    font.setPixelSize(--pixels);
    hint_->setFont(font);
    hint_->adjustSize();
  }
  hint_->resize(hint_->width() + pixels * 2, hint_->height() + pixels / 2);
  hint_->move((width() - hint_->width()) / 2, square.top() + pixels);
}

void FullScreenWindow::describe() {
  const QString text = scene_->accessibleDescription();
  if (text != accessibleDescription()) setAccessibleDescription(text);
}

}  // namespace orvalen
