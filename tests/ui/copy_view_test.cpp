// Program > Copy view as command: the line put on the clipboard, pasted into
// a shell or read by the program's own parser, draws the window's picture.
// Built twice: as part of picture_tests at 1x, and as copy_view_hidpi_tests
// on a screen scaled to 200 %, where the line asks for --scale 2 and the
// picture is 1000 x 1000.
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <functional>
#include <variant>
#include <vector>

#include "tests/ui/layout.h"
#include "ui/bodies/small_bodies_window.h"
#include "ui/bodies/small_body_list_model.h"
#include "ui/cli/command_line.h"
#include "ui/export/scene_picture.h"
#include "window_fixture.h"

namespace orvalen {
namespace {

// The scene as the window shows it: the panel's surface region cut from a
// grab of the whole client area, icons, labels and text lines included.
QImage shownScene(const MainWindow& window) {
  const QWidget* panel = findIn(window, "scenePanel");
  const QRect surface(panel->mapTo(window.centralWidget(), test::SurfaceInPanel.topLeft()),
                      test::SurfaceInPanel.size());
  return window.centralWidget()->grab(surface).toImage().convertToFormat(QImage::Format_RGB32);
}

// The words a POSIX shell makes of line, for lines of plain words and
// single-quoted ones (the quoting the command uses).
QStringList shellWords(const QString& line) {
  QStringList words;
  QString word;
  bool inWord = false, quoted = false;
  for (qsizetype i = 0; i < line.size(); ++i) {
    const QChar c = line[i];
    if (quoted) {
      if (c == '\'')
        quoted = false;
      else
        word += c;
    } else if (c == '\'') {
      quoted = inWord = true;
    } else if (c == '\\' && i + 1 < line.size()) {
      word += line[++i];
      inWord = true;
    } else if (c == ' ') {
      if (inWord) words << word;
      word.clear();
      inWord = false;
    } else {
      word += c;
      inWord = true;
    }
  }
  if (inWord) words << word;
  return words;
}

// The screen's scale this program runs at: 1, or 2 in copy_view_hidpi_tests.
#ifndef ORVALEN_SCREEN_SCALE
#define ORVALEN_SCREEN_SCALE 1
#endif
constexpr int ScreenScale = ORVALEN_SCREEN_SCALE;

class CopyViewTest : public MainWindowTest {
 protected:
  void SetUp() override {
    ASSERT_EQ(qApp->devicePixelRatio(), ScreenScale);
    MainWindowTest::SetUp();
    startUpView();
  }
  // A new window, as the program makes it, for the next case.
  void restart() {
    window_->hide();
    window_.reset();
    CopyViewTest::SetUp();
  }

 public:
  // Moves a bar to value with the keys: Home, then Page Down (ten steps up)
  // and Right (one step up).
  void moveBar(const char* bar, int value) const {
    auto* b = find<QScrollBar>(bar);
    b->setFocus(Qt::TabFocusReason);
    QTest::keyClick(b, Qt::Key_Home);
    for (int i = 0; i < (value - b->minimum()) / 10; ++i) QTest::keyClick(b, Qt::Key_PageDown);
    for (int i = 0; i < (value - b->minimum()) % 10; ++i) QTest::keyClick(b, Qt::Key_Right);
  }
  void typeInstant(const char* year, const char* month, const char* day, const char* hour,
                   const char* minute) const {
    const char* fields[] = {"yearField", "monthField", "dayField", "hourField", "minuteField"};
    const char* values[] = {year, month, day, hour, minute};
    for (int i = 0; i < 5; ++i) typeInto(fields[i], values[i]);
  }
  void clickAll(std::initializer_list<const char*> buttons) const {
    for (const char* button : buttons) click(button);
  }
  void ticksOfClock(int n) const { ticks(n); }
  void choose(const char* menuItem) const { find<QAction>(menuItem)->trigger(); }
  // The entry of the menu called menu whose text is entry.
  void chooseIn(const char* menu, const QString& entry) const {
    for (QAction* action : find<QMenu>(menu)->actions())
      if (action->text() == entry) return action->trigger();
    ADD_FAILURE() << "no " << entry.toStdString() << " in " << menu;
  }
  // Loads lines, written into a file of their own (called name), as Small
  // bodies' Load does; waits until the reading has ended.
  void loadBodies(const QString& lines, const char* name = "elements.txt") {
    const QString path = bodiesFolder_.filePath(name);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(lines.toUtf8());
    file.close();
    choose("smallBodiesAction");
    auto* bodies = find<SmallBodiesWindow>("smallBodiesWindow");
    bodies->setFileChooser([path](QWidget*) { return path; });
    QTest::mouseClick(find<QPushButton>("loadButton", bodies), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([bodies] { return !bodies->loading(); }, 30000));
    bodies->hide();
  }
  // Ticks or unticks the Shown or Followed box of the body called name in
  // the Small bodies window's list: a click on its cell, then Space.
  void tick(const char* name, SmallBodyListModel::Column column) const {
    choose("smallBodiesAction");
    auto* list = find<QTableView>("smallBodyList", find<SmallBodiesWindow>("smallBodiesWindow"));
    const QAbstractItemModel* model = list->model();
    for (int row = 0; row < model->rowCount(); ++row) {
      if (model->index(row, SmallBodyListModel::Name).data().toString() != name) continue;
      const QModelIndex cell = model->index(row, column);
      const QVariant before = cell.data(Qt::CheckStateRole);
      list->scrollTo(cell);
      QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                        list->visualRect(cell).center());
      QTest::keyClick(list, Qt::Key_Space);
      EXPECT_NE(cell.data(Qt::CheckStateRole), before) << name;
      return;
    }
    ADD_FAILURE() << "no row for " << name;
  }
  void clickInBodies(const char* button) const {
    choose("smallBodiesAction");
    QTest::mouseClick(
        find<QPushButton>(button, find<SmallBodiesWindow>("smallBodiesWindow")), Qt::LeftButton);
  }
  void speak(Language language) const { chooseLanguage(language); }

 protected:
  // Copy view as command, as chosen in the Program menu; the clipboard's text.
  QString copiedCommand() const {
    QGuiApplication::clipboard()->clear();
    choose("copyViewAction");
    return QGuiApplication::clipboard()->text();
  }

  QTemporaryDir folder_;
  QTemporaryDir bodiesFolder_;
};

// Lines as the Minor Planet Center writes them (elements of 2022).
constexpr const char* Ceres =
    "00001    3.33  0.12 K2289 334.32717   73.53163   80.26644   10.58680  0.0786358  0.21418055"
    "   2.7666190    JPL 48                                     JPL SBDB   0000 (1) Ceres";
constexpr const char* Halley =
    "0001P         1986 02 22.6950  0.598630  0.966503  112.1408   59.2191  162.1946  20220824"
    "   4.0  6.0  1P/Halley                                                98, 1083";
constexpr const char* PonsBrooks =
    "0012P         2024 04 20.8249  0.781076  0.954750  198.9678  255.8177   74.1690  20220824"
    "   9.0  4.0  12P/Pons-Brooks                                          MPEC 2022";

// Three bodies: a file the window and --bodies follow whole.
QString smallFileText() {
  return QString::fromLatin1(Ceres) + "\n" + Halley + "\n" + PonsBrooks + "\n";
}

// Ceres' orbit for 31 bodies, one more than a file followed whole, spread
// along it by their mean anomalies, numbered 00101 to 00131 and named
// "(101) Ring 1" to "(131) Ring 31": shown as points.
QString largeFileText() {
  QString text;
  for (int i = 1; i <= 31; ++i) {
    QString line = QString::fromLatin1(Ceres);
    line.replace(0, 5, QStringLiteral("%1").arg(100 + i, 5, 10, QChar('0')));
    line.replace(26, 9, QString::asprintf("%9.5f", 11.6 * i));
    line.replace(QStringLiteral("(1) Ceres"), QStringLiteral("(%1) Ring %2").arg(100 + i).arg(i));
    text += line + '\n';
  }
  return text;
}

// A view set through the window's controls, the file the command names and
// the code of its --language (none for English).
struct ViewCase {
  const char* name;
  std::function<void(CopyViewTest&)> setWindow;
  const char* file;
  const char* language = nullptr;
};

const std::vector<ViewCase>& viewCases() {
  static const std::vector<ViewCase> Cases = {
      {"the view at start", [](CopyViewTest&) {}, "orvalen-2011-11-17-0000.png"},
      {"rotated, with distances and axes",
       [](CopyViewTest& t) {
         t.typeInstant("2030", "12", "31", "23", "59");
         t.moveBar("zoomBar", 9);
         t.moveBar("eclipticBar", 200);
         t.moveBar("xAxisBar", 35);
         t.moveBar("yAxisBar", 230);
         t.clickAll({"sunDistanceBox", "axesBox"});
       },
       "orvalen-2030-12-31-2359.png"},
      {"names, date line and some planets hidden",
       [](CopyViewTest& t) {
         t.typeInstant("1987", "3", "9", "7", "5");
         t.moveBar("zoomBar", 23);
         t.clickAll({"namesBox", "dateLineBox", "venusBox", "marsBox", "saturnBox"});
       },
       "orvalen-1987-03-09-0705.png"},
      {"modern positions, orbits and Julian day off",
       [](CopyViewTest& t) {
         t.typeInstant("1950", "6", "1", "0", "0");
         t.moveBar("zoomBar", 20);
         t.clickAll({"orbitsBox", "julianDayBox"});
         t.choose("modernPositionsAction");
       },
       "orvalen-1950-06-01-0000.png"},
      {"no planet",
       [](CopyViewTest& t) {
         t.moveBar("zoomBar", 40);
         t.clickAll({"mercuryBox", "venusBox", "earthBox", "marsBox", "jupiterBox", "saturnBox",
                     "uranusBox", "neptuneBox", "plutoBox"});
       },
       "orvalen-2011-11-17-0000.png"},
      {"the clock running in hours",
       [](CopyViewTest& t) {
         t.moveBar("zoomBar", 12);
         t.clickAll({"hourStepButton", "playButton"});
         t.ticksOfClock(5);
       },
       "orvalen-2011-11-17-0500.png"},
      // The planets' names in the window's language.
      {"in Polish", [](CopyViewTest& t) { t.speak(Language::Polish); },
       "orvalen-2011-11-17-0000.png", "pl"},
      {"in German, closer",
       [](CopyViewTest& t) {
         t.speak(Language::German);
         t.moveBar("zoomBar", 3);
       },
       "orvalen-2011-11-17-0000.png", "de"},
      {"in French, the outer planets, modern positions",
       [](CopyViewTest& t) {
         t.speak(Language::French);
         t.moveBar("zoomBar", 40);
         t.choose("modernPositionsAction");
       },
       "orvalen-2011-11-17-0000.png", "fr"},
      {"Earth-centred, Mars' trail of 200 days, modern positions",
       [](CopyViewTest& t) {
         t.typeInstant("2021", "1", "10", "0", "0");
         t.moveBar("zoomBar", 3);
         t.clickAll({"sunDistanceBox"});
         t.choose("modernPositionsAction");
         t.choose("centreOnEarthAction");
         t.choose("trails200Action");
         t.choose("trailsMarsAction");
       },
       "orvalen-2021-01-10-0000.png"},
      {"Jupiter-centred, every trail of 50 months, backwards",
       [](CopyViewTest& t) {
         t.moveBar("zoomBar", 20);
         t.clickAll({"monthStepButton"});
         t.choose("centreOnJupiterAction");
         t.choose("trails50Action");
         t.choose("runBackwardsAction");
       },
       "orvalen-2011-11-17-0000.png"},
      {"Pons-Brooks at the centre, Halley's trail of 200 months, backwards",
       [](CopyViewTest& t) {
         t.loadBodies(QString::fromLatin1(Halley) + "\n" + PonsBrooks + "\n");
         t.typeInstant("2024", "4", "1", "0", "0");
         t.moveBar("zoomBar", 30);
         t.clickAll({"monthStepButton", "sunDistanceBox"});
         t.chooseIn("centreMenu", "12P/Pons-Brooks");
         t.choose("trails200Action");
         t.chooseIn("trailsMenu", "1P/Halley");
         t.choose("runBackwardsAction");
       },
       "orvalen-2024-04-01-0000.png"},
      {"Halley at the centre, every trail of 50 days",
       [](CopyViewTest& t) {
         t.loadBodies(QString::fromLatin1(Halley) + "\n" + PonsBrooks + "\n");
         t.typeInstant("1986", "2", "9", "0", "0");
         t.moveBar("zoomBar", 8);
         t.chooseIn("centreMenu", "1P/Halley");
         t.choose("trails50Action");
       },
       "orvalen-1986-02-09-0000.png"},
      // The comets and minor planets as the Small bodies window leaves them.
      {"a small file as loaded, followed whole",
       [](CopyViewTest& t) {
         t.moveBar("zoomBar", 12);
         t.loadBodies(smallFileText(), "small.txt");
       },
       "orvalen-2011-11-17-0000.png"},
      {"a small file, one body unfollowed and one hidden",
       [](CopyViewTest& t) {
         t.moveBar("zoomBar", 12);
         t.loadBodies(smallFileText(), "small.txt");
         t.tick("1P/Halley", SmallBodyListModel::Followed);
         t.tick("12P/Pons-Brooks", SmallBodyListModel::Shown);
       },
       "orvalen-2011-11-17-0000.png"},
      {"a large file, two followed and one hidden",
       [](CopyViewTest& t) {
         t.moveBar("zoomBar", 12);
         t.loadBodies(largeFileText(), "large.txt");
         t.tick("(107) Ring 7", SmallBodyListModel::Followed);
         t.tick("(103) Ring 3", SmallBodyListModel::Followed);
         t.tick("(120) Ring 20", SmallBodyListModel::Shown);
       },
       "orvalen-2011-11-17-0000.png"},
      {"both files, all hidden, one of the large file followed",
       [](CopyViewTest& t) {
         t.moveBar("zoomBar", 12);
         t.loadBodies(smallFileText(), "small.txt");
         t.loadBodies(largeFileText(), "large.txt");
         t.clickInBodies("hideAllButton");
         t.tick("(111) Ring 11", SmallBodyListModel::Followed);
       },
       "orvalen-2011-11-17-0000.png"},
      {"in French and back in English",
       [](CopyViewTest& t) {
         t.speak(Language::French);
         t.speak(Language::English);
       },
       "orvalen-2011-11-17-0000.png"},
  };
  return Cases;
}

// The copied line read by parseCommandLine and drawn as --render draws it.
TEST_F(CopyViewTest, TheParsedCommandDrawsTheWindowsPicture) {
  for (const ViewCase& c : viewCases()) {
    SCOPED_TRACE(c.name);
    restart();
    c.setWindow(*this);
    const QString line = copiedCommand();
    SCOPED_TRACE(line.toStdString());
    const QStringList words = shellWords(line);
    ASSERT_GE(words.size(), 3);
    EXPECT_EQ(words.mid(0, 3), (QStringList{"orvalen", "--render", c.file}));
    // --language where the window is not in English.
    const qsizetype language = words.indexOf("--language");
    if (c.language) {
      ASSERT_GT(language, 0);
      EXPECT_EQ(words.value(language + 1), c.language);
    } else {
      EXPECT_EQ(language, -1);
    }
    // --scale 2, last, on a screen scaled to 200 %; no --scale at 1x.
    EXPECT_EQ(words.contains("--scale"), ScreenScale == 2);
    if (ScreenScale == 2) {
      EXPECT_EQ(words.mid(words.size() - 2).join(' ').toStdString(), "--scale 2");
    }
    const CommandLineRequest request = parseCommandLine(words);
    const auto* render = std::get_if<RenderScene>(&request);
    ASSERT_NE(render, nullptr) << std::get<UsageError>(request).message.toStdString();
    EXPECT_EQ(render->scale, ScreenScale);
    // Drawn for another present minute than the window's: the date is in the line.
    // (In this process the screen's scale draws it: the line's scale is
    // held to the picture by the pasted command below.)
    EXPECT_EQ(renderScenePicture(*render, clock_.now.addYears(3)), shownScene(*window_));
  }
}

// Lines pasted in have no file for the command: it leaves them out, and a
// notice says how many, in the window's language; none for a file's bodies.
TEST_F(CopyViewTest, PastedBodiesLeftOutAreSaid) {
  const auto paste = [this](const char* lines) {
    choose("smallBodiesAction");
    auto* bodies = find<SmallBodiesWindow>("smallBodiesWindow");
    QGuiApplication::clipboard()->setText(QString::fromLatin1(lines));
    QTest::mouseClick(find<QPushButton>("pasteButton", bodies), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([bodies] { return !bodies->loading(); }, 30000));
  };
  const auto notice = [this]() -> QString {
    const auto* box =
        window_->findChild<QMessageBox*>("copyViewNotice", Qt::FindDirectChildrenOnly);
    return box && box->isVisible() ? box->text() : QStringLiteral("(none)");
  };
  loadBodies(QString::fromLatin1(Ceres) + "\n");
  EXPECT_FALSE(copiedCommand().isEmpty());
  EXPECT_EQ(notice(), "(none)");
  paste(Halley);
  const QString line = copiedCommand();
  EXPECT_EQ(shellWords(line).count("--bodies"), 1) << line.toStdString();
  EXPECT_EQ(notice().toStdString(),
            "The command leaves out the 1 body pasted in: pasted lines have no file for --bodies "
            "to read. Save it in a file and load that to have it in the command.");
  speak(Language::Polish);
  paste(PonsBrooks);
  copiedCommand();
  EXPECT_TRUE(notice().startsWith("Polecenie pomija 2 wklejone ciała:")) << notice().toStdString();
}

#ifdef ORVALEN_PROGRAM
// The copied line pasted into a shell that finds the built program as
// orvalen, without a display and without the scale factor this test may run
// with: the line alone gives the picture's pixels.
TEST_F(CopyViewTest, ThePastedCommandWritesTheWindowsPicture) {
  ASSERT_TRUE(folder_.isValid());
  for (const ViewCase& c : viewCases()) {
    SCOPED_TRACE(c.name);
    restart();
    c.setWindow(*this);
    const QString line = copiedCommand();
    SCOPED_TRACE(line.toStdString());
    QProcess shell;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "QT_SCALE_FACTOR"})
      env.remove(name);
    env.insert("PATH", QFileInfo(ORVALEN_PROGRAM).absolutePath() + ':' + env.value("PATH"));
    shell.setProcessEnvironment(env);
    shell.setWorkingDirectory(folder_.path());
    shell.start("sh", {"-c", line});
    ASSERT_TRUE(shell.waitForFinished(30000));
    EXPECT_EQ(shell.exitCode(), 0) << shell.readAllStandardError().toStdString();
    const QStringList written = QDir(folder_.path()).entryList(QDir::Files);
    ASSERT_EQ(written, QStringList{c.file});
    const QImage picture(folder_.filePath(c.file));
    EXPECT_EQ(picture.width(), 500 * ScreenScale);
    EXPECT_EQ(picture.height(), 500 * ScreenScale);
    EXPECT_EQ(picture.convertToFormat(QImage::Format_RGB32), shownScene(*window_));
    QFile::remove(folder_.filePath(c.file));
  }
}
#endif

}  // namespace
}  // namespace orvalen
