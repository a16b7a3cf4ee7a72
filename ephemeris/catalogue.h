// The built-in elements of the nine planets and their epoch.
#pragma once

#include <array>

#include "ephemeris/orbit.h"

namespace orvalen {

// Julian day of the elements' epoch: 20 August 1997, 0:00 UT. The day number
// handed to PlanetPosition is Julian day - ElementEpoch.
inline constexpr double ElementEpoch = 2450680.5;

// Number of planets in the catalogue.
inline constexpr int PlanetCount = 9;

// Elements of Mercury, Venus, Earth, Mars, Jupiter, Saturn, Uranus, Neptune
// and Pluto, in this order (also the drawing order). Fixed: no rates of change.
extern const std::array<TOrbitalElements, PlanetCount> PlanetElements;

}  // namespace orvalen
