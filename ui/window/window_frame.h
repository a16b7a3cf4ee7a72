// The frame a window manager puts around a top-level window, as the X server
// tells it: the extents the window manager announces on the window
// (_NET_FRAME_EXTENTS). Qt reads a window's frame from the window tree, and
// reads it again only on a configure event; under load it can keep a frame
// that the window manager was still building. The announced extents are the
// frame as built, and their change is an event of its own.
#pragma once

#include <QAbstractNativeEventFilter>
#include <QMargins>
#include <QObject>
#include <QRect>
#include <functional>
#include <optional>

class QWidget;

namespace orvalen {

// The frame extents announced on Window (a top-level widget), or nothing: off
// X11, before Window has its native window, and while no window manager has
// framed it.
std::optional<QMargins> announcedFrame(const QWidget& window);

// The frame around Window as far as it is known: the announced extents, else
// the margins Qt knows, none before Window has its native window.
QMargins knownFrame(const QWidget& window);

// Window's outer frame: its client area grown by knownFrame.
QRect outerFrame(const QWidget& window);

// Waits for the window manager's frame around a top-level widget: from
// start() until stop(), calls framed with the announced extents whenever they
// change, through the event loop. start() asks the window manager to announce
// them (_NET_REQUEST_FRAME_EXTENTS) and reads what is announced already. Off
// X11, or without a window manager, it never calls.
class FrameWait : public QObject, public QAbstractNativeEventFilter {
  Q_OBJECT

 public:
  FrameWait(QWidget& window, std::function<void(const QMargins&)> framed);
  ~FrameWait() override;

  void start();
  void stop();
  bool waiting() const { return waiting_; }

  bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

 private:
  // Reads the extents and calls framed if they changed.
  void readFrame();

  QWidget& window_;
  std::function<void(const QMargins&)> framed_;
  bool waiting_ = false;
  std::optional<QMargins> last_;
};

}  // namespace orvalen
