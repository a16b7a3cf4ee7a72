// The scene's picture leaving the window: Save picture and Copy picture in
// the Program menu, and the command line's --render drawing the same pixels
// as the window shows.
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <cerrno>
#include <functional>

#include "tests/ui/layout.h"
#include "ui/cli/command_line.h"
#include "ui/export/scene_picture.h"
#include "ui/widgets/file_writing.h"
#include "window_fixture.h"

namespace orvalen {
namespace {

// Answers the save dialog with the chosen paths in turn, then cancels (and
// may let the clock tick while it is "open"), and records the failure
// messages instead of showing them.
class AnsweringDialogs : public PictureDialogs {
 public:
  QString askSavePath(QWidget*, const QString& suggestedPath) override {
    offered << suggestedPath;
    if (whileOpen) whileOpen();
    return answers.isEmpty() ? QString() : answers.takeFirst();
  }
  void showFailure(QWidget*, const QString& message) override { failures << message; }

  QStringList answers;
  std::function<void()> whileOpen;
  QStringList offered, failures;
};

// A home folder of the test's own, with a pictures folder (Pictures) unless
// the test removes it, for as long as it lives.
class HomeFolder {
 public:
  HomeFolder() : home_(qgetenv("HOME")), config_(qgetenv("XDG_CONFIG_HOME")) {
    qputenv("HOME", folder.path().toLocal8Bit());
    qunsetenv("XDG_CONFIG_HOME");  // no user-dirs.dirs: the pictures folder is ~/Pictures
    QDir(folder.path()).mkdir("Pictures");
  }
  ~HomeFolder() {
    qputenv("HOME", home_);
    if (config_.isEmpty())
      qunsetenv("XDG_CONFIG_HOME");
    else
      qputenv("XDG_CONFIG_HOME", config_);
  }
  QString path(const QString& relative) const { return QDir::cleanPath(folder.filePath(relative)); }

  QTemporaryDir folder;

 private:
  QByteArray home_, config_;
};

// The scene as the window shows it: the panel's surface region cut from a
// grab of the whole client area, icons, labels and text lines included.
QImage shownScene(const MainWindow& window) {
  const QWidget* panel = findIn(window, "scenePanel");
  const QRect surface(panel->mapTo(window.centralWidget(), test::SurfaceInPanel.topLeft()),
                      test::SurfaceInPanel.size());
  return window.centralWidget()->grab(surface).toImage().convertToFormat(QImage::Format_RGB32);
}

QImage loaded(const QString& path) {
  QImage image(path);
  return image.convertToFormat(QImage::Format_RGB32);
}

class PictureTest : public MainWindowTest {
 protected:
  FileDialogs fileDialogs() override { return {.pictures = &dialogs_}; }

  void SetUp() override {
    MainWindowTest::SetUp();
    ASSERT_TRUE(folder_.isValid());
    startUpView();
  }

  // A new window, as the program makes it, for the next case.
  void restart() {
    window_->hide();
    window_.reset();
    PictureTest::SetUp();
  }

 public:
  // Types an instant into the five date and time fields.
  void typeInstant(const char* year, const char* month, const char* day, const char* hour,
                   const char* minute) const {
    const char* fields[] = {"yearField", "monthField", "dayField", "hourField", "minuteField"};
    const char* values[] = {year, month, day, hour, minute};
    for (int i = 0; i < 5; ++i) typeInto(fields[i], values[i]);
  }

 protected:
  // Save picture as a person asks for it: Ctrl+S.
  void pressSave() const { QTest::keyClick(window_.get(), Qt::Key_S, Qt::ControlModifier); }
  QStringList filesInFolder() const {
    return QDir(folder_.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
  }

  HomeFolder home_;
  QTemporaryDir folder_;
  AnsweringDialogs dialogs_;
};

TEST_F(PictureTest, SaveWritesThePanelAsShownUnderTheSuggestedName) {
  const QString answer = folder_.filePath("sky.png");
  dialogs_.answers = {answer};
  pressSave();
  ASSERT_EQ(dialogs_.offered.size(), 1);
  EXPECT_EQ(dialogs_.offered[0].toStdString(),
            home_.path("Pictures/orvalen-2011-11-17-0000.png").toStdString());
  EXPECT_TRUE(dialogs_.failures.isEmpty()) << dialogs_.failures.join('\n').toStdString();
  EXPECT_EQ(filesInFolder(), QStringList{"sky.png"});  // and no temporary file beside it
  EXPECT_EQ(QImageReader(answer).format(), "png");
  const QImage saved = loaded(answer);
  EXPECT_EQ(saved.size(), QSize(500, 500));
  EXPECT_EQ(saved, shownScene(*window_));
}

TEST_F(PictureTest, SuggestedNameFollowsTheShownInstant) {
  const struct {
    const char* year;
    const char* month;
    const char* day;
    const char* hour;
    const char* minute;
    const char* name;
  } cases[] = {{"1987", "3", "17", "7", "5", "/orvalen-1987-03-17-0705.png"},
               {"2026", "12", "16", "7", "32", "/orvalen-2026-12-16-0732.png"}};
  dialogs_.answers.clear();  // cancelled: nothing is written
  for (const auto& c : cases) {
    typeInstant(c.year, c.month, c.day, c.hour, c.minute);
    dialogs_.offered.clear();
    pressSave();
    ASSERT_EQ(dialogs_.offered.size(), 1);
    EXPECT_TRUE(dialogs_.offered[0].endsWith(c.name)) << dialogs_.offered[0].toStdString();
  }
  EXPECT_TRUE(filesInFolder().isEmpty());
  EXPECT_TRUE(dialogs_.failures.isEmpty());
}

// The clock keeps running while the dialog is open; the file holds the frame
// shown when Save was asked for.
TEST_F(PictureTest, WhileTheClockRunsTheSavedFrameIsTheOneShownAtTheCommand) {
  click("playButton");
  ticks(3);
  const QImage atCommand = shownScene(*window_);
  dialogs_.answers = {folder_.filePath("running.png")};
  dialogs_.whileOpen = [this] { ticks(40); };
  pressSave();
  ASSERT_NE(shownScene(*window_), atCommand);  // the scene moved on meanwhile
  EXPECT_EQ(loaded(folder_.filePath("running.png")), atCommand);
  EXPECT_TRUE(dialogs_.offered.value(0).endsWith("/orvalen-2011-11-20-0000.png"))
      << dialogs_.offered.value(0).toStdString();
}

struct NameCase {
  const char* name;    // as typed in the dialog
  const char* file;    // the file written
  const char* format;  // as read back
};

TEST_F(PictureTest, TheNameChoosesTheFormat) {
  const NameCase cases[] = {{"a.png", "a.png", "png"},
                            {"b.jpg", "b.jpg", "jpeg"},
                            {"c.JPEG", "c.JPEG", "jpeg"},
                            {"d", "d.png", "png"}};
  for (const NameCase& c : cases) {
    SCOPED_TRACE(c.name);
    dialogs_.answers = {folder_.filePath(c.name)};
    pressSave();
    EXPECT_TRUE(QFile::exists(folder_.filePath(c.file)));
    EXPECT_EQ(QImageReader(folder_.filePath(c.file)).format(), c.format);
    EXPECT_EQ(QImage(folder_.filePath(c.file)).size(), QSize(500, 500));
  }
  EXPECT_EQ(filesInFolder().size(), 4);
  EXPECT_TRUE(dialogs_.failures.isEmpty()) << dialogs_.failures.join('\n').toStdString();
}

// A path that cannot be written (a link in the way, a full disk): a
// message with the reason, and no file, whole or partial, anywhere.
TEST_F(PictureTest, AFailureIsToldAndLeavesNoFile) {
  QFile plain(folder_.filePath("plain"));
  ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
  plain.close();
  // A link to the file "plain": neither it nor the link may be written.
  ASSERT_TRUE(QFile::link("plain", folder_.filePath("link.png")));
  struct Case {
    const char* name;
    int writeError;  // the error every write meets (a full disk), or 0
    const char* reason;
  };
  const Case cases[] = {
      {"missing/sky.png", 0, ""},
      {"plain/sky.png", 0, ""},
      {"sky.gif", 0, ""},
      {"link.png", 0, "symbolic link"},
      {"sky.png", ENOSPC, "No space left on device"},
      {"sky.jpg", EIO, "Input/output error"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    dialogs_.failures.clear();
    dialogs_.answers = {folder_.filePath(c.name)};  // and then cancel
    setWriteStepHook([&c](WriteStep step) { return step == WriteStep::Write ? c.writeError : 0; });
    pressSave();
    setWriteStepHook({});
    ASSERT_EQ(dialogs_.failures.size(), 1);
    EXPECT_TRUE(dialogs_.failures[0].contains(QDir::toNativeSeparators(folder_.filePath(c.name))))
        << dialogs_.failures[0].toStdString();
    EXPECT_TRUE(dialogs_.failures[0].contains(c.reason)) << dialogs_.failures[0].toStdString();
    EXPECT_EQ(filesInFolder(), (QStringList{"link.png", "plain"}));
  }
  QFile check(folder_.filePath("plain"));
  ASSERT_TRUE(check.open(QIODevice::ReadOnly));
  EXPECT_EQ(check.size(), 0);
}

// Where the dialog opens: the folder of the last picture saved in this
// session (a new window is a new session), else the pictures folder where it
// exists, else the home folder. Cancelling or failing changes nothing.
TEST_F(PictureTest, TheDialogOpensWhereTheLastPictureWasSaved) {
  struct Command {
    bool newWindow;        // a new session before the command
    QStringList answers;   // in the home folder; then the dialog is cancelled
    const char* openedIn;  // where the dialog opened first, in the home folder
  };
  const struct {
    const char* name;
    bool picturesFolder;
    std::vector<Command> commands;
  } cases[] = {
      {"with a pictures folder",
       true,
       {{false, {}, "Pictures"},
        {false, {"shots/a.png"}, "Pictures"},
        {false, {}, "shots"},
        {false, {"b.png"}, "shots"},
        {false, {}, "."},
        {false, {"missing/c.png"}, "."},
        {false, {"plain/c.png"}, "."},
        {false, {"shots/deeper/d.jpg"}, "."},
        {false, {}, "shots/deeper"},
        {true, {}, "Pictures"}}},
      {"without a pictures folder",
       false,
       {{false, {}, "."}, {false, {"shots/a.png"}, "."}, {false, {}, "shots"}, {true, {}, "."}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    restart();
    QDir home(home_.folder.path());
    if (!c.picturesFolder) {
      ASSERT_TRUE(home.rmdir("Pictures"));
    }
    ASSERT_TRUE(home.mkpath("shots/deeper"));
    QFile plain(home_.path("plain"));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    int n = 0;
    for (const Command& command : c.commands) {
      SCOPED_TRACE(++n);
      if (command.newWindow) restart();
      dialogs_.offered.clear();
      dialogs_.answers.clear();
      for (const QString& answer : command.answers) dialogs_.answers << home_.path(answer);
      pressSave();
      ASSERT_FALSE(dialogs_.offered.isEmpty());
      EXPECT_EQ(QFileInfo(dialogs_.offered[0]).path().toStdString(),
                home_.path(command.openedIn).toStdString());
      EXPECT_EQ(QFileInfo(dialogs_.offered[0]).fileName().toStdString(),
                "orvalen-2011-11-17-0000.png");
    }
  }
}

// After a failure the dialog opens again, offering the name that failed, in
// its folder where that is a folder, else where the dialog opened; until a
// picture is saved or the person cancels.
TEST_F(PictureTest, AfterAFailureTheDialogOpensAgainWithTheSameName) {
  const struct {
    const char* name;
    QStringList answers;  // in the home folder; then the dialog is cancelled
    QStringList offered;  // in the home folder, every time the dialog opened
    int failures;
    QStringList saved;  // in shots
  } cases[] = {
      {"no such folder, then another place",
       {"missing/sky.png", "shots/sky.png"},
       {"Pictures/orvalen-2011-11-17-0000.png", "Pictures/sky.png"},
       1,
       {"sky.png"}},
      {"a file for a folder, then cancelled",
       {"plain/sky.png"},
       {"Pictures/orvalen-2011-11-17-0000.png", "Pictures/sky.png"},
       1,
       {}},
      {"a type that is not written, then another name",
       {"shots/sky.gif", "shots/sky.jpg"},
       {"Pictures/orvalen-2011-11-17-0000.png", "shots/sky.gif"},
       1,
       {"sky.jpg"}},
      {"a name without a type, in no folder",
       {"missing/sky"},
       {"Pictures/orvalen-2011-11-17-0000.png", "Pictures/sky.png"},
       1,
       {}},
      {"twice failed, then saved",
       {"missing/a.png", "plain/b.png", "shots/c.png"},
       {"Pictures/orvalen-2011-11-17-0000.png", "Pictures/a.png", "Pictures/b.png"},
       2,
       {"c.png"}},
  };
  QDir home(home_.folder.path());
  QFile plain(home_.path("plain"));
  ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
  plain.close();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    restart();
    ASSERT_TRUE(QDir(home_.path("shots")).removeRecursively());
    ASSERT_TRUE(home.mkdir("shots"));
    dialogs_.offered.clear();
    dialogs_.failures.clear();
    dialogs_.answers.clear();
    for (const QString& answer : c.answers) dialogs_.answers << home_.path(answer);
    pressSave();
    QStringList offered;
    for (const QString& path : c.offered) offered << home_.path(path);
    EXPECT_EQ(dialogs_.offered.join('\n').toStdString(), offered.join('\n').toStdString());
    EXPECT_EQ(dialogs_.failures.size(), c.failures) << dialogs_.failures.join('\n').toStdString();
    EXPECT_EQ(QDir(home_.path("shots")).entryList(QDir::Files).join(' ').toStdString(),
              c.saved.join(' ').toStdString());
  }
}

TEST_F(PictureTest, CopyPutsThePanelAsShownOnTheClipboard) {
  QGuiApplication::clipboard()->clear();
  QTest::keyClick(window_.get(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32),
            shownScene(*window_));
  EXPECT_TRUE(filesInFolder().isEmpty());
  EXPECT_TRUE(dialogs_.offered.isEmpty());
}

// Save picture and Copy picture carry the centre, the trails and the mark
// of a clock run backwards, as the panel shows them.
TEST_F(PictureTest, SaveAndCopyCarryTheCentreTheTrailsAndTheDirection) {
  const QImage plain = shownScene(*window_);
  find<QAction>("centreOnEarthAction")->trigger();
  find<QAction>("trails200Action")->trigger();
  find<QAction>("trailsMarsAction")->trigger();
  const QImage forwards = shownScene(*window_);
  QTest::keyClick(window_.get(), Qt::Key_B, Qt::ControlModifier);  // Run backwards
  ASSERT_TRUE(window_->session().Backwards);
  const QImage shown = shownScene(*window_);
  EXPECT_FALSE(shown == forwards);  // the mark beside the date line
  EXPECT_FALSE(forwards == plain);
  const QString answer = folder_.filePath("teaching.png");
  dialogs_.answers = {answer};
  pressSave();
  EXPECT_EQ(loaded(answer), shown);
  QGuiApplication::clipboard()->clear();
  QTest::keyClick(window_.get(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32), shown);
}

class RenderTest : public PictureTest {
 public:
  void set(const char* bar, int value) const { find<QScrollBar>(bar)->setValue(value); }
  void toggle(const char* box) const { click(box); }
  void choose(const char* menuItem) const { find<QAction>(menuItem)->trigger(); }
};

// The window's settings as --render options, and the same settings made
// through the window's controls.
struct RenderCase {
  const char* name;
  QStringList options;
  std::function<void(RenderTest&)> setWindow;
};

RenderScene parsed(const QStringList& options) {
  const CommandLineRequest request =
      parseCommandLine(QStringList{"orvalen", "--render", "x.png"} + options);
  if (const auto* error = std::get_if<UsageError>(&request))
    ADD_FAILURE() << error->message.toStdString();
  const auto* render = std::get_if<RenderScene>(&request);
  return render ? *render : RenderScene{};
}

const std::vector<RenderCase>& renderCases() {
  static const std::vector<RenderCase> Cases = {
      {"defaults at the window's instant", {}, [](RenderTest&) {}},
      {"zoomed, an instant, names and date line off",
       {"--date", "1987-03-09T07:05", "--zoom", "23", "--hide", "names,date"},
       [](RenderTest& r) {
         r.typeInstant("1987", "3", "9", "7", "5");
         r.set("zoomBar", 23);
         r.toggle("namesBox");
         r.toggle("dateLineBox");
       }},
      {"rotated with everything on, some planets",
       {"--date", "2030-12-31T23:59", "--zoom", "9", "--rotation", "200,35,140", "--show",
        "distances,axes", "--planets", "Mercury,earth,jupiter,pluto"},
       [](RenderTest& r) {
         r.typeInstant("2030", "12", "31", "23", "59");
         r.set("zoomBar", 9);
         r.set("eclipticBar", 200);
         r.set("xAxisBar", 35);
         r.set("yAxisBar", 230);
         r.toggle("sunDistanceBox");
         r.toggle("axesBox");
         for (const char* box : {"venusBox", "marsBox", "saturnBox", "uranusBox", "neptuneBox"})
           r.toggle(box);
       }},
      {"modern positions in 1950",
       {"--date", "1950-06-01T00:00", "--zoom", "20", "--modern"},
       [](RenderTest& r) {
         r.typeInstant("1950", "6", "1", "0", "0");
         r.set("zoomBar", 20);
         r.choose("modernPositionsAction");
       }},
      {"Earth-centred, Mars' trail of 200 days, backwards",
       {"--date", "2020-10-13T00:00", "--zoom", "3", "--modern", "--centre", "earth", "--trails",
        "200,mars", "--step", "-day"},
       [](RenderTest& r) {
         r.typeInstant("2020", "10", "13", "0", "0");
         r.set("zoomBar", 3);
         r.choose("modernPositionsAction");
         r.choose("centreOnEarthAction");
         r.choose("trails200Action");
         r.choose("trailsMarsAction");
         r.choose("runBackwardsAction");
       }},
      {"Venus-centred, every trail of 50 months",
       {"--centre", "venus", "--trails", "50", "--step", "month", "--show", "distances"},
       [](RenderTest& r) {
         r.toggle("monthStepButton");
         r.toggle("sunDistanceBox");
         r.choose("centreOnVenusAction");
         r.choose("trails50Action");
       }},
      {"everything hidden",
       {"--hide", "names,orbits,date,jd", "--rotation", "0,180,0"},
       [](RenderTest& r) {
         for (const char* box : {"namesBox", "orbitsBox", "dateLineBox", "julianDayBox"})
           r.toggle(box);
         r.set("xAxisBar", 180);
         r.set("yAxisBar", 90);
       }},
  };
  return Cases;
}

// --render and the window against each other: this checks the wiring, that
// every option reaches the drawing as its control does. What is drawn is
// held to golden pictures (tests/view/golden_test.cpp), the icons' and
// labels' places to written-out offsets (tests/view/scene_test.cpp) and to
// published positions (main_window_test.cpp).
TEST_F(RenderTest, RenderedPictureIsTheWindowsPanelForTheSameSettings) {
  for (const RenderCase& c : renderCases()) {
    SCOPED_TRACE(c.name);
    restart();
    c.setWindow(*this);
    const QImage shown = shownScene(*window_);
    const QWidgetList windows = QApplication::topLevelWidgets();
    const QSet<QWidget*> before(windows.cbegin(), windows.cend());
    EXPECT_EQ(renderScenePicture(parsed(c.options), clock_.now), shown);
    // Drawn without a window of its own, shown or left behind.
    const QWidgetList after = QApplication::topLevelWidgets();
    EXPECT_EQ(QSet<QWidget*>(after.cbegin(), after.cend()), before);
  }
}

#ifdef ORVALEN_PROGRAM
// The whole program, started as a person starts it, without a display.
TEST_F(RenderTest, ProgramWritesTheWindowsPanelWithoutADisplay) {
  for (const RenderCase& c : renderCases()) {
    SCOPED_TRACE(c.name);
    restart();
    c.setWindow(*this);
    QStringList options = c.options;
    if (!options.contains("--date"))
      options << "--date"
              << "2011-11-17T00:00";
    const QString file = folder_.filePath("rendered.png");
    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) env.remove(name);
    program.setProcessEnvironment(env);
    program.start(ORVALEN_PROGRAM, QStringList{"--render", file} + options);
    ASSERT_TRUE(program.waitForFinished(30000));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0) << program.readAllStandardError().toStdString();
    EXPECT_EQ(loaded(file), shownScene(*window_));
    QFile::remove(file);
  }
}
#endif

}  // namespace
}  // namespace orvalen
