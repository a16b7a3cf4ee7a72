// The planets' short names in object names: "mercuryBox", "mercuryIcon",
// "mercuryLabel" and so on, Mercury to Pluto in catalogue order.
#pragma once

#include <QByteArray>
#include <array>

#include "ephemeris/catalogue.h"

namespace orvalen {

inline constexpr std::array<const char*, PlanetCount> PlanetKeys = {
    "mercury", "venus", "earth", "mars", "jupiter", "saturn", "uranus", "neptune", "pluto"};

// The object name of a planet's control: PlanetObjectName(2, "Icon") is
// "earthIcon".
inline QByteArray PlanetObjectName(int Planet, const char* Role) {
  return QByteArray(PlanetKeys[static_cast<std::size_t>(Planet)]) + Role;
}

}  // namespace orvalen
