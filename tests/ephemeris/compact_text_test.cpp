// CompactText, the small bodies' names held in place: texts on either side
// of the 22 bytes it holds in place, copies and moves, a text assigned from
// itself, and the comparisons the readers' callers make.
#include "ephemeris/compact_text.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace orvalen {
namespace {

TEST(CompactTextTest, HoldsTextsInPlaceAndOnTheHeapAlike) {
  for (const std::string& text :
       {std::string(), std::string("(1) Ceres"), std::string(22, 'a'), std::string(23, 'b'),
        std::string("C/1995 O1 (Hale-Bopp) and a name of fifty-six bytes.....")}) {
    SCOPED_TRACE(text);
    const CompactText held(text);
    EXPECT_EQ(held.Size(), text.size());
    EXPECT_EQ(held.Empty(), text.empty());
    EXPECT_EQ(held.View(), text);
    EXPECT_EQ(held.Data()[text.size()], '\0');  // a C string too
    EXPECT_EQ(std::string(held), text);
    CompactText copy = held;
    EXPECT_EQ(copy, held);
    CompactText moved = std::move(copy);
    EXPECT_EQ(moved, text);
    EXPECT_TRUE(copy.Empty());  // a moved-from text is empty
    copy = moved;
    EXPECT_EQ(copy, moved);
    moved = "short";
    EXPECT_EQ(moved, "short");
    moved = text;  // back from a short text to a long one
    EXPECT_EQ(moved, text);
  }
}

TEST(CompactTextTest, ATextAssignedFromItselfStaysWhole) {
  for (const std::string& text : {std::string("(433) Eros"), std::string(40, 'z')}) {
    CompactText held(text);
    held = held.View().substr(1);  // a part of its own bytes
    EXPECT_EQ(held, text.substr(1));
    const CompactText& same = held;
    held = same;
    EXPECT_EQ(held, text.substr(1));
  }
}

TEST(CompactTextTest, ComparesWithStringsAndViews) {
  const CompactText name("1P/Halley");
  EXPECT_TRUE(name == "1P/Halley");
  EXPECT_TRUE(name == std::string("1P/Halley"));
  EXPECT_TRUE(name == std::string_view("1P/Halley"));
  EXPECT_FALSE(name == "1P/Halley ");
  EXPECT_LT(CompactText("(1) Ceres"), CompactText("(2) Pallas"));
  const std::string_view view = name;
  EXPECT_EQ(view.size(), 9u);
}

}  // namespace
}  // namespace orvalen
