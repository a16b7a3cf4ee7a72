// One complete frame of the sky view: background, cross, date and Julian-day
// lines, and per body shown its orbit, distance line, icon and name label.
// Standard C++ only. A redraw is two steps: SettleInstant (view/session.h)
// decides which instant the frame shows (the date fields, or the running
// clock one step on), and DrawScene draws the session at that instant and
// changes nothing else. The window keeps its session, does the two in turn
// and applies the returned SceneFrame to its labels and icons.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "ephemeris/body.h"
#include "view/canvas.h"
#include "view/projection.h"
#include "view/scene_cache.h"
#include "view/session.h"

namespace orvalen {

// Where one shown body's icon and name label go, in panel coordinates
// (scene coordinates + 5), and whether they show. A body the frame does not
// list keeps its icon and label where they were, hidden.
struct BodyPlacement {
  BodyId Body;
  ScenePoint Icon{};
  ScenePoint Label{};
  bool IconVisible = false;
  bool LabelVisible = false;
  friend bool operator==(const BodyPlacement&, const BodyPlacement&) = default;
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
  // The mark beside the date line that the clock runs backwards.
  bool BackwardsMarkVisible = false;
  std::vector<BodyPlacement> Bodies;  // the bodies drawn, in the order drawn
  friend bool operator==(const SceneFrame&, const SceneFrame&) = default;
};

// The projection of view: the angles of the readouts turned into those of
// ProjectPoint (ecliptic + 270, X, Y + 180), each saturating at 32 bits.
ViewState ProjectionView(const ViewAngles& view);

// Draws the frame of session.Shown onto canvas and reports the placements;
// reads the display options, the view, the position model and the bodies of
// session (not its date fields, clock or step) and changes nothing else.
// The shown comets and minor planets that are not followed are drawn first,
// as points (DrawSmallBodyBelt), then the planets among session.Bodies
// Mercury..Pluto whatever the list's order, then the followed small bodies
// (DrawSmallBodies),
// whose placements follow the planets'. The positions come from cache, computed afresh only for a
// new day number; the frame is the same as without it. The position model
// changes the positions and orbit points only: the day number, the drawing,
// the visibility and the distance texts follow the same rules in both.
SceneFrame DrawScene(Canvas& canvas, const SkySession& session, SceneCache& cache);
// The same with a cache of its own, for a single frame.
SceneFrame DrawScene(Canvas& canvas, const SkySession& session);

// Starts computing on cache's worker threads what DrawScene(canvas, session,
// cache) will need and can be worked out ahead (the shown small bodies'
// points, PrepareSmallBodyBelt), and returns without waiting: the running
// clock asks for its next step's while the frame before it shows. The
// frame DrawScene then draws is the same as without it. Nothing without
// small bodies.
void PrepareScene(const SkySession& session, SceneCache& cache);

}  // namespace orvalen
