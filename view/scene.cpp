#include "view/scene.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <limits>
#include <optional>
#include <span>
#include <string_view>

#include "ephemeris/calendar.h"
#include "ephemeris/modern.h"
#include "ephemeris/orbit.h"
#include "ephemeris/two_body.h"
#include "view/overlays.h"
#include "view/planet_display.h"
#include "view/small_bodies.h"
#include "view/small_body_set.h"

namespace orvalen {
namespace {

constexpr int32_t SunX = 250;
constexpr int32_t SunY = 250;
// The Sun's name label from its place, right and up, as most planets'.
constexpr int32_t SunLabelOffset = 15;

// angle + offset, saturating instead of overflowing for absurd angles.
int32_t Angle(int32_t angle, int32_t offset) {
  constexpr int64_t Lo = std::numeric_limits<int32_t>::min();
  constexpr int64_t Hi = std::numeric_limits<int32_t>::max();
  return static_cast<int32_t>(std::clamp(int64_t{angle} + offset, Lo, Hi));
}

// The Julian day in TT of julianDayUT.
double TerrestrialTime(double julianDayUT) {
  constexpr double SecondsPerDay = 86400;
  return julianDayUT + DeltaT(julianDayUT) / SecondsPerDay;
}

// The one place where the position model is chosen: a planet's place and its
// orbit points at the frame's instant, through the cache. The fixed orbits
// take the catalogue's elements at the day number (UT, as they always have),
// the modern positions the Julian day in TT = UT + Delta T, as the sky table
// (PlanetSkyAt) does, so that the scene and the table agree.
class PlanetPositions {
 public:
  PlanetPositions(PositionModel model, double JulianDay, SceneCache& cache)
      : model_(model),
        julianDay_(model == PositionModel::Modern ? TerrestrialTime(JulianDay) : JulianDay),
        dayNumber_(JulianDay - ElementEpoch),
        cache_(cache) {}

  const THeliocentricPosition& Position(int planet) const {
    if (model_ == PositionModel::Modern) return cache_.ModernPosition(planet, julianDay_);
    return cache_.Position(planet, PlanetElements[planet], dayNumber_);
  }
  // The planet's orbit traced through its points of the frame's instant.
  void DrawOrbitOf(Canvas& canvas, const Projection& projection, int planet) const {
    if (model_ == PositionModel::Modern) {
      DrawOrbit(canvas, projection, cache_.ModernOrbit(planet, julianDay_));
      return;
    }
    DrawOrbit(canvas, cache_.Vertices(planet, PlanetElements[planet], dayNumber_, projection));
  }

 private:
  PositionModel model_;
  double julianDay_;
  double dayNumber_;
  SceneCache& cache_;
};

// The heliocentric place (AU, ecliptic) of body at julianDayUT in model: a
// planet by the model, a comet or minor planet of session's set by its
// two-body motion (SmallBodyPlace, the same in both models), the Sun at the
// origin. False, and the origin, for a body it cannot place (a small body
// the set lacks, or elements out of range). The one place a body's place is
// chosen for the centre and the trails.
bool HeliocentricPlaceAt(const SkySession& session, const BodyId& body, double julianDayUT,
                         TrailPoint& place) {
  place = {};
  if (IsPlanet(body)) {
    const THeliocentricPosition p =
        session.Positions == PositionModel::Modern
            ? ModernPlanetPosition(body.Index, TerrestrialTime(julianDayUT))
            : PlanetPosition(PlanetElements[static_cast<std::size_t>(body.Index)],
                             julianDayUT - ElementEpoch);
    place = {p.X, p.Y, p.Z};
    return true;
  }
  if (const SmallBody* small = SmallBodyOf(session, body))
    return SmallBodyPlace(*small, julianDayUT, place.X, place.Y, place.Z);
  return body == SunBody();
}

// The orbit of body when it is a small body of session's set: what its
// places are computed from besides the instant.
std::optional<SmallBodyOrbit> OrbitOf(const SkySession& session, const BodyId& body) {
  if (const SmallBody* small = SmallBodyOf(session, body)) return small->Orbit;
  return std::nullopt;
}

// The trails' colour at the newest step; each older step fades towards a
// fifth of it.
constexpr Rgb TrailPen{255, 150, 40};
// The fading runs in this many bands of one colour, at most.
constexpr std::size_t TrailBands = 16;

// The trail of each body the options name: its place relative to the
// centre at the instants of the clock's steps back from the shown one, a
// line from the newest to the oldest, fading. The steps are those of the
// shown instant's count where it has the chosen step, else counted from the
// shown instant: the same instants whatever was shown before, so that the
// points kept in cache are the points computed afresh.
void DrawTrails(Canvas& canvas, const SkySession& session, const Projection& around,
                SceneCache& cache) {
  const ViewState& frame = around.View();
  const int64_t steps = std::clamp<int64_t>(session.Trails.Steps, 0, MostTrailSteps);
  if (steps == 0) return;
  ClockCount count = session.Shown.Clock;
  if (count.Step != session.Step || ClockInstant(count) != session.Shown.JulianDay)
    count = {session.Shown.JulianDay, 0, session.Step};
  // The planets Mercury..Pluto, then the followed small bodies in the
  // order followed, as the bodies are drawn.
  BodyList trailed;
  for (int planet = 0; planet < PlanetCount; ++planet)
    if (Holds(session.Bodies, PlanetBody(planet))) trailed.push_back(PlanetBody(planet));
  for (const BodyId& body : session.Bodies)
    if (SmallBodyOf(session, body) && !Holds(trailed, body)) trailed.push_back(body);
  const std::optional<SmallBodyOrbit> centreOrbit = OrbitOf(session, session.Centre);
  for (const BodyId& body : trailed) {
    if (body == session.Centre) continue;
    if (session.Trails.Body && *session.Trails.Body != body) continue;
    const std::optional<SmallBodyOrbit> orbit = OrbitOf(session, body);
    if (orbit && !OrbitInRange(*orbit)) continue;  // never placed, no trail
    const TrailKey key{.StartJulianDay = count.StartJulianDay,
                       .Step = count.Step,
                       .Centre = session.Centre,
                       .Positions = session.Positions,
                       .Body = body,
                       .BodyOrbit = orbit,
                       .CentreOrbit = centreOrbit};
    cache.Trails().Points(key, count.Steps, steps + 1, [&](int64_t m) {
      const double julianDay = ClockInstant({count.StartJulianDay, m, count.Step});
      TrailPoint p, c;
      HeliocentricPlaceAt(session, body, julianDay, p);
      HeliocentricPlaceAt(session, session.Centre, julianDay, c);
      return TrailPoint{p.X - c.X, p.Y - c.Y, p.Z - c.Z};
    });
    // Newest first, in bands of one colour each, fading; each point
    // projected once while the view stays the same.
    const std::span<const SurfacePoint> projected = cache.Trails().Projected(
        key, frame,
        [&around](const TrailPoint& p) { return SurfacePoint(around.Offset(p.X, p.Y, p.Z)); });
    // A trail wholly beyond one edge paints nothing.
    if (cache.Trails().BeyondOneEdge(key)) continue;
    const std::size_t segments = projected.size() - 1;
    const std::size_t bands = std::min<std::size_t>(TrailBands, segments);
    for (std::size_t band = 0; band < bands; ++band) {
      const std::size_t first = band * segments / bands;
      const std::size_t last = (band + 1) * segments / bands;  // the band's end point
      const double fade = 1 - 0.8 * static_cast<double>(band) / static_cast<double>(bands);
      canvas.SetPenColor({static_cast<uint8_t>(TrailPen.Red * fade),
                          static_cast<uint8_t>(TrailPen.Green * fade),
                          static_cast<uint8_t>(TrailPen.Blue * fade)});
      canvas.Polyline(projected.subspan(first, last - first + 1));
    }
  }
}

// What the distance lines of a scene centred on body name it by (UTF-8): a
// planet's astronomical symbol, a comet's or minor planet's name as its file
// writes it (they have no symbols of their own), else the Sun's symbol.
std::string CentreSymbol(const SkySession& session, const BodyId& body) {
  if (const SmallBody* small = SmallBodyOf(session, body)) return small->Name;
  switch (IsPlanet(body) ? body.Index : -1) {
    case 0:
      return "\u263F";  // Mercury
    case 1:
      return "\u2640";  // Venus
    case 2:
      return "\u2641";  // Earth
    case 3:
      return "\u2642";  // Mars
    case 4:
      return "\u2643";  // Jupiter
    case 5:
      return "\u2644";  // Saturn
    case 6:
      return "\u2645";  // Uranus
    case 7:
      return "\u2646";  // Neptune
    case 8:
      return "\u2647";  // Pluto
    default:
      return "\u2609";  // the Sun
  }
}

// Where the scene's centre stands, and what of it the bodies need.
struct SceneCentre {
  BodyId Body = SunBody();
  TrailPoint Place{};  // heliocentric, AU
  std::string Symbol;  // what its distance lines name it by
  bool IsSun() const { return Body == SunBody(); }
};

// The distance line from a body at exact, heliocentric place p, to the
// centre: to the Sun with its distance as always, else to the centre body
// with the distance from it and its symbol. None for the centre body itself.
void DrawDistanceLine(Canvas& canvas, const SceneCentre& centre, const BodyId& body,
                      const SurfacePoint& exact, const THeliocentricPosition& p) {
  if (centre.IsSun()) {
    DrawSunDistance(canvas, exact, {SunX, SunY}, p.SunDistance);
    return;
  }
  if (body == centre.Body) return;
  const double distance =
      std::hypot(p.X - centre.Place.X, p.Y - centre.Place.Y, p.Z - centre.Place.Z);
  DrawCentreDistance(canvas, exact, {SunX, SunY}, distance, centre.Symbol);
}

BodyPlacement PlacePlanet(Canvas& canvas, const DisplayOptions& display,
                          const Projection& projection, int planet,
                          const PlanetPositions& positions, const SceneCentre& centre) {
  BodyPlacement placement{PlanetBody(planet)};  // icon and label hidden
  const PlanetDisplay& look = PlanetDisplays[planet];
  const THeliocentricPosition& p = positions.Position(planet);
  const SurfacePoint exact(projection.Offset(p.X, p.Y, p.Z));
  const ScenePoint s = exact.Pixel;

  placement.Label = Shifted(s, look.LabelOffset.x, look.LabelOffset.y);
  if (PlanetShown(look, projection.View().ZoomPosition)) {
    if (display.Orbits) positions.DrawOrbitOf(canvas, projection, planet);
    placement.IconVisible = true;
    placement.LabelVisible = display.Names;
    if (display.SunDistance) DrawDistanceLine(canvas, centre, PlanetBody(planet), exact, p);
  }
  placement.Icon = Shifted(s, look.IconOffset.x, look.IconOffset.y);
  return placement;
}

// The Sun as a body, where another body stands at the centre: its name
// beside its place (its glow is drawn before the orbits), its distance line
// to the centre.
BodyPlacement PlaceSun(Canvas& canvas, const DisplayOptions& display, const Projection& projection,
                       const SceneCentre& centre) {
  BodyPlacement placement{SunBody()};
  const SurfacePoint exact(projection.Offset(0, 0, 0));
  placement.Icon = exact.Pixel;
  placement.Label = Shifted(exact.Pixel, SunLabelOffset, -SunLabelOffset);
  placement.IconVisible = true;
  placement.LabelVisible = display.Names;
  if (display.SunDistance) {
    THeliocentricPosition sun{};
    sun.SunDistance = 0;
    DrawDistanceLine(canvas, centre, SunBody(), exact, sun);
  }
  return placement;
}

}  // namespace

ViewState ProjectionView(const ViewAngles& view) {
  return {Angle(view.Ecliptic, 270), Angle(view.X, 0), Angle(view.Y, 180), view.Zoom};
}

void PrepareScene(const SkySession& session, SceneCache& cache) {
  if (!session.SmallBodies) return;
  const Projection around(ProjectionView(session.View));
  // Where DrawScene will put the centre: the origin for a body it cannot
  // place (the Sun's place).
  TrailPoint centre;
  if (!HeliocentricPlaceAt(session, session.Centre, session.Shown.JulianDay, centre)) centre = {};
  PrepareSmallBodyBelt(around.Centred(centre.X, centre.Y, centre.Z), session,
                       cache.SmallBodyBelt());
}

SceneFrame DrawScene(Canvas& canvas, const SkySession& session) {
  SceneCache cache;
  return DrawScene(canvas, session, cache);
}

SceneFrame DrawScene(Canvas& canvas, const SkySession& session, SceneCache& cache) {
  SceneFrame frame;

  const DisplayOptions& display = session.Display;
  const SceneInstant& instant = session.Shown;
  frame.View = ProjectionView(session.View);
  frame.EclipticReadout = std::to_string(int64_t{frame.View.ViewAngleEcliptic} - 270);
  frame.XReadout = std::to_string(frame.View.ViewAngleX);
  frame.YReadout = std::to_string(int64_t{frame.View.ViewAngleY} - 180);

  const PlanetPositions positions(session.Positions, instant.JulianDay, cache);
  // A planet, or a small body of the set placed at the instant; anything
  // else leaves the Sun at the centre.
  SceneCentre centre;
  if (IsPlanet(session.Centre)) {
    const THeliocentricPosition& p = positions.Position(session.Centre.Index);
    centre = {session.Centre, {p.X, p.Y, p.Z}, CentreSymbol(session, session.Centre)};
  } else if (TrailPoint place;
             SmallBodyOf(session, session.Centre) &&
             HeliocentricPlaceAt(session, session.Centre, instant.JulianDay, place)) {
    centre = {session.Centre, place, CentreSymbol(session, session.Centre)};
  }
  // The view about the scene's centre; the cross and axes stand there.
  const Projection around(frame.View);
  const Projection projection = around.Centred(centre.Place.X, centre.Place.Y, centre.Place.Z);

  if (centre.IsSun())
    canvas.DrawBackground();
  else
    canvas.DrawStarField();
  if (display.CoordinateSystem) DrawCoordinateSystem(canvas, around);
  // A Sun away from the centre is a body: over the cross, under the orbits.
  if (!centre.IsSun()) canvas.DrawSun(SurfacePoint(projection.Offset(0, 0, 0)));
  // The shown small bodies' points under everything else.
  DrawSmallBodyBelt(canvas, projection, session, cache.SmallBodyBelt());

  frame.DateLine = instant.DateLine;
  frame.DateLineVisible = display.DateLine;
  frame.JulianDayLine = "JD " + FixedFive(instant.JulianDay);
  frame.JulianDayLineVisible = display.JulianDayLine;
  frame.BackwardsMarkVisible = session.Backwards;

  frame.Bodies.reserve(session.Bodies.size() + 1);
  if (!centre.IsSun()) frame.Bodies.push_back(PlaceSun(canvas, display, projection, centre));
  for (int planet = 0; planet < PlanetCount; ++planet) {
    if (Holds(session.Bodies, PlanetBody(planet)))
      frame.Bodies.push_back(PlacePlanet(canvas, display, projection, planet, positions, centre));
  }
  DrawSmallBodies(canvas, projection, session, cache.SmallBodyTraces(), frame.Bodies);
  // Over the line work, under the icons.
  DrawTrails(canvas, session, around, cache);
  return frame;
}

}  // namespace orvalen
