// The comets and minor planets in the scene: a small mark for every shown
// body, and for a followed one its name and its orbit's trace too. Standard
// C++ only.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "ephemeris/dynamical_group.h"

#include "view/canvas.h"
#include "view/projection.h"
#include "view/scene.h"
#include "view/scene_cache.h"
#include "view/session.h"

namespace orvalen {

// Where the marks sit, the colours they are drawn in, and how far out an open
// orbit's trace reaches.
inline constexpr Rgb MinorPlanetMark{190, 190, 190};
inline constexpr Rgb CometMark{120, 210, 255};
inline constexpr Rgb SmallBodyOrbitPen{70, 60, 40};
// A followed body's name: its top-left corner this far from its mark.
inline constexpr ScenePoint SmallBodyNameOffset{6, -14};

// The groups' colours, in DynamicalGroup's order: the palette of Okabe and
// Ito, told apart with every common form of colour blindness (M. Okabe and
// K. Ito, "Color Universal Design", 2002/2008; B. Wong, "Points of view:
// Color blindness", Nature Methods 8, 441, 2011), with greys for the groups
// beyond its seven colours: near-Earth vermillion, Mars-crossers orange,
// the inner, middle and outer belt bluish green, sky blue and blue, Hildas
// yellow, Trojans reddish purple, beyond Jupiter grey, other dark grey,
// comets white.
inline constexpr std::array<Rgb, DynamicalGroupCount> GroupPalette = {{{213, 94, 0},
                                                                       {230, 159, 0},
                                                                       {0, 158, 115},
                                                                       {86, 180, 233},
                                                                       {0, 114, 178},
                                                                       {240, 228, 66},
                                                                       {204, 121, 167},
                                                                       {153, 153, 153},
                                                                       {102, 102, 102},
                                                                       {255, 255, 255}}};

// The colour of a pixel of the belt that one body falls on alone: its
// group's colour at two fifths (rounded down), dim enough that where more
// fall together they can show it.
constexpr Rgb GroupPointColour(DynamicalGroup group) {
  const Rgb c = GroupPalette[static_cast<std::size_t>(group)];
  return {static_cast<uint8_t>(c.Red * 2 / 5), static_cast<uint8_t>(c.Green * 2 / 5),
          static_cast<uint8_t>(c.Blue * 2 / 5)};
}

// A pixel of the belt that n bodies fall on shows how many: its hue is the
// mean of their groups' palette colours (each channel's sum over n, rounded
// down), at the strength 2/5 + 3/5 log n / log BeltFullCount, a tenth more
// for each doubling of n, up to the full palette colour at BeltFullCount
// bodies and beyond (each channel the mean's times the strength, the
// strength rounded up to 65536ths and the channel rounded down). So one
// body's pixel is GroupPointColour; a pixel of one group keeps that group's
// colour however many fall on it, never whiter; more bodies of the same
// groups are never darker; and no pixel is brighter than the palette. A
// logarithm, since the counts span nearly two decades in one picture: the
// whole catalogue's 1.4 million minor planets at zoom 14 put 1 to 10 on a
// pixel at the belt's thin edges, among the Hildas and the Trojans, and
// some 20 to 70 in the dense belt (half its pixels above 33, 1 % above
// 53); in proportion to n the edges would all look alike, at 2/5, and a
// fixed step per body would clip the middle. At 64 the dense belt's busiest
// pixels at zoom 14 reach full strength (at zoom 8 the busiest hold 31); at
// higher zooms, where more fall on a pixel, more of the middle does, each
// pixel in its own colour.
inline constexpr std::uint32_t BeltFullCount = 64;

// The heliocentric place (AU, J2000 ecliptic) of body at julianDayUT
// (Julian day, UT): its two-body motion at TT = UT + Delta T, in every
// position model (the elements are osculating elements in TT). False when
// the elements or the day are out of range.
bool SmallBodyPlace(const SmallBody& body, double julianDayUT, double& x, double& y, double& z);

// The points an orbit's trace goes through, heliocentric, AU, J2000
// ecliptic: a closed orbit all round (its first point again at the end), an
// open one the arc within reach AU of the Sun (reach > q), ends included.
// Denser where the orbit bends most (equal steps of true anomaly). Empty for
// elements out of range.
struct OrbitPoint {
  double X = 0, Y = 0, Z = 0;
};
std::vector<OrbitPoint> SmallBodyOrbitPoints(const SmallBodyOrbit& orbit, double reach);

// Draws the shown small bodies of session that are not followed and whose
// group session.HiddenGroups does not hide at session.Shown, each as a
// point of its group's colour: one Canvas::AddPoints of every pixel on the
// surface that one or more bodies fall on, in the colour of their count and
// groups (above), in the order of the rows, left to right; no call when
// none is on the surface. The pixels are those of counting every body by
// itself, in any order. Elliptic orbits below BatchEccentricityLimit are
// placed by BatchPlaces, the others by SmallBodyPlace, on belt's worker
// threads (belt.Threads of them). Drawn before the planets, so that
// everything else lies above the belt. The points are kept for the same
// set, followed bodies, instant and projection, and taken from
// PrepareSmallBodyBelt's computation when it was for them.
void DrawSmallBodyBelt(Canvas& canvas, const Projection& projection, const SkySession& session,
                       SmallBodyBeltCache& belt);

// Starts computing, on belt's worker threads, the points DrawSmallBodyBelt
// would draw for session through projection, and returns without waiting:
// a later DrawSmallBodyBelt for the same takes them, waiting for the rest,
// and one for anything else stops the computation first. Nothing when the
// session has no small bodies, or the points are in hand.
void PrepareSmallBodyBelt(const Projection& projection, const SkySession& session,
                          SmallBodyBeltCache& belt);

// Draws the followed small bodies of session at session.Shown: first their
// traces (when the orbits are on), then their marks, then the followed ones' names (when names are on). Appends a
// placement (Icon the mark's centre, in panel coordinates) for each followed
// body the set holds, in the order of session.Bodies. The marks go under the
// planets' icons, which the window stacks above the surface.
// The traces come from traces while the set, the followed bodies and the
// view are those it was filled for, and fill it otherwise: the same frame
// either way.
void DrawSmallBodies(Canvas& canvas, const Projection& projection, const SkySession& session,
                     SmallBodyTraceCache& traces, std::vector<BodyPlacement>& placements);

}  // namespace orvalen
