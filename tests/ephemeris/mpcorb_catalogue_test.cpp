// The stand-in MPCORB.DAT (tools/mpcorb_catalogue.h): a small slice of it
// generated here, read back by the element-file reader: every line whole,
// the groups in the shares asked for, designations of every kind.
#include "tools/mpcorb_catalogue.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>

#include "ephemeris/element_file.h"

namespace orvalen {
namespace {

constexpr const char* SeedQuery = "/usr/share/kstars/asteroids.dat";

// The query's orbits, read once.
const std::vector<SeedOrbit>* Seeds() {
  static const std::optional<std::vector<SeedOrbit>> seeds = [] {
    std::ifstream in(SeedQuery, std::ios::binary);
    const std::string json((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return ReadSeedOrbits(json);
  }();
  return seeds ? &*seeds : nullptr;
}

std::string Catalogue(const CatalogueOptions& options) {
  std::string text;
  EXPECT_TRUE(WriteCatalogue(*Seeds(), options, [&](std::string_view piece) { text += piece; }));
  return text;
}

#define REQUIRE_SEEDS()                                                              \
  if (!Seeds() || Seeds()->empty())                                                  \
  GTEST_SKIP() << SeedQuery << " is missing (Debian's kstars-data; scripts/setup installs it)"

TEST(SeedQueryTest, ReadsTheRowsAndLeavesOutIncompleteOnes) {
  const std::string json =
      R"({"signature":{"source":"test"},"fields":["full_name","H","G","epoch_mjd","e","a","i","om","w","ma"],)"
      R"j("data":[["     1 Ceres (A801 AA)","3.33","0.12","59800",".0786","2.766","10.58","80.26","73.53","334.3"],)j"
      R"j(["       (2020 KQ11)","6.58",null,"59800",".106","44.64","3.31","166.8","335.9","137.7"],)j"
      R"j(["       (2020 XX)",null,null,"59800",".1","2.5","1","2","3","4"],)j"
      R"j(["       (2020 YY)","9","0.15","59800","1.2","-3","1","2","3","4"]],"count":4})j";
  const auto seeds = ReadSeedOrbits(json);
  ASSERT_TRUE(seeds);
  ASSERT_EQ(seeds->size(), 2u);  // no H; a hyperbola
  EXPECT_DOUBLE_EQ((*seeds)[0].SemiMajorAxis, 2.766);
  EXPECT_DOUBLE_EQ((*seeds)[0].Eccentricity, 0.0786);
  EXPECT_DOUBLE_EQ((*seeds)[0].AscendingNode, 80.26);
  EXPECT_DOUBLE_EQ((*seeds)[0].PerihelionArgument, 73.53);
  EXPECT_DOUBLE_EQ((*seeds)[0].SlopeParameter, 0.12);
  EXPECT_DOUBLE_EQ((*seeds)[1].SlopeParameter, 0.15);  // none given
  EXPECT_FALSE(ReadSeedOrbits("{\"fields\":[\"a\"],\"data\":[]}"));  // columns missing
  EXPECT_FALSE(ReadSeedOrbits("not json"));
}

TEST(CatalogueTest, EveryLineReadsBackWithTheGroupsInTheSharesAskedFor) {
  REQUIRE_SEEDS();
  CatalogueOptions options;
  options.Lines = 20000;
  const std::string text = Catalogue(options);
  const ElementFileContents contents = ReadElementText(text);
  EXPECT_EQ(contents.FaultCount, 0);
  ASSERT_TRUE(contents.Faults.empty()) << contents.Faults[0].Line << ": " << contents.Faults[0].Reason;
  ASSERT_EQ(contents.Bodies.size(), 20000u);
  // The preamble and the line of dashes come first, then a line a body, one
  // blank line between the numbered bodies and the others.
  const std::string preamble = CataloguePreamble();
  EXPECT_EQ(text.compare(0, preamble.size(), preamble), 0);
  EXPECT_NE(preamble.find("\n" + std::string(202, '-') + "\n"), std::string::npos);
  const auto preambleLines = static_cast<std::int64_t>(std::count(preamble.begin(), preamble.end(), '\n'));
  EXPECT_EQ(contents.Bodies.front().Line, preambleLines + 1);
  EXPECT_EQ(contents.LineCount, preambleLines + 20000 + 1);

  std::array<int, DynamicalGroupCount> counts{};
  for (const ElementFileBody& body : contents.Bodies) ++counts[static_cast<std::size_t>(GroupOf(body.Body))];
  const GroupShares shares = PublishedGroupShares();
  for (std::size_t g = 0; g < DynamicalGroupCount; ++g) {
    const double share = counts[g] / 20000.0;
    // Five standard deviations of a binomial count, and never below 0.1 %.
    const double tolerance = std::max(0.001, 5 * std::sqrt(shares[g] * (1 - shares[g]) / 20000));
    EXPECT_NEAR(share, shares[g], tolerance) << "group " << g;
  }
  EXPECT_EQ(counts[static_cast<std::size_t>(DynamicalGroup::Comet)], 0);
}

TEST(CatalogueTest, SharesAskedForAreKept) {
  REQUIRE_SEEDS();
  CatalogueOptions options;
  options.Lines = 4000;
  options.Shares = {};
  options.Shares[static_cast<std::size_t>(DynamicalGroup::NearEarth)] = 0.5;
  options.Shares[static_cast<std::size_t>(DynamicalGroup::JupiterTrojan)] = 0.5;
  const ElementFileContents contents = ReadElementText(Catalogue(options));
  ASSERT_EQ(contents.Bodies.size(), 4000u);
  std::map<DynamicalGroup, int> counts;
  for (const ElementFileBody& body : contents.Bodies) ++counts[GroupOf(body.Body)];
  EXPECT_EQ(counts.size(), 2u);
  EXPECT_NEAR(counts[DynamicalGroup::NearEarth] / 4000.0, 0.5, 0.04);
  // Shares that do not add up to one, or give comets, are refused.
  options.Shares[0] = 0.4;
  EXPECT_FALSE(WriteCatalogue(*Seeds(), options, [](std::string_view) {}));
  options.Shares[0] = 0.5;
  options.Shares[static_cast<std::size_t>(DynamicalGroup::JupiterTrojan)] = 0.4;
  options.Shares[static_cast<std::size_t>(DynamicalGroup::Comet)] = 0.1;
  EXPECT_FALSE(WriteCatalogue(*Seeds(), options, [](std::string_view) {}));
  EXPECT_FALSE(WriteCatalogue({}, CatalogueOptions{}, [](std::string_view) {}));
}

TEST(CatalogueTest, DesignationsOfEveryKindAndDistinct) {
  REQUIRE_SEEDS();
  CatalogueOptions options;
  options.Lines = 30000;
  const ElementFileContents contents = ReadElementText(Catalogue(options));
  ASSERT_EQ(contents.Bodies.size(), 30000u);
  std::set<std::string> packed;
  int numbered = 0, extended = 0, provisional = 0, cycleLetters = 0, survey = 0;
  for (const ElementFileBody& body : contents.Bodies) {
    const std::string& p = body.Body.PackedDesignation;
    EXPECT_TRUE(packed.insert(p).second) << p;
    if (p.size() == 5) {
      ++numbered;
      if (p[0] == '~') ++extended;
      EXPECT_EQ(body.Body.Name.front(), '(');
    } else if (p[2] == 'S') {
      ++survey;
      EXPECT_TRUE(body.Body.Name.ends_with("P-L") || body.Body.Name.ends_with("T-1") ||
                  body.Body.Name.ends_with("T-2") || body.Body.Name.ends_with("T-3"))
          << body.Body.Name;
    } else {
      ++provisional;
      if (std::isalpha(static_cast<unsigned char>(p[4]))) ++cycleLetters;
    }
  }
  // A slice of the whole: numbered up to the '~' forms beyond 619 999.
  EXPECT_NEAR(numbered / 30000.0, 0.53, 0.01);
  EXPECT_GT(extended, 1000);
  EXPECT_GT(provisional, 10000);
  EXPECT_GT(cycleLetters, 100);  // "K19Ab3C": the 100th cycle and beyond
  EXPECT_GT(survey, 20);
  // Ceres' place, the first line: number 1, packed "00001".
  EXPECT_EQ(contents.Bodies.front().Body.PackedDesignation, "00001");
  EXPECT_EQ(contents.Bodies.back().Body.PackedDesignation.size(), 7u);
}

TEST(CatalogueTest, TheSameSeedGivesTheSameFile) {
  REQUIRE_SEEDS();
  CatalogueOptions options;
  options.Lines = 500;
  const std::string first = Catalogue(options);
  EXPECT_EQ(Catalogue(options), first);
  options.Seed = 2;
  EXPECT_NE(Catalogue(options), first);
}

}  // namespace
}  // namespace orvalen
