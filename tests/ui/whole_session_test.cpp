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
#include "ui/utf8_text.h"
#include "window_fixture.h"

namespace orvalen {
namespace {

// Points HOME and the XDG folders into a fresh folder for the life of the
// object, so that whatever the program might save would land there.
class SandboxedHome {
 public:
  SandboxedHome() {
    for (const char* name : kVariables) {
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

  bool IsValid() const { return root_.isValid(); }

  // Everything below the folders made above.
  QStringList Written() const {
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
  static constexpr const char* kVariables[] = {"HOME",           "XDG_CONFIG_HOME",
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

// Runs Steps inside the modal dialog about to open, which Steps closes.
void WhileModal(std::function<void()> Steps) {
  QTimer::singleShot(0, [Steps = std::move(Steps)] {
    Steps();
    if (QWidget* still = QApplication::activeModalWidget()) still->close();
  });
}

QStringList EntriesOfWorkingFolder() {
  return QDir::current().entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

struct SessionCase {
  const char* language;
  ClickableLabel* TForm3::*flag;  // picked at the prompt
  const char* dateLabel;          // Label9 in that language
  bool programListOnExit;         // every language but Polish
};

class WholeSession : public ::testing::TestWithParam<SessionCase> {};

TEST_P(WholeSession, AsksOnlyForTheMakersPagesAndWritesNothing) {
  const SessionCase& c = GetParam();
  SandboxedHome home;
  ASSERT_TRUE(home.IsValid());
  const QStringList workingFolder = EntriesOfWorkingFolder();
  FakeClock Clock;
  RecordingLinks Links;
  {
    // Start-up: the main window, then the About box and the picker; the
    // event loop shows the main window, which applies English.
    auto Form1 = std::make_unique<TForm1>(Clock, Links);
    auto* Form2 = new TForm2(*Form1, Links);
    auto* Form3 = new TForm3(*Form1);
    Form1->SetDialogs(Form2, Form3);
    EXPECT_TRUE(Form1->Timer2->isActive());
    EXPECT_TRUE(Form1->Timer3->isActive());
    Form1->show();
    QApplication::setActiveWindow(Form1.get());
    EXPECT_EQ(Form1->Label9->text(), "Date:");

    // The intro turns the view; a second in, the language prompt opens over
    // it and a language is picked there.
    int introTicks = 0;
    while (Form1->Timer2->isActive() && introTicks < 30) {
      Form1->Timer2Timer();
      if (++introTicks == 10) {
        WhileModal([&] {
          QTest::mouseClick(Form3->*c.flag, Qt::LeftButton);
          QTest::mouseClick(Form3->Button1, Qt::LeftButton);
        });
        Form1->Timer3Timer();
      }
    }
    EXPECT_EQ(Form1->Label9->text(), c.dateLabel);
    EXPECT_LE(introTicks, 18);
    EXPECT_FALSE(Form1->Timer3->isActive());
    EXPECT_EQ(Form1->ScrollBar2->value(), 0);
    EXPECT_EQ(Form1->ScrollBar3->value(), 90);
    EXPECT_EQ(Form1->ScrollBar4->value(), 180);

    // The menu: the About box with its link and logo, the picker once more
    // (closed without a choice); then the main window's logo, and Exit.
    WhileModal([&] {
      QTest::mouseClick(Form2->Label1, Qt::LeftButton);
      QTest::mouseClick(Form2->Image1, Qt::LeftButton);
      QTest::mouseClick(Form2->Button1, Qt::LeftButton);
    });
    Form1->Info1->trigger();
    WhileModal([&] { QTest::mouseClick(Form3->Button1, Qt::LeftButton); });
    Form1->Language1->trigger();
    QTest::mouseClick(Form1->Image4, Qt::LeftButton);
    Form1->Z1->trigger();
    EXPECT_FALSE(Form1->isVisible());
    EXPECT_EQ(Form1->Label9->text(), c.dateLabel);  // the menu's picker changed nothing
  }

  QStringList expected(3, Text(HomepageAddress));
  if (c.programListOnExit) expected.append(Text(ProgramListAddress));
  EXPECT_EQ(Links.Opened, expected) << c.language;
  EXPECT_EQ(home.Written(), QStringList{});
  EXPECT_EQ(EntriesOfWorkingFolder(), workingFolder);
}

INSTANTIATE_TEST_SUITE_P(Languages, WholeSession,
                         ::testing::Values(SessionCase{"English", &TForm3::Image1, "Date:", true},
                                           SessionCase{"Polish", &TForm3::Image2, "Data:", false},
                                           SessionCase{"German", &TForm3::Image3, "Datum:", true},
                                           SessionCase{"French", &TForm3::Image4, "Date:", true}),
                         [](const ::testing::TestParamInfo<SessionCase>& info) {
                           return std::string(info.param.language);
                         });

}  // namespace
}  // namespace orvalen
