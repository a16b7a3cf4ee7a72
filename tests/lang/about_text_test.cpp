#include "lang/about_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/lang/utf8.h"

namespace orvalen {
namespace {

std::vector<std::string> SplitLines(const std::string& Text) {
  std::vector<std::string> Lines;
  std::size_t Start = 0;
  for (;;) {
    const auto End = Text.find('\n', Start);
    Lines.push_back(Text.substr(Start, End - Start));
    if (End == std::string::npos) return Lines;
    Start = End + 1;
  }
}

class AboutTextTest : public ::testing::Test {
 protected:
  const std::string Text = AboutText();
  const std::vector<std::string> Lines = SplitLines(Text);

  // Line numbers count from 1.
  const std::string& Line(std::size_t Number) const { return Lines.at(Number - 1); }
};

TEST_F(AboutTextTest, HasSixtyNineLinesOfValidUtf8AndNoFinalNewline) {
  EXPECT_EQ(69u, Lines.size());
  ASSERT_FALSE(Text.empty());
  EXPECT_NE('\n', Text.back());
  EXPECT_EQ(std::string::npos, Text.find('\r'));
  EXPECT_TRUE(test::IsValidUtf8(Text));
}

TEST_F(AboutTextTest, OnlyTheFourWrappedLinesEndInABlank) {
  std::vector<std::size_t> EndingInBlank;
  for (std::size_t i = 0; i < Lines.size(); ++i)
    if (!Lines[i].empty() && Lines[i].back() == ' ') EndingInBlank.push_back(i + 1);
  EXPECT_EQ((std::vector<std::size_t>{28, 29, 43, 61}), EndingInBlank);
}

TEST_F(AboutTextTest, SectionsAreFramedByHeadersAndEmptyLines) {
  const std::string Hyphens(21, '-');
  const struct {
    std::size_t Header;
    const char* Name;
  } Sections[] = {{1, "ENGLISH"}, {18, "POLSKI"}, {35, "DEUTSCH"}, {53, "FRANCAIS"}};
  for (const auto& Section : Sections) {
    EXPECT_EQ(Hyphens + " " + Section.Name + " " + Hyphens, Line(Section.Header));
    EXPECT_EQ("", Line(Section.Header + 1));
  }
  for (const std::size_t Empty : {6, 14, 17, 23, 31, 34, 40, 49, 52, 58, 67})
    EXPECT_EQ("", Line(Empty)) << "line " << Empty;
}

TEST_F(AboutTextTest, NamesTheAuthorAndTheHomepageInEachSection) {
  const std::string Home(HomepageAddress);
  const struct {
    std::size_t Number;
    std::string Text;
  } Cases[] = {
      {3, "Author: the Orvalen developers"},
      {20, "Autor: tw\xC3\xB3rcy programu Orvalen"},
      {37, "Autor: die Orvalen-Entwickler"},
      {55, "Auteur: les developpeurs d'Orvalen"},
      {15, "Homepage: \"Tessaryn Astronomy\""},
      {32, "Strona domowa: \"Tessaryn Astronomia\""},
      {50, "Homepage: \"Tessaryn Astronomie\""},
      {68, "Page d'accueil: \"Astronomie Tessaryn\""},
      {16, Home},
      {33, Home},
      {51, Home},
      {69, Home},
  };
  for (const auto& Case : Cases) EXPECT_EQ(Case.Text, Line(Case.Number)) << "line " << Case.Number;
}

// Lines with letters beyond ASCII, spelled as UTF-8 bytes, and the wrapped ones.
TEST_F(AboutTextTest, LinesWithAccentsAndTrailingBlanksAreExact) {
  const struct {
    std::size_t Number;
    const char* Text;
  } Cases[] = {
      {4, "Founded: 2011.11.21"},
      {13, "relative to the ecliptic."},
      {24, "Program wy\xC5\x9Bwietla aktualn\xC4\x85 lub symulowan\xC4\x85"},
      {25,
       "pozycje planet w Uk\xC5\x82"
       "adzie S\xC5\x82oneczn"
       "ym."},
      {26,
       "Odleg\xC5\x82o\xC5\x9B"
       "ci i po\xC5\x82o\xC5\xBC"
       "enie orbit s\xC4\x85 odwzorowane w skali."},
      {28, "Opcje rotacji umo\xC5\xBCliwiaj\xC4\x85 nam zapoznanie si\xC4\x99 z "},
      {29, "ukszta\xC5\x82towaniem i nachyleniem orbit planet "},
      {30,
       "wzgl\xC4\x99"
       "dem ekliptyki."},
      {38, "Gr\xC3\xBCndung: 2011.11.21"},
      {39,
       "Datum der letzten \xC3\x9C"
       "berarbeitung: 2012.10.18"},
      {41,
       "Das Programm zeigt die tats\xC3\xA4"
       "chlichen oder simulierten"},
      {43,
       "Abstand und Lage der Bahnen ma\xC3\x9F"
       "stabsgetreu "},
      {45,
       "K\xC3\xBCnstliche Planeten von der Gr\xC3\xB6\xC3\x9F"
       "e sind nur Symbole."},
      {46, "Rotation Optionen erm\xC3\xB6glichen es uns, die Lese-"},
      {56, "Fondee: 2011.11.21"},
      {61, "Distance et la position des orbites sont mappes a "},
      {66, "par rapport a l'ecliptique."},
  };
  for (const auto& Case : Cases) EXPECT_EQ(Case.Text, Line(Case.Number)) << "line " << Case.Number;
}

TEST(WebAddresses, ProgramListLiesAtTheRootOfTheHomepageSite) {
  EXPECT_TRUE(HomepageAddress.starts_with("https://"));
  EXPECT_TRUE(HomepageAddress.ends_with("/"));
  EXPECT_EQ(std::string(HomepageAddress) + "programy.html", ProgramListAddress);
}

}  // namespace
}  // namespace orvalen
