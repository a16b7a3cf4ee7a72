#include "lang/about_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/lang/expected_about_text.h"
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

TEST_F(AboutTextTest, EveryLineReadsExactlyAsWritten) {
  const std::vector<std::string> Expected = test::ExpectedAboutLines(HomepageAddress);
  ASSERT_EQ(69u, Expected.size());
  ASSERT_EQ(Expected.size(), Lines.size());
  for (std::size_t i = 0; i < Expected.size(); ++i)
    EXPECT_EQ(Expected[i], Lines[i]) << "line " << i + 1;
}

// The addresses are build settings; whatever a packager chooses, they are
// web addresses the desktop can open.
TEST(WebAddresses, AreWebAddresses) {
  for (const std::string_view Address : {HomepageAddress, ProgramListAddress}) {
    EXPECT_TRUE(Address.starts_with("https://") || Address.starts_with("http://")) << Address;
    EXPECT_EQ(Address.find_first_of(" \t\n\"\\"), std::string_view::npos) << Address;
  }
}

}  // namespace
}  // namespace orvalen
