// The stand-in MPCORB.DAT (tools/mpcorb_catalogue.h): a small slice of it
// generated here, read back by the element-file reader: every line whole,
// the groups in the shares asked for, designations of every kind. And the
// reading of a file on the machine's cores against the reading of its text
// line by line (ReadElementText), on that slice spoilt here and there: the
// same bodies, faults and line numbers, whole, cut short and cancelled.
#include "tools/mpcorb_catalogue.h"

#include <gtest/gtest.h>

#include <zlib.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>

#include "ephemeris/element_file.h"
#include "tests/support/file_bytes.h"
#include "tests/support/scratch_directory.h"

namespace orvalen {
namespace {

using test::Gzip;
using test::ScratchPath;
using test::WriteFile;

constexpr const char* SeedQuery = "/usr/share/kstars/asteroids.dat";

// The query's orbits, read once.
const std::vector<SeedOrbit>* Seeds() {
  static const std::optional<std::vector<SeedOrbit>> Loaded = [] {
    std::ifstream in(SeedQuery, std::ios::binary);
    const std::string json((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return ReadSeedOrbits(json);
  }();
  return Loaded ? &*Loaded : nullptr;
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
      EXPECT_EQ(body.Body.Name[0], '(');
    } else if (p[2] == 'S') {
      ++survey;
      const std::string_view name = body.Body.Name;
      EXPECT_TRUE(name.ends_with("P-L") || name.ends_with("T-1") || name.ends_with("T-2") ||
                  name.ends_with("T-3"))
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
  EXPECT_EQ(contents.Bodies.back().Body.PackedDesignation.Size(), 7u);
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

// ---- The reading on the machine's cores.

// Everything the two readings give, compared one by one.
void ExpectSame(const ElementFileContents& lines, const ElementFileContents& file) {
  EXPECT_EQ(file.LineCount, lines.LineCount);
  EXPECT_EQ(file.FaultCount, lines.FaultCount);
  EXPECT_EQ(file.Cancelled, lines.Cancelled);
  ASSERT_EQ(file.Bodies.size(), lines.Bodies.size());
  for (std::size_t i = 0; i < lines.Bodies.size(); ++i) {
    const ElementFileBody &a = lines.Bodies[i], &b = file.Bodies[i];
    ASSERT_EQ(b.Line, a.Line) << "body " << i;
    ASSERT_EQ(b.Body.PackedDesignation, a.Body.PackedDesignation) << "line " << a.Line;
    ASSERT_EQ(b.Body.Name, a.Body.Name);
    ASSERT_EQ(b.Body.Orbit.PerihelionDistance, a.Body.Orbit.PerihelionDistance);
    ASSERT_EQ(b.Body.Orbit.PerihelionJulianDay, a.Body.Orbit.PerihelionJulianDay);
    ASSERT_EQ(b.Body.Orbit.AscendingNode, a.Body.Orbit.AscendingNode);
    ASSERT_EQ(b.Body.Orbit.EpochJulianDay, a.Body.Orbit.EpochJulianDay);
  }
  ASSERT_EQ(file.Faults.size(), lines.Faults.size());
  for (std::size_t i = 0; i < lines.Faults.size(); ++i) {
    EXPECT_EQ(file.Faults[i].Line, lines.Faults[i].Line) << "fault " << i;
    EXPECT_EQ(file.Faults[i].Reason, lines.Faults[i].Reason) << "fault " << i;
  }
}

// A slice of the catalogue (about 4 MB: sixteen blocks or more) with every
// kind of line the reading must keep its place through, one of each in a
// block or two: unreadable lines, blank ones, carriage returns, a second
// line of dashes, a line too long to read, one longer than a block, and a
// last line without a line break.
std::string SpoiltCatalogue() {
  CatalogueOptions options;
  options.Lines = 20000;
  std::string text = Catalogue(options);
  std::string out;
  std::size_t start = 0;
  for (int line = 1; start < text.size(); ++line) {
    const std::size_t end = text.find('\n', start);
    std::string_view piece(text.data() + start, end - start);
    start = end + 1;
    switch (line % 3001) {
      case 100: out += "this line is no orbit\n"; break;
      case 700: out += "   \t\n\n"; break;
      case 1400: out += std::string(piece) + "\r\n"; continue;
      case 2100: out += "--------\n"; break;
      case 2800: out += std::string(MaxLineLength + 1, 'x') + "\n"; break;
      default: break;
    }
    if (line == 9000) out += std::string(600 * 1024, 'y') + "\n";  // longer than a block
    out += piece;
    out += '\n';
  }
  out += "00001    3.33  0.12 K2289 not a line";  // no line break at the end
  return out;
}

class ParallelReadingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!Seeds() || Seeds()->empty()) GTEST_SKIP() << SeedQuery << " is missing";
    text_ = SpoiltCatalogue();
    WriteFile(ScratchPath("catalogue.txt"), text_);
    packed_ = Gzip(text_);
    WriteFile(ScratchPath("catalogue.gz"), packed_);
  }
  std::string text_, packed_;
};

TEST_F(ParallelReadingTest, GivesWhatReadingLineByLineGives) {
  const ElementFileContents lines = ReadElementText(text_);
  // The slice is read whole but for the spoilt lines, each at its place.
  EXPECT_GT(lines.Bodies.size(), 19990u);
  EXPECT_GE(lines.FaultCount, 20);
  for (const std::string& name : {ScratchPath("catalogue.txt"), ScratchPath("catalogue.gz")}) {
    SCOPED_TRACE(name);
    ExpectSame(lines, ReadElementFile(name));
    const ElementFileBodies bodies = ReadElementFileBodies(name);
    ASSERT_EQ(bodies.Bodies.size(), lines.Bodies.size());
    EXPECT_EQ(bodies.Bodies.back().Name, lines.Bodies.back().Body.Name);
    EXPECT_EQ(bodies.FaultCount, lines.FaultCount);
    EXPECT_EQ(bodies.LineCount, lines.LineCount);
  }
  // Every line a fault: the first MaxStoredFaults kept, all counted.
  std::string wrong;
  for (int i = 0; i < 30000; ++i) wrong += "line " + std::to_string(i) + " of no orbit at all\n";
  WriteFile(ScratchPath("wrong.txt"), "preamble\n-----\n" + wrong);
  const ElementFileContents file = ReadElementFile(ScratchPath("wrong.txt"));
  ExpectSame(ReadElementText("preamble\n-----\n" + wrong), file);
  EXPECT_EQ(file.FaultCount, 30000);
  EXPECT_EQ(file.Faults.back().Line, static_cast<std::int64_t>(MaxStoredFaults) + 2);
}

// A preamble longer than several blocks: its lines are its text, no faults,
// when a line of dashes ends it, and faults when orbits come first.
TEST_F(ParallelReadingTest, APreambleOfManyBlocksEndsAtItsDashes) {
  std::string preamble;
  for (int i = 0; i < 40000; ++i) preamble += "a line of the preamble's text, " + std::to_string(i) + "\n";
  ASSERT_GT(preamble.size(), 4u * 256 * 1024);  // read on the cores
  CatalogueOptions options;
  options.Lines = 50;
  const std::string catalogue = Catalogue(options);  // a preamble of its own and its dashes
  const std::size_t dashes = catalogue.find("\n---");
  ASSERT_NE(dashes, std::string::npos);
  const std::string orbits = catalogue.substr(catalogue.find('\n', dashes + 1) + 1);
  const struct {
    std::string Text;
    std::int64_t Faults;
  } cases[] = {{preamble + catalogue, 0}, {preamble + orbits, 40000}};
  for (const auto& c : cases) {
    WriteFile(ScratchPath("preamble.txt"), c.Text);
    const ElementFileContents file = ReadElementFile(ScratchPath("preamble.txt"));
    EXPECT_EQ(file.Bodies.size(), 50u);
    EXPECT_EQ(file.FaultCount, c.Faults);
    ExpectSame(ReadElementText(c.Text), file);
  }
}

TEST_F(ParallelReadingTest, TruncatedGzipKeepsEveryLineBeforeTheCut) {
  WriteFile(ScratchPath("cut.gz"), packed_.substr(0, packed_.size() * 3 / 5));
  const ElementFileContents cut = ReadElementFile(ScratchPath("cut.gz"));
  ASSERT_FALSE(cut.Faults.empty());
  EXPECT_EQ(cut.Faults.back().Reason, "the .gz file ends early: it is truncated here");
  EXPECT_EQ(cut.Faults.back().Line, cut.LineCount + 1);
  EXPECT_GT(cut.LineCount, 10000);
  // Up to the cut, what the lines before it give.
  std::size_t end = 0;
  for (std::int64_t n = 0; n < cut.LineCount; ++n) end = text_.find('\n', end) + 1;
  ElementFileContents before = ReadElementText(text_.substr(0, end));
  before.Faults.push_back({cut.LineCount + 1, "the .gz file ends early: it is truncated here"});
  ++before.FaultCount;
  ExpectSame(before, cut);
}

TEST_F(ParallelReadingTest, CancelReturnsTheLinesReadSoFar) {
  for (const std::string& name : {ScratchPath("catalogue.txt"), ScratchPath("catalogue.gz")}) {
    SCOPED_TRACE(name);
    int calls = 0;
    const ElementFileContents stopped =
        ReadElementFile(name, [&](double) { return ++calls < 6; });
    EXPECT_TRUE(stopped.Cancelled);
    EXPECT_EQ(calls, 6);  // not told again after it asked to stop
    EXPECT_GT(stopped.Bodies.size(), 0u);
    EXPECT_LT(stopped.Bodies.size(), 19000u);
    // Every whole line read before the stop, as the lines give them.
    std::size_t end = 0;
    for (std::int64_t n = 0; n < stopped.LineCount; ++n) end = text_.find('\n', end) + 1;
    ElementFileContents before = ReadElementText(text_.substr(0, end));
    before.Cancelled = true;
    ExpectSame(before, stopped);
  }
}

}  // namespace
}  // namespace orvalen
