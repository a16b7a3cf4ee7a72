// Planet and orbit positions kept from one frame to the next. While only the
// view or the options change (a bar dragged, the opening animation, a box
// ticked) the day number stays the same, and so do all the positions.
#pragma once

#include <array>

#include "ephemeris/catalogue.h"
#include "ephemeris/orbit.h"
#include "view/overlays.h"

namespace orvalen {

// Per planet, the last position and the last orbit points asked for, keyed on
// the exact bits of the day number and of the elements. A lookup gives the
// very doubles PlanetPosition and OrbitPoints give, so a frame drawn through
// the cache is the frame drawn without it. Owned by the caller, one per
// scene; the first frame and every new day number compute afresh.
class SceneCache {
 public:
  // PlanetPosition(Elements, DayNumber); planet is 0..PlanetCount - 1.
  const THeliocentricPosition& Position(int planet, const TOrbitalElements& Elements,
                                        double DayNumber);
  // OrbitPoints(Elements, DayNumber); planet is 0..PlanetCount - 1.
  const OrbitPositions& Orbit(int planet, const TOrbitalElements& Elements, double DayNumber);

 private:
  template <typename Value>
  struct Slot {
    bool Filled = false;
    TOrbitalElements Elements{};
    double DayNumber = 0;
    Value Stored{};
  };

  template <typename Value, typename Compute>
  static const Value& Lookup(Slot<Value>& slot, const TOrbitalElements& Elements, double DayNumber,
                             Compute compute);

  std::array<Slot<THeliocentricPosition>, PlanetCount> positions_{};
  std::array<Slot<OrbitPositions>, PlanetCount> orbits_{};
};

}  // namespace orvalen
