#include "ephemeris/constellations.h"

#include <erfa.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "ephemeris/constellation_tables.h"

namespace orvalen {
namespace {

namespace tables = constellation_tables;
static_assert(tables::NameCount == ConstellationCount);

constexpr double Pi = std::numbers::pi;

// ERFA's IAU 2006 precession matrix (with the frame bias) from the GCRS to
// the mean equator and equinox of the Besselian epoch B1875.0.
struct B1875Precession {
  double Matrix[3][3];
  B1875Precession() {
    double date1 = 0, date2 = 0;
    eraEpb2jd(1875.0, &date1, &date2);
    eraPmat06(date1, date2, Matrix);
  }
};

const B1875Precession& Precession() {
  static const B1875Precession Computed;  // once, on first use
  return Computed;
}

}  // namespace

ConstellationName ConstellationNameOf(int index) {
  if (index < 0 || index >= ConstellationCount) return {};
  const tables::ConstellationName& name = tables::Names[static_cast<size_t>(index)];
  return {name.Abbreviation, name.LatinName};
}

int ConstellationIndex(std::string_view abbreviation) {
  for (int i = 0; i < ConstellationCount; ++i) {
    if (tables::Names[static_cast<size_t>(i)].Abbreviation == abbreviation) return i;
  }
  return -1;
}

int ConstellationAtB1875(double rightAscension, double declination) {
  if (!std::isfinite(rightAscension) || !std::isfinite(declination)) return -1;
  double ra = std::fmod(rightAscension, 24.0);
  if (ra < 0) ra += 24;
  if (ra >= 24) ra = 0;  // -1e-17 + 24 rounds to 24
  const double dec = std::clamp(declination, -90.0, 90.0);
  for (const tables::BoundaryRow& row : tables::Boundaries) {
    if (row.LowerDeclination <= dec && row.LowerRightAscension <= ra &&
        ra < row.UpperRightAscension)
      return row.Constellation;
  }
  return -1;  // not reached: the last row holds the whole sky
}

int ConstellationAtJ2000(double x, double y, double z) {
  if (!std::isfinite(x) || !std::isfinite(y) || !std::isfinite(z)) return -1;
  // Scaled to a largest component of 1, so that no square overflows.
  const double largest = std::max({std::fabs(x), std::fabs(y), std::fabs(z)});
  if (largest == 0) return -1;
  double direction[3] = {x / largest, y / largest, z / largest};
  // ERFA takes its arguments through non-const pointers: a copy.
  double matrix[3][3];
  std::copy(&Precession().Matrix[0][0], &Precession().Matrix[0][0] + 9, &matrix[0][0]);
  double b1875[3];
  eraRxp(matrix, direction, b1875);
  double ra = 0, dec = 0;
  eraC2s(b1875, &ra, &dec);
  return ConstellationAtB1875(ra * 12 / Pi, dec * 180 / Pi);
}

int ConstellationAtJ2000Angles(double rightAscension, double declination) {
  if (!std::isfinite(rightAscension) || !std::isfinite(declination)) return -1;
  double direction[3];
  eraS2c(rightAscension * Pi / 12, declination * Pi / 180, direction);
  return ConstellationAtJ2000(direction[0], direction[1], direction[2]);
}

}  // namespace orvalen
