// The scene alone on a whole screen, for a projector: the scene panel's
// drawing at 2x (the surface, the icons, the names and the text lines),
// scaled to the screen's shorter side and centred on black (the surface's
// canvas scaled bilinearly, again only where it changed, the icons and
// texts painted over it by the panel, scaled), and a one-line
// hint of the keys that fades after a few seconds. The keys become commands
// for the main window, which holds the session and draws every frame here
// too while the window shows.
#pragma once

#include <QLabel>
#include <QRect>
#include <QSize>
#include <QWidget>
#include <memory>
#include <optional>

#include "view/scaled_surface.h"
#include "view/session.h"

class QGraphicsOpacityEffect;
class QScreen;
class QTimer;

namespace orvalen {

class ScenePanel;

// What a key does in full screen.
enum class FullScreenCommand {
  PlayOrStop,  // Space
  StepYear,    // 1 .. 5: the clock's step
  StepMonth,
  StepDay,
  StepHour,
  StepMinute,
  Backwards,  // B: the clock's direction
  TurnLeft,   // Left and Right: the ecliptic axis
  TurnRight,
  TiltUp,  // Up and Down: the X axis
  TiltDown,
  ZoomIn,       // + (also = and the keypad's +)
  ZoomOut,      // - (also the keypad's -)
  CycleTrails,  // T: off, 50, 200, 1000 steps, off
  Leave,        // Escape or F11: back to the window
};

// The command of key with modifiers (Shift and the keypad's mark allowed,
// nothing else); none for any other key.
std::optional<FullScreenCommand> fullScreenCommand(int key, Qt::KeyboardModifiers modifiers);

// The square the scene fills in a window of size: its shorter side, centred
// (left and top rounded down).
QRect sceneSquare(const QSize& size);

// The hint's opacity after ticks of its timer (0 when it appears): 1 for
// HintHoldTicks, then falling evenly to 0 over HintFadeTicks, 0 after.
inline constexpr int HintTickMilliseconds = 100;
inline constexpr int HintHoldTicks = 40;
inline constexpr int HintFadeTicks = 10;
double hintOpacity(int ticks);

class FullScreenWindow : public QWidget {
  Q_OBJECT

 public:
  explicit FullScreenWindow(QWidget* parent = nullptr);
  ~FullScreenWindow() override;

  // The panel the scene is drawn on, at 2x, never shown itself: the main
  // window names its planets and gives it each frame (drawSession).
  ScenePanel& scene() { return *scene_; }

  // Draws session.Shown (DrawScene) on the panel and shows it.
  void drawSession(const SkySession& session);
  // The date line, as the running clock writes it.
  void setDateLine(const QString& text);

  // Fills screen with the scene and shows the hint from the start.
  void showOn(QScreen* screen);

 signals:
  void commandGiven(FullScreenCommand command);

 public slots:
  // One tick of the hint's timer (hintTimer): the hint fades, and once
  // gone, the timer stops.
  void fadeHint();
  // Shows the hint again at full strength and starts its timer.
  void showHint();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void retranslate();
  // The hint's font and place for the window's size.
  void placeHint();
  // The panel's description of the view, told by this window.
  void describe();

  std::unique_ptr<ScenePanel> scene_;
  std::optional<SkySession> session_;  // the last drawn, for a surface made anew
  ScaledSurface surface_;              // the panel's canvas at the screen's pixels
  QLabel* hint_ = nullptr;
  QGraphicsOpacityEffect* hintEffect_ = nullptr;
  QTimer* hintTimer_ = nullptr;
  int hintTicks_ = 0;
};

}  // namespace orvalen
