#include "lang/languages.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "tests/lang/utf8.h"

namespace orvalen {
namespace {

const LanguageRow* FindRow(std::string_view Control) {
  for (const auto& Row : LanguageTable)
    if (Row.Control == Control) return &Row;
  return nullptr;
}

TEST(LanguageTable, RowsFollowTheOrderInWhichTheWindowIsRewritten) {
  const std::vector<std::string_view> Expected = {
      "Form1",      "Label9",       "Label23",      "Button4",      "GroupBox3",    "CheckBox1",
      "CheckBox2",  "CheckBox3",    "CheckBox5",    "CheckBox4",    "CheckBox15",   "CheckBox6",
      "CheckBox7",  "CheckBox8",    "CheckBox9",    "CheckBox10",   "CheckBox11",   "CheckBox12",
      "CheckBox13", "CheckBox14",   "Label1",       "Label2",       "Label3",       "Label4",
      "GroupBox1",  "RadioButton1", "RadioButton2", "RadioButton3", "RadioButton4", "RadioButton5",
      "Label21",    "Button1"};
  ASSERT_EQ(Expected.size(), LanguageTable.size());
  for (std::size_t i = 0; i < Expected.size(); ++i)
    EXPECT_EQ(Expected[i], LanguageTable[i].Control) << "row " << i + 1;

  std::set<std::string_view> Names;
  for (const auto& Row : LanguageTable)
    EXPECT_TRUE(Names.insert(Row.Control).second) << Row.Control << " appears twice";
}

TEST(LanguageTable, EveryRowHasFourValidSingleLineTexts) {
  for (const auto& Row : LanguageTable) {
    for (std::size_t Lang = 0; Lang < LanguageCount; ++Lang) {
      const std::string_view Text = Row.Texts[Lang];
      SCOPED_TRACE(std::string(Row.Control) + " column " + std::to_string(Lang));
      EXPECT_FALSE(Text.empty());
      EXPECT_TRUE(test::IsValidUtf8(Text));
      EXPECT_EQ(std::string_view::npos, Text.find_first_of("\r\n"));
    }
    // Only the Polish texts carry letters outside ASCII.
    EXPECT_TRUE(test::IsAscii(Row.Text(Language::English))) << Row.Control;
    EXPECT_TRUE(test::IsAscii(Row.Text(Language::German))) << Row.Control;
    EXPECT_TRUE(test::IsAscii(Row.Text(Language::French))) << Row.Control;
  }
}

struct SpotCheck {
  std::string_view Control;
  Language Lang;
  std::string_view Text;
};

// The rows most easily got wrong: Polish letters (spelled as UTF-8 bytes, so
// that the check does not depend on how this file is encoded), and the texts
// that look like slips but are meant.
TEST(LanguageTable, TextsReadExactlyAsDesigned) {
  const SpotCheck Cases[] = {
      {"Form1", Language::English, "Orvalen"},
      {"Form1", Language::French, "Orvalen"},
      {"Button4", Language::English, "Now"},
      {"Button4", Language::French, "a Present"},
      {"GroupBox3", Language::Polish, "Wy\xC5\x9Bwietl"},
      {"CheckBox2", Language::German, "Orbits"},
      {"CheckBox3", Language::Polish,
       "Odleg\xC5\x82o\xC5\x9B\xC4\x87 od S\xC5\x82o\xC5\x84"
       "ca"},
      {"CheckBox5", Language::Polish,
       "Uk\xC5\x82"
       "ad wsp\xC3\xB3\xC5\x82rz\xC4\x99"
       "dnych"},
      {"CheckBox5", Language::German, "das Koordinatensystem"},
      {"CheckBox5", Language::French, "Systeme de coordonnees"},
      {"CheckBox4", Language::French, "UT date et l'heure"},
      {"CheckBox15", Language::Polish, "Dni Julia\xC5\x84skie"},
      {"CheckBox15", Language::German, "Julian Tage"},
      {"CheckBox15", Language::French, "Julian day"},
      {"CheckBox6", Language::German, "Merkur"},
      {"CheckBox11", Language::French, "Saturne"},
      {"CheckBox14", Language::Polish, "Pluton"},
      {"Label1", Language::Polish, "Obr\xC3\xB3t:"},
      {"Label2", Language::Polish, "O\xC5\x9B ekliptyki"},
      {"Label2", Language::German, "Achse Ekliptik"},
      {"Label3", Language::Polish, "O\xC5\x9B X"},
      {"Label4", Language::Polish, "O\xC5\x9B Y"},
      {"Label4", Language::German, "Achce Y"},
      {"RadioButton1", Language::French, "Annee"},
      {"RadioButton2", Language::Polish,
       "Miesi\xC4\x85"
       "c"},
      {"RadioButton3", Language::Polish, "Dzie\xC5\x84"},
      {"Label21", Language::Polish, "Interwa\xC5\x82"},
      {"Label21", Language::German, "Intervall"},
      {"Button1", Language::German, "Schliessen"},
      {"Button1", Language::French, "Fermer"},
  };
  for (const auto& Case : Cases) {
    const LanguageRow* Row = FindRow(Case.Control);
    ASSERT_NE(nullptr, Row) << Case.Control;
    EXPECT_EQ(Case.Text, Row->Text(Case.Lang))
        << Case.Control << " in column " << static_cast<int>(Case.Lang);
  }
}

// The closing rule tells Polish from the rest by this label alone.
TEST(LanguageTable, OnlyPolishDateLabelReadsData) {
  const LanguageRow& Row = LanguageTable[DateLabelRow];
  EXPECT_EQ("Label9", Row.Control);
  EXPECT_EQ("Date:", Row.Text(Language::English));
  EXPECT_EQ("Data:", Row.Text(Language::Polish));
  EXPECT_EQ("Datum:", Row.Text(Language::German));
  EXPECT_EQ("Date:", Row.Text(Language::French));
}

TEST(LanguageTable, TitleWithSuffixAndDesignCaption) {
  for (const std::string_view Title : LanguageTable[TitleRow].Texts)
    EXPECT_EQ("Orvalen v1.2", std::string(Title) + std::string(VersionSuffix));
  EXPECT_EQ("Orvalen v1.1", DesignCaption);
  EXPECT_EQ(Language::Polish, DesignLanguage);
}

}  // namespace
}  // namespace orvalen
