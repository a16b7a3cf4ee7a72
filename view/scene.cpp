#include "view/scene.h"

#include <algorithm>
#include <limits>

#include "ephemeris/calendar.h"
#include "ephemeris/modern.h"
#include "ephemeris/orbit.h"
#include "view/overlays.h"
#include "view/planet_display.h"

namespace orvalen {
namespace {

constexpr int32_t SunX = 250;
constexpr int32_t SunY = 250;

// bar + offset, saturating instead of overflowing for absurd bar values.
int32_t Angle(int bar, int32_t offset) {
  constexpr int64_t Lo = std::numeric_limits<int32_t>::min();
  constexpr int64_t Hi = std::numeric_limits<int32_t>::max();
  return static_cast<int32_t>(std::clamp(int64_t{bar} + offset, Lo, Hi));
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
  const OrbitPositions& Orbit(int planet) const {
    if (model_ == PositionModel::Modern) return cache_.ModernOrbit(planet, julianDay_);
    return cache_.Orbit(planet, PlanetElements[planet], dayNumber_);
  }

 private:
  PositionModel model_;
  double julianDay_;
  double dayNumber_;
  SceneCache& cache_;
};

PlanetPlacement PlacePlanet(Canvas& canvas, const SceneControls& controls,
                            const Projection& projection, int planet,
                            const PlanetPositions& positions) {
  PlanetPlacement placement;  // icon and label hidden
  if (!controls.Planets[planet]) return placement;

  const PlanetDisplay& display = PlanetDisplays[planet];
  const THeliocentricPosition& p = positions.Position(planet);
  const SurfacePoint exact(projection.Offset(p.X, p.Y, p.Z));
  const ScenePoint s = exact.Pixel;

  placement.Placed = true;
  placement.Label = Shifted(s, display.LabelOffset.x, display.LabelOffset.y);
  if (PlanetShown(display, projection.View().ZoomPosition)) {
    if (controls.Orbits) DrawOrbit(canvas, projection, positions.Orbit(planet));
    placement.IconVisible = true;
    placement.LabelVisible = controls.Names;
    if (controls.SunDistance) DrawSunDistance(canvas, exact, {SunX, SunY}, p.SunDistance);
  }
  placement.Icon = Shifted(s, display.IconOffset.x, display.IconOffset.y);
  return placement;
}

}  // namespace

double StepDays(SimulationStep step) {
  switch (step) {
    case SimulationStep::Year:
      return 365.25;
    case SimulationStep::Month:
      return 30.4375;
    case SimulationStep::Day:
      return 1;
    case SimulationStep::Hour:
      return 0.0416666667;
    case SimulationStep::Minute:
      return 0.0006944444;
  }
  return 1;
}

SceneInstant SettleInstant(const SceneControls& controls, bool clockRunning,
                           double clockJulianDay) {
  if (clockRunning) return {clockJulianDay + StepDays(controls.Step), std::nullopt};
  return {DateToJulianDay(controls.Year, static_cast<uint16_t>(controls.Month),
                          static_cast<uint16_t>(controls.Day), static_cast<uint16_t>(controls.Hour),
                          static_cast<uint16_t>(controls.Minute), 0, 0),
          DateText(controls.Year, controls.Month, controls.Day, controls.Hour, controls.Minute)};
}

SceneFrame DrawScene(Canvas& canvas, const SceneControls& controls, const SceneInstant& instant) {
  SceneCache cache;
  return DrawScene(canvas, controls, instant, cache);
}

SceneFrame DrawScene(Canvas& canvas, const SceneControls& controls, const SceneInstant& instant,
                     SceneCache& cache) {
  SceneFrame frame;
  canvas.DrawBackground();

  frame.View = {Angle(controls.EclipticBar, 270), Angle(controls.XBar, 0), Angle(controls.YBar, 90),
                controls.ZoomPosition};
  frame.EclipticReadout = std::to_string(int64_t{frame.View.ViewAngleEcliptic} - 270);
  frame.XReadout = std::to_string(frame.View.ViewAngleX);
  frame.YReadout = std::to_string(int64_t{frame.View.ViewAngleY} - 180);

  const Projection projection(frame.View);

  if (controls.CoordinateSystem) DrawCoordinateSystem(canvas, projection);

  const PlanetPositions positions(controls.Positions, instant.JulianDay, cache);
  frame.DateLine = instant.DateLine;
  frame.DateLineVisible = controls.DateLine;
  frame.JulianDayLine = "JD " + FixedFive(instant.JulianDay);
  frame.JulianDayLineVisible = controls.JulianDayLine;

  for (int planet = 0; planet < PlanetCount; ++planet) {
    frame.Planets[planet] = PlacePlanet(canvas, controls, projection, planet, positions);
  }
  return frame;
}

}  // namespace orvalen
