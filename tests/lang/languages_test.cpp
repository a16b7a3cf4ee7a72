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
      "mainWindow",      "dateLabel",       "timeLabel",      "nowButton",      "displayGroup",    "namesBox",
      "orbitsBox",  "sunDistanceBox",    "axesBox",    "dateLineBox",    "julianDayBox",   "mercuryBox",
      "venusBox",  "earthBox",    "marsBox",    "jupiterBox",   "saturnBox",   "uranusBox",
      "neptuneBox", "plutoBox",   "rotationLabel",       "eclipticLabel",       "xAxisLabel",       "yAxisLabel",
      "simulationGroup",  "yearStepButton", "monthStepButton", "dayStepButton", "hourStepButton", "minuteStepButton",
      "intervalLabel",    "closeButton"};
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
      {"mainWindow", Language::English, "Orvalen"},
      {"mainWindow", Language::French, "Orvalen"},
      {"nowButton", Language::English, "Now"},
      {"nowButton", Language::French, "a Present"},
      {"displayGroup", Language::Polish, "Wy\xC5\x9Bwietl"},
      {"orbitsBox", Language::German, "Orbits"},
      {"sunDistanceBox", Language::Polish,
       "Odleg\xC5\x82o\xC5\x9B\xC4\x87 od S\xC5\x82o\xC5\x84"
       "ca"},
      {"axesBox", Language::Polish,
       "Uk\xC5\x82"
       "ad wsp\xC3\xB3\xC5\x82rz\xC4\x99"
       "dnych"},
      {"axesBox", Language::German, "das Koordinatensystem"},
      {"axesBox", Language::French, "Systeme de coordonnees"},
      {"dateLineBox", Language::French, "UT date et l'heure"},
      {"julianDayBox", Language::Polish, "Dni Julia\xC5\x84skie"},
      {"julianDayBox", Language::German, "Julian Tage"},
      {"julianDayBox", Language::French, "Julian day"},
      {"mercuryBox", Language::German, "Merkur"},
      {"saturnBox", Language::French, "Saturne"},
      {"plutoBox", Language::Polish, "Pluton"},
      {"rotationLabel", Language::Polish, "Obr\xC3\xB3t:"},
      {"eclipticLabel", Language::Polish, "O\xC5\x9B ekliptyki"},
      {"eclipticLabel", Language::German, "Achse Ekliptik"},
      {"xAxisLabel", Language::Polish, "O\xC5\x9B X"},
      {"yAxisLabel", Language::Polish, "O\xC5\x9B Y"},
      {"yAxisLabel", Language::German, "Achce Y"},
      {"yearStepButton", Language::French, "Annee"},
      {"monthStepButton", Language::Polish,
       "Miesi\xC4\x85"
       "c"},
      {"dayStepButton", Language::Polish, "Dzie\xC5\x84"},
      {"intervalLabel", Language::Polish, "Interwa\xC5\x82"},
      {"intervalLabel", Language::German, "Intervall"},
      {"closeButton", Language::German, "Schliessen"},
      {"closeButton", Language::French, "Fermer"},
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
  EXPECT_EQ("dateLabel", Row.Control);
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
