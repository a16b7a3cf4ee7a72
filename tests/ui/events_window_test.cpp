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

#include "answering_table_dialogs.h"
#include "ui/events/event_list_model.h"
#include "ui/events/events_window.h"
#include "window_fixture.h"

namespace orvalen {
namespace {

class EventsWindowTest : public MainWindowTest {
 protected:
  FileDialogs fileDialogs() override { return {.tables = &dialogs_}; }

  void SetUp() override {
    MainWindowTest::SetUp();
  }

  void typeInstant(const char* year, const char* month, const char* day, const char* hour,
                   const char* minute) const {
    const char* fields[] = {"yearField", "monthField", "dayField", "hourField", "minuteField"};
    const char* values[] = {year, month, day, hour, minute};
    for (int i = 0; i < 5; ++i) typeInto(fields[i], values[i]);
    QTest::keyClick(find("minuteField"), Qt::Key_Tab);
  }

  // Program > Events…, as a person picks it.
  void openEvents() const { find<QAction>("eventsAction")->trigger(); }
  EventsWindow* events() const { return find<EventsWindow>("eventsWindow"); }
  template <typename T = QWidget>
  T* inEvents(const char* name) const {
    return find<T>(name, events());
  }
  QTableView* view() const { return inEvents<QTableView>("eventTable"); }
  QString cell(int row, int column) const {
    return view()->model()->index(row, column).data().toString();
  }
  int rows() const { return view()->model()->rowCount(); }

  // Types a span into the two date fields, "yyyy-MM-dd HH:mm" each.
  void typeSpan(const QString& from, const QString& to) const {
    for (const auto& [name, text] : {std::pair{"fromDateField", from}, std::pair{"toDateField", to}}) {
      auto* field = inEvents<QDateTimeEdit>(name);
      field->setFocus();
      field->setSelectedSection(QDateTimeEdit::YearSection);
      QTest::keyClicks(field, QString(text).remove(QRegularExpression("[^0-9]")));
      QTest::keyClick(field, Qt::Key_Tab);
    }
  }
  // Ticks only the planets named (object names without "EventsBox").
  void onlyPlanets(std::initializer_list<const char*> keys) const {
    for (const char* key : PlanetKeys) {
      auto* box = inEvents<QCheckBox>((QByteArray(key) + "EventsBox").constData());
      const bool wanted =
          std::any_of(keys.begin(), keys.end(), [key](const char* k) { return !qstrcmp(k, key); });
      if (box->isChecked() != wanted)
        QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(6, box->height() / 2));
    }
  }
  void clickIn(const char* button) const {
    QTest::mouseClick(inEvents<QPushButton>(button), Qt::LeftButton);
  }
  // Waits on the event loop until the search has delivered its list.
  bool searchEnds() const {
    return QTest::qWaitFor([this] { return !events()->searching(); }, 60000);
  }
  int rowOf(const QString& kind) const {
    for (int row = 0; row < rows(); ++row)
      if (cell(row, EventListModel::EventColumn) == kind) return row;
    return -1;
  }
  void mars2003() const {
    openEvents();
    typeSpan("2003-08-01 00:00", "2003-09-30 00:00");
    onlyPlanets({"mars"});
    clickIn("searchButton");
    ASSERT_TRUE(searchEnds());
  }

  AnsweringTableDialogs dialogs_;
};

TEST_F(EventsWindowTest, OpensBesideTheWindowFromTheShownInstantForAYear) {
  typeInstant("2024", "4", "8", "18", "0");
  openEvents();
  ASSERT_TRUE(events()->isVisible());
  EXPECT_FALSE(events()->isModal());
  EXPECT_EQ(events()->windowTitle(), "Events");
  EXPECT_EQ(inEvents<QDateTimeEdit>("fromDateField")->dateTime(),
            QDateTime(QDate(2024, 4, 8), QTime(18, 0), Qt::UTC));
  EXPECT_EQ(inEvents<QDateTimeEdit>("toDateField")->dateTime(),
            QDateTime(QDate(2025, 4, 8), QTime(18, 0), Qt::UTC));
  // The span reaches 1900..2300 and no further.
  EXPECT_EQ(inEvents<QDateTimeEdit>("fromDateField")->minimumDateTime(),
            QDateTime(QDate(1900, 1, 1), QTime(0, 0), Qt::UTC));
  EXPECT_EQ(inEvents<QDateTimeEdit>("toDateField")->maximumDateTime(),
            QDateTime(QDate(2300, 12, 31), QTime(23, 59), Qt::UTC));
  EXPECT_EQ(inEvents<QLabel>("statusLabel")->text(), "With the fixed 1997 orbits");
  // Opening again brings the same window.
  openEvents();
  EXPECT_EQ(window_->findChildren<EventsWindow*>().size(), 1);
}

TEST_F(EventsWindowTest, FindsMarsClosestApproachOf2003WithTheModernPositions) {
  find<QAction>("modernPositionsAction")->trigger();
  mars2003();
  ASSERT_EQ(rows(), 3);
  EXPECT_EQ(inEvents<QLabel>("statusLabel")->text(), "3 events, modern positions");
  const int row = rowOf("Closest approach");
  ASSERT_EQ(row, 0);
  EXPECT_TRUE(cell(row, EventListModel::TimeColumn).startsWith("2003-08-27 09:5"));
  EXPECT_EQ(cell(row, EventListModel::PlanetColumn), "Mars");
  EXPECT_TRUE(cell(row, EventListModel::ValueColumn).startsWith("0.3727"));
  // Which distance the value is: from the Earth here, from the Sun at the
  // perihelion.
  EXPECT_TRUE(cell(row, EventListModel::ValueColumn).endsWith(" AU from the Earth"))
      << cell(row, EventListModel::ValueColumn).toStdString();
  EXPECT_EQ(cell(1, EventListModel::EventColumn), "Opposition");
  EXPECT_TRUE(cell(1, EventListModel::ValueColumn).endsWith(" AU from the Earth"));
  EXPECT_EQ(cell(2, EventListModel::EventColumn), "Perihelion");
  EXPECT_TRUE(QRegularExpression("^1\\.38[0-9]{5} AU from the Sun$")
                  .match(cell(2, EventListModel::ValueColumn))
                  .hasMatch())
      << cell(2, EventListModel::ValueColumn).toStdString();
  EXPECT_EQ(inEvents<QProgressBar>("searchProgress")->value(), 100);
}

// The list follows the scene's position model and says which.
TEST_F(EventsWindowTest, FollowsThePositionModel) {
  mars2003();
  EXPECT_EQ(inEvents<QLabel>("statusLabel")->text(), "3 events, fixed 1997 orbits");
  const QString fixed = cell(0, EventListModel::TimeColumn);
  find<QAction>("modernPositionsAction")->trigger();
  EXPECT_TRUE(events()->searching());
  ASSERT_TRUE(searchEnds());
  EXPECT_EQ(inEvents<QLabel>("statusLabel")->text(), "3 events, modern positions");
  EXPECT_NE(cell(0, EventListModel::TimeColumn), fixed);
}

// Double-click and Show: the scene at the event's minute, the clock stopped.
TEST_F(EventsWindowTest, ShowAndDoubleClickMoveTheSceneToTheEvent) {
  find<QAction>("modernPositionsAction")->trigger();
  mars2003();
  click("playButton");
  ASSERT_TRUE(window_->session().ClockRunning);
  const QRect cell = view()->visualRect(view()->model()->index(0, 0));
  QTest::mouseClick(view()->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
  QTest::mouseDClick(view()->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
  EXPECT_FALSE(window_->session().ClockRunning);
  // 09:53:15 UT to the nearest minute.
  EXPECT_EQ(dateLine().simplified(), "2003.08.27 09:53 UT");

  const QRect opposition = view()->visualRect(view()->model()->index(1, 0));
  QTest::mouseClick(view()->viewport(), Qt::LeftButton, Qt::NoModifier, opposition.center());
  clickIn("showButton");
  EXPECT_EQ(find<SpinField>("dayField")->value(), 28);
  EXPECT_TRUE(dateLine().startsWith("2003.08.28"));
}

TEST_F(EventsWindowTest, CtrlCCopiesTheSelectedRowsAsTabSeparatedText) {
  find<QAction>("modernPositionsAction")->trigger();
  mars2003();
  view()->selectRow(0);
  view()->setFocus();
  QTest::keyClick(view(), Qt::Key_C, Qt::ControlModifier);
  const QStringList lines = QApplication::clipboard()->text().split('\n');
  ASSERT_EQ(lines.size(), 3);  // header, one row, the final newline
  EXPECT_EQ(lines[0], "Time (UT)\tPlanet\tEvent\tValue");
  EXPECT_TRUE(lines[1].startsWith("2003-08-27 09:5")) << lines[1].toStdString();
  EXPECT_TRUE(lines[1].contains("\tMars\tClosest approach\t0.3727"));
}

TEST_F(EventsWindowTest, SaveWritesTheListAsCsv) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  find<QAction>("modernPositionsAction")->trigger();
  mars2003();
  dialogs_.answer = folder.filePath("mars");
  clickIn("saveButton");
  ASSERT_EQ(dialogs_.offered.size(), 1);
  EXPECT_TRUE(dialogs_.offered[0].endsWith("/orvalen-events-20030801-20030930.csv"));
  // Titled for what it saves.
  EXPECT_EQ(dialogs_.titles, QStringList{"Save events"});
  EXPECT_TRUE(dialogs_.failures.isEmpty());
  QFile file(folder.filePath("mars.csv"));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QStringList lines = QString::fromUtf8(file.readAll()).split('\n');
  ASSERT_EQ(lines.size(), 1 + 3 + 1);
  EXPECT_EQ(lines[0], "time_ut,planet,event,value,unit,from,model");
  EXPECT_TRUE(lines[1].startsWith("2003-08-27T09:5"));
  EXPECT_TRUE(lines[1].endsWith(",mars,closest-approach,0.3727131,au,earth,modern"))
      << lines[1].toStdString();
  EXPECT_TRUE(lines[3].contains(",mars,perihelion,1.38")) << lines[3].toStdString();
  EXPECT_TRUE(lines[3].endsWith(",au,sun,modern")) << lines[3].toStdString();

  dialogs_.answer = folder.filePath("no such folder/mars.csv");
  clickIn("saveButton");
  EXPECT_EQ(dialogs_.failures.size(), 1);
  EXPECT_EQ(dialogs_.titles, QStringList(3, "Save events"));
}

// Four centuries of everything: the progress shows, the window answers,
// and Cancel stops the search (the thread ends, no list arrives).
TEST_F(EventsWindowTest, ALongSearchShowsProgressAndStopsOnCancel) {
  find<QAction>("modernPositionsAction")->trigger();
  openEvents();
  typeSpan("1900-01-01 00:00", "2300-12-31 00:00");
  clickIn("searchButton");
  ASSERT_TRUE(events()->searching());
  auto* progress = inEvents<QProgressBar>("searchProgress");
  ASSERT_TRUE(QTest::qWaitFor([progress] { return progress->value() > 0; }, 30000));
  EXPECT_TRUE(inEvents<QPushButton>("cancelButton")->isEnabled());
  // The main window's clock still ticks meanwhile.
  click("playButton");
  ticks(2);
  click("stopButton");
  clickIn("cancelButton");
  EXPECT_FALSE(events()->searching());
  EXPECT_FALSE(inEvents<QPushButton>("cancelButton")->isEnabled());
  EXPECT_EQ(inEvents<QLabel>("statusLabel")->text(), "Search cancelled");
  EXPECT_TRUE(QTest::qWaitFor([this] { return events()->findChildren<QThread*>().isEmpty(); },
                              5000));
  EXPECT_EQ(rows(), 0);
}

// What the status line says when Search will not run, in each language: a
// From that names no date, and a From after To.
struct RefusalTexts {
  Language language;
  const char* unreadable;
  const char* emptySpan;
};

constexpr RefusalTexts Refusals[] = {
    {Language::English,
     "Not searched: From: \u201c2025-13-01 00:00\u201d is not a date and time between 1900-01-01 "
     "00:00 and 2300-12-31 23:59, written as 2025-06-01 18:30",
     "Not searched: the span is empty, From is after To"},
    {Language::Polish,
     "Nie wyszukano: Od: \u201e2025-13-01 00:00\u201d nie jest dat\u0105 i godzin\u0105 od "
     "1900-01-01 00:00 do 2300-12-31 23:59 w zapisie 2025-06-01 18:30",
     "Nie wyszukano: przedzia\u0142 jest pusty, data \u201eOd\u201d jest p\u00f3\u017aniejsza "
     "ni\u017c \u201eDo\u201d"},
    {Language::German,
     "Nicht gesucht: Von: \u201e2025-13-01 00:00\u201c ist kein Datum mit Uhrzeit zwischen "
     "1900-01-01 00:00 und 2300-12-31 23:59 in der Form 2025-06-01 18:30",
     "Nicht gesucht: der Zeitraum ist leer, \u201eVon\u201c liegt nach \u201eBis\u201c"},
    {Language::French,
     "Recherche non lanc\u00e9e : Du : \u00ab 2025-13-01 00:00 \u00bb n\u2019est pas une date "
     "et une heure entre 1900-01-01 00:00 et 2300-12-31 23:59, \u00e9crite sous la forme "
     "2025-06-01 18:30",
     "Recherche non lanc\u00e9e : la p\u00e9riode est vide, \u00ab Du \u00bb est apr\u00e8s "
     "\u00ab Au \u00bb"},
};

TEST_F(EventsWindowTest, SaysWhySearchWillNotRunInTheWindowsLanguage) {
  mars2003();
  ASSERT_GT(rows(), 0);
  const auto typeOver = [this](const char* name, const char* text) {
    auto* field = inEvents<QDateTimeEdit>(name);
    field->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(field, QString::fromUtf8(text));
  };
  for (const RefusalTexts& r : Refusals) {
    SCOPED_TRACE(std::string(LanguageCodes[static_cast<std::size_t>(r.language)]));
    if (r.language != Language::English) chooseLanguage(r.language);
    // A month 13 stays as typed, and Search says why it does not run.
    typeOver("fromDateField", "2025-13-01 00:00");
    clickIn("searchButton");
    EXPECT_FALSE(events()->searching());
    EXPECT_EQ(rows(), 0);
    EXPECT_EQ(inEvents<QDateTimeEdit>("fromDateField")->text(), "2025-13-01 00:00");
    EXPECT_EQ(inEvents<QLabel>("statusLabel")->text(), QString::fromUtf8(r.unreadable));
    // From after To: the span is empty, and the line says so.
    typeOver("fromDateField", "2025-06-01 00:00");
    typeOver("toDateField", "2025-01-01 00:00");
    clickIn("searchButton");
    EXPECT_FALSE(events()->searching());
    EXPECT_EQ(rows(), 0);
    EXPECT_EQ(inEvents<QLabel>("statusLabel")->text(), QString::fromUtf8(r.emptySpan));
    // A span the right way round searches again: Mars' opposition of
    // 2025 January 16.
    typeOver("toDateField", "2025-12-31 00:00");
    typeOver("fromDateField", "2025-01-01 00:00");
    clickIn("searchButton");
    ASSERT_TRUE(searchEnds());
    EXPECT_GT(rows(), 0);
  }
}

TEST_F(EventsWindowTest, SpeaksTheLanguageChosenAndKeepsTheMenuEnglish) {
  openEvents();
  chooseLanguage(Language::Polish);
  EXPECT_NE(events()->windowTitle(), "Events");
  EXPECT_NE(inEvents<QPushButton>("searchButton")->text(), "Search");
  EXPECT_EQ(inEvents<QCheckBox>("marsEventsBox")->text(), find<QCheckBox>("marsBox")->text());
  EXPECT_EQ(find<QAction>("eventsAction")->text(), QString::fromUtf8("Events\u2026"));
  // The save dialog is titled for the events, in the language.
  clickIn("saveButton");
  EXPECT_EQ(dialogs_.titles, QStringList{"Zapisz zjawiska"});
}

// Ctrl+E in the main window opens the events window as the menu item does.
TEST_F(EventsWindowTest, CtrlEOpensTheEvents) {
  EXPECT_EQ(window_->findChild<EventsWindow*>("eventsWindow"), nullptr);
  QTest::keyClick(window_.get(), Qt::Key_E, Qt::ControlModifier);
  ASSERT_NE(window_->findChild<EventsWindow*>("eventsWindow"), nullptr);
  EXPECT_TRUE(events()->isVisible());
}

// Enter on a row does what Show does.
TEST_F(EventsWindowTest, EnterOnARowShowsTheEvent) {
  mars2003();
  const int row = rowOf("Closest approach");
  ASSERT_GE(row, 0);
  view()->setFocus(Qt::TabFocusReason);
  view()->setCurrentIndex(view()->model()->index(row, 0));
  QTest::keyClick(view(), Qt::Key_Return);
  EXPECT_EQ(find<SpinField>("dayField")->value(), 27);
  EXPECT_TRUE(dateLine().startsWith("2003.08.27")) << dateLine().toStdString();
}

}  // namespace
}  // namespace orvalen
