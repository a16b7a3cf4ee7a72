#include "ui/window/window_frame.h"

#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QWidget>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace orvalen {
namespace {

// The X server's connection Qt uses, or none off X11.
xcb_connection_t* xcbConnection() {
  if (!qGuiApp) return nullptr;
  const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  return x11 ? x11->connection() : nullptr;
}

// A reply of the X server, freed with free() as xcb asks.
template <typename Reply>
using XReply = std::unique_ptr<Reply, decltype(&std::free)>;

xcb_atom_t atom(xcb_connection_t* connection, const char* name) {
  const XReply<xcb_intern_atom_reply_t> reply(
      xcb_intern_atom_reply(
          connection,
          xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr),
      &std::free);
  return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

xcb_atom_t frameExtentsAtom(xcb_connection_t* connection) {
  // One connection for the application's life.
  static const xcb_atom_t Atom = atom(connection, "_NET_FRAME_EXTENTS");
  return Atom;
}

// X pixels in the window's own, which differ where Qt scales the display.
int logical(uint32_t pixels, const QWidget& window) {
  return qRound(pixels / window.devicePixelRatioF());
}

}  // namespace

std::optional<QMargins> announcedFrame(const QWidget& window) {
  xcb_connection_t* connection = xcbConnection();
  const WId id = window.internalWinId();
  if (!connection || !id) return std::nullopt;
  const XReply<xcb_get_property_reply_t> reply(
      xcb_get_property_reply(
          connection,
          xcb_get_property(connection, 0, static_cast<xcb_window_t>(id),
                           frameExtentsAtom(connection), XCB_ATOM_CARDINAL, 0, 4),
          nullptr),
      &std::free);
  if (!reply || reply->type != XCB_ATOM_CARDINAL || reply->format != 32 ||
      xcb_get_property_value_length(reply.get()) != 16)
    return std::nullopt;
  // Left, right, top, bottom.
  const auto* extents = static_cast<const uint32_t*>(xcb_get_property_value(reply.get()));
  return QMargins(logical(extents[0], window), logical(extents[2], window),
                  logical(extents[1], window), logical(extents[3], window));
}

QMargins knownFrame(const QWidget& window) {
  if (const std::optional<QMargins> frame = announcedFrame(window)) return *frame;
  if (!window.internalWinId()) return {};
  const QRect client = window.geometry(), outer = window.frameGeometry();
  return {client.left() - outer.left(), client.top() - outer.top(), outer.right() - client.right(),
          outer.bottom() - client.bottom()};
}

QRect outerFrame(const QWidget& window) {
  return window.geometry().marginsAdded(knownFrame(window));
}

FrameWait::FrameWait(QWidget& window, std::function<void(const QMargins&)> framed)
    : QObject(&window), window_(window), framed_(std::move(framed)) {}

FrameWait::~FrameWait() { stop(); }

void FrameWait::start() {
  xcb_connection_t* connection = xcbConnection();
  if (waiting_ || !connection) return;
  waiting_ = true;
  last_.reset();
  QGuiApplication::instance()->installNativeEventFilter(this);
  // The window manager announces the extents of a window it frames; a
  // request makes it announce them also before it maps the window.
  const auto id = static_cast<xcb_window_t>(window_.winId());
  const XReply<xcb_query_tree_reply_t> tree(
      xcb_query_tree_reply(connection, xcb_query_tree(connection, id), nullptr), &std::free);
  if (tree) {
    xcb_client_message_event_t request;
    std::memset(&request, 0, sizeof request);
    request.response_type = XCB_CLIENT_MESSAGE;
    request.format = 32;
    request.window = id;
    request.type = atom(connection, "_NET_REQUEST_FRAME_EXTENTS");
    xcb_send_event(connection, 0, tree->root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&request));
    xcb_flush(connection);
  }
  QMetaObject::invokeMethod(this, &FrameWait::readFrame, Qt::QueuedConnection);
}

void FrameWait::stop() {
  if (!waiting_) return;
  waiting_ = false;
  if (QCoreApplication* application = QCoreApplication::instance())
    application->removeNativeEventFilter(this);
}

bool FrameWait::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
  if (!waiting_ || eventType != "xcb_generic_event_t") return false;
  const auto* event = static_cast<const xcb_generic_event_t*>(message);
  if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY) return false;
  const auto* change = static_cast<const xcb_property_notify_event_t*>(message);
  if (change->window == window_.internalWinId() && change->atom == frameExtentsAtom(xcbConnection()))
    // Read outside Qt's handling of the X events.
    QMetaObject::invokeMethod(this, &FrameWait::readFrame, Qt::QueuedConnection);
  return false;  // Qt handles the event as ever
}

void FrameWait::readFrame() {
  if (!waiting_) return;
  const std::optional<QMargins> frame = announcedFrame(window_);
  if (!frame || frame == last_) return;
  last_ = frame;
  framed_(*frame);
}

}  // namespace orvalen
