#include "bench/synthetic_belt.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>

#include "ephemeris/mpc_format.h"

namespace orvalen {
namespace {

constexpr double Degree = 180 / 3.141592653589793;

}  // namespace

std::vector<SmallBody> SyntheticBeltBodies(std::size_t count) {
  std::mt19937_64 random(1801);
  std::uniform_real_distribution<double> axis(2.1, 3.3), eccentricity(0, 0.3), inclination(0, 30),
      angle(0, 360), days(0, 2000);
  std::vector<SmallBody> bodies(count);
  for (SmallBody& body : bodies) {
    const double a = axis(random), e = eccentricity(random);
    body.Orbit.PerihelionDistance = a * (1 - e);
    body.Orbit.Eccentricity = e;
    body.Orbit.Inclination = inclination(random);
    body.Orbit.AscendingNode = angle(random);
    body.Orbit.PerihelionArgument = angle(random);
    body.Orbit.PerihelionJulianDay = 2455000.5 + days(random);
    body.Orbit.EpochJulianDay = 2455800.5;
  }
  return bodies;
}

std::string SyntheticBeltFile(std::size_t count) {
  const std::filesystem::path path = std::filesystem::temp_directory_path() /
                                     ("orvalen_synthetic_belt_" + std::to_string(count) + ".txt");
  // Every line is 202 bytes and its line end.
  std::error_code error;
  if (std::filesystem::file_size(path, error) == count * 203 && !error) return path.string();
  const std::filesystem::path partial = path.string() + ".part";
  {
    std::ofstream out(partial, std::ios::binary);
    std::mt19937_64 random(1801);
    std::uniform_real_distribution<double> axis(2.1, 3.3), eccentricity(0, 0.3),
        inclination(0, 30), angle(0, 360);
    char line[256];
    for (std::size_t k = 1; k <= count; ++k) {
      const double a = axis(random), e = eccentricity(random), i = inclination(random);
      const double node = angle(random), perihelion = angle(random), anomaly = angle(random);
      const double n = GaussConstant / (a * std::sqrt(a)) * Degree;
      const auto number = static_cast<long long>(k);
      std::snprintf(line, sizeof line,
                    "%-7s %5.2f  0.15 K2555 %9.5f  %9.5f  %9.5f  %9.5f  %9.7f %11.8f %11.7f  0 "
                    "MPO000000  1234  12 1995-2025 0.55 M-v 3Ek MPCLINUX   0000 (%lld)",
                    PackMinorPlanetNumber(number).value_or("").c_str(), 10 + (k % 90) * 0.1,
                    anomaly, perihelion, node, i, e, n, a, number);
      std::string text = line;
      text.resize(194, ' ');
      out << text << "20250101\n";
    }
  }
  std::filesystem::rename(partial, path);
  return path.string();
}

}  // namespace orvalen
