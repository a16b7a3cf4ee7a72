// The events window, Program > Events…: its span from the shown instant, a
// search off the event loop with its progress and Cancel, the list in the
// position model of the scene, Show and double-click moving the scene to an
// event, Ctrl+C and Save; its language.
//
// Published value: Mars' closest approach of 2003, 2003 August 27 at 09:51
// UT, 0.372719 AU from the Earth, before its opposition of August 28.
#include <QApplication>
#include <QClipboard>
#include <QDateTimeEdit>
#include <QFile>
#include <QProgressBar>
#include <QTableView>
#include <QTemporaryDir>

#include "ui/event_list_model.h"
#include "ui/events_window.h"
#include "window_fixture.h"

namespace orvalen {
namespace {

class AnsweringDialogs : public TableDialogs {
 public:
  QString askSavePath(QWidget*, const QString& suggestedPath) override {
    offered << suggestedPath;
    return answer;
  }
  void showFailure(QWidget*, const QString& message) override { failures << message; }

  QString answer;
  QStringList offered, failures;
};

class EventsWindowTest : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    Window->setTableDialogs(&Dialogs);
  }

  void TypeInstant(const char* year, const char* month, const char* day, const char* hour,
                   const char* minute) const {
    const char* fields[] = {"yearField", "monthField", "dayField", "hourField", "minuteField"};
    const char* values[] = {year, month, day, hour, minute};
    for (int i = 0; i < 5; ++i) TypeInto(fields[i], values[i]);
    QTest::keyClick(Find("minuteField"), Qt::Key_Tab);
  }

  // Program > Events…, as a person picks it.
  void OpenEvents() const { Find<QAction>("eventsAction")->trigger(); }
  EventsWindow* Events() const { return Find<EventsWindow>("eventsWindow"); }
  template <typename T = QWidget>
  T* InEvents(const char* name) const {
    return Find<T>(name, Events());
  }
  QTableView* View() const { return InEvents<QTableView>("eventTable"); }
  QString Cell(int row, int column) const {
    return View()->model()->index(row, column).data().toString();
  }
  int Rows() const { return View()->model()->rowCount(); }

  // Types a span into the two date fields, "yyyy-MM-dd HH:mm" each.
  void TypeSpan(const QString& from, const QString& to) const {
    for (const auto& [name, text] : {std::pair{"fromDateField", from}, std::pair{"toDateField", to}}) {
      auto* field = InEvents<QDateTimeEdit>(name);
      field->setFocus();
      field->setSelectedSection(QDateTimeEdit::YearSection);
      QTest::keyClicks(field, QString(text).remove(QRegularExpression("[^0-9]")));
      QTest::keyClick(field, Qt::Key_Tab);
    }
  }
  // Ticks only the planets named (object names without "EventsBox").
  void OnlyPlanets(std::initializer_list<const char*> keys) const {
    for (const char* key : PlanetKeys) {
      auto* box = InEvents<QCheckBox>((QByteArray(key) + "EventsBox").constData());
      const bool wanted =
          std::any_of(keys.begin(), keys.end(), [key](const char* k) { return !qstrcmp(k, key); });
      if (box->isChecked() != wanted)
        QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(6, box->height() / 2));
    }
  }
  void ClickIn(const char* button) const {
    QTest::mouseClick(InEvents<QPushButton>(button), Qt::LeftButton);
  }
  // Waits on the event loop until the search has delivered its list.
  bool SearchEnds() const {
    return QTest::qWaitFor([this] { return !Events()->searching(); }, 60000);
  }
  int RowOf(const QString& kind) const {
    for (int row = 0; row < Rows(); ++row)
      if (Cell(row, EventListModel::EventColumn) == kind) return row;
    return -1;
  }
  void Mars2003() const {
    OpenEvents();
    TypeSpan("2003-08-01 00:00", "2003-09-30 00:00");
    OnlyPlanets({"mars"});
    ClickIn("searchButton");
    ASSERT_TRUE(SearchEnds());
  }

  AnsweringDialogs Dialogs;
};

TEST_F(EventsWindowTest, OpensBesideTheWindowFromTheShownInstantForAYear) {
  TypeInstant("2024", "4", "8", "18", "0");
  OpenEvents();
  ASSERT_TRUE(Events()->isVisible());
  EXPECT_FALSE(Events()->isModal());
  EXPECT_EQ(Events()->windowTitle(), "Events");
  EXPECT_EQ(InEvents<QDateTimeEdit>("fromDateField")->dateTime(),
            QDateTime(QDate(2024, 4, 8), QTime(18, 0), Qt::UTC));
  EXPECT_EQ(InEvents<QDateTimeEdit>("toDateField")->dateTime(),
            QDateTime(QDate(2025, 4, 8), QTime(18, 0), Qt::UTC));
  // The span reaches 1900..2300 and no further.
  EXPECT_EQ(InEvents<QDateTimeEdit>("fromDateField")->minimumDateTime(),
            QDateTime(QDate(1900, 1, 1), QTime(0, 0), Qt::UTC));
  EXPECT_EQ(InEvents<QDateTimeEdit>("toDateField")->maximumDateTime(),
            QDateTime(QDate(2300, 12, 31), QTime(23, 59), Qt::UTC));
  EXPECT_EQ(InEvents<QLabel>("statusLabel")->text(), "With the fixed 1997 orbits");
  // Opening again brings the same window.
  OpenEvents();
  EXPECT_EQ(Window->findChildren<EventsWindow*>().size(), 1);
}

TEST_F(EventsWindowTest, FindsMarsClosestApproachOf2003WithTheModernPositions) {
  Find<QAction>("modernPositionsAction")->trigger();
  Mars2003();
  ASSERT_EQ(Rows(), 3);
  EXPECT_EQ(InEvents<QLabel>("statusLabel")->text(), "3 events, modern positions");
  const int row = RowOf("Closest approach");
  ASSERT_EQ(row, 0);
  EXPECT_TRUE(Cell(row, EventListModel::TimeColumn).startsWith("2003-08-27 09:5"));
  EXPECT_EQ(Cell(row, EventListModel::PlanetColumn), "Mars");
  EXPECT_TRUE(Cell(row, EventListModel::ValueColumn).startsWith("0.3727"));
  EXPECT_TRUE(Cell(row, EventListModel::ValueColumn).endsWith(" AU"));
  EXPECT_EQ(Cell(1, EventListModel::EventColumn), "Opposition");
  EXPECT_EQ(Cell(2, EventListModel::EventColumn), "Perihelion");
  EXPECT_EQ(InEvents<QProgressBar>("searchProgress")->value(), 100);
}

// The list follows the scene's position model and says which.
TEST_F(EventsWindowTest, FollowsThePositionModel) {
  Mars2003();
  EXPECT_EQ(InEvents<QLabel>("statusLabel")->text(), "3 events, fixed 1997 orbits");
  const QString fixed = Cell(0, EventListModel::TimeColumn);
  Find<QAction>("modernPositionsAction")->trigger();
  EXPECT_TRUE(Events()->searching());
  ASSERT_TRUE(SearchEnds());
  EXPECT_EQ(InEvents<QLabel>("statusLabel")->text(), "3 events, modern positions");
  EXPECT_NE(Cell(0, EventListModel::TimeColumn), fixed);
}

// Double-click and Show: the scene at the event's minute, the clock stopped.
TEST_F(EventsWindowTest, ShowAndDoubleClickMoveTheSceneToTheEvent) {
  Find<QAction>("modernPositionsAction")->trigger();
  Mars2003();
  Click("playButton");
  ASSERT_TRUE(Window->clockRunning());
  const QRect cell = View()->visualRect(View()->model()->index(0, 0));
  QTest::mouseClick(View()->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
  QTest::mouseDClick(View()->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
  EXPECT_FALSE(Window->clockRunning());
  // 09:53:15 UT to the nearest minute.
  EXPECT_EQ(DateLine().simplified(), "2003.08.27 09:53 UT");

  const QRect opposition = View()->visualRect(View()->model()->index(1, 0));
  QTest::mouseClick(View()->viewport(), Qt::LeftButton, Qt::NoModifier, opposition.center());
  ClickIn("showButton");
  EXPECT_EQ(Find<SpinField>("dayField")->Value(), 28);
  EXPECT_TRUE(DateLine().startsWith("2003.08.28"));
}

TEST_F(EventsWindowTest, CtrlCCopiesTheSelectedRowsAsTabSeparatedText) {
  Find<QAction>("modernPositionsAction")->trigger();
  Mars2003();
  View()->selectRow(0);
  View()->setFocus();
  QTest::keyClick(View(), Qt::Key_C, Qt::ControlModifier);
  const QStringList lines = QApplication::clipboard()->text().split('\n');
  ASSERT_EQ(lines.size(), 3);  // header, one row, the final newline
  EXPECT_EQ(lines[0], "Time (UT)\tPlanet\tEvent\tValue");
  EXPECT_TRUE(lines[1].startsWith("2003-08-27 09:5")) << lines[1].toStdString();
  EXPECT_TRUE(lines[1].contains("\tMars\tClosest approach\t0.3727"));
}

TEST_F(EventsWindowTest, SaveWritesTheListAsCsv) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  Find<QAction>("modernPositionsAction")->trigger();
  Mars2003();
  Dialogs.answer = folder.filePath("mars");
  ClickIn("saveButton");
  ASSERT_EQ(Dialogs.offered.size(), 1);
  EXPECT_TRUE(Dialogs.offered[0].endsWith("/orvalen-events-20030801-20030930.csv"));
  EXPECT_TRUE(Dialogs.failures.isEmpty());
  QFile file(folder.filePath("mars.csv"));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QStringList lines = QString::fromUtf8(file.readAll()).split('\n');
  ASSERT_EQ(lines.size(), 1 + 3 + 1);
  EXPECT_EQ(lines[0], "time_ut,planet,event,value,unit");
  EXPECT_TRUE(lines[1].startsWith("2003-08-27T09:5"));
  EXPECT_TRUE(lines[1].endsWith(",mars,closest-approach,0.3727131,au")) << lines[1].toStdString();

  Dialogs.answer = folder.filePath("no such folder/mars.csv");
  ClickIn("saveButton");
  EXPECT_EQ(Dialogs.failures.size(), 1);
}

// Four centuries of everything: the progress shows, the window answers,
// and Cancel stops the search (the thread ends, no list arrives).
TEST_F(EventsWindowTest, ALongSearchShowsProgressAndStopsOnCancel) {
  Find<QAction>("modernPositionsAction")->trigger();
  OpenEvents();
  TypeSpan("1900-01-01 00:00", "2300-12-31 00:00");
  ClickIn("searchButton");
  ASSERT_TRUE(Events()->searching());
  auto* progress = InEvents<QProgressBar>("searchProgress");
  ASSERT_TRUE(QTest::qWaitFor([progress] { return progress->value() > 0; }, 30000));
  EXPECT_TRUE(InEvents<QPushButton>("cancelButton")->isEnabled());
  // The main window's clock still ticks meanwhile.
  Click("playButton");
  Ticks(2);
  Click("stopButton");
  ClickIn("cancelButton");
  EXPECT_FALSE(Events()->searching());
  EXPECT_FALSE(InEvents<QPushButton>("cancelButton")->isEnabled());
  EXPECT_EQ(InEvents<QLabel>("statusLabel")->text(), "Search cancelled");
  EXPECT_TRUE(QTest::qWaitFor([this] { return Events()->findChildren<QThread*>().isEmpty(); },
                              5000));
  EXPECT_EQ(Rows(), 0);
}

TEST_F(EventsWindowTest, SpeaksTheLanguageChosenAndKeepsTheMenuEnglish) {
  OpenEvents();
  ChooseLanguage(Language::Polish);
  EXPECT_NE(Events()->windowTitle(), "Events");
  EXPECT_NE(InEvents<QPushButton>("searchButton")->text(), "Search");
  EXPECT_EQ(InEvents<QCheckBox>("marsEventsBox")->text(), Find<QCheckBox>("marsBox")->text());
  EXPECT_EQ(Find<QAction>("eventsAction")->text(), QString::fromUtf8("Events\u2026"));
}

}  // namespace
}  // namespace orvalen
