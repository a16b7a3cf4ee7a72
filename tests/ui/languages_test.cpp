// Choosing the four interface languages for the main window, as a person
// does: through the language picker.
#include "lang/languages.h"
#include "tests/lang/expected_language_texts.h"

#include "ui/widgets/utf8_text.h"
#include "window_fixture.h"

namespace orvalen {
namespace {

// Every translated text of the window, in the order of the expected table,
// as it stands.
QStringList windowTexts(const MainWindow& form) {
  QStringList texts{form.windowTitle()};
  for (std::size_t row = 1; row < test::ExpectedLanguageTexts.size(); ++row) {
    const QString name = utf8Text(test::ExpectedLanguageTexts[row].Control);
    QWidget* control = form.findChild<QWidget*>(name);
    if (auto* button = qobject_cast<QAbstractButton*>(control))
      texts << button->text();
    else if (auto* group = qobject_cast<QGroupBox*>(control))
      texts << group->title();
    else if (auto* label = qobject_cast<QLabel*>(control))
      texts << label->text();
    else
      texts << "<missing " + name + ">";
  }
  return texts;
}

// The texts written out in the test's own table, not read from the program's.
QStringList expectedTexts(Language lang) {
  QStringList texts{utf8Text(test::ExpectedText("mainWindow", lang)) + " v" ORVALEN_VERSION_TEXT};
  for (std::size_t row = 1; row < test::ExpectedLanguageTexts.size(); ++row)
    texts << utf8Text(test::ExpectedText(test::ExpectedLanguageTexts[row].Control, lang));
  return texts;
}

class LanguageTest : public MainWindowTest, public testing::WithParamInterface<Language> {};

TEST_P(LanguageTest, AppliesEveryTextAndNamesThePlanets) {
  const Language lang = GetParam();
  chooseLanguage(lang);
  EXPECT_EQ(window_->language(), lang);
  EXPECT_EQ(windowTexts(*window_), expectedTexts(lang));
  EXPECT_EQ(window_->windowTitle(), "Orvalen v" ORVALEN_VERSION_TEXT);
  // Each planet's name on the scene reads as the table has its box.
  for (int i = 0; i < PlanetCount; ++i)
    EXPECT_EQ(find<QLabel>(planetObjectName(i, "Label"))->text(),
              utf8Text(test::ExpectedText(planetObjectName(i, "Box").toStdString(), lang)))
        << i;
}

INSTANTIATE_TEST_SUITE_P(AllFour, LanguageTest,
                         testing::Values(Language::English, Language::Polish, Language::German,
                                         Language::French),
                         [](const testing::TestParamInfo<Language>& info) {
                           return std::string(LanguageCode(info.param));
                         });

// No text of a language is seen before the first: the window is made in
// English, with its title, before it is shown.
TEST_F(MainWindowTest, WindowIsBuiltInEnglish) {
  chooseLanguage(Language::German);  // whatever the application spoke before
  MainWindow fresh(clock_, links_);
  findIn<QTimer>(fresh, "introTimer")->stop();
  findIn<QTimer>(fresh, "languagePromptTimer")->stop();
  EXPECT_EQ(fresh.language(), Language::English);
  EXPECT_EQ(windowTexts(fresh), expectedTexts(Language::English));
  EXPECT_EQ(findIn<QLabel>(fresh, "mercuryLabel")->text(), "Mercury");
}

TEST_F(MainWindowTest, FrenchThenEnglishLeavesNoFrench) {
  chooseLanguage(Language::French);
  chooseLanguage(Language::English);
  EXPECT_EQ(windowTexts(*window_), expectedTexts(Language::English));
}

TEST_F(MainWindowTest, ApplyingALanguageTwiceChangesNothing) {
  chooseLanguage(Language::German);
  const QStringList once = windowTexts(*window_);
  chooseLanguage(Language::German);
  EXPECT_EQ(windowTexts(*window_), once);
}

// The language's own change event, which reaches the window after the
// choice, leaves the texts as the choice wrote them.
TEST_F(MainWindowTest, LanguageChangeEventKeepsTheChosenTexts) {
  chooseLanguage(Language::Polish);
  QApplication::processEvents();
  EXPECT_EQ(windowTexts(*window_), expectedTexts(Language::Polish));
}

// A language changes texts only: no redraw, no tick, no value.
TEST_F(MainWindowTest, LanguageChangesNothingButTexts) {
  find<QCheckBox>(planetObjectName(5, "Box"))->click();  // untick Saturn
  find<QPushButton>("playButton")->click();              // a redraw would advance the running clock
  find<QTimer>("clockTimer")->stop();                    // ticks are not what is tested here
  const double julianDay = window_->session().Shown.JulianDay;
  chooseLanguage(Language::Polish);
  EXPECT_EQ(window_->session().Shown.JulianDay, julianDay);
  EXPECT_FALSE(find<QCheckBox>(planetObjectName(5, "Box"))->isChecked());
  EXPECT_TRUE(window_->session().ClockRunning);
  EXPECT_TRUE(find<QRadioButton>("dayStepButton")->isChecked());
  EXPECT_TRUE(find<QLabel>(planetObjectName(5, "Label"))->isHidden());
  EXPECT_EQ(find<QLabel>(planetObjectName(5, "Label"))->text(), "Saturn");
  chooseLanguage(Language::French);
  EXPECT_EQ(find<QLabel>(planetObjectName(5, "Label"))->text(), "Saturne");  // carried while hidden
}

// The menus, the clock's buttons and a few labels read the same in every
// language; so do the menu items beyond the first ones.
TEST_F(MainWindowTest, FixedTextsStayInEveryLanguage) {
  for (Language language :
       {Language::English, Language::Polish, Language::German, Language::French}) {
    chooseLanguage(language);
    SCOPED_TRACE(LanguageCode(language).data());
    for (const test::ExpectedFixedText& fixed : test::ExpectedFixedTexts) {
      const std::string name(fixed.Control);
      const QObject* control = find<QObject>(name.c_str());
      QString shown;
      if (const auto* action = qobject_cast<const QAction*>(control))
        shown = action->text();
      else if (const auto* button = qobject_cast<const QAbstractButton*>(control))
        shown = button->text();
      else if (const auto* label = qobject_cast<const QLabel*>(control))
        shown = label->text();
      EXPECT_EQ(shown, utf8Text(fixed.Text)) << name;
    }
  }
}

}  // namespace
}  // namespace orvalen
