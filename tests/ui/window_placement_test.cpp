// Where the planet table, the events window, the Save animation dialog and
// the small bodies window open, on a screen of the size this program is
// built for (1024 x 768 or 1280 x 1024, set before the application starts):
// within the screen's
// available area and never over the main window's scene, in every language;
// on the larger screen beside the main window, covering none of it (but for
// the small bodies window, wider than the room there), and whole: every
// column and row of the table without scrolling, in every language.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QSaveFile>
#include <QHeaderView>
#include <QScreen>
#include <QScrollBar>
#include <QTableView>
#include <ostream>
#include <string>

#include "tests/support/test_application.h"
#include "ui/events/events_window.h"
#include "ui/export/animation_dialog.h"
#include "ui/table/planet_table_window.h"
#include "window_fixture.h"

#ifndef ORVALEN_SCREEN_WIDTH
#error "ORVALEN_SCREEN_WIDTH and ORVALEN_SCREEN_HEIGHT name the screen's size"
#endif

namespace orvalen {
namespace {

constexpr QSize ScreenSize(ORVALEN_SCREEN_WIDTH, ORVALEN_SCREEN_HEIGHT);
// The screens where the windows fit beside the main window.
constexpr bool RoomBeside = ScreenSize.width() >= 1280 && ScreenSize.height() >= 1024;

// "767x550+256+237" of a rectangle, as X11 writes geometries.
std::string text(const QRect& r) {
  return std::to_string(r.width()) + "x" + std::to_string(r.height()) + "+" +
         std::to_string(r.x()) + "+" + std::to_string(r.y());
}

// The windows in the order opened; each test opens them in one order.
enum class Opened { Table, Events, Animation, SmallBodies };

struct PlacementCase {
  const char* name;
  Language language;
  std::vector<Opened> order;
};

void PrintTo(const PlacementCase& c, std::ostream* out) { *out << c.name; }

class WindowPlacementTest : public MainWindowTest,
                            public testing::WithParamInterface<PlacementCase> {
 protected:
  QWidget* open(Opened which) const {
    switch (which) {
      case Opened::Table:
        find<QAction>("planetTableAction")->trigger();
        return find("planetTableWindow");
      case Opened::Events:
        find<QAction>("eventsAction")->trigger();
        return find("eventsWindow");
      case Opened::Animation:
        find<QAction>("saveAnimationAction")->trigger();
        return find("animationDialog");
      case Opened::SmallBodies:
        find<QAction>("smallBodiesAction")->trigger();
        return find("smallBodiesWindow");
    }
    return nullptr;
  }

  // The scene panel on the screen.
  QRect scene() const {
    const QWidget* panel = find("scenePanel");
    return {panel->mapToGlobal(QPoint(0, 0)), panel->size()};
  }
};

TEST_P(WindowPlacementTest, OpenWithinTheScreenAndNeverOverTheScene) {
  const PlacementCase& c = GetParam();
  ASSERT_EQ(window_->screen()->availableGeometry().size(), ScreenSize);
  if (c.language != Language::English) chooseLanguage(c.language);
  QCoreApplication::processEvents();
  const QRect available = window_->screen()->availableGeometry();
  std::vector<QWidget*> opened;
  for (Opened which : c.order) {
    QWidget* w = open(which);
    ASSERT_TRUE(w->isVisible());
    opened.push_back(w);
    // Every window open so far, after the main window made room for this
    // one.
    for (const QWidget* o : opened) {
      SCOPED_TRACE(o->objectName().toStdString());
      const QRect frame = o->frameGeometry();
      EXPECT_TRUE(available.contains(frame)) << text(frame) << " on " << text(available);
      EXPECT_FALSE(frame.intersects(scene()))
          << text(frame) << " over the scene at " << text(scene());
      // The small bodies window asks for more width than is left beside the
      // main window even there: over the controls, clear of the scene.
      if (RoomBeside && o->objectName() != QLatin1String("smallBodiesWindow")) {
        EXPECT_FALSE(frame.intersects(window_->frameGeometry()))
            << text(frame) << " over the main window at " << text(window_->frameGeometry());
      }
    }
    EXPECT_TRUE(available.contains(window_->frameGeometry())) << text(window_->frameGeometry());
  }
  auto* table = window_->findChild<PlanetTableWindow*>("planetTableWindow");
  if (!table) return;
  auto* view = findIn<QTableView>(*table, "planetTable");
  EXPECT_EQ(view->model()->rowCount(), 9);
  if (RoomBeside) {
    // Whole: no scrolling, and not larger than its rows and columns.
    EXPECT_EQ(view->horizontalScrollBar()->maximum(), 0);
    EXPECT_EQ(view->verticalScrollBar()->maximum(), 0);
    EXPECT_EQ(table->size(), table->contentSize());
  }
}

INSTANTIATE_TEST_SUITE_P(
    Windows, WindowPlacementTest,
    testing::Values(PlacementCase{"TableInEnglish", Language::English, {Opened::Table}},
                    PlacementCase{"TableInPolish", Language::Polish, {Opened::Table}},
                    PlacementCase{"TableInGerman", Language::German, {Opened::Table}},
                    PlacementCase{"TableInFrench", Language::French, {Opened::Table}},
                    PlacementCase{"EventsInEnglish", Language::English, {Opened::Events}},
                    PlacementCase{"EventsInGerman", Language::German, {Opened::Events}},
                    PlacementCase{"AnimationInFrench", Language::French, {Opened::Animation}},
                    PlacementCase{"SmallBodiesInEnglish", Language::English, {Opened::SmallBodies}},
                    PlacementCase{"SmallBodiesInPolish", Language::Polish, {Opened::SmallBodies}},
                    PlacementCase{"SmallBodiesInGerman", Language::German, {Opened::SmallBodies}},
                    PlacementCase{"SmallBodiesInFrench", Language::French, {Opened::SmallBodies}},
                    PlacementCase{"TableEventsAnimation",
                                  Language::German,
                                  {Opened::Table, Opened::Events, Opened::Animation}},
                    PlacementCase{"EventsTableAnimation",
                                  Language::Polish,
                                  {Opened::Events, Opened::Table, Opened::Animation}}),
    [](const testing::TestParamInfo<PlacementCase>& info) { return info.param.name; });

// Reopened, a window opens where it was, and the main window stays.
TEST_F(WindowPlacementTest, OpensAgainWhereItWas) {
  QWidget* table = open(Opened::Table);
  const QRect first = table->frameGeometry();
  const QRect main = window_->frameGeometry();
  table->close();
  ASSERT_FALSE(table->isVisible());
  open(Opened::Table);
  EXPECT_EQ(table->frameGeometry(), first);
  EXPECT_EQ(window_->frameGeometry(), main);
}

}  // namespace
}  // namespace orvalen

// The offscreen platform's screen of the size above, set before the
// application starts. Listing the tests makes no application.
int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
  const QString config = QDir::current().absoluteFilePath(QStringLiteral("offscreen-screen.json"));
  // Written whole and renamed into place: the cases run side by side.
  QSaveFile file(config);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 1;
  file.write(QStringLiteral(R"({"screens": [{"name": "placement", "x": 0, "y": 0, "width": %1,)"
                            R"( "height": %2, "logicalDpi": 96, "logicalBpi": 96, "dpr": 1}]})")
                 .arg(ORVALEN_SCREEN_WIDTH)
                 .arg(ORVALEN_SCREEN_HEIGHT)
                 .toUtf8());
  if (!file.commit()) return 1;
  qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config).toLocal8Bit());
  orvalen::test::EnsureApplication<QApplication>();
  return RUN_ALL_TESTS();
}
