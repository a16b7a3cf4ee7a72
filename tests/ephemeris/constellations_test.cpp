// Constellations from the IAU boundaries (N. G. Roman 1987, CDS VI/42).
//
// Sources:
// - Roman's table itself (ephemeris/data/constellation-boundaries-roman1987.dat),
//   read by hand by Roman's rule for the B1875.0 cases.
// - J2000 positions of bright stars, to the arcsecond as star atlases and
//   the Yale Bright Star Catalogue (5th ed.) give them, and the constellations
//   they belong to by name (alpha Canis Majoris is Sirius, and so on); each
//   lies far inside its constellation.
#include "ephemeris/constellations.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <set>
#include <string>

namespace orvalen {
namespace {

std::string AbbreviationAt(int index) {
  return std::string(ConstellationNameOf(index).Abbreviation);
}

TEST(ConstellationNames, EightyEightDistinctNamesInTheIauSpelling) {
  std::set<std::string> abbreviations, names;
  for (int i = 0; i < ConstellationCount; ++i) {
    const ConstellationName name = ConstellationNameOf(i);
    EXPECT_EQ(name.Abbreviation.size(), 3u) << i;
    EXPECT_FALSE(name.LatinName.empty()) << i;
    EXPECT_NE(name.LatinName.back(), ' ') << i;
    abbreviations.insert(std::string(name.Abbreviation));
    names.insert(std::string(name.LatinName));
    EXPECT_EQ(ConstellationIndex(name.Abbreviation), i) << name.Abbreviation;
  }
  EXPECT_EQ(abbreviations.size(), 88u);
  EXPECT_EQ(names.size(), 88u);
  // First and last, one with a space, one with a diaeresis (UTF-8), and the
  // three spellings the shared list had wrong.
  EXPECT_EQ(ConstellationNameOf(0).LatinName, "Andromeda");
  EXPECT_EQ(ConstellationNameOf(87).LatinName, "Vulpecula");
  EXPECT_EQ(ConstellationNameOf(ConstellationIndex("CVn")).LatinName, "Canes Venatici");
  EXPECT_EQ(ConstellationNameOf(ConstellationIndex("Boo")).LatinName, "Bo\xC3\xB6tes");
  EXPECT_EQ(ConstellationNameOf(ConstellationIndex("Cha")).LatinName, "Chamaeleon");
  EXPECT_EQ(ConstellationNameOf(ConstellationIndex("Oph")).LatinName, "Ophiuchus");
  EXPECT_EQ(ConstellationNameOf(ConstellationIndex("PsA")).LatinName, "Piscis Austrinus");
}

TEST(ConstellationNames, UnknownInputsGiveNothing) {
  EXPECT_EQ(ConstellationIndex("uma"), -1);  // case matters
  EXPECT_EQ(ConstellationIndex(""), -1);
  EXPECT_EQ(ConstellationIndex("Ursa Major"), -1);
  EXPECT_TRUE(ConstellationNameOf(-1).Abbreviation.empty());
  EXPECT_TRUE(ConstellationNameOf(88).LatinName.empty());
}

struct B1875Case {
  double RightAscension;  // hours, B1875.0
  double Declination;     // degrees, B1875.0
  const char* Constellation;
  const char* Why;
};

// The first rows of Roman's table:
//    0.0000 24.0000  88.0000 UMi
//    8.0000 14.5000  86.5000 UMi
//   21.0000 23.0000  86.1667 UMi
//   18.0000 21.0000  86.0000 UMi
//    0.0000  8.0000  85.0000 Cep
//    9.1667 10.6667  82.0000 Cam
//   ...
//    7.9667  9.1667  73.5000 Cam   (the 15th)
// and its last, 0.0000 24.0000 -90.0000 Oct.
constexpr B1875Case B1875[] = {
    {0.0, 90.0, "UMi", "the pole"},
    {12.0, 88.0, "UMi", "a lower declination is inside"},
    {10.0, 86.5, "UMi", "the same on the second row"},
    {10.0, 86.49, "Cam", "just below it the sixth row holds"},
    {8.0, 86.6, "UMi", "a lower right ascension is inside"},
    {7.9999, 86.6, "Cep", "the fifth row"},
    {8.0, 85.5, "Cam", "an upper right ascension is outside the fifth row"},
    {7.9999, 85.5, "Cep", "below it the fifth row holds"},
    {23.0, 86.17, "Cep", "the third row ends at 23h"},
    {22.9999, 86.17, "UMi", "and holds up to it"},
    {5.0, -90.0, "Oct", "the south pole"},
    {-1.5, 86.2, "UMi", "-1.5h is 22.5h"},
    {24.0, 86.6, "Cep", "24h is 0h"},
    {36.0, 88.5, "UMi", "36h is 12h"},
    {3.0, 100.0, "UMi", "beyond the pole counts as the pole"},
    {3.0, -100.0, "Oct", "and at the south pole too"},
};

TEST(ConstellationAtB1875, ReadsRomansTableByHisRule) {
  for (const auto& c : B1875)
    EXPECT_EQ(AbbreviationAt(ConstellationAtB1875(c.RightAscension, c.Declination)),
              c.Constellation)
        << c.Why;
}

struct Star {
  const char* Name;
  int RaHours, RaMinutes;
  double RaSeconds;
  int DecSign, DecDegrees, DecMinutes, DecSeconds;
  const char* Constellation;
};

// J2000 positions (right ascension h m s, declination d m s).
constexpr Star Stars[] = {
    {"Sirius", 6, 45, 8.9, -1, 16, 42, 58, "CMa"},
    {"Canopus", 6, 23, 57.1, -1, 52, 41, 44, "Car"},
    {"Arcturus", 14, 15, 39.7, +1, 19, 10, 57, "Boo"},
    {"Vega", 18, 36, 56.3, +1, 38, 47, 1, "Lyr"},
    {"Capella", 5, 16, 41.4, +1, 45, 59, 53, "Aur"},
    {"Rigel", 5, 14, 32.3, -1, 8, 12, 6, "Ori"},
    {"Procyon", 7, 39, 18.1, +1, 5, 13, 30, "CMi"},
    {"Betelgeuse", 5, 55, 10.3, +1, 7, 24, 25, "Ori"},
    {"Achernar", 1, 37, 42.8, -1, 57, 14, 12, "Eri"},
    {"Altair", 19, 50, 47.0, +1, 8, 52, 6, "Aql"},
    {"Aldebaran", 4, 35, 55.2, +1, 16, 30, 33, "Tau"},
    {"Spica", 13, 25, 11.6, -1, 11, 9, 41, "Vir"},
    {"Antares", 16, 29, 24.4, -1, 26, 25, 55, "Sco"},
    {"Pollux", 7, 45, 18.9, +1, 28, 1, 34, "Gem"},
    {"Fomalhaut", 22, 57, 39.0, -1, 29, 37, 20, "PsA"},
    {"Deneb", 20, 41, 25.9, +1, 45, 16, 49, "Cyg"},
    {"Regulus", 10, 8, 22.3, +1, 11, 58, 2, "Leo"},
    {"Acrux", 12, 26, 35.9, -1, 63, 5, 57, "Cru"},
    {"Polaris", 2, 31, 49.1, +1, 89, 15, 51, "UMi"},
    {"sigma Octantis", 21, 8, 46.9, -1, 88, 57, 23, "Oct"},
    {"Dubhe", 11, 3, 43.7, +1, 61, 45, 3, "UMa"},
    {"Rasalhague", 17, 34, 56.1, +1, 12, 33, 36, "Oph"},
    {"Alpha Centauri", 14, 39, 36.5, -1, 60, 50, 2, "Cen"},
};

TEST(ConstellationAtJ2000, BrightStarsLieInTheirConstellations) {
  for (const auto& s : Stars) {
    const double ra = s.RaHours + s.RaMinutes / 60.0 + s.RaSeconds / 3600;
    const double dec = s.DecSign * (s.DecDegrees + s.DecMinutes / 60.0 + s.DecSeconds / 3600.0);
    EXPECT_EQ(AbbreviationAt(ConstellationAtJ2000Angles(ra, dec)), s.Constellation) << s.Name;
    // The same direction as a vector of any length.
    const double a = ra * std::numbers::pi / 12, d = dec * std::numbers::pi / 180;
    const double k = 3.7;
    EXPECT_EQ(AbbreviationAt(ConstellationAtJ2000(k * std::cos(d) * std::cos(a),
                                                  k * std::cos(d) * std::sin(a), k * std::sin(d))),
              s.Constellation)
        << s.Name;
  }
}

// Between J2000 and B1875 the equinox moved 1.7 degrees along the ecliptic.
// Algenib (gamma Pegasi, J2000 0h13m14.2s +15d11'01") lies some 0.3 degrees
// inside Pegasus once precessed to B1875; its J2000 coordinates read as
// B1875 ones would fall in Pisces.
TEST(ConstellationAtJ2000, PrecessesToB1875BeforeTheLookUp) {
  const double ra = 13 / 60.0 + 14.2 / 3600, dec = 15 + 11 / 60.0 + 1 / 3600.0;
  EXPECT_EQ(AbbreviationAt(ConstellationAtJ2000Angles(ra, dec)), "Peg");
  EXPECT_EQ(AbbreviationAt(ConstellationAtB1875(ra, dec)), "Psc");
}

TEST(Constellations, NonFiniteOrEmptyDirectionsGiveMinusOne) {
  constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
  constexpr double Inf = std::numeric_limits<double>::infinity();
  EXPECT_EQ(ConstellationAtB1875(NaN, 0), -1);
  EXPECT_EQ(ConstellationAtB1875(0, NaN), -1);
  EXPECT_EQ(ConstellationAtB1875(Inf, 0), -1);
  EXPECT_EQ(ConstellationAtJ2000Angles(0, -Inf), -1);
  EXPECT_EQ(ConstellationAtJ2000(0, 0, 0), -1);
  EXPECT_EQ(ConstellationAtJ2000(1, NaN, 0), -1);
  // Huge, tiny and subnormal vectors still have a direction.
  EXPECT_EQ(AbbreviationAt(ConstellationAtJ2000(0, 0, 1e300)), "UMi");
  EXPECT_EQ(AbbreviationAt(ConstellationAtJ2000(0, 0, -1e-320)), "Oct");
}

}  // namespace
}  // namespace orvalen
