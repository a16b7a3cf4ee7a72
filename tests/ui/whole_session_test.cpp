// One run of the program from start to end, as a person sees it: the three
// windows made in order, the intro, the language prompt, the menu, the logos
// and the About link, then Exit. The only outward actions are the maker's
// two pages, and nothing is written to disk.
#include <QDir>
#include <QDirIterator>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "lang/about_text.h"
#include "ui/widgets/utf8_text.h"
#include "window_fixture.h"

namespace orvalen {
namespace {

// Points HOME and the XDG folders into a fresh folder for the life of the
// object, so that whatever the program might save would land there.
class SandboxedHome {
 public:
  SandboxedHome() {
    for (const char* name : Variables) {
      saved_.push_back({name, qEnvironmentVariableIsSet(name), qgetenv(name)});
      const QString path = root_.filePath(QString::fromLatin1(name).toLower());
      QDir().mkpath(path);
      QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
      qputenv(name, path.toLocal8Bit());
    }
  }
  ~SandboxedHome() {
    for (const Saved& s : saved_) {
      if (s.wasSet)
        qputenv(s.name, s.value);
      else
        qunsetenv(s.name);
    }
  }

  bool isValid() const { return root_.isValid(); }

  // Everything below the folders made above.
  QStringList written() const {
    QStringList entries;
    QDirIterator it(root_.path(),
                    QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
      const QString path = QDir(root_.path()).relativeFilePath(it.next());
      if (!path.contains('/')) continue;  // one of the folders made above
      entries.append(path);
    }
    return entries;
  }

 private:
  static constexpr const char* Variables[] = {"HOME",           "XDG_CONFIG_HOME",
                                              "XDG_DATA_HOME",  "XDG_CACHE_HOME",
                                              "XDG_STATE_HOME", "XDG_RUNTIME_DIR"};
  struct Saved {
    const char* name;
    bool wasSet;
    QByteArray value;
  };
  QTemporaryDir root_;
  std::vector<Saved> saved_;
};

// Runs steps inside the modal dialog about to open, which steps closes.
void whileModal(std::function<void()> steps) {
  QTimer::singleShot(0, [steps = std::move(steps)] {
    steps();
    if (QWidget* still = QApplication::activeModalWidget()) still->close();
  });
}

QStringList entriesOfWorkingFolder() {
  return QDir::current().entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

struct SessionCase {
  const char* name;
  Language language;
  const char* flag;        // picked at the prompt
  bool programListOnExit;  // every language but Polish
};

class WholeSession : public ::testing::TestWithParam<SessionCase> {};

TEST_P(WholeSession, AsksOnlyForTheMakersPagesAndWritesNothing) {
  const SessionCase& c = GetParam();
  SandboxedHome home;
  ASSERT_TRUE(home.isValid());
  const QStringList workingFolder = entriesOfWorkingFolder();
  FakeClock clock;
  RecordingLinks links;
  {
    // Start-up: the main window, then the About box and the picker; the
    // event loop shows the main window, which applies English.
    auto window = std::make_unique<MainWindow>(clock, links);
    auto* about = new AboutBox(*window, links);
    auto* picker = new LanguagePicker(*window);
    window->setDialogs(about, picker);
    EXPECT_TRUE(findIn<QTimer>(*window, "introTimer")->isActive());
    EXPECT_TRUE(findIn<QTimer>(*window, "languagePromptTimer")->isActive());
    window->show();
    QApplication::setActiveWindow(window.get());
    EXPECT_EQ(dateLabelAndNow(*window), expectedDateLabelAndNow(Language::English));

    // The intro turns the view; a second in, the language prompt opens over
    // it and a language is picked there.
    int introTicks = 0;
    while (findIn<QTimer>(*window, "introTimer")->isActive() && introTicks < 30) {
      window->turnIntroView();
      if (++introTicks == 10) {
        whileModal([&] {
          QTest::mouseClick(findIn<ClickableLabel>(*picker, c.flag), Qt::LeftButton);
          QTest::mouseClick(findIn<QPushButton>(*picker, "okButton"), Qt::LeftButton);
        });
        window->promptForLanguage();
      }
    }
    EXPECT_EQ(dateLabelAndNow(*window), expectedDateLabelAndNow(c.language));
    EXPECT_LE(introTicks, 18);
    EXPECT_FALSE(findIn<QTimer>(*window, "languagePromptTimer")->isActive());
    EXPECT_EQ(findIn<QScrollBar>(*window, "eclipticBar")->value(), 0);
    EXPECT_EQ(findIn<QScrollBar>(*window, "xAxisBar")->value(), 90);
    EXPECT_EQ(findIn<QScrollBar>(*window, "yAxisBar")->value(), 180);

    // The menu: the About box with its link and logo, the picker once more
    // (closed without a choice); then the main window's logo, and Exit.
    whileModal([&] {
      QTest::mouseClick(findIn<ClickableLabel>(*about, "homepageLink"), Qt::LeftButton);
      QTest::mouseClick(findIn<ClickableLabel>(*about, "logoLink"), Qt::LeftButton);
      QTest::mouseClick(findIn<QPushButton>(*about, "okButton"), Qt::LeftButton);
    });
    findIn<QAction>(*window, "aboutAction")->trigger();
    whileModal(
        [&] { QTest::mouseClick(findIn<QPushButton>(*picker, "okButton"), Qt::LeftButton); });
    findIn<QAction>(*window, "languageAction")->trigger();
    QTest::mouseClick(findIn<ClickableLabel>(*window, "logoLink"), Qt::LeftButton);
    findIn<QAction>(*window, "exitAction")->trigger();
    EXPECT_FALSE(window->isVisible());
    // The menu's picker changed nothing.
    EXPECT_EQ(dateLabelAndNow(*window), expectedDateLabelAndNow(c.language));
  }

  QStringList expected(3, utf8Text(HomepageAddress));
  if (c.programListOnExit && OpenProgramListOnExit) expected.append(utf8Text(ProgramListAddress));
  EXPECT_EQ(links.opened, expected) << c.name;
  EXPECT_EQ(home.written(), QStringList{});
  EXPECT_EQ(entriesOfWorkingFolder(), workingFolder);
}

INSTANTIATE_TEST_SUITE_P(
    Languages, WholeSession,
    ::testing::Values(SessionCase{"English", Language::English, "englishFlag", true},
                      SessionCase{"Polish", Language::Polish, "polishFlag", false},
                      SessionCase{"German", Language::German, "germanFlag", true},
                      SessionCase{"French", Language::French, "frenchFlag", true}),
    [](const ::testing::TestParamInfo<SessionCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace orvalen
