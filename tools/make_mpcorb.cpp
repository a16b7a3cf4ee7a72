// Writes a stand-in for the Minor Planet Center's MPCORB.DAT (see
// tools/mpcorb_catalogue.h): the real file's format, orbits seeded from a JPL
// Small-Body Database query (Debian's kstars-data ships one) and perturbed,
// the dynamical groups in the real catalogue's proportions.
//
// usage: make_mpcorb [--lines N] [--seed S] [--gzip] [--seeds QUERY.json] --output FILE
//   --lines N   lines of elements after the preamble (default 1400000)
//   --seed S    the random seed (default 1): the same seed, the same file
//   --gzip      write FILE compressed with gzip (zlib's level 6, gzip's own)
//   --seeds F   the query (default /usr/share/kstars/asteroids.dat)
#include <zlib.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

#include "tools/mpcorb_catalogue.h"

namespace {

int Usage(const char* program) {
  std::fprintf(stderr,
               "usage: %s [--lines N] [--seed S] [--gzip] [--seeds QUERY.json] --output FILE\n",
               program);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace orvalen;
  CatalogueOptions options;
  std::string output, seedsPath = "/usr/share/kstars/asteroids.dat";
  bool gzip = false;
  for (int k = 1; k < argc; ++k) {
    const std::string option = argv[k];
    const bool hasValue = k + 1 < argc;
    char* end = nullptr;
    if (option == "--gzip") {
      gzip = true;
    } else if (option == "--lines" && hasValue) {
      options.Lines = std::strtoll(argv[++k], &end, 10);
      if (*end != 0 || options.Lines < 0) return Usage(argv[0]);
    } else if (option == "--seed" && hasValue) {
      options.Seed = std::strtoull(argv[++k], &end, 10);
      if (*end != 0) return Usage(argv[0]);
    } else if (option == "--seeds" && hasValue) {
      seedsPath = argv[++k];
    } else if (option == "--output" && hasValue) {
      output = argv[++k];
    } else {
      return Usage(argv[0]);
    }
  }
  if (output.empty()) return Usage(argv[0]);

  std::ifstream in(seedsPath, std::ios::binary);
  const std::string json((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const auto seeds = ReadSeedOrbits(json);
  if (!in.good() && !in.eof()) {
    std::fprintf(stderr, "%s: cannot read %s\n", argv[0], seedsPath.c_str());
    return 1;
  }
  if (!seeds || seeds->empty()) {
    std::fprintf(stderr, "%s: %s holds no orbits of a JPL Small-Body Database query\n", argv[0],
                 seedsPath.c_str());
    return 1;
  }

  bool failed = false;
  bool written = false;
  if (gzip) {
    gzFile file = gzopen(output.c_str(), "wb6");
    if (!file) {
      std::fprintf(stderr, "%s: cannot write %s\n", argv[0], output.c_str());
      return 1;
    }
    gzbuffer(file, 1 << 20);
    written = WriteCatalogue(*seeds, options, [&](std::string_view piece) {
      if (!failed && gzwrite(file, piece.data(), static_cast<unsigned>(piece.size())) !=
                         static_cast<int>(piece.size()))
        failed = true;
    });
    if (gzclose(file) != Z_OK) failed = true;
  } else {
    std::FILE* file = std::fopen(output.c_str(), "wb");
    if (!file) {
      std::fprintf(stderr, "%s: cannot write %s\n", argv[0], output.c_str());
      return 1;
    }
    written = WriteCatalogue(*seeds, options, [&](std::string_view piece) {
      if (!failed && std::fwrite(piece.data(), 1, piece.size(), file) != piece.size())
        failed = true;
    });
    if (std::fclose(file) != 0) failed = true;
  }
  if (!written) {
    std::fprintf(stderr, "%s: the seeds cannot give the groups asked for\n", argv[0]);
    return 1;
  }
  if (failed) {
    std::fprintf(stderr, "%s: writing %s failed\n", argv[0], output.c_str());
    return 1;
  }
  return 0;
}
