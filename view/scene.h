// One complete frame of the sky view: background, cross, date and Julian-day
// lines, and per planet its orbit, distance line, icon and name label.
// Standard C++ only. A redraw is two steps: SettleInstant decides which
// instant the frame shows (the date fields, or the running clock one step
// on), and DrawScene draws that instant and changes nothing else. The window
// reads its controls into SceneControls, calls the two in turn and applies
// the returned SceneFrame to its labels and icons.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "ephemeris/body.h"
#include "ephemeris/catalogue.h"
#include "ephemeris/position_model.h"
#include "view/canvas.h"
#include "view/projection.h"
#include "view/scene_cache.h"

namespace orvalen {

// The simulation step chosen by the radio buttons.
enum class SimulationStep { Year, Month, Day, Hour, Minute };

// Length of a step in days: 365.25, 30.4375, 1, 0.0416666667, 0.0006944444
// (the hour and minute steps are these decimals, not 1/24 and 1/1440).
double StepDays(SimulationStep step);

// Everything a frame reads from the main window's controls.
struct SceneControls {
  bool Names = true;              // planet names beside the icons
  bool Orbits = true;             // orbit traces
  bool SunDistance = false;       // lines to the Sun with their distances
  bool CoordinateSystem = false;  // the axes and the ecliptic plane
  bool DateLine = true;           // the date line under the scene
  bool JulianDayLine = true;      // the Julian-day line under the scene
  std::array<bool, PlanetCount> Planets{true, true, true, true, true,
                                        true, true, true, true};  // Mercury .. Pluto shown
  int ZoomPosition = 4;                                           // zoom bar, 1..150
  int EclipticBar = 0;                                            // ecliptic-axis bar, 0..360
  int XBar = 90;                                                  // X-axis bar, 0..180
  int YBar = 180;                                                 // Y-axis bar, 90..270
  // The date and time fields, as the spin fields read them.
  int32_t Year = 2011, Month = 11, Day = 17, Hour = 0, Minute = 0;
  SimulationStep Step = SimulationStep::Day;
  // The "Modern positions" choice; the fixed orbits unless asked for.
  PositionModel Positions = PositionModel::FixedOrbits;
};

// Where one planet's icon and name label go, in panel coordinates (scene
// coordinates + 5), and whether they show. Positions are only meaningful
// when Placed: an unticked planet keeps its icon and label where they were.
struct PlanetPlacement {
  bool Placed = false;
  ScenePoint Icon{};
  ScenePoint Label{};
  bool IconVisible = false;
  bool LabelVisible = false;
  friend bool operator==(const PlanetPlacement&, const PlanetPlacement&) = default;
};

// What a frame tells the window beyond the pixels it drew.
struct SceneFrame {
  ViewState View{};
  std::string EclipticReadout;  // the bars as the readouts show them
  std::string XReadout;
  std::string YReadout;
  // The date line's new text; none while the clock runs (the tick writes it).
  std::optional<std::string> DateLine;
  bool DateLineVisible = false;
  std::string JulianDayLine;  // "JD 2450680.50000"
  bool JulianDayLineVisible = false;
  std::array<PlanetPlacement, PlanetCount> Planets{};
  friend bool operator==(const SceneFrame&, const SceneFrame&) = default;
};

// The instant a frame shows.
struct SceneInstant {
  double JulianDay = 0;  // UT
  // The date line's text when the instant came from the date fields; none
  // while the clock runs (its tick writes the date line after the redraw).
  std::optional<std::string> DateLine;
  friend bool operator==(const SceneInstant&, const SceneInstant&) = default;
};

// The instant of the next frame. With the clock stopped: the five date and
// time fields of controls (second and fraction 0, DateToJulianDay) and their
// DateText. With it running: clockJulianDay plus one step of controls.Step,
// and no date line. Every redraw while the clock runs advances it so, whatever
// caused the redraw.
SceneInstant SettleInstant(const SceneControls& controls, bool clockRunning,
                           double clockJulianDay);

// Draws the frame of instant onto canvas and reports the placements; reads
// the display options and the view from controls (their date fields and step
// are not read) and changes nothing else. The positions come from cache,
// computed afresh only for a new day number; the frame is the same as
// without it. The model in controls.Positions changes the positions and orbit
// points only: the day number, the drawing, the visibility and the distance
// texts follow the same rules in both.
SceneFrame DrawScene(Canvas& canvas, const SceneControls& controls, const SceneInstant& instant,
                     SceneCache& cache);
// The same with a cache of its own, for a single frame.
SceneFrame DrawScene(Canvas& canvas, const SceneControls& controls, const SceneInstant& instant);

}  // namespace orvalen
