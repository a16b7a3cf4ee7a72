// Whether the window has a graphical display to open on, asked before the
// QApplication is made: Qt aborts the program when the platform it picks
// cannot connect.
#pragma once

#include <optional>
#include <string>

struct xcb_connection_t;

namespace orvalen {

// The environment that decides the display. An empty variable counts as
// unset.
struct DisplayEnvironment {
  std::optional<std::string> display;         // DISPLAY
  std::optional<std::string> waylandDisplay;  // WAYLAND_DISPLAY
  std::optional<std::string> platform;        // QT_QPA_PLATFORM
  std::optional<std::string> runtimeDir;      // XDG_RUNTIME_DIR

  // The variables of this process.
  static DisplayEnvironment ofProcess();
};

// Tries the platforms Qt would try: those QT_QPA_PLATFORM names (";"
// between them), or else Wayland when WAYLAND_DISPLAY is set and X11 when
// DISPLAY is. Wayland ("wayland*") answers when the socket WAYLAND_DISPLAY
// names (default "wayland-0"; absolute, or under XDG_RUNTIME_DIR) accepts a
// connection; X11 ("xcb*") when libxcb connects to DISPLAY as the platform
// plugin does, authorization included. Other platforms (offscreen, say) are
// left to Qt. Standard error is taken over while libxcb connects: make the
// check before other threads write there.
//
// An X11 connection that succeeds stays open while the check lives: an X
// server with no other client resets when its last client leaves, and would
// refuse Qt's connection made just after. Keep the check until the
// QApplication is made.
class DisplayCheck {
 public:
  explicit DisplayCheck(const DisplayEnvironment& environment);
  ~DisplayCheck();
  DisplayCheck(const DisplayCheck&) = delete;
  DisplayCheck& operator=(const DisplayCheck&) = delete;

  // Empty when a platform answered; otherwise one line, without its newline,
  // naming DISPLAY, WAYLAND_DISPLAY and QT_QPA_PLATFORM as set (and an X
  // server's refusal).
  const std::string& problem() const { return problem_; }

 private:
  xcb_connection_t* xConnection_ = nullptr;
  std::string problem_;
};

}  // namespace orvalen
