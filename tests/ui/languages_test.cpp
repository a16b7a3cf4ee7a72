// Applying the four interface languages to the main window.
#include "lang/languages.h"

#include "ui/utf8_text.h"
#include "window_fixture.h"

namespace orvalen {
namespace {

// Every translatable text of the window, in table order, as it stands.
QStringList WindowTexts(TForm1& form) {
  QStringList texts{form.windowTitle()};
  for (std::size_t row = 1; row < LanguageTable.size(); ++row) {
    QWidget* control = form.findChild<QWidget*>(Text(LanguageTable[row].Control));
    if (auto* button = qobject_cast<QAbstractButton*>(control)) texts << button->text();
    else if (auto* group = qobject_cast<QGroupBox*>(control)) texts << group->title();
    else if (auto* label = qobject_cast<QLabel*>(control)) texts << label->text();
    else texts << "<missing " + Text(LanguageTable[row].Control) + ">";
  }
  return texts;
}

QStringList ExpectedTexts(Language lang) {
  QStringList texts{Text(LanguageTable[TitleRow].Text(lang)) + Text(VersionSuffix)};
  for (std::size_t row = 1; row < LanguageTable.size(); ++row)
    texts << Text(LanguageTable[row].Text(lang));
  return texts;
}

struct LanguageCase {
  QPushButton* TForm1::*button;
  Language lang;
  const char* dateLabel;
  const char* earth;
};

class LanguageTest : public MainWindowTest, public testing::WithParamInterface<LanguageCase> {};

TEST_P(LanguageTest, AppliesEveryTextAndCopiesThePlanetNames) {
  const LanguageCase& c = GetParam();
  (Form1.get()->*c.button)->click();
  EXPECT_EQ(WindowTexts(*Form1), ExpectedTexts(c.lang));
  EXPECT_EQ(Form1->windowTitle(), "Orvalen v1.2");
  EXPECT_EQ(Form1->Label9->text(), c.dateLabel);
  EXPECT_EQ(Form1->Panel1->PlanetLabels[2]->text(), QString::fromUtf8(c.earth));
  for (int i = 0; i < PlanetCount; ++i)
    EXPECT_EQ(Form1->Panel1->PlanetLabels[i]->text(), Form1->PlanetCheckBoxes[i]->text());
}

INSTANTIATE_TEST_SUITE_P(
    AllFour, LanguageTest,
    testing::Values(LanguageCase{&TForm1::Button5, Language::English, "Date:", "Earth"},
                    LanguageCase{&TForm1::Button6, Language::Polish, "Data:", "Ziemia"},
                    LanguageCase{&TForm1::Button7, Language::German, "Datum:", "Erde"},
                    LanguageCase{&TForm1::Button8, Language::French, "Date:", "Terre"}));

TEST_F(MainWindowTest, WindowIsDesignedInPolishUntilActivated) {
  TForm1 fresh(Clock, Links);
  fresh.Timer2->stop();
  fresh.Timer3->stop();
  EXPECT_EQ(fresh.windowTitle(), "Orvalen v1.1");
  QStringList expected = ExpectedTexts(Language::Polish);
  expected[0] = "Orvalen v1.1";
  EXPECT_EQ(WindowTexts(fresh), expected);
  EXPECT_EQ(fresh.Panel1->PlanetLabels[0]->text(), "Merkury");
}

TEST_F(MainWindowTest, FrenchThenEnglishLeavesNoFrench) {
  Form1->Button8->click();
  Form1->Button5->click();
  EXPECT_EQ(WindowTexts(*Form1), ExpectedTexts(Language::English));
}

TEST_F(MainWindowTest, ApplyingALanguageTwiceChangesNothing) {
  Form1->Button7->click();
  const QStringList once = WindowTexts(*Form1);
  Form1->Button7->click();
  EXPECT_EQ(WindowTexts(*Form1), once);
}

// A language changes texts only: no redraw, no tick, no value.
TEST_F(MainWindowTest, LanguageChangesNothingButTexts) {
  Form1->PlanetCheckBoxes[5]->click();  // untick Saturn
  Form1->Button2->click();              // a redraw would advance the running clock
  const double julianDay = Form1->CurrentJulianDay;
  Form1->Button6->click();
  EXPECT_EQ(Form1->CurrentJulianDay, julianDay);
  EXPECT_FALSE(Form1->PlanetCheckBoxes[5]->isChecked());
  EXPECT_TRUE(Form1->SimulationRunning);
  EXPECT_TRUE(Form1->RadioButton3->isChecked());
  EXPECT_TRUE(Form1->Panel1->PlanetLabels[5]->isHidden());
  EXPECT_EQ(Form1->Panel1->PlanetLabels[5]->text(), "Saturn");
  Form1->Button8->click();
  EXPECT_EQ(Form1->Panel1->PlanetLabels[5]->text(), "Saturne");  // carried while hidden
}

TEST_F(MainWindowTest, FixedTextsStayInEveryLanguage) {
  for (QPushButton* b : {Form1->Button5, Form1->Button6, Form1->Button7, Form1->Button8}) {
    b->click();
    EXPECT_EQ(Form1->Button2->text(), "Play");
    EXPECT_EQ(Form1->Button3->text(), "Stop");
    EXPECT_EQ(Form1->Label20->text(), "Zoom:");
    EXPECT_EQ(Form1->Label22->text(), "0.1 sec");
    EXPECT_EQ(Form1->Label24->text(), "UT");
    EXPECT_EQ(Form1->Language1->text(), "Language");
  }
}

}  // namespace
}  // namespace orvalen
