// The display check against sockets made here: a compositor's socket that
// accepts, one left behind by a compositor that is gone, one that is not
// there, and an X11 display number nobody serves.
#include "ui/window/display_check.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

namespace orvalen {
namespace {

// A Unix stream socket bound at path; listening unless told otherwise, with
// room for every connection the tests open and never accept.
int boundSocket(const std::string& path, bool listening) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
  const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
  if (s < 0 || ::bind(s, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
      (listening && ::listen(s, SOMAXCONN) != 0))
    throw std::runtime_error("cannot make the socket " + path);
  return s;
}

// An X11 display number with no server socket, in the file system or in
// the abstract namespace.
std::string unservedDisplay() {
  std::ifstream unixSockets("/proc/net/unix");
  std::stringstream listed;
  listed << unixSockets.rdbuf();
  for (int n = 87; n <= 120; ++n) {
    const std::string number = std::to_string(n);
    const std::string socket = "/tmp/.X11-unix/X" + number;
    if (!std::filesystem::exists(socket) && listed.str().find(socket + "\n") == std::string::npos)
      return ":" + number;
  }
  throw std::runtime_error("every display number from :87 to :120 has an X server socket");
}

class DisplayCheckTest : public testing::Test {
 protected:
  void SetUp() override {
    char dir[] = "/tmp/orvalen-display-XXXXXX";
    ASSERT_NE(::mkdtemp(dir), nullptr);
    dir_ = dir;
    live_ = boundSocket(dir_ + "/wayland-0", true);
    stale_ = boundSocket(dir_ + "/stale", false);
  }
  void TearDown() override {
    ::close(live_);
    ::close(stale_);
    std::filesystem::remove_all(dir_);
  }

  std::string dir_;  // XDG_RUNTIME_DIR
  int live_ = -1, stale_ = -1;
};

constexpr const char* NothingSet =
    "orvalen: no graphical display found (neither DISPLAY nor WAYLAND_DISPLAY is set)";
constexpr const char* NoAnswer = "orvalen: cannot open a graphical display ";

TEST_F(DisplayCheckTest, AcceptsWhatQtCanOpenAndNamesWhatWasTriedOtherwise) {
  const std::string dead = unservedDisplay();
  const std::string live = dir_ + "/wayland-0";
  struct Case {
    DisplayEnvironment environment;
    std::string problem;  // empty: usable
  };
  const Case cases[] = {
      // DISPLAY, WAYLAND_DISPLAY, QT_QPA_PLATFORM, XDG_RUNTIME_DIR
      {{{}, {}, {}, {}}, NothingSet},
      // Platforms with no display of their own are Qt's to judge.
      {{{}, {}, "offscreen", {}}, ""},
      {{dead, {}, "offscreen", {}}, ""},
      {{dead, {}, "xcb;offscreen", {}}, ""},
      // X11 with no server.
      {{dead, {}, {}, {}}, NoAnswer + ("(DISPLAY=" + dead + ")")},
      {{dead, {}, "xcb", {}}, NoAnswer + ("(DISPLAY=" + dead + ", QT_QPA_PLATFORM=xcb)")},
      {{{}, {}, "xcb", {}}, NoAnswer + std::string("(QT_QPA_PLATFORM=xcb)")},
      // Wayland: the socket by its name under XDG_RUNTIME_DIR, by its
      // absolute path, or by the default name.
      {{{}, "wayland-0", {}, dir_}, ""},
      {{{}, live, {}, {}}, ""},
      {{{}, {}, "wayland", dir_}, ""},
      {{{}, {}, "wayland-egl", dir_}, ""},
      {{{}, "wayland-0", {}, {}}, NoAnswer + std::string("(WAYLAND_DISPLAY=wayland-0)")},
      {{{}, "wayland-9", {}, dir_}, NoAnswer + std::string("(WAYLAND_DISPLAY=wayland-9)")},
      {{{}, "stale", {}, dir_}, NoAnswer + std::string("(WAYLAND_DISPLAY=stale)")},
      {{{}, {}, "wayland", {}}, NoAnswer + std::string("(QT_QPA_PLATFORM=wayland)")},
      // Without a platform named Qt tries Wayland, then X11; with several
      // named, each in turn.
      {{dead, "wayland-0", {}, dir_}, ""},
      {{dead, "stale", {}, dir_}, NoAnswer + ("(DISPLAY=" + dead + ", WAYLAND_DISPLAY=stale)")},
      {{dead, {}, "xcb;wayland", dir_}, ""},
      {{dead, "stale", "wayland;xcb", dir_},
       NoAnswer + ("(DISPLAY=" + dead + ", WAYLAND_DISPLAY=stale, QT_QPA_PLATFORM=wayland;xcb)")},
      // A platform named keeps Qt from the others.
      {{dead, "wayland-0", "xcb", dir_},
       NoAnswer + ("(DISPLAY=" + dead + ", WAYLAND_DISPLAY=wayland-0, QT_QPA_PLATFORM=xcb)")},
  };
  for (const Case& c : cases) {
    const DisplayEnvironment& e = c.environment;
    EXPECT_EQ(DisplayCheck(e).problem(), c.problem)
        << "DISPLAY=" << e.display.value_or("")
        << " WAYLAND_DISPLAY=" << e.waylandDisplay.value_or("")
        << " QT_QPA_PLATFORM=" << e.platform.value_or("")
        << " XDG_RUNTIME_DIR=" << e.runtimeDir.value_or("");
  }
}

TEST(DisplayEnvironment, EmptyVariablesCountAsUnset) {
  ::setenv("DISPLAY", "", 1);
  ::setenv("WAYLAND_DISPLAY", "wayland-1", 1);
  ::unsetenv("QT_QPA_PLATFORM");
  ::setenv("XDG_RUNTIME_DIR", "/run/user/1000", 1);
  const DisplayEnvironment e = DisplayEnvironment::ofProcess();
  EXPECT_EQ(e.display, std::nullopt);
  EXPECT_EQ(e.waylandDisplay, "wayland-1");
  EXPECT_EQ(e.platform, std::nullopt);
  EXPECT_EQ(e.runtimeDir, "/run/user/1000");
}

}  // namespace
}  // namespace orvalen
