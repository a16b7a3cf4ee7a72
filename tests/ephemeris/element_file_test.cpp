// Element files: the preamble, blank lines and line numbers, plain and .gz
// files (a .gz written here with zlib, then cut short and spoiled), missing
// files, the progress and its cancel, and the bundled set.
#include "ephemeris/element_file.h"
#include "tests/support/file_bytes.h"
#include "tests/support/scratch_directory.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace orvalen {
namespace {

using test::Gzip;
using test::ScratchPath;
using test::WriteFile;

constexpr const char* CeresLine =
    "00001    3.33  0.12 K2289 334.32717   73.53163   80.26644   10.58680  0.0786358  "
    "0.21418055   2.7666190    JPL 48                                     JPL SBDB   0000 (1) "
    "Ceres";
constexpr const char* HalleyLine =
    "0001P         1986 02 22.6950  0.598630  0.966503  112.1408   59.2191  162.1946  20220824   "
    "4.0  6.0  1P/Halley                                                98, 1083";

// A text of count lines, minor planets and comets in turn.
std::string ManyLines(int count) {
  std::string text;
  for (int i = 0; i < count; ++i) {
    text += i % 2 ? HalleyLine : CeresLine;
    text += '\n';
  }
  return text;
}

// The start of a .gz file whose data stops after text, flushed to a byte
// boundary: a file cut off just after that text.
std::string GzipCutAfter(const std::string& text) {
  z_stream z{};
  EXPECT_EQ(deflateInit2(&z, 6, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY), Z_OK);
  std::string out(deflateBound(&z, text.size()) + 64, '\0');
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
  z.avail_in = static_cast<uInt>(text.size());
  z.next_out = reinterpret_cast<Bytef*>(out.data());
  z.avail_out = static_cast<uInt>(out.size());
  EXPECT_EQ(deflate(&z, Z_SYNC_FLUSH), Z_OK);
  out.resize(z.total_out);
  deflateEnd(&z);
  return out;
}

std::vector<std::int64_t> BodyLines(const ElementFileContents& c) {
  std::vector<std::int64_t> lines;
  for (const auto& b : c.Bodies) lines.push_back(b.Line);
  return lines;
}

std::vector<std::int64_t> FaultLines(const ElementFileContents& c) {
  std::vector<std::int64_t> lines;
  for (const auto& f : c.Faults) lines.push_back(f.Line);
  return lines;
}

TEST(ElementTextTest, SkipsThePreambleAndCountsEveryLine) {
  const std::string text = std::string("MINOR PLANET CENTER ORBIT DATABASE (MPCORB)\n") +
                           "Some free text, 10.5 and all.\n" +  // 2
                           "\n" +                               // 3
                           "Des'n     H     G   Epoch     M\n" +  // 4
                           "-----------------------------------\n" +  // 5
                           CeresLine + "\n" +                   // 6
                           "\n" +                               // 7
                           "   \r\n" +                          // 8
                           "not an element line\n" +            // 9
                           HalleyLine + "\r\n" +                // 10
                           "------\n" +                         // 11
                           CeresLine;                           // 12, no line break
  const ElementFileContents c = ReadElementText(text);
  EXPECT_EQ(c.LineCount, 12);
  EXPECT_EQ(BodyLines(c), (std::vector<std::int64_t>{6, 10, 12}));
  EXPECT_EQ(FaultLines(c), (std::vector<std::int64_t>{9, 11}));
  EXPECT_EQ(c.FaultCount, 2);
  EXPECT_EQ(c.Faults[1].Reason, "a line of dashes after the first elements");
  ASSERT_EQ(c.Bodies.size(), 3u);
  EXPECT_EQ(c.Bodies[1].Body.Name, "1P/Halley");
  EXPECT_FALSE(c.Cancelled);
}

TEST(ElementTextTest, WithoutDashesThereIsNoPreamble) {
  const std::string text = std::string("a heading\n") + CeresLine + "\nmore text\n";
  const ElementFileContents c = ReadElementText(text);
  EXPECT_EQ(BodyLines(c), (std::vector<std::int64_t>{2}));
  EXPECT_EQ(FaultLines(c), (std::vector<std::int64_t>{1, 3}));
  // A text with no body at all: every line is a fault.
  EXPECT_EQ(FaultLines(ReadElementText("one\ntwo\n")), (std::vector<std::int64_t>{1, 2}));
  EXPECT_EQ(ReadElementText("").LineCount, 0);
}

TEST(ElementTextTest, KeepsTheFirstFaultsAndCountsThemAll) {
  std::string text;
  for (std::size_t i = 0; i < MaxStoredFaults + 5; ++i) text += "x\n";
  text += std::string(MaxLineLength + 1, '0') + "\n" + CeresLine + "\n";
  const ElementFileContents c = ReadElementText(text);
  EXPECT_EQ(c.Faults.size(), MaxStoredFaults);
  EXPECT_EQ(c.FaultCount, static_cast<std::int64_t>(MaxStoredFaults) + 6);
  EXPECT_EQ(BodyLines(c), (std::vector<std::int64_t>{static_cast<std::int64_t>(MaxStoredFaults) + 7}));
  const ElementFileContents longLine = ReadElementText(std::string(MaxLineLength + 1, '-') + "\n");
  ASSERT_EQ(longLine.Faults.size(), 1u);
  EXPECT_EQ(longLine.Faults[0].Reason, "the line is longer than 4096 characters");
}

TEST(ElementTextTest, ProgressRisesToOneAndCancels) {
  const std::string text = ManyLines(20000);  // about 3.4 MB: several chunks
  std::vector<double> seen;
  const ElementFileContents all = ReadElementText(text, [&](double done) {
    seen.push_back(done);
    return true;
  });
  EXPECT_EQ(all.Bodies.size(), 20000u);
  ASSERT_GE(seen.size(), 3u);
  EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
  EXPECT_GE(seen.front(), 0);
  EXPECT_EQ(seen.back(), 1);

  const ElementFileContents stopped = ReadElementText(text, [](double) { return false; });
  EXPECT_TRUE(stopped.Cancelled);
  EXPECT_LT(stopped.Bodies.size(), 20000u);
}

class ElementFileTest : public ::testing::Test {
 protected:
  // The text of the tests: a preamble, then 400 lines.
  const std::string text_ = "preamble\n----------\n" + ManyLines(400);
};

TEST_F(ElementFileTest, ReadsPlainAndGzipFilesAlike) {
  WriteFile(ScratchPath("elements.txt"), text_);
  WriteFile(ScratchPath("elements.dat"), Gzip(text_));  // told by its bytes, not its name
  const ElementFileContents plain = ReadElementFile(ScratchPath("elements.txt"));
  const ElementFileContents packed = ReadElementFile(ScratchPath("elements.dat"));
  EXPECT_TRUE(plain.Faults.empty());
  EXPECT_TRUE(packed.Faults.empty());
  ASSERT_EQ(plain.Bodies.size(), 400u);
  ASSERT_EQ(packed.Bodies.size(), 400u);
  for (std::size_t i = 0; i < 400; ++i) {
    EXPECT_EQ(packed.Bodies[i].Line, static_cast<std::int64_t>(i) + 3);
    EXPECT_EQ(packed.Bodies[i].Body.Name, plain.Bodies[i].Body.Name);
    EXPECT_EQ(packed.Bodies[i].Body.Orbit.PerihelionJulianDay,
              plain.Bodies[i].Body.Orbit.PerihelionJulianDay);
  }
  // Two members one after the other are one text.
  WriteFile(ScratchPath("twice.gz"), Gzip(text_) + Gzip(ManyLines(3)));
  EXPECT_EQ(ReadElementFile(ScratchPath("twice.gz")).Bodies.size(), 403u);
}

TEST_F(ElementFileTest, TruncatedGzipKeepsTheLinesBeforeTheCut) {
  const std::string packed = Gzip(text_);
  WriteFile(ScratchPath("cut.gz"), packed.substr(0, packed.size() / 2));
  const ElementFileContents c = ReadElementFile(ScratchPath("cut.gz"));
  ASSERT_EQ(c.Faults.size(), 1u);
  EXPECT_EQ(c.Faults[0].Reason, "the .gz file ends early: it is truncated here");
  // The fault is at the line that was cut, the one after the last read.
  EXPECT_EQ(c.Faults[0].Line, c.LineCount + 1);
  EXPECT_GT(c.Bodies.size(), 0u);
  EXPECT_LT(c.Bodies.size(), 400u);
  EXPECT_EQ(c.Bodies.back().Line, c.LineCount);

  // Cut inside the name of a line whose elements are all there: that line is
  // not read, though its columns would read.
  const std::string cutText = text_ + std::string(CeresLine).substr(0, 170);
  WriteFile(ScratchPath("cut-in-line.gz"), GzipCutAfter(cutText));
  const ElementFileContents inLine = ReadElementFile(ScratchPath("cut-in-line.gz"));
  EXPECT_EQ(inLine.Bodies.size(), 400u);
  EXPECT_EQ(inLine.LineCount, 402);
  ASSERT_EQ(inLine.Faults.size(), 1u);
  EXPECT_EQ(FaultText("cut-in-line.gz", inLine.Faults[0]),
            "cut-in-line.gz:403: the .gz file ends early: it is truncated here");

  WriteFile(ScratchPath("header-only.gz"), packed.substr(0, 12));
  EXPECT_EQ(ReadElementFile(ScratchPath("header-only.gz")).Faults.size(), 1u);
}

TEST_F(ElementFileTest, CorruptGzipIsReported) {
  std::string packed = Gzip(text_);
  // A checksum that does not match: nothing of the file is kept.
  std::string badChecksum = packed;
  badChecksum[badChecksum.size() - 8] ^= 0x55;
  WriteFile(ScratchPath("checksum.gz"), badChecksum);
  const ElementFileContents checksum = ReadElementFile(ScratchPath("checksum.gz"));
  EXPECT_TRUE(checksum.Bodies.empty());
  ASSERT_EQ(checksum.Faults.size(), 1u);
  EXPECT_EQ(checksum.Faults[0].Line, 0);
  EXPECT_EQ(FaultText("checksum.gz", checksum.Faults[0]),
            "checksum.gz: the .gz file is corrupt: its checksum does not match its data (zlib: "
            "incorrect data check), so none of it is read");

  // Compressed data that does not inflate, after a valid header.
  std::string garbage = packed.substr(0, 10) + std::string(200, '\xff');
  WriteFile(ScratchPath("garbage.gz"), garbage);
  const ElementFileContents broken = ReadElementFile(ScratchPath("garbage.gz"));
  EXPECT_TRUE(broken.Bodies.empty());
  ASSERT_EQ(broken.Faults.size(), 1u);
  EXPECT_EQ(broken.Faults[0].Line, 1);
  EXPECT_TRUE(broken.Faults[0].Reason.starts_with("the .gz file is corrupt here"))
      << broken.Faults[0].Reason;

  // Bytes after the last member that are none.
  WriteFile(ScratchPath("trailing.gz"), packed + "junk");
  const ElementFileContents trailing = ReadElementFile(ScratchPath("trailing.gz"));
  EXPECT_EQ(trailing.Bodies.size(), 400u);
  ASSERT_EQ(trailing.Faults.size(), 1u);
  EXPECT_EQ(trailing.Faults[0].Reason,
            "bytes after the end of the compressed data that are no .gz member");
}

TEST_F(ElementFileTest, MissingFileAndFolderAreFaults) {
  const ElementFileContents missing = ReadElementFile("no-such-file.txt");
  EXPECT_TRUE(missing.Bodies.empty());
  ASSERT_EQ(missing.Faults.size(), 1u);
  EXPECT_EQ(FaultText("no-such-file.txt", missing.Faults[0]),
            "no-such-file.txt: cannot open: No such file or directory");
  const ElementFileContents folder = ReadElementFile(".");
  ASSERT_EQ(folder.Faults.size(), 1u);
  EXPECT_EQ(folder.Faults[0].Reason, "a folder, not an element file");
  EXPECT_EQ(FaultText("f.txt", {7, "a reason"}), "f.txt:7: a reason");
}

TEST_F(ElementFileTest, FileProgressRisesToOneAndCancels) {
  const std::string big = ManyLines(20000);
  WriteFile(ScratchPath("big.txt"), big);
  WriteFile(ScratchPath("big.gz"), Gzip(big));
  for (const std::string& name : {ScratchPath("big.txt"), ScratchPath("big.gz")}) {
    SCOPED_TRACE(name);
    std::vector<double> seen;
    const ElementFileContents c = ReadElementFile(name, [&](double done) {
      seen.push_back(done);
      return true;
    });
    EXPECT_EQ(c.Bodies.size(), 20000u);
    ASSERT_GE(seen.size(), 2u);
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
    EXPECT_EQ(seen.back(), 1);
    const ElementFileContents stopped = ReadElementFile(name, [](double) { return false; });
    EXPECT_TRUE(stopped.Cancelled);
    EXPECT_LT(stopped.Bodies.size(), 20000u);
  }
}

TEST(BundledBodiesTest, ReadsWholeWithTheKnownNames) {
  const ElementFileContents c = ReadElementFile(ORVALEN_BUNDLED_BODIES);
  for (const auto& f : c.Faults) ADD_FAILURE() << FaultText("bundled-bodies.dat", f);
  std::set<std::string> names;
  int minorPlanets = 0;
  for (const auto& b : c.Bodies) {
    names.insert(b.Body.Name);
    minorPlanets += b.Body.Kind == SmallBodyKind::MinorPlanet;
  }
  EXPECT_EQ(minorPlanets, 10);
  for (const char* name :
       {"(1) Ceres", "(4) Vesta", "(2) Pallas", "(10) Hygiea", "(704) Interamnia", "(52) Europa",
        "(511) Davida", "(87) Sylvia", "(15) Eunomia", "(31) Euphrosyne", "1P/Halley", "2P/Encke",
        "67P/Churyumov-Gerasimenko", "C/1995 O1 (Hale-Bopp)", "9P/Tempel", "46P/Wirtanen",
        "21P/Giacobini-Zinner", "55P/Tempel-Tuttle", "109P/Swift-Tuttle", "C/2020 F3 (NEOWISE)",
        "12P/Pons-Brooks"})
    EXPECT_TRUE(names.count(name)) << name;
  EXPECT_GE(c.Bodies.size(), 22u);
}

}  // namespace
}  // namespace orvalen
