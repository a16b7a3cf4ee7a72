// Program > Save animation…: the dialog's defaults from the window, a
// folder of PNG frames saved through it against --render's pictures, Cancel
// and failures leaving nothing, the clock going on during an export, and
// the dialog's texts in another language.
#include "ui/export/animation_dialog.h"

#include <QClipboard>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDir>
#include <QFile>
#include <QCheckBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QSpinBox>
#include <QTemporaryDir>
#include <variant>

#include "program_picture.h"
#include "ui/cli/command_line.h"
#include "ui/export/animation_exporter.h"
#include "ui/export/scene_picture.h"
#include "window_fixture.h"

namespace orvalen {
namespace {

// Answers the file dialog with the chosen paths in turn, then cancels,
// answers the questions as told, and records the failure messages and the
// questions instead of showing them.
class AnsweringDialogs : public AnimationDialogs {
 public:
  QString askSavePath(QWidget*, const QString& suggestedPath) override {
    offered << suggestedPath;
    return answers.isEmpty() ? QString() : answers.takeFirst();
  }
  void showFailure(QWidget*, const QString& message) override { failures << message; }
  bool ask(QWidget*, const QString& question) override {
    questions << question;
    return !yes.isEmpty() && yes.takeFirst();
  }

  QStringList answers;
  QList<bool> yes;  // the answers to the questions, in turn; then No
  QStringList offered, failures, questions;
};

// The picture --render writes for options, as a PNG file's bytes.
QByteArray renderedPng(const QStringList& options, const QDateTime& now, const QString& folder) {
  const CommandLineRequest request =
      parseCommandLine(QStringList{"orvalen", "--render", "x.png"} + options);
  const auto* render = std::get_if<RenderScene>(&request);
  if (!render) {
    ADD_FAILURE() << "not a --render request: " << options.join(' ').toStdString();
    return {};
  }
  const QString path = QDir(folder).filePath("rendered.png");
  const QString error = writePicture(renderScenePicture(*render, now), path);
  EXPECT_TRUE(error.isEmpty()) << error.toStdString();
  QFile file(path);
  file.open(QIODevice::ReadOnly);
  QByteArray bytes = file.readAll();
  QFile::remove(path);
  return bytes;
}

QByteArray fileBytes(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll();
}

class AnimationDialogTest : public MainWindowTest {
 protected:
  FileDialogs fileDialogs() override { return {.animations = &dialogs_}; }

  void SetUp() override {
    MainWindowTest::SetUp();
    ASSERT_TRUE(folder_.isValid());
    ASSERT_TRUE(scratch_.isValid());
    startUpView();
  }

  void typeInstant(const char* year, const char* month, const char* day, const char* hour,
                   const char* minute) const {
    const char* fields[] = {"yearField", "monthField", "dayField", "hourField", "minuteField"};
    const char* values[] = {year, month, day, hour, minute};
    for (int i = 0; i < 5; ++i) typeInto(fields[i], values[i]);
  }

  // Program > Save animation… as a person asks for it: Ctrl+Shift+S.
  AnimationDialog* openDialog() const {
    QTest::keyClick(window_.get(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    return find<AnimationDialog>("animationDialog");
  }

  // Types a number of frames into the dialog's count field.
  static void typeFrameCount(AnimationDialog* dialog, int frames) {
    auto* field = findIn<QSpinBox>(*dialog, "frameCountField");
    field->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(field, QString::number(frames));
  }

  static void clickIn(AnimationDialog* dialog, const char* button) {
    QTest::mouseClick(findIn<QPushButton>(*dialog, button), Qt::LeftButton);
  }

  // Turns of the event loop until the export ends (no waiting: each turn
  // draws a frame); false if it has not ended after limit turns.
  static bool runExport(const AnimationDialog* dialog, int limit = 1000) {
    for (int turn = 0; turn < limit && dialog->exporting(); ++turn)
      QCoreApplication::processEvents();
    return !dialog->exporting();
  }

  QStringList entriesOf(const QString& path) const {
    return QDir(path).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
  }

  QTemporaryDir folder_;   // where the animations go
  QTemporaryDir scratch_;  // the expected pictures
  AnsweringDialogs dialogs_;
};

TEST_F(AnimationDialogTest, OpensWithTheShownInstantAndTheClocksStep) {
  const struct {
    const char* instant[5];
    const char* stepButton;
    QDateTime from;
    int stepIndex;
    const char* stepText;
  } cases[] = {
      {{"1987", "3", "17", "7", "5"},
       "hourStepButton",
       QDateTime(QDate(1987, 3, 17), QTime(7, 5), Qt::UTC),
       3,
       "Hour"},
      {{"2026", "12", "31", "23", "59"},
       "yearStepButton",
       QDateTime(QDate(2026, 12, 31), QTime(23, 59), Qt::UTC),
       0,
       "Year"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stepText);
    typeInstant(c.instant[0], c.instant[1], c.instant[2], c.instant[3], c.instant[4]);
    click(c.stepButton);
    AnimationDialog* dialog = openDialog();
    ASSERT_TRUE(dialog->isVisible());
    EXPECT_FALSE(dialog->isModal());
    EXPECT_EQ(find<QDateTimeEdit>("fromDateField", dialog)->dateTime(), c.from);
    EXPECT_EQ(find<QComboBox>("stepBox", dialog)->currentIndex(), c.stepIndex);
    EXPECT_EQ(find<QComboBox>("stepBox", dialog)->currentText(), c.stepText);
    EXPECT_EQ(find<QSpinBox>("fpsField", dialog)->value(), 25);
    EXPECT_TRUE(find<QRadioButton>("frameCountButton", dialog)->isChecked());
    // The offscreen screen is 1x: 500 x 500 pixels.
    EXPECT_TRUE(find<QRadioButton>("smallScaleButton", dialog)->isChecked());
    EXPECT_EQ(find<QRadioButton>("smallScaleButton", dialog)->text(),
              QString::fromUtf8("1\u00d7 (500 \u00d7 500 pixels)"));
    clickIn(dialog, "closeButton");
    EXPECT_FALSE(dialog->isVisible());
  }
}

TEST_F(AnimationDialogTest, PngFolderHoldsTheRenderedPicturesOfEachStep) {
  typeInstant("1987", "3", "9", "7", "5");
  find<QScrollBar>("zoomBar")->setValue(23);
  click("namesBox");
  AnimationDialog* dialog = openDialog();
  typeFrameCount(dialog, 3);
  const QString target = folder_.filePath("frames");
  dialogs_.answers = {target};
  clickIn(dialog, "saveButton");  // the file field is empty: the file dialog asks first
  ASSERT_EQ(dialogs_.offered.size(), 1);
  EXPECT_TRUE(dialogs_.offered[0].endsWith("/orvalen-1987-03-09-0705.mp4"))
      << dialogs_.offered[0].toStdString();
  ASSERT_TRUE(dialog->exporting());
  ASSERT_TRUE(runExport(dialog));
  EXPECT_TRUE(dialogs_.failures.isEmpty()) << dialogs_.failures.join('\n').toStdString();
  EXPECT_EQ(entriesOf(folder_.path()), QStringList{"frames"});  // nothing temporary beside it
  EXPECT_EQ(entriesOf(target),
            (QStringList{"frame-00001.png", "frame-00002.png", "frame-00003.png"}));
  const char* dates[] = {"1987-03-09T07:05", "1987-03-10T07:05", "1987-03-11T07:05"};
  for (int k = 0; k < 3; ++k) {
    SCOPED_TRACE(dates[k]);
    const QByteArray expected = renderedPng({"--date", dates[k], "--zoom", "23", "--hide", "names"},
                                            clock_.now, scratch_.path());
    ASSERT_FALSE(expected.isEmpty());
    EXPECT_TRUE(fileBytes(QDir(target).filePath(
                    QStringLiteral("frame-%1.png").arg(k + 1, 5, 10, QChar('0')))) == expected);
  }
  const auto* progress = find<QProgressBar>("exportProgress", dialog);
  EXPECT_EQ(progress->value(), 3);
  EXPECT_EQ(progress->maximum(), 3);
}

// The frames carry the window's centre and trails, and the direction the
// dialog offers from the window's clock: frame k at the start less k steps,
// each trail reaching back from its own frame, the mark of a clock run
// backwards beside the date line, as --render draws them.
TEST_F(AnimationDialogTest, FramesCarryTheCentreTheTrailsAndTheDirection) {
  typeInstant("2020", "10", "13", "0", "0");
  find<QScrollBar>("zoomBar")->setValue(3);
  find<QAction>("centreOnEarthAction")->trigger();
  find<QAction>("trails50Action")->trigger();
  find<QAction>("trailsMarsAction")->trigger();
  find<QAction>("runBackwardsAction")->trigger();
  AnimationDialog* dialog = openDialog();
  EXPECT_TRUE(find<QCheckBox>("backwardsBox", dialog)->isChecked());
  typeFrameCount(dialog, 3);
  const QString target = folder_.filePath("frames");
  dialogs_.answers = {target};
  clickIn(dialog, "saveButton");
  ASSERT_TRUE(runExport(dialog));
  EXPECT_TRUE(dialogs_.failures.isEmpty()) << dialogs_.failures.join('\n').toStdString();
  const char* dates[] = {"2020-10-13T00:00", "2020-10-12T00:00", "2020-10-11T00:00"};
  for (int k = 0; k < 3; ++k) {
    SCOPED_TRACE(dates[k]);
    const QByteArray expected =
        renderedPng({"--date", dates[k], "--zoom", "3", "--centre", "earth", "--trails",
                     "50,mars", "--step", "-day"},
                    clock_.now, scratch_.path());
    ASSERT_FALSE(expected.isEmpty());
    EXPECT_TRUE(fileBytes(QDir(target).filePath(
                    QStringLiteral("frame-%1.png").arg(k + 1, 5, 10, QChar('0')))) == expected);
  }
  // Forwards, as the dialog's box is unticked: the start plus k steps.
  find<QCheckBox>("backwardsBox", dialog)->click();
  const QString forwards = folder_.filePath("forwards");
  dialogs_.answers = {forwards};
  findIn<QLineEdit>(*dialog, "fileField")->clear();
  clickIn(dialog, "saveButton");
  ASSERT_TRUE(runExport(dialog));
  EXPECT_TRUE(fileBytes(QDir(forwards).filePath("frame-00003.png")) ==
              renderedPng({"--date", "2020-10-15T00:00", "--zoom", "3", "--centre", "earth",
                           "--trails", "50,mars"},
                          clock_.now, scratch_.path()));
}

// An animation saved from the window is the window's scene: each frame
// names the planets in the window's language, as Copy picture shows them and as --render --language draws them.
TEST_F(AnimationDialogTest, FramesNameThePlanetsInTheWindowsLanguage) {
  typeInstant("2024", "4", "8", "18", "0");
  find<QScrollBar>("zoomBar")->setValue(40);
  const struct {
    Language language;
    const char* code;
  } cases[] = {{Language::German, "de"},
               {Language::French, "fr"},
               {Language::Polish, "pl"},
               {Language::English, "en"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    chooseLanguage(c.language);
    QApplication::setActiveWindow(window_.get());  // back from the picker
    AnimationDialog* dialog = openDialog();
    typeFrameCount(dialog, 1);
    const QString target = folder_.filePath(c.code);
    find<QLineEdit>("fileField", dialog)->setText(target);
    clickIn(dialog, "saveButton");
    ASSERT_TRUE(runExport(dialog));
    EXPECT_TRUE(dialogs_.failures.isEmpty()) << dialogs_.failures.join('\n').toStdString();
    const QString frame = QDir(target).filePath("frame-00001.png");
    QGuiApplication::clipboard()->clear();
    find<QAction>("copyPictureAction")->trigger();
    EXPECT_EQ(pictureDifference(QImage(frame), QGuiApplication::clipboard()->image()), "");
    const QByteArray expected = renderedPng(
        {"--date", "2024-04-08T18:00", "--zoom", "40", "--language", c.code}, clock_.now,
        scratch_.path());
    ASSERT_FALSE(expected.isEmpty());
    EXPECT_TRUE(fileBytes(frame) == expected);
    clickIn(dialog, "closeButton");
  }
}

#ifdef ORVALEN_PROGRAM
// 2x chosen on this 1x screen: each frame is the picture of a screen scaled
// to 200 %, byte for byte the program's --render there (its icons, names
// and text lines drawn at twice the pixels, not scaled up).
TEST_F(AnimationDialogTest, FramesAtTwiceTheScaleAreThePicturesOfA200PercentScreen) {
  typeInstant("2024", "4", "8", "18", "0");
  find<QScrollBar>("zoomBar")->setValue(9);
  AnimationDialog* dialog = openDialog();
  ASSERT_TRUE(find<QRadioButton>("smallScaleButton", dialog)->isChecked());
  auto* large = find<QRadioButton>("largeScaleButton", dialog);
  ASSERT_TRUE(large->isEnabled());
  QTest::mouseClick(large, Qt::LeftButton, Qt::NoModifier, QPoint(6, large->height() / 2));
  ASSERT_TRUE(large->isChecked());
  typeFrameCount(dialog, 2);
  const QString target = folder_.filePath("frames");
  find<QLineEdit>("fileField", dialog)->setText(target);
  clickIn(dialog, "saveButton");
  ASSERT_TRUE(runExport(dialog));
  EXPECT_TRUE(dialogs_.failures.isEmpty()) << dialogs_.failures.join('\n').toStdString();
  ASSERT_EQ(entriesOf(target), (QStringList{"frame-00001.png", "frame-00002.png"}));
  const char* dates[] = {"2024-04-08T18:00", "2024-04-09T18:00"};
  for (int k = 0; k < 2; ++k) {
    SCOPED_TRACE(dates[k]);
    const QString frame = QDir(target).filePath(QStringLiteral("frame-0000%1.png").arg(k + 1));
    EXPECT_EQ(QImage(frame).size(), QSize(1000, 1000));
    const QByteArray expected = programRenderedPng(
        ORVALEN_PROGRAM, {"--date", dates[k], "--zoom", "9"}, 2, scratch_.path());
    ASSERT_FALSE(expected.isEmpty());
    EXPECT_TRUE(fileBytes(frame) == expected);
    EXPECT_EQ(pictureDifference(QImage::fromData(fileBytes(frame)), QImage::fromData(expected)), "");
  }
}
#endif

TEST_F(AnimationDialogTest, CancelAndClosingStopTheExportAndLeaveNothing) {
  const struct {
    const char* name;
    std::function<void(AnimationDialog*)> stop;
  } cases[] = {
      {"Cancel", [](AnimationDialog* d) { clickIn(d, "cancelButton"); }},
      {"Escape", [](AnimationDialog* d) { QTest::keyClick(d, Qt::Key_Escape); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    AnimationDialog* dialog = openDialog();
    typeFrameCount(dialog, 50);
    dialogs_.answers = {folder_.filePath(c.name)};
    clickIn(dialog, "saveButton");
    ASSERT_TRUE(dialog->exporting());
    for (int turn = 0; turn < 3; ++turn) QCoreApplication::processEvents();
    ASSERT_TRUE(dialog->exporting());
    EXPECT_GT(dialog->exporter()->framesDone(), 0);
    c.stop(dialog);
    EXPECT_FALSE(dialog->exporting());
    for (int turn = 0; turn < 3; ++turn) QCoreApplication::processEvents();
    EXPECT_EQ(entriesOf(folder_.path()), QStringList{});
    EXPECT_TRUE(dialogs_.failures.isEmpty());
  }
}

TEST_F(AnimationDialogTest, FailureSaysWhyAndLeavesNothing) {
  const QString full = folder_.filePath("full");
  QDir(folder_.path()).mkdir("full");
  QFile(QDir(full).filePath("keep.txt")).open(QIODevice::WriteOnly);
  const struct {
    QString path;
    const char* reason;
  } cases[] = {
      {full, "not empty"},
      {folder_.filePath("sky.avi"), ".webm, .mp4 or .gif"},
  };
  AnimationDialog* dialog = openDialog();
  typeFrameCount(dialog, 2);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.reason);
    dialogs_.failures.clear();
    find<QLineEdit>("fileField", dialog)->setText(c.path);
    clickIn(dialog, "saveButton");
    ASSERT_TRUE(runExport(dialog));
    ASSERT_EQ(dialogs_.failures.size(), 1);
    EXPECT_TRUE(dialogs_.failures[0].startsWith("The animation was not saved as " + c.path + ": "))
        << dialogs_.failures[0].toStdString();
    EXPECT_TRUE(dialogs_.failures[0].contains(c.reason)) << dialogs_.failures[0].toStdString();
    EXPECT_EQ(entriesOf(folder_.path()), QStringList{"full"});
    EXPECT_EQ(entriesOf(full), QStringList{"keep.txt"});
  }
}

// A date typed that names no instant stays as typed, and Save says why it
// does not save, in the dialog's language, before asking for a file.
TEST_F(AnimationDialogTest, SaveSaysWhyADateCannotBeRead) {
  const struct {
    Language language;
    const char* field;
    const char* message;
  } cases[] = {
      {Language::English, "fromDateField",
       "The animation was not saved: From: \u201c2025-02-30 00:00\u201d is not a date and time "
       "between 1900-01-01 00:00 and 2300-12-31 23:59, written as 2025-06-01 18:30"},
      {Language::German, "toDateField",
       "Die Animation wurde nicht gespeichert: Bis: \u201e2025-02-30 00:00\u201c ist kein Datum "
       "mit Uhrzeit zwischen 1900-01-01 00:00 und 2300-12-31 23:59 in der Form 2025-06-01 18:30"},
  };
  AnimationDialog* dialog = openDialog();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.field);
    if (c.language != Language::English) chooseLanguage(c.language);
    QCoreApplication::processEvents();  // the dialog's LanguageChange
    dialogs_.failures.clear();
    dialogs_.offered.clear();
    if (QByteArray(c.field) == "toDateField") {
      auto* until = find<QRadioButton>("toDateButton", dialog);
      QTest::mouseClick(until, Qt::LeftButton, Qt::NoModifier, QPoint(6, until->height() / 2));
      ASSERT_TRUE(until->isChecked());
    }
    const auto typeOver = [dialog](const char* name, const char* text) {
      auto* field = findIn<QDateTimeEdit>(*dialog, name);
      field->setFocus(Qt::MouseFocusReason);
      QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
      QTest::keyClicks(field, text);
    };
    typeOver("fromDateField", "2025-01-01 00:00");
    typeOver(c.field, "2025-02-30 00:00");
    auto* field = find<QDateTimeEdit>(c.field, dialog);
    clickIn(dialog, "saveButton");
    EXPECT_FALSE(dialog->exporting());
    EXPECT_TRUE(dialogs_.offered.isEmpty());
    ASSERT_EQ(dialogs_.failures.size(), 1);
    EXPECT_EQ(dialogs_.failures[0].toStdString(), c.message);
    EXPECT_EQ(field->text(), "2025-02-30 00:00");
    EXPECT_EQ(entriesOf(folder_.path()), QStringList{});
  }
}

// The frames are drawn one per turn of the event loop, on a panel of their
// own: between two frames the running clock ticks and the window's panel
// shows its own instant.
TEST_F(AnimationDialogTest, ClockKeepsTickingDuringAnExport) {
  click("playButton");
  AnimationDialog* dialog = openDialog();
  typeFrameCount(dialog, 5);
  dialogs_.answers = {folder_.filePath("frames")};
  clickIn(dialog, "saveButton");
  ASSERT_TRUE(dialog->exporting());
  const auto* progress = find<QProgressBar>("exportProgress", dialog);
  int64_t done = 0;
  for (int turn = 1; turn <= 4; ++turn) {
    SCOPED_TRACE(turn);
    const QString before = dateLine();
    ticks(1);
    EXPECT_NE(dateLine(), before);
    EXPECT_TRUE(find<QTimer>("clockTimer")->isActive());
    QCoreApplication::processEvents();
    ASSERT_TRUE(dialog->exporting());
    const int64_t now = dialog->exporter()->framesDone();
    EXPECT_LE(now - done, 1);  // at most one frame a turn
    done = now;
    EXPECT_EQ(progress->value(), done);
    EXPECT_EQ(progress->maximum(), 5);
  }
  ASSERT_TRUE(runExport(dialog));
  EXPECT_EQ(entriesOf(folder_.filePath("frames")).size(), 5);
  // The window's clock ran on through the export; Stop still stops it.
  click("stopButton");
  EXPECT_FALSE(window_->session().ClockRunning);
}

TEST_F(AnimationDialogTest, DialogSpeaksTheChosenLanguage) {
  AnimationDialog* dialog = openDialog();
  EXPECT_EQ(dialog->windowTitle(), "Save animation");
  EXPECT_EQ(find<QLabel>("fromLabel", dialog)->text(), "From:");
  chooseLanguage(Language::German);
  QCoreApplication::processEvents();
  EXPECT_EQ(dialog->windowTitle(), "Animation speichern");
  EXPECT_EQ(find<QLabel>("fromLabel", dialog)->text(), "Von:");
  EXPECT_EQ(find<QLabel>("fpsLabel", dialog)->text(), "Bilder pro Sekunde:");
  EXPECT_EQ(find<QComboBox>("stepBox", dialog)->currentText(), "Tag");
  EXPECT_EQ(find<QPushButton>("saveButton", dialog)->text(), "Speichern");
  EXPECT_EQ(find<QPushButton>("cancelButton", dialog)->text(), "Abbrechen");
  // And so does a failure.
  typeFrameCount(dialog, 2);
  const QString path = folder_.filePath("sky.avi");
  find<QLineEdit>("fileField", dialog)->setText(path);
  clickIn(dialog, "saveButton");
  ASSERT_TRUE(runExport(dialog));
  ASSERT_EQ(dialogs_.failures.size(), 1);
  EXPECT_TRUE(dialogs_.failures[0].startsWith("Die Animation wurde nicht als " + path +
                                              " gespeichert: "))
      << dialogs_.failures[0].toStdString();
  // The menu item reads the same in every language.
  EXPECT_EQ(find<QAction>("saveAnimationAction")->text(),
            QString::fromUtf8("Save animation\u2026"));
}

// A file typed into File is replaced only when the person says so; one the
// file dialog chose (which asked) is not asked about again.
TEST_F(AnimationDialogTest, AsksBeforeReplacingAFileTypedIn) {
  const QString existing = folder_.filePath("sky.webm");
  {
    QFile file(existing);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("keep");
  }
  AnimationDialog* dialog = openDialog();
  typeFrameCount(dialog, 2);
  auto* field = find<QLineEdit>("fileField", dialog);
  field->setFocus(Qt::MouseFocusReason);
  QTest::keyClicks(field, existing);
  dialogs_.yes = {false};
  clickIn(dialog, "saveButton");
  ASSERT_EQ(dialogs_.questions.size(), 1);
  EXPECT_EQ(dialogs_.questions[0], existing + " already exists. Replace it?");
  EXPECT_FALSE(dialog->exporting());
  EXPECT_EQ(fileBytes(existing), "keep");
  // Yes: the export starts (and is cancelled here: the file stays whole).
  dialogs_.yes = {true};
  clickIn(dialog, "saveButton");
  EXPECT_EQ(dialogs_.questions.size(), 2);
  EXPECT_TRUE(dialog->exporting() || !dialogs_.failures.isEmpty());
  dialog->cancelExport();
  EXPECT_EQ(fileBytes(existing), "keep");
  // Chosen in the file dialog, which asks itself: no second question.
  field->clear();
  dialogs_.answers = {existing};
  clickIn(dialog, "saveButton");
  EXPECT_EQ(dialogs_.questions.size(), 2);
  dialog->cancelExport();
}

// Closing the main window while an animation is saved asks first: No keeps
// the window and the export, Yes stops the export, leaving nothing, and
// closes.
TEST_F(AnimationDialogTest, ClosingTheWindowDuringAnExportAsksFirst) {
  AnimationDialog* dialog = openDialog();
  typeFrameCount(dialog, 50);
  dialogs_.answers = {folder_.filePath("frames")};
  clickIn(dialog, "saveButton");
  ASSERT_TRUE(dialog->exporting());
  QCoreApplication::processEvents();
  dialogs_.yes = {false};
  EXPECT_FALSE(window_->close());
  ASSERT_EQ(dialogs_.questions.size(), 1);
  EXPECT_TRUE(dialogs_.questions[0].startsWith("An animation is being saved as " +
                                               folder_.filePath("frames") + " (frame "))
      << dialogs_.questions[0].toStdString();
  EXPECT_TRUE(window_->isVisible());
  EXPECT_TRUE(dialog->exporting());
  dialogs_.yes = {true};
  EXPECT_TRUE(window_->close());
  EXPECT_FALSE(window_->isVisible());
  EXPECT_FALSE(dialog->exporting());
  for (int turn = 0; turn < 3; ++turn) QCoreApplication::processEvents();
  EXPECT_EQ(entriesOf(folder_.path()), QStringList{});
  // Without an export the window closes without a question.
  window_->show();
  dialogs_.questions.clear();
  EXPECT_TRUE(window_->close());
  EXPECT_TRUE(dialogs_.questions.isEmpty());
}

// The bar writes no count of its own: the line under it tells the one
// count; before the first save, and when opened again, neither tells of an
// export.
TEST_F(AnimationDialogTest, OneCountAndNothingLeftOfTheLastExportWhenOpenedAgain) {
  AnimationDialog* dialog = openDialog();
  const auto* progress = find<QProgressBar>("exportProgress", dialog);
  const auto* status = find<QLabel>("statusLabel", dialog);
  EXPECT_FALSE(progress->isTextVisible());
  EXPECT_EQ(progress->value(), 0);
  EXPECT_EQ(status->text(), "");
  typeFrameCount(dialog, 4);
  dialogs_.answers = {folder_.filePath("frames")};
  clickIn(dialog, "saveButton");
  ASSERT_TRUE(dialog->exporting());
  for (int turn = 0; turn < 100 && dialog->exporter() && dialog->exporter()->framesDone() < 2;
       ++turn)
    QCoreApplication::processEvents();
  ASSERT_TRUE(dialog->exporting());
  EXPECT_TRUE(status->text().startsWith(QStringLiteral("Frame %1 of 4, ").arg(progress->value())))
      << status->text().toStdString() << " with the bar at " << progress->value();
  EXPECT_FALSE(progress->isTextVisible());
  ASSERT_TRUE(runExport(dialog));
  EXPECT_EQ(status->text(), "Saved as " + folder_.filePath("frames"));
  EXPECT_EQ(progress->value(), 4);
  clickIn(dialog, "closeButton");
  find<QAction>("saveAnimationAction")->trigger();
  ASSERT_TRUE(dialog->isVisible());
  EXPECT_EQ(status->text(), "");
  EXPECT_EQ(progress->value(), 0);
  EXPECT_FALSE(progress->isTextVisible());
}

// The end offered is where the 250 frames offered end: with a day's step
// from 2011-11-17 00:00, the 250th frame is 249 days on. Choosing the end
// keeps 250 frames; a new count or step moves the end.
TEST_F(AnimationDialogTest, TheEndOfferedIsTheLastOfTheFramesOffered) {
  AnimationDialog* dialog = openDialog();
  EXPECT_EQ(find<QSpinBox>("frameCountField", dialog)->value(), 250);
  EXPECT_EQ(find<QComboBox>("stepBox", dialog)->currentText(), "Day");
  EXPECT_EQ(find<QDateTimeEdit>("fromDateField", dialog)->text(), "2011-11-17 00:00");
  EXPECT_EQ(find<QDateTimeEdit>("toDateField", dialog)->text(), "2012-07-23 00:00");
  typeFrameCount(dialog, 11);
  EXPECT_EQ(find<QDateTimeEdit>("toDateField", dialog)->text(), "2011-11-27 00:00");
  auto* until = find<QRadioButton>("toDateButton", dialog);
  QTest::mouseClick(until, Qt::LeftButton, Qt::NoModifier, QPoint(6, until->height() / 2));
  ASSERT_TRUE(until->isChecked());
  EXPECT_EQ(find<QSpinBox>("frameCountField", dialog)->value(), 11);
  auto* end = find<QDateTimeEdit>("toDateField", dialog);
  end->setFocus(Qt::MouseFocusReason);
  QTest::keyClick(end, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(end, "2011-12-16 00:00");
  EXPECT_EQ(end->text(), "2011-12-16 00:00");
  EXPECT_EQ(find<QSpinBox>("frameCountField", dialog)->value(), 30);
}

// Every reason a failure gives is in the window's language.
TEST_F(AnimationDialogTest, FailureReasonsSpeakTheWindowsLanguage) {
  const QString full = folder_.filePath("full");
  QDir(folder_.path()).mkdir("full");
  QFile(QDir(full).filePath("keep.txt")).open(QIODevice::WriteOnly);
  const QString file = folder_.filePath("file");
  QFile(file).open(QIODevice::WriteOnly);
  const struct {
    Language language;
    QString path;
    QString message;
  } cases[] = {
      {Language::German, full,
       "Die Animation wurde nicht als " + full + " gespeichert: der Ordner ist nicht leer"},
      {Language::French, file,
       QString::fromUtf8("L'animation n'a pas \u00e9t\u00e9 enregistr\u00e9e sous ") + file +
           QString::fromUtf8(" : un fichier de ce nom prend la place du dossier")},
      {Language::Polish, QDir(folder_.filePath("none")).filePath("frames"),
       QString::fromUtf8("Animacja nie zosta\u0142a zapisana jako ") +
           QDir(folder_.filePath("none")).filePath("frames") + ": brak folderu " +
           folder_.filePath("none")},
  };
  AnimationDialog* dialog = openDialog();
  typeFrameCount(dialog, 2);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path.toStdString());
    chooseLanguage(c.language);
    QCoreApplication::processEvents();
    dialogs_.failures.clear();
    find<QLineEdit>("fileField", dialog)->setText(c.path);
    clickIn(dialog, "saveButton");
    ASSERT_TRUE(runExport(dialog));
    ASSERT_EQ(dialogs_.failures.size(), 1);
    EXPECT_EQ(dialogs_.failures[0].toStdString(), c.message.toStdString());
  }
}

// What a screen reader hears of the dialog's controls, in two languages.
TEST_F(AnimationDialogTest, ScreenReadersHearTheControlsNames) {
  const struct {
    Language language;
    const char *step, *day, *frames, *until, *progress;
  } cases[] = {
      {Language::English, "Step", "Day", "Frames", "Until", "Saving the animation"},
      {Language::French, "Pas", "Jour", "Images", "Jusqu'au", "Enregistrement de l\u2019animation"},
      {Language::Polish, "Krok", "Dzie\u0144", "Klatki", "Do", "Zapisywanie animacji"},
  };
  AnimationDialog* dialog = openDialog();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.step);
    if (c.language != Language::English) chooseLanguage(c.language);
    QCoreApplication::processEvents();
    const auto heard = [dialog](const char* name, QAccessible::Text what) {
      QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(findIn(*dialog, name));
      return iface ? iface->text(what).toStdString() : std::string("<no interface>");
    };
    EXPECT_EQ(heard("stepBox", QAccessible::Name), c.step);
    EXPECT_EQ(heard("stepBox", QAccessible::Value), c.day);
    EXPECT_EQ(heard("frameCountField", QAccessible::Name), c.frames);
    EXPECT_EQ(heard("toDateField", QAccessible::Name), c.until);
    EXPECT_EQ(heard("toDateField", QAccessible::Value), "2012-07-23 00:00");
    EXPECT_EQ(heard("exportProgress", QAccessible::Name), c.progress);
  }
}

}  // namespace
}  // namespace orvalen
