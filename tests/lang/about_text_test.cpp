/*
 * Checks the text returned by AboutText() against its expected layout and wording. A fixture
 * fetches the text for each test and splits it at newlines. Structure is tested piece by piece,
 * then every line is compared with a list built around the same HomepageAddress. A separate test
 * covers the address constants themselves.
 */
#include "lang/about_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/lang/expected_about_text.h"
#include "tests/lang/utf8.h"

namespace orvalen {
namespace {

// Empty pieces are kept: "a\n\nb" gives "a", "", "b", a final newline adds one empty line, and
// empty text gives a single empty line.
std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (;;) {
    const auto end = text.find('\n', start);
    // With no newline left, end is npos and the count is huge; substr cuts it to the rest of the
    // text.
    lines.push_back(text.substr(start, end - start));
    if (end == std::string::npos) return lines;
    start = end + 1;
  }
}

class AboutTextTest : public ::testing::Test {
 protected:
  const std::string text_ = AboutText();
  // Must stay declared after text_, since members are initialised in declaration order.
  const std::vector<std::string> lines_ = SplitLines(text_);

  // Line numbers count from 1.
  const std::string& Line(std::size_t number) const { return lines_.at(number - 1); }
};

TEST_F(AboutTextTest, HasSixtyNineLinesOfValidUtf8AndNoFinalNewline) {
  EXPECT_EQ(69u, lines_.size());
  // back() on an empty string is undefined, so the test stops here.
  ASSERT_FALSE(text_.empty());
  EXPECT_NE('\n', text_.back());
  EXPECT_EQ(std::string::npos, text_.find('\r'));
  EXPECT_TRUE(test::IsValidUtf8(text_));
}

TEST_F(AboutTextTest, OnlyTheFourWrappedLinesEndInABlank) {
  std::vector<std::size_t> endingInBlank;
  for (std::size_t i = 0; i < lines_.size(); ++i)
    if (!lines_[i].empty() && lines_[i].back() == ' ') endingInBlank.push_back(i + 1);
  EXPECT_EQ((std::vector<std::size_t>{28, 29, 43, 61}), endingInBlank);
}

TEST_F(AboutTextTest, SectionsAreFramedByHeadersAndEmptyLines) {
  const std::string hyphens(21, '-');
  const struct {
    std::size_t Header;
    const char* Name;
  } sections[] = {{1, "ENGLISH"}, {18, "POLSKI"}, {35, "DEUTSCH"}, {53, "FRANCAIS"}};
  for (const auto& section : sections) {
    EXPECT_EQ(hyphens + " " + section.Name + " " + hyphens, Line(section.Header));
    EXPECT_EQ("", Line(section.Header + 1));
  }
  for (const std::size_t empty : {6, 14, 17, 23, 31, 34, 40, 49, 52, 58, 67})
    EXPECT_EQ("", Line(empty)) << "line " << empty;
}

TEST_F(AboutTextTest, EveryLineReadsExactlyAsWritten) {
  const std::vector<std::string> expected = test::ExpectedAboutLines(HomepageAddress);
  ASSERT_EQ(69u, expected.size());
  // The loop indexes both lists with one i, so unequal lengths must end the test first.
  ASSERT_EQ(expected.size(), lines_.size());
  for (std::size_t i = 0; i < expected.size(); ++i)
    EXPECT_EQ(expected[i], lines_[i]) << "line " << i + 1;
}

// The addresses are build settings; whatever a packager chooses, they are
// web addresses the desktop can open.
TEST(WebAddresses, AreWebAddresses) {
  for (const std::string_view address : {HomepageAddress, ProgramListAddress}) {
    EXPECT_TRUE(address.starts_with("https://") || address.starts_with("http://")) << address;
    EXPECT_EQ(address.find_first_of(" \t\n\"\\"), std::string_view::npos) << address;
  }
}

}  // namespace
}  // namespace orvalen
