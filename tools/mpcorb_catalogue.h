// A stand-in for the Minor Planet Center's whole MPCORB.DAT, for tests and
// benchmarks where its 1.4 million lines cannot be downloaded: the file's
// exact format (its preamble of free text, the line of dashes, the lines of
// the "Export Format for Minor-Planet Orbits"), elements drawn from the real
// orbits of a JPL Small-Body Database query (Debian's kstars-data ships one,
// /usr/share/kstars/asteroids.dat), each perturbed, and the dynamical groups
// in the proportions the real catalogue has. Standard C++ only.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ephemeris/dynamical_group.h"

namespace orvalen {

// One orbit of the query: osculating elements (J2000 ecliptic), angles in
// degrees, the epoch a Modified Julian Day (TT).
struct SeedOrbit {
  double SemiMajorAxis = 0;  // a, AU
  double Eccentricity = 0;   // e
  double Inclination = 0;    // i
  double AscendingNode = 0;
  double PerihelionArgument = 0;
  double MeanAnomaly = 0;
  double EpochModifiedJulianDay = 0;
  double AbsoluteMagnitude = 0;  // H
  double SlopeParameter = 0.15;  // G (0.15 where the query has none)
};

// The orbits of a JPL Small-Body Database query's JSON answer (an object with
// "fields" naming the columns and "data" a list of rows of strings or null;
// the columns a, e, i, om, w, ma, epoch_mjd and H are needed, G is optional).
// Rows missing a needed value, or with e >= 0.99 or a >= 999 AU (which the
// export format's columns cannot hold), are left out. Nothing when the text
// is not of that form.
std::optional<std::vector<SeedOrbit>> ReadSeedOrbits(std::string_view json);

// The share of each group (DynamicalGroup order) in the catalogue; Comet is
// always 0, since MPCORB.DAT holds minor planets only. They add up to 1.
using GroupShares = std::array<double, DynamicalGroupCount>;

// The shares of the real MPCORB.DAT (about 1.4 million orbits, 2024), from
// published counts where there are some; see the definition for the sources.
GroupShares PublishedGroupShares();

struct CatalogueOptions {
  std::int64_t Lines = 1400000;  // lines of elements, after the preamble
  std::uint64_t Seed = 1;        // the same seed, the same file
  GroupShares Shares = PublishedGroupShares();
};

// The size of the catalogue the designations are counted in: a file of fewer
// lines is an even sample of one this large (numbered bodies up to the
// '~' forms, provisional designations of every kind), a larger one counts
// on from it.
inline constexpr std::int64_t FullCatalogueLines = 1400000;

// The preamble of free text MPCORB.DAT begins with, up to and including the
// line of dashes, each line ending in '\n'.
std::string CataloguePreamble();

// Writes the catalogue (the preamble, then options.Lines lines of elements,
// each with its '\n', and a blank line between the numbered and the
// unnumbered bodies as the real file has) to write, in pieces of about 1 MiB.
// Seeds are drawn by the group their orbit is in (MinorPlanetGroup of a, e,
// q); a group without seeds borrows them from the others and is drawn from
// wide perturbations of them. false, with nothing written, when seeds is
// empty or the shares are not in [0, 1] adding up to 1.
bool WriteCatalogue(const std::vector<SeedOrbit>& seeds, const CatalogueOptions& options,
                    const std::function<void(std::string_view)>& write);

}  // namespace orvalen
