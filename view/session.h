// The session: everything the window shows and everything a picture of it,
// a command line or another window needs to know about it, in one value.
// Standard C++ only. The main window holds one, changes it from its controls
// and redraws from it; the command line builds one from its options, and
// "Copy view as command" writes one back out.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "ephemeris/body.h"
#include "ephemeris/position_model.h"
#include "view/small_body_set.h"

namespace orvalen {

// The simulation step chosen by the radio buttons.
enum class SimulationStep { Year, Month, Day, Hour, Minute };

// Length of a step in days: 365.25, 30.4375, 1, 0.0416666667, 0.0006944444
// (the hour and minute steps are these decimals, not 1/24 and 1/1440).
double StepDays(SimulationStep step);

// The five date and time fields, as the window's fields hold them: any whole
// numbers (a month of 13 is the next January, an hour of 30 the next day's
// 06:00, as DateToJulianDay reads them), UT.
struct DateFields {
  int32_t Year = 2011, Month = 11, Day = 17, Hour = 0, Minute = 0;
  friend bool operator==(const DateFields&, const DateFields&) = default;
};

// The calendar minute nearest julianDayUT (Julian day, UT): while the clock
// runs the instant is a sum of steps, a whole number of minutes give or take
// the last bits. An exact half minute goes to the even minute (the default
// rounding mode). Every field in its calendar range; for days beyond the
// calendar the saturated date JulianDayToDate gives.
DateFields NearestMinute(double julianDayUT);

// The calendar minute julianDayUT (Julian day, UT) falls in: the date and
// time JulianDayToDate gives, its seconds dropped. Where the clock stops,
// and what the names of saved files and the table's instant say.
DateFields CalendarMinute(double julianDayUT);

// The view as the rotation readouts and the zoom bar show it, in degrees:
// the ecliptic axis 0..360, the X axis 0..180, the Y axis 0..180, the zoom
// 1..150 (560 / Zoom pixels per AU). The default is the view from the north
// ecliptic pole, where the opening animation ends.
struct ViewAngles {
  int32_t Ecliptic = 0;
  int32_t X = 90;
  int32_t Y = 90;
  int32_t Zoom = 4;
  friend bool operator==(const ViewAngles&, const ViewAngles&) = default;
};

// The display options of the window's check boxes.
struct DisplayOptions {
  bool Names = true;              // planet names beside the icons
  bool Orbits = true;             // orbit traces
  bool SunDistance = false;       // lines to the Sun with their distances
  bool CoordinateSystem = false;  // the axes and the ecliptic plane
  bool DateLine = true;           // the date line under the scene
  bool JulianDayLine = true;      // the Julian-day line under the scene
  friend bool operator==(const DisplayOptions&, const DisplayOptions&) = default;
};

// How the running clock reached its instant: Steps steps of Step from
// StartJulianDay (UT), a negative count back in time. The instant is
// computed from these at once (ClockInstant), never summed step by step, so
// that the thousandth step lands where the start plus a thousand steps lies,
// and k steps back after k forward land on the start itself. A change of the
// step starts a new count from the instant reached.
struct ClockCount {
  double StartJulianDay = 0;
  int64_t Steps = 0;
  SimulationStep Step = SimulationStep::Day;
  friend bool operator==(const ClockCount&, const ClockCount&) = default;
};

// StartJulianDay + Steps x StepDays(Step), in one product and one sum:
// within a unit in the last place of the exact value.
double ClockInstant(const ClockCount& count);

// The instant a frame shows.
struct SceneInstant {
  double JulianDay = 0;  // UT
  // The date line's text when the instant came from the date fields; none
  // while the clock runs (its tick writes the date line after the redraw).
  std::optional<std::string> DateLine;
  // How the clock reached JulianDay: no steps from it where the instant
  // came from the date fields.
  ClockCount Clock{JulianDay};
  friend bool operator==(const SceneInstant&, const SceneInstant&) = default;
};

// The trails: the path of each body's place relative to the centre over the
// last Steps steps of the clock's step, always the past.
struct TrailOptions {
  int32_t Steps = 0;           // 0: no trails; at most MostTrailSteps
  // The one body with a trail; none: every body followed (the planets
  // shown and the followed comets and minor planets) but the centre.
  std::optional<BodyId> Body;
  friend bool operator==(const TrailOptions&, const TrailOptions&) = default;
};
inline constexpr int32_t MostTrailSteps = 10'000;

struct SkySession {
  DateFields Date;     // the date and time fields as they stand
  SceneInstant Shown;  // the instant of the last frame drawn
  bool ClockRunning = false;
  SimulationStep Step = SimulationStep::Day;
  ViewAngles View;
  DisplayOptions Display;
  PositionModel Positions = PositionModel::FixedOrbits;
  // The bodies followed, each once: drawn with their names and orbits, rows
  // of the planet table, searched for events. The planets, and any of
  // SmallBodies.
  BodyList Bodies = AllPlanets();
  // The loaded comets and minor planets, shared between copies of the
  // session (never changed in place: a change makes a new set); none by
  // default.
  std::shared_ptr<const SmallBodySet> SmallBodies;
  bool Backwards = false;  // the clock steps back in time
  // The body at the scene's centre, every other where it stands relative to
  // it: the Sun, a planet, or a followed comet or minor planet of
  // SmallBodies (one the set lacks, or cannot place, leaves the Sun there).
  BodyId Centre = SunBody();
  TrailOptions Trails;
  // The dynamical groups whose shown, not followed, small bodies are left
  // out of the belt's points: a bit per group (GroupBit). None by default.
  std::uint32_t HiddenGroups = 0;
  friend bool operator==(const SkySession&, const SkySession&) = default;
};

// The instant of the date fields: Date read by DateToJulianDay (second and
// fraction 0) and its DateText.
SceneInstant InstantOfFields(const DateFields& date);

// The instant of the next frame of session. With the clock stopped: the
// date fields' (InstantOfFields). With it running: the shown instant one
// step on (back when session.Backwards), and no date line: the shown
// instant's count one up (or down), or, where the step differs from the
// count's or the count does not give the shown instant, the first step of a
// new count from the shown instant.
// Every redraw while the clock runs advances it so, whatever caused the
// redraw.
SceneInstant SettleInstant(const SkySession& session);

// The minute the running clock shows for julianDayUT (its date line, and
// the fields when it stops): NearestMinute. The clock starts on a whole
// minute and its steps are whole minutes but for the hour's and the
// minute's decimals (some 3 microseconds a step), so its instants lie a
// hair off a whole minute, above or below, and name the nearest.
DateFields ClockMinute(double julianDayUT);

}  // namespace orvalen
