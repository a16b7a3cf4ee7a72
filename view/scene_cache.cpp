#include "view/scene_cache.h"

#include <bit>
#include <cstdint>

namespace orvalen {
namespace {

// Equal bit for bit: -0 differs from 0 and a NaN matches only itself, so a
// hit never stands for a value the computation could tell apart.
bool SameBits(double a, double b) {
  return std::bit_cast<uint64_t>(a) == std::bit_cast<uint64_t>(b);
}

bool SameElements(const TOrbitalElements& a, const TOrbitalElements& b) {
  return SameBits(a.MeanLongitude, b.MeanLongitude) && SameBits(a.Eccentricity, b.Eccentricity) &&
         SameBits(a.DailyMotion, b.DailyMotion) && SameBits(a.SemiMajorAxis, b.SemiMajorAxis) &&
         SameBits(a.PerihelionLongitude, b.PerihelionLongitude) &&
         SameBits(a.NodeLongitude, b.NodeLongitude) && SameBits(a.Inclination, b.Inclination);
}

}  // namespace

template <typename Value, typename Compute>
const Value& SceneCache::Lookup(Slot<Value>& slot, const TOrbitalElements& Elements,
                                double DayNumber, Compute compute) {
  if (!slot.Filled || !SameBits(slot.DayNumber, DayNumber) ||
      !SameElements(slot.Elements, Elements)) {
    slot.Stored = compute(Elements, DayNumber);
    slot.Elements = Elements;
    slot.DayNumber = DayNumber;
    slot.Filled = true;
  }
  return slot.Stored;
}

const THeliocentricPosition& SceneCache::Position(int planet, const TOrbitalElements& Elements,
                                                  double DayNumber) {
  return Lookup(positions_.at(planet), Elements, DayNumber, PlanetPosition);
}

const OrbitPositions& SceneCache::Orbit(int planet, const TOrbitalElements& Elements,
                                        double DayNumber) {
  return Lookup(orbits_.at(planet), Elements, DayNumber, OrbitPoints);
}

}  // namespace orvalen
