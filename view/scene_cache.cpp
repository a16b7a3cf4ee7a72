#include "view/scene_cache.h"

#include <bit>
#include <cstdint>
#include <stdexcept>

#include "ephemeris/modern.h"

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

bool SceneCache::SameKey(double a, double b) { return SameBits(a, b); }

bool SceneCache::SameKey(const SceneCache::VerticesKey& a, const SceneCache::VerticesKey& b) {
  return SameKey(a.Orbit, b.Orbit) && a.View == b.View && SameBits(a.OriginX, b.OriginX) &&
         SameBits(a.OriginY, b.OriginY) && SameBits(a.OriginZ, b.OriginZ);
}

bool SceneCache::SameKey(const TOrbitalElements& a, const TOrbitalElements& b) {
  return SameElements(a, b);
}

bool SceneCache::SameKey(const SceneCache::ElementsKey& a, const SceneCache::ElementsKey& b) {
  return SameBits(a.DayNumber, b.DayNumber) && SameElements(a.Elements, b.Elements);
}

template <typename Key, typename Value, typename Compute>
const Value& SceneCache::Lookup(Slot<Key, Value>& slot, const Key& key, Compute compute) {
  if (!slot.Filled || !SameKey(slot.From, key)) {
    slot.Stored = compute();
    slot.From = key;
    slot.Filled = true;
  }
  return slot.Stored;
}

SceneCache::BodySlots& SceneCache::SlotsOf(int index) {
  if (index < 0) throw std::out_of_range("SceneCache: a body's index is never negative");
  while (bodies_.size() <= static_cast<std::size_t>(index)) bodies_.emplace_back();
  return bodies_[static_cast<std::size_t>(index)];
}

const THeliocentricPosition& SceneCache::Position(int planet, const TOrbitalElements& elements,
                                                  double dayNumber) {
  return Lookup(SlotsOf(planet).Position, ElementsKey{elements, dayNumber},
                [&] { return PlanetPosition(elements, dayNumber); });
}

const OrbitShape& SceneCache::Shape(int planet, const TOrbitalElements& elements) {
  return Lookup(SlotsOf(planet).Shape, elements, [&] { return OrbitShapeOf(elements); });
}

const OrbitPositions& SceneCache::NearOrbit(int planet, const TOrbitalElements& elements,
                                            double dayNumber) {
  return Lookup(SlotsOf(planet).NearOrbit, ElementsKey{elements, dayNumber},
                [&] { return NearOrbitPoints(Shape(planet, elements), dayNumber); });
}

const THeliocentricPosition& SceneCache::ModernPosition(int planet, double julianDay) {
  return Lookup(SlotsOf(planet).ModernPosition, julianDay,
                [&] { return ModernPlanetPosition(planet, julianDay); });
}

const OrbitPositions& SceneCache::ModernOrbit(int planet, double julianDay) {
  return Lookup(SlotsOf(planet).ModernOrbit, julianDay,
                [&] { return ModernOrbitPoints(planet, julianDay); });
}

const OrbitVertices& SceneCache::Vertices(int planet, const TOrbitalElements& elements,
                                          double dayNumber, const Projection& projection) {
  const VerticesKey key{{elements, dayNumber}, projection.View(), projection.OriginX(),
                        projection.OriginY(), projection.OriginZ()};
  return Lookup(SlotsOf(planet).Vertices, key, [&] {
    return TraceOrbit(projection, Shape(planet, elements), NearOrbit(planet, elements, dayNumber),
                      dayNumber);
  });
}

}  // namespace orvalen
