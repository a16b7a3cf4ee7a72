// Program > Small bodies…: loading comets and minor planets from a file (on
// a worker thread, with a report of the lines it could not read), the list,
// showing and following them, and what the scene and the table then show.
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QHeaderView>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolTip>

#include <set>

#include "ui/bodies/small_bodies_window.h"
#include "ui/bodies/small_body_list_model.h"
#include "ui/events/event_list_model.h"
#include "ui/events/events_window.h"
#include "ui/widgets/planet_keys.h"
#include "ui/scene/scene_panel.h"
#include "ui/table/planet_table_window.h"
#include "view/small_body_set.h"
#include "window_fixture.h"

namespace orvalen {
namespace {

// Lines as the Minor Planet Center writes them (elements of 2022).
constexpr const char* Ceres =
    "00001    3.33  0.12 K2289 334.32717   73.53163   80.26644   10.58680  0.0786358  0.21418055"
    "   2.7666190    JPL 48                                     JPL SBDB   0000 (1) Ceres";
constexpr const char* Halley =
    "0001P         1986 02 22.6950  0.598630  0.966503  112.1408   59.2191  162.1946  20220824"
    "   4.0  6.0  1P/Halley                                                98, 1083";

class SmallBodiesWindowTest : public MainWindowTest {
 protected:
  void open() const { find<QAction>("smallBodiesAction")->trigger(); }
  SmallBodiesWindow* bodies() const { return find<SmallBodiesWindow>("smallBodiesWindow"); }
  template <typename T = QWidget>
  T* inBodies(const char* name) const {
    return find<T>(name, bodies());
  }
  QString write(const QString& text) {
    const QString path = folder_.filePath("elements.txt");
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text.toUtf8());
    return path;
  }
  // Load… in the window, the file dialog answering with path; waits on the
  // event loop until the reading has ended.
  bool load(const QString& path) {
    bodies()->setFileChooser([path](QWidget*) { return path; });
    QTest::mouseClick(inBodies<QPushButton>("loadButton"), Qt::LeftButton);
    return QTest::qWaitFor([this] { return !bodies()->loading(); }, 30000);
  }
  std::vector<std::string> followedNames() const {
    std::vector<std::string> names;
    for (const BodyId& id : window_->session().Bodies)
      if (const SmallBody* body = SmallBodyOf(window_->session(), id)) names.push_back(body->Name);
    return names;
  }
  QTemporaryDir folder_;
};

TEST_F(SmallBodiesWindowTest, AFileLoadsFollowedIntoTheSceneTheTableAndTheList) {
  open();
  ASSERT_TRUE(bodies()->isVisible());
  EXPECT_FALSE(bodies()->isModal());
  ASSERT_TRUE(load(write(QString::fromLatin1(Ceres) + "\n" + Halley + "\n")));
  EXPECT_EQ(followedNames(), (std::vector<std::string>{"(1) Ceres", "1P/Halley"}));
  const QAbstractItemModel* list = inBodies<QTableView>("smallBodyList")->model();
  ASSERT_EQ(list->rowCount(), 2);
  EXPECT_EQ(list->index(1, 0).data().toString(), "1P/Halley");
  EXPECT_TRUE(inBodies<QLabel>("loadReport")->text().contains("2"));
  // The scene has a marker for each with its name and a tooltip.
  auto* marker = find<QWidget>("smallBodyMarker0");
  EXPECT_EQ(marker->accessibleName(), "(1) Ceres");
  // The planet table lists them after the planets.
  find<QAction>("planetTableAction")->trigger();
  const QAbstractItemModel* table =
      find<QTableView>("planetTable", find<PlanetTableWindow>("planetTableWindow"))->model();
  ASSERT_EQ(table->rowCount(), 11);
  EXPECT_TRUE(table->index(9, 0).data().toString().startsWith("(1) Ceres"));
}

// From a file and from pasted lines alike.
TEST_F(SmallBodiesWindowTest, UnreadableLinesAreReportedAndTheGoodOnesLoad) {
  open();
  const QString text = QString::fromLatin1(Ceres) + "\nnot an element line\n";
  ASSERT_TRUE(load(write(text)));
  EXPECT_EQ(followedNames(), std::vector<std::string>{"(1) Ceres"});
  // The count of the bodies and of the lines it could not read.
  const auto expectReport = [this](const char* source) {
    const QString report = inBodies<QLabel>("loadReport")->text();
    EXPECT_TRUE(report.contains(QStringLiteral("1 body loaded from ") + source))
        << report.toStdString();
    EXPECT_TRUE(report.contains("1 line could not be read")) << report.toStdString();
    auto* faults = inBodies<QPlainTextEdit>("faultList");
    EXPECT_TRUE(faults->isVisible());
    EXPECT_TRUE(faults->toPlainText().startsWith("2: ")) << faults->toPlainText().toStdString();
  };
  expectReport("elements.txt");
  QGuiApplication::clipboard()->setText(QString::fromLatin1(Halley) + "\nnot an element line\n");
  QTest::mouseClick(inBodies<QPushButton>("pasteButton"), Qt::LeftButton);
  ASSERT_TRUE(QTest::qWaitFor([this] { return !bodies()->loading(); }, 30000));
  EXPECT_EQ(followedNames(), (std::vector<std::string>{"(1) Ceres", "1P/Halley"}));
  expectReport("the pasted lines");
}

TEST_F(SmallBodiesWindowTest, TheButtonsActOnWhatTheFilterShows) {
  open();
  ASSERT_TRUE(load(write(QString::fromLatin1(Ceres) + "\n" + Halley + "\n")));
  QTest::keyClicks(inBodies<QLineEdit>("nameFilter"), "halley");
  EXPECT_EQ(inBodies<QTableView>("smallBodyList")->model()->rowCount(), 1);
  QTest::mouseClick(inBodies<QPushButton>("followNoneButton"), Qt::LeftButton);
  EXPECT_EQ(followedNames(), std::vector<std::string>{"(1) Ceres"});
  QTest::mouseClick(inBodies<QPushButton>("hideAllButton"), Qt::LeftButton);
  EXPECT_EQ(window_->session().SmallBodies->Shown, (std::vector<std::uint8_t>{1, 0}));
  // Remove the selected (the one row the filter shows).
  inBodies<QTableView>("smallBodyList")->selectRow(0);
  QTest::mouseClick(inBodies<QPushButton>("removeButton"), Qt::LeftButton);
  ASSERT_EQ(window_->session().SmallBodies->Bodies.size(), 1u);
  EXPECT_EQ(window_->session().SmallBodies->Bodies[0].Name, "(1) Ceres");
  EXPECT_EQ(followedNames(), std::vector<std::string>{"(1) Ceres"});
}

// Ticking a body's Shown box in a long list leaves the list as it was: the
// same rows in the same order, the row still selected and current, the
// list scrolled where it was.
TEST_F(SmallBodiesWindowTest, TickingABoxKeepsThePlaceInTheList) {
  open();
  QString text;
  for (int k = 0; k < 200; ++k) text += QString::fromLatin1(Ceres) + "\n";  // too many to follow
  ASSERT_TRUE(load(write(text)));
  auto* list = inBodies<QTableView>("smallBodyList");
  ASSERT_EQ(list->model()->rowCount(), 200);
  ASSERT_TRUE(QTest::qWaitForWindowActive(bodies()));
  list->setFocus();
  list->selectRow(120);
  const QModelIndex box = list->model()->index(120, SmallBodyListModel::Shown);
  list->setCurrentIndex(box);
  list->scrollTo(box, QAbstractItemView::PositionAtCenter);
  const int scrolled = list->verticalScrollBar()->value();
  ASSERT_GT(scrolled, 0);
  QTest::keyClick(list, Qt::Key_Space);
  ASSERT_EQ(window_->session().SmallBodies->Shown[120], 0);
  EXPECT_EQ(list->model()->rowCount(), 200);
  EXPECT_EQ(list->currentIndex().row(), 120);
  EXPECT_TRUE(list->selectionModel()->isRowSelected(120, {}));
  EXPECT_EQ(list->verticalScrollBar()->value(), scrolled);
  EXPECT_EQ(list->model()->index(120, SmallBodyListModel::Shown).data(Qt::CheckStateRole),
            Qt::Unchecked);
  QTest::keyClick(list, Qt::Key_Space);
  EXPECT_EQ(window_->session().SmallBodies->Shown[120], 1);
  EXPECT_TRUE(list->selectionModel()->isRowSelected(120, {}));
}

// The legend: each group's colour, name and count of the bodies loaded; its
// checks hide and show the group's points, kept in the session (so that
// the scene, the pictures and Copy view as command agree), and follow the
// session back; in the window's language.
TEST_F(SmallBodiesWindowTest, TheLegendCountsTheGroupsAndFiltersThem) {
  open();
  ASSERT_TRUE(load(write(QString::fromLatin1(Ceres) + "\n" + Halley + "\n")));
  const auto count = [this](const char* name) {
    return inBodies<QLabel>((std::string(name) + "Count").c_str())->text().toStdString();
  };
  EXPECT_EQ(count("nearEarthGroup"), "0");
  EXPECT_EQ(count("middleBeltGroup"), "1");  // Ceres, a = 2.77 AU
  EXPECT_EQ(count("cometGroup"), "1");
  auto* middle = inBodies<QCheckBox>("middleBeltGroup");
  EXPECT_EQ(middle->text(), "Middle main belt");
  EXPECT_EQ(middle->accessibleName(), "Middle main belt");
  EXPECT_FALSE(middle->icon().isNull());  // the colour's swatch
  EXPECT_TRUE(inBodies<QWidget>("groupLegend")->toolTip().contains("Okabe and Ito"));
  EXPECT_TRUE(middle->isChecked());
  QTest::mouseClick(middle, Qt::LeftButton);
  EXPECT_FALSE(middle->isChecked());
  EXPECT_EQ(window_->session().HiddenGroups, GroupBit(DynamicalGroup::MiddleMainBelt));
  QTest::mouseClick(inBodies<QCheckBox>("cometGroup"), Qt::LeftButton);
  EXPECT_EQ(window_->session().HiddenGroups,
            GroupBit(DynamicalGroup::MiddleMainBelt) | GroupBit(DynamicalGroup::Comet));
  QTest::mouseClick(middle, Qt::LeftButton);
  EXPECT_EQ(window_->session().HiddenGroups, GroupBit(DynamicalGroup::Comet));
  // The bodies stay loaded, shown and followed: the filter is of the points.
  EXPECT_EQ(followedNames(), (std::vector<std::string>{"(1) Ceres", "1P/Halley"}));

  // What a screen reader speaks for a count: the group and the number.
  const auto spoken = [this](const char* name) {
    QLabel* label = inBodies<QLabel>((std::string(name) + "Count").c_str());
    return QAccessible::queryAccessibleInterface(label)->text(QAccessible::Name).toStdString();
  };
  EXPECT_EQ(spoken("middleBeltGroup"), "Middle main belt: 1 loaded");
  EXPECT_EQ(spoken("nearEarthGroup"), "Near-Earth objects: 0 loaded");

  chooseLanguage(Language::Polish);
  EXPECT_EQ(middle->text().toStdString(), "Środkowy pas główny");
  EXPECT_EQ(inBodies<QCheckBox>("trojanGroup")->text().toStdString(), "Trojańczycy Jowisza");
  EXPECT_EQ(spoken("middleBeltGroup"), "Środkowy pas główny: wczytano 1");
  chooseLanguage(Language::German);
  EXPECT_EQ(middle->text().toStdString(), "Mittlerer Hauptgürtel");
  EXPECT_EQ(spoken("middleBeltGroup"), "Mittlerer Hauptgürtel: 1 geladen");
  chooseLanguage(Language::French);
  EXPECT_EQ(middle->text().toStdString(), "Ceinture principale médiane");
  EXPECT_EQ(spoken("cometGroup"), "Comètes : 1 chargé");
  EXPECT_FALSE(inBodies<QCheckBox>("cometGroup")->isChecked());
}

// The legend's counts are of the bodies loaded: hiding them leaves the
// counts, loading more or removing some changes them.
TEST_F(SmallBodiesWindowTest, TheLegendCountsFollowWhatIsLoaded) {
  open();
  ASSERT_TRUE(load(write(QString::fromLatin1(Ceres) + "\n" + Halley + "\n")));
  const auto counts = [this] {
    return inBodies<QLabel>("middleBeltGroupCount")->text().toStdString() + " " +
           inBodies<QLabel>("cometGroupCount")->text().toStdString();
  };
  EXPECT_EQ(counts(), "1 1");
  QTest::mouseClick(inBodies<QPushButton>("hideAllButton"), Qt::LeftButton);
  ASSERT_EQ(window_->session().SmallBodies->Shown, (std::vector<std::uint8_t>{0, 0}));
  EXPECT_EQ(counts(), "1 1");
  ASSERT_TRUE(load(write(QString::fromLatin1(Ceres) + "\n")));
  EXPECT_EQ(counts(), "2 1");
  QTest::keyClicks(inBodies<QLineEdit>("nameFilter"), "halley");
  inBodies<QTableView>("smallBodyList")->selectRow(0);
  QTest::mouseClick(inBodies<QPushButton>("removeButton"), Qt::LeftButton);
  ASSERT_EQ(window_->session().SmallBodies->Bodies.size(), 2u);
  EXPECT_EQ(counts(), "2 0");
}

// A body at its perihelion, q AU from the Sun on the ecliptic's X axis, at
// the window's instant (2011-11-17 0:00 UT): from the north at zoom 4, 140
// pixels to the AU right of the Sun's (250, 250), the panel's (255, 255).
SmallBody atPerihelion(SmallBodyKind kind, double q, double e, std::string name) {
  SmallBody body;
  body.Kind = kind;
  body.Name = std::move(name);
  body.Orbit.PerihelionDistance = q;
  body.Orbit.Eccentricity = e;
  body.Orbit.PerihelionJulianDay = 2455882.5;
  body.Orbit.EpochJulianDay = 2455882.5;
  return body;
}

// Hovering over the belt names the shown body nearest the pointer, within 4
// pixels, with its group; nothing farther, nothing of a hidden group.
TEST_F(SmallBodiesWindowTest, HoveringOverTheBeltNamesTheNearestBody) {
  SkySession bodies;
  AddSmallBodies(bodies, "",
                 {atPerihelion(SmallBodyKind::MinorPlanet, 1.0, 0.1, "near-Earth one"),  // 395
                  atPerihelion(SmallBodyKind::MinorPlanet, 1.5, 0.1, "Mars-crosser"),     // 465
                  atPerihelion(SmallBodyKind::Comet, 0.5, 1.0, "comet")},                 // 325
                 false);
  startUpView();
  window_->addSmallBodies(bodies.SmallBodies);
  open();
  QTest::mouseClick(inBodies<QPushButton>("followNoneButton"), Qt::LeftButton);
  ASSERT_TRUE(followedNames().empty());
  auto* panel = find<ScenePanel>("scenePanel");
  // The tooltip shown, or none (one asked to hide fades out a moment later).
  const auto tipAt = [panel](int x, int y) {
    QTest::mouseMove(panel, QPoint(x, y));
    const QString text = panel->beltTipText();
    if (!text.isEmpty()) {
      EXPECT_TRUE(QToolTip::isVisible());
      EXPECT_EQ(QToolTip::text(), text);
    }
    return text.toStdString();
  };
  EXPECT_EQ(tipAt(397, 256), "near-Earth one\nNear-Earth objects");  // 2.2 pixels off
  EXPECT_EQ(tipAt(255, 100), "");
  EXPECT_EQ(tipAt(469, 255), "Mars-crosser\nMars-crossers");  // 4 pixels off
  EXPECT_EQ(tipAt(470, 255), "");                             // 5
  EXPECT_EQ(tipAt(325, 252), "comet\nComets");
  // The near-Earth objects' points hidden by the legend: none named there.
  QTest::mouseClick(inBodies<QCheckBox>("nearEarthGroup"), Qt::LeftButton);
  EXPECT_EQ(tipAt(395, 255), "");
  EXPECT_EQ(tipAt(465, 256), "Mars-crosser\nMars-crossers");
  // In the window's language.
  chooseLanguage(Language::German);
  EXPECT_EQ(tipAt(465, 255), "Mars-crosser\nMarsbahnkreuzer");
}

// The name filter as a person types and deletes: any case, a letter more
// among the rows listed, a letter less among all; the kind; a sorted list
// stays sorted.
TEST_F(SmallBodiesWindowTest, TheFilterNarrowsAndWidensAsOneTypes) {
  SkySession loaded;
  AddSmallBodies(loaded, "",
                 {atPerihelion(SmallBodyKind::MinorPlanet, 2.5, 0.1, "(1) Ceres"),
                  atPerihelion(SmallBodyKind::MinorPlanet, 2.1, 0.2, "(2) Pallas"),
                  atPerihelion(SmallBodyKind::MinorPlanet, 2.2, 0.1, "(4) Vesta"),
                  atPerihelion(SmallBodyKind::Comet, 0.3, 1.0, "C/2020 F3 (NEOWISE)"),
                  atPerihelion(SmallBodyKind::MinorPlanet, 1.9, 0.1, "(1862) Apollo"),
                  atPerihelion(SmallBodyKind::MinorPlanet, 2.0, 0.1, "(4179) Toutatis"),
                  atPerihelion(SmallBodyKind::MinorPlanet, 2.0, 0.1, "(3) Junó Écija")},
                 false);
  window_->addSmallBodies(loaded.SmallBodies);
  open();
  auto* list = inBodies<QTableView>("smallBodyList");
  auto* filter = inBodies<QLineEdit>("nameFilter");
  const auto listed = [list] {
    std::vector<std::string> names;
    for (int r = 0; r < list->model()->rowCount(); ++r)
      names.push_back(list->model()->index(r, 0).data().toString().toStdString());
    return names;
  };
  using Names = std::vector<std::string>;
  QTest::keyClicks(filter, "(");
  EXPECT_EQ(listed().size(), 7u);
  QTest::keyClicks(filter, "4");
  EXPECT_EQ(listed(), (Names{"(4) Vesta", "(4179) Toutatis"}));
  QTest::keyClick(filter, Qt::Key_Backspace);
  QTest::keyClicks(filter, "1");
  EXPECT_EQ(listed(), (Names{"(1) Ceres", "(1862) Apollo"}));
  filter->clear();
  // Any case, beyond ASCII too.
  for (const QString& key : QString::fromUtf8("JUNÓ éc").split(QString(), Qt::SkipEmptyParts))
    QTest::sendKeyEvent(QTest::Click, filter, Qt::Key_unknown, key, Qt::NoModifier);
  EXPECT_EQ(listed(), (Names{"(3) Junó Écija"}));
  filter->clear();
  QTest::keyClicks(filter, "neowise");
  EXPECT_EQ(listed(), Names{"C/2020 F3 (NEOWISE)"});
  inBodies<QComboBox>("kindFilter")->setCurrentIndex(1);  // minor planets
  EXPECT_TRUE(listed().empty());
  inBodies<QComboBox>("kindFilter")->setCurrentIndex(2);  // comets
  EXPECT_EQ(listed(), Names{"C/2020 F3 (NEOWISE)"});
  inBodies<QComboBox>("kindFilter")->setCurrentIndex(0);
  filter->clear();
  // Sorted by name, by a click on the heading; then filtered.
  QTest::mouseClick(list->horizontalHeader()->viewport(), Qt::LeftButton, Qt::NoModifier,
                    QPoint(list->horizontalHeader()->sectionViewportPosition(0) + 5, 5));
  EXPECT_EQ(listed(), (Names{"(1) Ceres", "(1862) Apollo", "(2) Pallas", "(3) Junó Écija",
                             "(4) Vesta", "(4179) Toutatis", "C/2020 F3 (NEOWISE)"}));
  QTest::keyClicks(filter, "a");
  EXPECT_EQ(listed(), (Names{"(1862) Apollo", "(2) Pallas", "(3) Junó Écija", "(4) Vesta",
                             "(4179) Toutatis"}));
  // The buttons act on the rows listed, by their bodies.
  QTest::keyClicks(filter, "l");  // "al": Pallas alone
  QTest::mouseClick(inBodies<QPushButton>("hideAllButton"), Qt::LeftButton);
  EXPECT_EQ(window_->session().SmallBodies->Shown,
            (std::vector<std::uint8_t>{1, 0, 1, 1, 1, 1, 1}));  // Pallas alone
}

// With thousands of bodies shown, the planet table lists and the events
// window searches the followed ones alone; Follow all waits for a filter
// that lists at most its limit.
TEST_F(SmallBodiesWindowTest, TheTableAndTheEventsHaveOnlyTheFollowedBodies) {
  std::vector<SmallBody> many;
  for (int i = 0; i < 3000; ++i)
    many.push_back(atPerihelion(SmallBodyKind::MinorPlanet, 1.0, 0.1, "shown " + std::to_string(i)));
  many.push_back(atPerihelion(SmallBodyKind::MinorPlanet, 1.2, 0.1, "followed one"));
  many.push_back(atPerihelion(SmallBodyKind::MinorPlanet, 1.3, 0.1, "followed two"));
  SkySession loaded;
  AddSmallBodies(loaded, "", std::move(many), false);
  window_->addSmallBodies(loaded.SmallBodies);
  open();
  auto* followAll = inBodies<QPushButton>("followAllButton");
  QTest::mouseClick(inBodies<QPushButton>("followNoneButton"), Qt::LeftButton);
  EXPECT_TRUE(followedNames().empty());
  EXPECT_FALSE(followAll->isEnabled());  // 3002 listed
  EXPECT_TRUE(followAll->toolTip().contains("1000"));
  QTest::keyClicks(inBodies<QLineEdit>("nameFilter"), "followed");
  ASSERT_TRUE(followAll->isEnabled());
  QTest::mouseClick(followAll, Qt::LeftButton);
  EXPECT_EQ(followedNames(), (std::vector<std::string>{"followed one", "followed two"}));

  find<QAction>("planetTableAction")->trigger();
  const QAbstractItemModel* table =
      find<QTableView>("planetTable", find<PlanetTableWindow>("planetTableWindow"))->model();
  ASSERT_EQ(table->rowCount(), 11);
  EXPECT_TRUE(table->index(9, 0).data().toString().startsWith("followed one"));
  EXPECT_TRUE(table->index(10, 0).data().toString().startsWith("followed two"));

  // The events of the coming year, Mercury the one planet ticked: besides
  // its, the two followed bodies' alone.
  find<QAction>("eventsAction")->trigger();
  auto* events = find<EventsWindow>("eventsWindow");
  for (const char* key : PlanetKeys) {
    auto* box = find<QCheckBox>((QByteArray(key) + "EventsBox").constData(), events);
    if (box->isChecked() != (qstrcmp(key, "mercury") == 0))
      QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(6, box->height() / 2));
  }
  QTest::mouseClick(find<QPushButton>("searchButton", events), Qt::LeftButton);
  ASSERT_TRUE(QTest::qWaitFor([events] { return !events->searching(); }, 60000));
  const QAbstractItemModel* found = find<QTableView>("eventTable", events)->model();
  ASSERT_GT(found->rowCount(), 1);
  std::set<std::string> named;
  for (int r = 0; r < found->rowCount(); ++r)
    named.insert(found->index(r, EventListModel::PlanetColumn).data().toString().toStdString());
  EXPECT_EQ(named, (std::set<std::string>{"Mercury", "followed one", "followed two"}));
}

// Cancel during a reading: nothing of the file is loaded, and the bodies
// loaded before stay as they were, shown and followed as they were; the
// report says so. Cancel pressed before the reading's end is seen counts,
// however soon the worker finishes.
TEST_F(SmallBodiesWindowTest, CancelLeavesTheBodiesLoadedBeforeUntouched) {
  open();
  ASSERT_TRUE(load(write(QString::fromLatin1(Ceres) + "\n" + Halley + "\n")));
  QTest::mouseClick(inBodies<QPushButton>("followNoneButton"), Qt::LeftButton);
  const std::shared_ptr<const SmallBodySet> before = window_->session().SmallBodies;
  const BodyList followed = window_->session().Bodies;
  QString lines;
  for (int i = 0; i < 2000; ++i) lines += QString::fromLatin1(Ceres) + "\n";
  const QString path = folder_.filePath("more.txt");
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(lines.toUtf8());
  file.close();
  bodies()->setFileChooser([path](QWidget*) { return path; });
  QTest::mouseClick(inBodies<QPushButton>("loadButton"), Qt::LeftButton);
  auto* cancel = inBodies<QPushButton>("cancelButton");
  ASSERT_TRUE(cancel->isVisible());
  QTest::mouseClick(cancel, Qt::LeftButton);
  ASSERT_TRUE(QTest::qWaitFor([this] { return !bodies()->loading(); }, 30000));
  EXPECT_EQ(window_->session().SmallBodies, before);
  EXPECT_EQ(window_->session().SmallBodies->Bodies.size(), 2u);
  EXPECT_EQ(window_->session().Bodies, followed);
  EXPECT_EQ(inBodies<QTableView>("smallBodyList")->model()->rowCount(), 2);
  EXPECT_TRUE(inBodies<QLabel>("loadReport")->text().contains("cancelled"));
  EXPECT_FALSE(cancel->isVisible());
}

// The entries of a menu of the main window, separators left out, and the
// one checked.
QStringList entriesOf(const QMenu* menu, QString* checked = nullptr) {
  QStringList names;
  for (const QAction* action : menu->actions()) {
    if (action->isSeparator()) continue;
    names << action->text();
    if (checked && action->isChecked()) *checked = action->text();
  }
  return names;
}

// Centre on and Trails offer the followed comets and minor planets by name,
// after the planets; a body no longer followed leaves them, and a centre or
// trail it had goes back to the Sun or to every body.
TEST_F(SmallBodiesWindowTest, TheFollowedBodiesMayBeTheCentreAndHaveTrails) {
  open();
  ASSERT_TRUE(load(write(QString::fromLatin1(Ceres) + "\n" + Halley + "\n")));
  const QStringList planets{"Mercury", "Venus",  "Earth",   "Mars", "Jupiter",
                            "Saturn",  "Uranus", "Neptune", "Pluto"};
  auto* centre = find<QMenu>("centreMenu");
  auto* trails = find<QMenu>("trailsMenu");
  const QStringList both{"(1) Ceres", "1P/Halley"}, halley{"1P/Halley"};
  EXPECT_EQ(entriesOf(centre), QStringList{"Sun"} + planets + both);
  EXPECT_EQ(entriesOf(trails).mid(4), QStringList{"All bodies"} + planets + both);
  const auto choose = [](QMenu* menu, const QString& name) {
    for (QAction* action : menu->actions())
      if (action->text() == name) action->trigger();
  };
  choose(centre, "1P/Halley");
  EXPECT_EQ(window_->session().Centre, SmallBodyId(1));
  EXPECT_EQ(find<QWidget>("smallBodyMarker1")->geometry().center(), QPoint(255, 255));
  EXPECT_TRUE(find<QLabel>("sunLabel")->isVisible());
  choose(trails, "1000 steps");
  choose(trails, "(1) Ceres");
  EXPECT_EQ(window_->session().Trails, (TrailOptions{1000, SmallBodyId(0)}));
  // Ceres removed: Halley, now the first of the set, stays at the centre;
  // the trails are every body's.
  QTest::keyClicks(inBodies<QLineEdit>("nameFilter"), "ceres");
  inBodies<QTableView>("smallBodyList")->selectRow(0);
  QTest::mouseClick(inBodies<QPushButton>("removeButton"), Qt::LeftButton);
  EXPECT_EQ(window_->session().Centre, SmallBodyId(0));
  EXPECT_EQ(window_->session().Trails, (TrailOptions{1000, std::nullopt}));
  QString checkedCentre, checkedTrail;
  EXPECT_EQ(entriesOf(centre, &checkedCentre), QStringList{"Sun"} + planets + halley);
  EXPECT_EQ(checkedCentre, "1P/Halley");
  entriesOf(trails, &checkedTrail);
  EXPECT_EQ(checkedTrail, "All bodies");
  // Halley no longer followed: the Sun at the centre again.
  inBodies<QLineEdit>("nameFilter")->clear();
  QTest::mouseClick(inBodies<QPushButton>("followNoneButton"), Qt::LeftButton);
  EXPECT_EQ(window_->session().Centre, SunBody());
  EXPECT_EQ(entriesOf(centre, &checkedCentre), QStringList{"Sun"} + planets);
  EXPECT_EQ(checkedCentre, "Sun");
  EXPECT_FALSE(find<QLabel>("sunLabel")->isVisible());
}

TEST_F(SmallBodiesWindowTest, PastedLinesLoadAndNameNoFile) {
  open();
  QApplication::clipboard()->setText(QString::fromLatin1(Halley));
  QTest::mouseClick(inBodies<QPushButton>("pasteButton"), Qt::LeftButton);
  ASSERT_TRUE(QTest::qWaitFor([this] { return !bodies()->loading(); }, 30000));
  EXPECT_EQ(followedNames(), std::vector<std::string>{"1P/Halley"});
  EXPECT_TRUE(ShownSources(window_->session()).empty());
}

TEST_F(SmallBodiesWindowTest, TheBundledSetLoadsWholeAndSaysHowOldItIs) {
  open();
  EXPECT_TRUE(inBodies<QLabel>("bundledNote")->text().contains("2022"));
  QTest::mouseClick(inBodies<QPushButton>("bundledButton"), Qt::LeftButton);
  ASSERT_TRUE(QTest::qWaitFor([this] { return !bodies()->loading(); }, 30000));
  const std::vector<std::string> names = followedNames();
  for (const char* name : {"(1) Ceres", "(4) Vesta", "1P/Halley", "2P/Encke"})
    EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name;
  EXPECT_FALSE(inBodies<QPlainTextEdit>("faultList")->isVisible());
}

// Tab goes through the buttons in the order they stand: the top row's,
// Remove at its end, then the filter; the lower row's, then the legend.
TEST_F(SmallBodiesWindowTest, TabGoesThroughTheRowsInTheirOrder) {
  open();
  ASSERT_TRUE(QTest::qWaitForWindowActive(bodies()));
  const auto focusAfterTab = [this](const char* from) {
    QWidget* start = inBodies<QWidget>(from);
    start->setFocus(Qt::TabFocusReason);
    QTest::keyClick(start, Qt::Key_Tab);
    return QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString()
                                       : std::string();
  };
  EXPECT_EQ(focusAfterTab("bundledButton"), "removeButton");
  EXPECT_EQ(focusAfterTab("removeButton"), "nameFilter");
  EXPECT_EQ(focusAfterTab("followNoneButton"), "nearEarthGroup");
}

// The list's headings whole in every language, also the one the list is
// sorted by (with room for the arrow), as the window opens.
TEST_F(SmallBodiesWindowTest, EveryHeadingShowsWholeInEveryLanguage) {
  for (const Language language :
       {Language::English, Language::Polish, Language::German, Language::French}) {
    chooseLanguage(language);
    open();
    auto* list = inBodies<QTableView>("smallBodyList");
    QHeaderView* header = list->horizontalHeader();
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(0) + 5, header->height() / 2));
    const int margins = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    for (int column = 0; column < header->count(); ++column) {
      const QString heading = list->model()->headerData(column, Qt::Horizontal).toString();
      int needed = header->fontMetrics().horizontalAdvance(heading) + margins;
      if (column == header->sortIndicatorSection())
        needed += header->style()->pixelMetric(QStyle::PM_HeaderMarkSize, nullptr, header);
      EXPECT_GE(header->sectionSize(column), needed)
          << heading.toStdString() << " in " << static_cast<int>(language);
    }
    bodies()->close();
  }
}

}  // namespace
}  // namespace orvalen
