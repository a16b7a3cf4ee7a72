#include "ui/window/display_check.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string_view>

namespace orvalen {
namespace {

std::optional<std::string> variable(const char* name) {
  const char* value = std::getenv(name);
  if (!value || !*value) return std::nullopt;
  return std::string(value);
}

// libxcb's connection to the X server at display, or null when there is
// none. libxcb writes a server's refusal (no authorization, say) on standard
// error; it is caught into refusal instead, on one line.
xcb_connection_t* connectToXServer(const std::optional<std::string>& display,
                                   std::string& refusal) {
  if (!display) return nullptr;
  // Only with standard error open, so that the pipe's ends are not fd 2.
  int caught[2];
  const bool catching = ::fcntl(STDERR_FILENO, F_GETFD) != -1 && ::pipe2(caught, O_CLOEXEC) == 0;
  const int standardError = catching ? ::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0) : -1;
  if (standardError >= 0) ::dup2(caught[1], STDERR_FILENO);
  int screen = 0;
  xcb_connection_t* connection = xcb_connect(display->c_str(), &screen);
  if (xcb_connection_has_error(connection)) {
    xcb_disconnect(connection);
    connection = nullptr;
  }
  if (standardError >= 0) {
    ::dup2(standardError, STDERR_FILENO);
    ::close(standardError);
  }
  if (!catching) return connection;
  ::close(caught[1]);
  char text[512];  // a refusal is at most 255 bytes long
  const ssize_t length = standardError >= 0 ? ::read(caught[0], text, sizeof text) : 0;
  ::close(caught[0]);
  refusal.assign(text, length > 0 ? length : 0);
  std::replace(refusal.begin(), refusal.end(), '\n', ' ');
  refusal.erase(refusal.find_last_not_of(' ') + 1);
  return connection;
}

// Whether the compositor's socket, found as libwayland-client finds it,
// accepts a connection.
bool compositorAnswers(const DisplayEnvironment& e) {
  const std::string name = e.waylandDisplay.value_or("wayland-0");
  std::string path;
  if (name.starts_with('/')) {
    path = name;
  } else {
    if (!e.runtimeDir) return false;
    path = *e.runtimeDir + "/" + name;
  }
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  if (path.size() >= sizeof address.sun_path) return false;
  std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
  const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (socket < 0) return false;
  const bool connected =
      ::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
  ::close(socket);
  return connected;
}

}  // namespace

DisplayEnvironment DisplayEnvironment::ofProcess() {
  return {variable("DISPLAY"), variable("WAYLAND_DISPLAY"), variable("QT_QPA_PLATFORM"),
          variable("XDG_RUNTIME_DIR")};
}

DisplayCheck::DisplayCheck(const DisplayEnvironment& e) {
  if (!e.display && !e.waylandDisplay && !e.platform) {
    problem_ = "orvalen: no graphical display found (neither DISPLAY nor WAYLAND_DISPLAY is set)";
    return;
  }
  std::string refusal;
  const auto answers = [&](std::string_view platform) {
    if (platform.starts_with("xcb"))
      return (xConnection_ = connectToXServer(e.display, refusal)) != nullptr;
    if (platform.starts_with("wayland")) return compositorAnswers(e);
    return true;
  };
  if (e.platform) {
    std::string_view platforms = *e.platform;
    while (true) {
      const std::size_t end = platforms.find(';');
      if (answers(platforms.substr(0, end))) return;
      if (end == std::string_view::npos) break;
      platforms.remove_prefix(end + 1);
    }
  } else if ((e.waylandDisplay && answers("wayland")) || answers("xcb")) {
    return;
  }
  problem_ = "orvalen: cannot open a graphical display (";
  const char* separator = "";
  for (const auto& [name, value] :
       {std::pair{"DISPLAY", &e.display}, std::pair{"WAYLAND_DISPLAY", &e.waylandDisplay},
        std::pair{"QT_QPA_PLATFORM", &e.platform}}) {
    if (!*value) continue;
    problem_ += separator + std::string(name) + "=" + **value;
    separator = ", ";
  }
  if (!refusal.empty()) problem_ += "; the X server says: " + refusal;
  problem_ += ")";
}

DisplayCheck::~DisplayCheck() {
  if (xConnection_) xcb_disconnect(xConnection_);
}

}  // namespace orvalen
