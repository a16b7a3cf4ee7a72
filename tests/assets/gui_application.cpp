// A QGuiApplication for the whole test program: icons and font outlines need
// one (the tests run on the offscreen platform).

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <memory>

namespace {

class GuiApplication : public ::testing::Environment {
 public:
  void SetUp() override { Application = std::make_unique<QGuiApplication>(Argc, Argv); }
  void TearDown() override { Application.reset(); }

 private:
  int Argc = 1;
  char Name[14] = "assets_tests";
  char* Argv[2] = {Name, nullptr};
  std::unique_ptr<QGuiApplication> Application;
};

[[maybe_unused]] ::testing::Environment* const Registered =
    ::testing::AddGlobalTestEnvironment(new GuiApplication);

}  // namespace
