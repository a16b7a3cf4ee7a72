#include "tools/mpcorb_catalogue.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <numbers>

#include "ephemeris/calendar.h"
#include "ephemeris/mpc_format.h"

namespace orvalen {
namespace {

// ---- The query's JSON: just the shape the JPL Small-Body Database answers in.

class JsonRows {
 public:
  explicit JsonRows(std::string_view text) : text_(text) {}

  // The names of "fields", in order.
  std::optional<std::vector<std::string>> Fields() {
    if (!Seek("\"fields\"") || !Expect(':') || !Expect('[')) return std::nullopt;
    std::vector<std::string> fields;
    for (;;) {
      std::optional<std::string> value;
      if (!Value(value) || !value) return std::nullopt;
      fields.push_back(*value);
      if (Expect(']')) return fields;
      if (!Expect(',')) return std::nullopt;
    }
  }

  // Positions the reader at the first row of "data".
  bool StartData() { return Seek("\"data\"") && Expect(':') && Expect('['); }

  // The next row (null values empty), or nothing at the end of "data" or
  // on text of another shape (failed_ set).
  std::optional<std::vector<std::optional<std::string>>> Row() {
    if (done_) return std::nullopt;
    if (Expect(']')) {
      done_ = true;
      return std::nullopt;
    }
    if (rows_ > 0 && !Expect(',')) return Fail();
    if (!Expect('[')) return Fail();
    std::vector<std::optional<std::string>> row;
    for (;;) {
      std::optional<std::string> value;
      if (!Value(value)) return Fail();
      row.push_back(std::move(value));
      if (Expect(']')) break;
      if (!Expect(',')) return Fail();
    }
    ++rows_;
    return row;
  }

  bool Failed() const { return failed_; }

 private:
  std::nullopt_t Fail() {
    failed_ = done_ = true;
    return std::nullopt;
  }

  bool Seek(std::string_view key) {
    const std::size_t at = text_.find(key, place_);
    if (at == std::string_view::npos) return false;
    place_ = at + key.size();
    return true;
  }

  void SkipBlanks() {
    while (place_ < text_.size() && std::strchr(" \t\r\n", text_[place_]) && text_[place_] != 0)
      ++place_;
  }

  bool Expect(char c) {
    SkipBlanks();
    if (place_ < text_.size() && text_[place_] == c) {
      ++place_;
      return true;
    }
    return false;
  }

  // A string (no escapes other than \" and \\) or null.
  bool Value(std::optional<std::string>& value) {
    SkipBlanks();
    if (text_.substr(place_, 4) == "null") {
      place_ += 4;
      value.reset();
      return true;
    }
    if (!Expect('"')) return false;
    std::string s;
    while (place_ < text_.size() && text_[place_] != '"') {
      if (text_[place_] == '\\' && place_ + 1 < text_.size()) ++place_;
      s += text_[place_++];
    }
    if (place_ >= text_.size()) return false;
    ++place_;
    value = std::move(s);
    return true;
  }

  std::string_view text_;
  std::size_t place_ = 0;
  std::size_t rows_ = 0;
  bool done_ = false;
  bool failed_ = false;
};

std::optional<double> Number(const std::optional<std::string>& text) {
  if (!text || text->empty()) return std::nullopt;
  char* end = nullptr;
  const double value = std::strtod(text->c_str(), &end);
  if (end != text->c_str() + text->size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

// ---- Random numbers: the same on every machine and library (the standard
// distributions are not).

class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed) {}

  std::uint64_t Next() {  // splitmix64
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  // In [0, 1).
  double Uniform() { return static_cast<double>(Next() >> 11) * 0x1.0p-53; }
  double Uniform(double low, double high) { return low + (high - low) * Uniform(); }
  // Standard normal (Box and Muller).
  double Normal() {
    const double u = 1 - Uniform(), v = Uniform();
    return std::sqrt(-2 * std::log(u)) * std::cos(2 * std::numbers::pi * v);
  }
  std::size_t Below(std::size_t n) { return static_cast<std::size_t>(Uniform() * static_cast<double>(n)); }

 private:
  std::uint64_t state_;
};

// ---- Elements.

// Gauss' constant in degrees a day.
const double DegreesPerDay = GaussConstant * 180 / std::numbers::pi;

// The epoch of most lines: 2025 May 5.0 TT ("K2555"), as the MPC's own
// export of 2025 has it; the rest keep older epochs.
constexpr CalendarDay StandardEpoch{2025, 5, 5};

double Turn(double degrees) {
  degrees = std::fmod(degrees, 360.0);
  return degrees < 0 ? degrees + 360 : degrees;
}

// Rounded as the column writes it (so that the line's value is checked, not
// the unrounded one), and kept inside [0, 360).
double Rounded(double value, double scale) { return std::round(value * scale) / scale; }
double RoundedAngle(double degrees) {
  const double r = Rounded(Turn(degrees), 1e5);
  return r >= 360 ? r - 360 : r;
}

struct Elements {
  double A = 0, E = 0, I = 0, Node = 0, Peri = 0, M = 0, H = 0, G = 0.15;
};

DynamicalGroup GroupOfElements(const Elements& e) {
  return MinorPlanetGroup(e.A, e.E, e.A * (1 - e.E));
}

// The seed's elements at the day epochJulianDay: M moved on by the mean
// motion, the rest as they are.
Elements AtEpoch(const SeedOrbit& seed, double epochJulianDay) {
  Elements e;
  e.A = seed.SemiMajorAxis;
  e.E = seed.Eccentricity;
  e.I = seed.Inclination;
  e.Node = seed.AscendingNode;
  e.Peri = seed.PerihelionArgument;
  const double days = epochJulianDay - (seed.EpochModifiedJulianDay + 2400000.5);
  e.M = Turn(seed.MeanAnomaly + DegreesPerDay * std::pow(e.A, -1.5) * days);
  e.H = seed.AbsoluteMagnitude;
  e.G = seed.SlopeParameter;
  return e;
}

// One perturbed orbit of group drawn from pool (seeds in it, or borrowed).
Elements Perturbed(DynamicalGroup group, const std::vector<const SeedOrbit*>& pool,
                   double epochJulianDay, Random& random) {
  const SeedOrbit& seed = *pool[random.Below(pool.size())];
  Elements e = AtEpoch(seed, epochJulianDay);
  const double longitude = e.Node + e.Peri + e.M;  // λ
  const double perihelion = e.Node + e.Peri;       // ϖ
  switch (group) {
    case DynamicalGroup::NearEarth: {
      // The query holds few; a and q drawn wide about the inner seeds' a.
      const double q = 1.3 * std::sqrt(random.Uniform(0.01, 1.0));
      const double a = std::max(q * 1.02, e.A * std::exp(0.35 * random.Normal()) * 0.75);
      e.A = a;
      e.E = 1 - q / a;
      e.I = std::abs(e.I + 9 * random.Normal());
      e.H = random.Uniform(14, 26);
      break;
    }
    case DynamicalGroup::MarsCrosser: {
      const double q = random.Uniform(1.3, 1.666);
      e.A = random.Uniform(q + 0.05, 3.2);
      e.E = 1 - q / e.A;
      e.I = std::abs(e.I + 5 * random.Normal());
      e.H = random.Uniform(13, 19.5);
      break;
    }
    case DynamicalGroup::JupiterTrojan:
    case DynamicalGroup::Hilda:
      // Held by Jupiter: their mean longitudes (and the Hildas' perihelia)
      // keep to the resonance, so those are kept, the rest spun.
      e.A *= 1 + 0.003 * random.Normal();
      e.E = std::abs(e.E + 0.01 * random.Normal());
      e.I = std::abs(e.I + 1.0 * random.Normal());
      e.Node = random.Uniform(0, 360);
      e.Peri = group == DynamicalGroup::Hilda ? perihelion + 3 * random.Normal() - e.Node
                                              : random.Uniform(0, 360);
      e.M = longitude + 4 * random.Normal() - e.Node - e.Peri;
      e.H = group == DynamicalGroup::Hilda ? random.Uniform(11, 17.5) : random.Uniform(11, 16.5);
      break;
    case DynamicalGroup::BeyondJupiter:
      e.A *= 1 + 0.01 * random.Normal();
      e.E = std::abs(e.E + 0.01 * random.Normal());
      e.I = std::abs(e.I + 1.0 * random.Normal());
      e.Node = random.Uniform(0, 360);
      e.Peri = random.Uniform(0, 360);
      e.M = random.Uniform(0, 360);
      e.H = std::clamp(e.H + 0.5 * random.Normal(), 0.0, 16.0);
      break;
    default:
      // The main belt and the rest of the inner system: a kept within 0.4 %
      // so that the Kirkwood gaps stay open, the angles spun.
      e.A *= 1 + 0.004 * random.Normal();
      e.E = std::abs(e.E + 0.01 * random.Normal());
      e.I = std::abs(e.I + 0.7 * random.Normal());
      e.Node = random.Uniform(0, 360);
      e.Peri = random.Uniform(0, 360);
      e.M = random.Uniform(0, 360);
      e.H = std::clamp(13 + 5 * random.Uniform() + 1.5 * random.Normal(), e.H, 21.9);
      break;
  }
  if (e.I > 180) e.I = 360 - e.I;
  // As the columns will hold them.
  e.A = Rounded(e.A, 1e7);
  e.E = Rounded(e.E, 1e7);
  e.I = Rounded(e.I, 1e5);
  e.Node = RoundedAngle(e.Node);
  e.Peri = RoundedAngle(e.Peri);
  e.M = RoundedAngle(e.M);
  e.H = Rounded(e.H, 100);
  e.G = Rounded(e.G, 100);
  return e;
}

bool Writable(const Elements& e) {
  return e.A > 0 && e.A < 999 && e.E >= 0 && e.E < 0.99 && e.I >= 0 && e.I <= 180 &&
         e.H > -10 && e.H < 99;
}

// ---- Designations.

// The numbered share of the catalogue: 740 000 numbered minor planets of
// about 1.4 million orbits (MPC, October 2024).
constexpr double NumberedShare = 0.53;
// One unnumbered body in this many has a survey designation (P-L, T-1, T-2,
// T-3): a few thousand of the 660 000 unnumbered orbits.
constexpr std::int64_t SurveyEvery = 211;

constexpr char Base62[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
// Half-months A-Y and the second letters A-Z, both without I.
constexpr char HalfMonths[] = "ABCDEFGHJKLMNOPQRSTUVWXY";
constexpr char SecondLetters[] = "ABCDEFGHJKLMNOPQRSTUVWXYZ";

std::string PackedProvisional(int year, int halfMonth, int secondLetter, int cycle) {
  std::string packed(7, ' ');
  packed[0] = static_cast<char>('A' + year / 100 - 10);
  packed[1] = static_cast<char>('0' + year / 10 % 10);
  packed[2] = static_cast<char>('0' + year % 10);
  packed[3] = HalfMonths[halfMonth];
  packed[4] = Base62[cycle / 10];
  packed[5] = static_cast<char>('0' + cycle % 10);
  packed[6] = SecondLetters[secondLetter];
  return packed;
}

// The packed designation of the unnumbered body u (0, 1, ...): a
// provisional designation of 2017-2024 (cycles up to some 140, so that the
// letter forms of 100 and more come in), or a survey designation.
std::string UnnumberedDesignation(std::int64_t u) {
  if (u % SurveyEvery == SurveyEvery - 1) {
    const std::int64_t s = u / SurveyEvery;
    static constexpr const char* Surveys[] = {"PLS", "T1S", "T2S", "T3S"};
    char packed[8];
    std::snprintf(packed, sizeof packed, "%s%04d", Surveys[s % 4],
                  static_cast<int>(2001 + s / 4 % 7998));
    return packed;
  }
  const std::int64_t q = u - u / SurveyEvery;
  const int year = 2017 + static_cast<int>(q % 8);
  std::int64_t rest = q / 8;
  const int half = static_cast<int>(rest % 24);
  rest /= 24;
  const int letter = static_cast<int>(rest % 25);
  const int cycle = static_cast<int>(rest / 25 % 620);
  return PackedProvisional(year, half, letter, cycle);
}

// A name for the numbered body (made of syllables, not a real name), or
// nothing: the first 25 000 numbers are named, one in 40 after them.
std::optional<std::string> NameOf(std::int64_t number) {
  if (number > 25000 && number % 40 != 0) return std::nullopt;
  static constexpr const char* Syllables[] = {"ka", "lo", "mi", "ne", "ra", "to", "vi", "sa",
                                              "de", "ul", "an", "or", "is", "be", "gu", "fe",
                                              "ha", "zo", "pi", "el", "tra", "nor", "ves", "lin"};
  std::uint64_t k = static_cast<std::uint64_t>(number) * 0x9E3779B97F4A7C15ull;
  const int count = 2 + static_cast<int>(k % 3);
  std::string name;
  for (int s = 0; s < count; ++s) {
    k = k * 6364136223846793005ull + 1442695040888963407ull;
    name += Syllables[(k >> 33) % 24];
  }
  name[0] = static_cast<char>(name[0] - 'a' + 'A');
  return name;
}

// The packed epoch of a calendar day.
std::string PackedDate(const CalendarDay& day) {
  std::string packed(5, ' ');
  packed[0] = static_cast<char>('A' + day.Year / 100 - 10);
  packed[1] = static_cast<char>('0' + day.Year / 10 % 10);
  packed[2] = static_cast<char>('0' + day.Year % 10);
  packed[3] = Base62[day.Month];
  packed[4] = Base62[day.Day];
  return packed;
}

// ---- The line.

class LineWriter {
 public:
  LineWriter() { line_.fill(' '); }

  // text right-aligned in columns first..last (1-based, as the MPC numbers them).
  void Put(int first, int last, std::string_view text) {
    const int width = last - first + 1;
    const int size = std::min<int>(width, static_cast<int>(text.size()));
    std::memcpy(line_.data() + first - 1 + (width - size), text.data(), size);
  }
  void PutLeft(int first, std::string_view text) {
    std::memcpy(line_.data() + first - 1, text.data(), text.size());
  }
  void Put(int first, int last, const char* format, double value) {
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    Put(first, last, text);
  }
  std::string_view Text() const { return {line_.data(), line_.size()}; }

 private:
  std::array<char, 202> line_{};
};

// Orbit-type flags of the export format's column 162-165 (low bits) and
// its NEO bit.
int OrbitTypeFlags(DynamicalGroup group, const Elements& e) {
  const double q = e.A * (1 - e.E), aphelion = e.A * (1 + e.E);
  switch (group) {
    case DynamicalGroup::NearEarth:
      if (aphelion < 0.983) return 0x0801;      // Atira
      if (e.A < 1) return 0x0802;               // Aten
      if (q < 1.017) return 0x0803;             // Apollo
      return 0x0804;                            // Amor
    case DynamicalGroup::MarsCrosser: return 5;
    case DynamicalGroup::Hilda: return 8;
    case DynamicalGroup::JupiterTrojan: return 9;
    case DynamicalGroup::BeyondJupiter: return 10;
    case DynamicalGroup::Other: return e.A < 2 ? 6 : 0;  // Hungarias
    default: return 0;
  }
}

}  // namespace

std::optional<std::vector<SeedOrbit>> ReadSeedOrbits(std::string_view json) {
  JsonRows rows(json);
  const auto fields = rows.Fields();
  if (!fields || !rows.StartData()) return std::nullopt;
  const auto column = [&](std::string_view name) -> int {
    const auto at = std::find(fields->begin(), fields->end(), name);
    return at == fields->end() ? -1 : static_cast<int>(at - fields->begin());
  };
  const int a = column("a"), e = column("e"), i = column("i"), node = column("om"),
            peri = column("w"), m = column("ma"), epoch = column("epoch_mjd"), h = column("H"),
            g = column("G");
  if (std::min({a, e, i, node, peri, m, epoch, h}) < 0) return std::nullopt;
  std::vector<SeedOrbit> seeds;
  while (auto row = rows.Row()) {
    if (row->size() != fields->size()) return std::nullopt;
    const auto at = [&](int k) { return Number((*row)[static_cast<std::size_t>(k)]); };
    const auto va = at(a), ve = at(e), vi = at(i), vnode = at(node), vperi = at(peri), vm = at(m),
               vepoch = at(epoch), vh = at(h);
    if (!va || !ve || !vi || !vnode || !vperi || !vm || !vepoch || !vh) continue;
    if (!(*va > 0 && *va < 999 && *ve >= 0 && *ve < 0.99)) continue;
    SeedOrbit seed{*va, *ve, *vi, *vnode, *vperi, *vm, *vepoch, *vh, 0.15};
    if (g >= 0)
      if (const auto vg = at(g)) seed.SlopeParameter = *vg;
    seeds.push_back(seed);
  }
  if (rows.Failed()) return std::nullopt;
  return seeds;
}

GroupShares PublishedGroupShares() {
  // Shares of the whole catalogue of some 1.4 million orbits (2024), from:
  //  - near-Earth: ESA's NEO Coordination Centre counted 25 734 known
  //    near-Earth asteroids among 920 788 asteroids with good orbits
  //    (2021-05-10): 2.8 %;
  //  - Jupiter Trojans: 12 190 known (IMCCE, "Les astéroïdes troyens",
  //    2022-12-03) of the MPC's some 1.25 million orbits then: 1.0 %;
  //  - beyond Jupiter (Centaurs and trans-Neptunian objects): the MPC's list
  //    of distant objects, 3 929 (July 2020) of about 1.0 million orbits:
  //    0.4 %;
  //  - Mars-crossers 1.6 %, Hildas 0.4 % and the other orbits outside the
  //    groups (the Hungarias near 1.9 AU above all, the Cybeles, the gaps)
  //    3 %: our estimates, of the order JPL's Small-Body Database's orbit
  //    classes give, not a published count;
  //  - the main belt, the remaining 90.8 %, parted inner 30 %, middle 34 %,
  //    outer 36 %: also an estimate (the query's own main-belt orbits are the
  //    large, bright ones, which lean outwards).
  GroupShares shares{};
  const auto set = [&](DynamicalGroup g, double share) {
    shares[static_cast<std::size_t>(g)] = share;
  };
  set(DynamicalGroup::NearEarth, 0.028);
  set(DynamicalGroup::MarsCrosser, 0.016);
  set(DynamicalGroup::Hilda, 0.004);
  set(DynamicalGroup::JupiterTrojan, 0.010);
  set(DynamicalGroup::BeyondJupiter, 0.004);
  set(DynamicalGroup::Other, 0.030);
  const double belt = 1 - 0.028 - 0.016 - 0.004 - 0.010 - 0.004 - 0.030;
  set(DynamicalGroup::InnerMainBelt, belt * 0.30);
  set(DynamicalGroup::MiddleMainBelt, belt * 0.34);
  set(DynamicalGroup::OuterMainBelt, belt * 0.36);
  return shares;
}

std::string CataloguePreamble() {
  const std::string dashes(202, '-');
  return "MINOR PLANET CENTER ORBIT DATABASE (MPCORB)\n"
         "\n"
         "This file is a generated stand-in for the Minor Planet Center's MPCORB.DAT,\n"
         "written by Orvalen's make_mpcorb for tests and benchmarks. It has the layout of\n"
         "the real file (this preamble, the line of dashes, then one orbit a line in the\n"
         "\"Export Format for Minor-Planet Orbits\"), but its orbits are NOT real: each is\n"
         "a real orbit of a JPL Small-Body Database query, perturbed, and the dynamical\n"
         "groups come in the proportions of the real catalogue. The names are made up.\n"
         "Do not use it to point a telescope.\n"
         "\n"
         "The real file is published by the Minor Planet Center, Smithsonian\n"
         "Astrophysical Observatory, on behalf of the International Astronomical Union.\n"
         "\n"
         "Columns  Format  Use\n"
         "  1 -   7  a7    Number or provisional designation (packed form)\n"
         "  9 -  13  f5.2  Absolute magnitude, H\n"
         " 15 -  19  f5.2  Slope parameter, G\n"
         " 21 -  25  a5    Epoch (in packed form, .0 TT)\n"
         " 27 -  35  f9.5  Mean anomaly at the epoch, in degrees\n"
         " 38 -  46  f9.5  Argument of perihelion, J2000.0 (degrees)\n"
         " 49 -  57  f9.5  Longitude of the ascending node, J2000.0 (degrees)\n"
         " 60 -  68  f9.5  Inclination to the ecliptic, J2000.0 (degrees)\n"
         " 71 -  79  f9.7  Orbital eccentricity\n"
         " 81 -  91  f11.8 Mean daily motion (degrees per day)\n"
         " 93 - 103  f11.7 Semimajor axis (AU)\n"
         "106        a1    Uncertainty parameter, U\n"
         "108 - 116  a9    Reference\n"
         "118 - 122  i5    Number of observations\n"
         "124 - 126  i3    Number of oppositions\n"
         "128 - 136  a9    Arc: first and last years, or its length in days\n"
         "138 - 141  f4.2  r.m.s. residual (\")\n"
         "143 - 145  a3    Coarse indicator of perturbers\n"
         "147 - 149  a3    Precise indicator of perturbers\n"
         "151 - 160  a10   Computer name\n"
         "162 - 165  z4.4  4-hexdigit flags (orbit type in the low bits, 0800 a NEO)\n"
         "167 - 194  a     Readable designation\n"
         "195 - 202  i8    Date of last observation included in orbit solution (YYYYMMDD)\n"
         "\n"
         "Des'n     H     G   Epoch     M        Peri.      Node       Incl.       e"
         "            n           a        Reference #Obs #Opp    Arc    rms  Perts   Computer\n"
         "\n" +
         dashes + "\n";
}

bool WriteCatalogue(const std::vector<SeedOrbit>& seeds, const CatalogueOptions& options,
                    const std::function<void(std::string_view)>& write) {
  if (seeds.empty() || options.Lines < 0) return false;
  double total = 0;
  for (const double share : options.Shares) {
    if (!(share >= 0 && share <= 1)) return false;
    total += share;
  }
  if (std::abs(total - 1) > 1e-9 || options.Shares[static_cast<std::size_t>(DynamicalGroup::Comet)] != 0)
    return false;

  // The seeds by group; a group with none borrows the inner system's, or all.
  const double epoch = JulianDayOfDay(StandardEpoch);
  std::array<std::vector<const SeedOrbit*>, DynamicalGroupCount> pools;
  std::vector<const SeedOrbit*> inner, all;
  for (const SeedOrbit& seed : seeds) {
    const DynamicalGroup g = MinorPlanetGroup(seed.SemiMajorAxis, seed.Eccentricity,
                                              seed.SemiMajorAxis * (1 - seed.Eccentricity));
    pools[static_cast<std::size_t>(g)].push_back(&seed);
    all.push_back(&seed);
    if (seed.SemiMajorAxis < 3.3) inner.push_back(&seed);
  }
  if (inner.empty()) inner = all;
  // Near-Earth objects and Mars-crossers are drawn wide from the inner
  // system's seeds: the query holds only a handful.
  pools[static_cast<std::size_t>(DynamicalGroup::NearEarth)] = inner;
  pools[static_cast<std::size_t>(DynamicalGroup::MarsCrosser)] = inner;
  for (auto& pool : pools)
    if (pool.empty()) pool = all;

  Random random(options.Seed * 0x2545F4914F6CDD1Dull + 0x6A09E667F3BCC909ull);
  const std::int64_t numberedPositions =
      static_cast<std::int64_t>(std::llround(NumberedShare * static_cast<double>(FullCatalogueLines)));
  std::string out = CataloguePreamble();
  bool blankWritten = false;
  for (std::int64_t j = 0; j < options.Lines; ++j) {
    // The line's place in the whole catalogue.
    const std::int64_t p = options.Lines <= FullCatalogueLines
                               ? static_cast<std::int64_t>(static_cast<double>(j) *
                                                           static_cast<double>(FullCatalogueLines) /
                                                           static_cast<double>(options.Lines))
                               : j;
    std::string packed, readable;
    if (p < numberedPositions) {
      const std::int64_t number = p + 1;
      packed = *PackMinorPlanetNumber(number);
      const auto name = NameOf(number);
      readable = "(" + std::to_string(number) + ") " +
                 (name ? *name : *UnpackMinorPlanetDesignation(UnnumberedDesignation(number * 7919)));
    } else {
      if (!blankWritten) {
        out += '\n';
        blankWritten = true;
      }
      packed = UnnumberedDesignation(p - numberedPositions);
      readable = *UnpackMinorPlanetDesignation(packed);
    }

    // The group, then an orbit in it.
    double pick = random.Uniform(), sum = 0;
    std::size_t g = 0;
    for (; g + 1 < DynamicalGroupCount; ++g) {
      sum += options.Shares[g];
      if (pick < sum && options.Shares[g] > 0) break;
    }
    while (options.Shares[g] == 0) --g;  // rounding at the top end
    const auto group = static_cast<DynamicalGroup>(g);
    // One line in twenty keeps an older epoch, within the last fifteen years.
    const bool old = random.Uniform() < 0.05;
    const double lineEpoch = old ? std::floor(epoch - random.Uniform(200, 5500)) + 0.5 : epoch;
    Elements e;
    bool found = false;
    for (int attempt = 0; attempt < 200 && !found; ++attempt) {
      e = Perturbed(group, pools[g], lineEpoch, random);
      found = Writable(e) && GroupOfElements(e) == group;
    }
    if (!found) return false;  // shares no seed can be perturbed into

    const TCalendarTime date = JulianDayToDate(lineEpoch);
    LineWriter line;
    line.PutLeft(1, packed);
    line.Put(9, 13, "%5.2f", e.H);
    line.Put(15, 19, "%5.2f", e.G);
    line.PutLeft(21, PackedDate({date.Year, date.Month, date.Day}));
    line.Put(27, 35, "%9.5f", e.M);
    line.Put(38, 46, "%9.5f", e.Peri);
    line.Put(49, 57, "%9.5f", e.Node);
    line.Put(60, 68, "%9.5f", e.I);
    line.Put(71, 79, "%9.7f", e.E);
    line.Put(81, 91, "%11.8f", DegreesPerDay * std::pow(e.A, -1.5));
    line.Put(93, 103, "%11.7f", e.A);
    const bool numbered = p < numberedPositions;
    const int oppositions = numbered ? 3 + static_cast<int>(random.Below(25)) : 1 + static_cast<int>(random.Below(4));
    char text[64];
    std::snprintf(text, sizeof text, "%d", numbered ? static_cast<int>(random.Below(4)) : 2 + static_cast<int>(random.Below(8)));
    line.Put(106, 106, text);
    std::snprintf(text, sizeof text, "MPO%06d", 100000 + static_cast<int>(random.Below(800000)));
    line.PutLeft(108, text);
    std::snprintf(text, sizeof text, "%d", oppositions * (8 + static_cast<int>(random.Below(40))));
    line.Put(118, 122, text);
    std::snprintf(text, sizeof text, "%d", oppositions);
    line.Put(124, 126, text);
    const int lastYear = 2024 - static_cast<int>(random.Below(3));
    if (oppositions > 1)
      std::snprintf(text, sizeof text, "%04d-%04d", std::max(1900, lastYear - oppositions - static_cast<int>(random.Below(20))), lastYear);
    else
      std::snprintf(text, sizeof text, "%4d days", 1 + static_cast<int>(random.Below(300)));
    line.PutLeft(128, text);
    line.Put(138, 141, "%4.2f", random.Uniform(0.2, 0.9));
    line.PutLeft(143, "M-v");
    line.PutLeft(147, group == DynamicalGroup::NearEarth ? "38h" : "3Ek");
    line.PutLeft(151, "MPCLINUX");
    std::snprintf(text, sizeof text, "%04X", OrbitTypeFlags(group, e));
    line.PutLeft(162, text);
    readable.resize(28, ' ');
    line.PutLeft(167, readable);
    std::snprintf(text, sizeof text, "%04d%02d%02d", lastYear, 1 + static_cast<int>(random.Below(12)), 1 + static_cast<int>(random.Below(28)));
    line.PutLeft(195, text);
    out += line.Text();
    out += '\n';
    if (out.size() >= (1u << 20)) {
      write(out);
      out.clear();
    }
  }
  if (!out.empty()) write(out);
  return true;
}

}  // namespace orvalen
