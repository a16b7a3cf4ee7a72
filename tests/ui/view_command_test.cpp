// The command line of Copy view as command: its text for a view, its shell
// quoting, and the view parseCommandLine reads back from it.
#include "ui/cli/view_command.h"

#include <gtest/gtest.h>

#include <variant>

#include "ui/cli/command_line.h"

namespace orvalen {
namespace {

// 2011-11-17 00:00 UT and 2031-01-01 00:00 UT as Julian days.
constexpr double November2011 = 2455882.5;
constexpr double NewYear2031 = 2462867.5;
constexpr double Minute = 1.0 / 1440;
constexpr double Second = 1.0 / 86400;

// A view with every option away from its default.
SceneControls everythingChanged() {
  SceneControls c;
  c.Names = false;
  c.DateLine = false;
  c.SunDistance = true;
  c.CoordinateSystem = true;
  c.Planets = {true, false, true, false, true, false, false, false, true};
  c.ZoomPosition = 9;
  c.EclipticBar = 200;
  c.XBar = 35;
  c.YBar = 230;
  c.Positions = PositionModel::Modern;
  return c;
}

TEST(ViewCommandTest, TheLineNamesTheMinuteAndWhatDiffersFromTheDefaults) {
  SceneControls noPlanets;
  noPlanets.Planets.fill(false);
  SceneControls allHidden;
  allHidden.Names = allHidden.Orbits = allHidden.DateLine = allHidden.JulianDayLine = false;
  allHidden.ZoomPosition = 150;
  allHidden.EclipticBar = 360;
  allHidden.XBar = 180;
  allHidden.YBar = 90;
  // The date fields say another instant: the instant given wins.
  SceneControls staleFields;
  staleFields.Year = 1999;
  staleFields.Step = SimulationStep::Hour;
  const struct {
    const char* name;
    SceneControls controls;
    double julianDay;
    int scale;
    const char* line;
  } cases[] = {
      {"defaults", SceneControls{}, November2011, 1,
       "orvalen --render orvalen-2011-11-17-0000.png --date 2011-11-17T00:00 --zoom 4 "
       "--rotation 0,90,90"},
      {"defaults at 2x", SceneControls{}, November2011, 2,
       "orvalen --render orvalen-2011-11-17-0000.png --date 2011-11-17T00:00 --zoom 4 "
       "--rotation 0,90,90 --scale 2"},
      {"everything changed, two seconds before the minute, at 2x", everythingChanged(),
       NewYear2031 - Minute - 2 * Second, 2,
       "orvalen --render orvalen-2030-12-31-2359.png --date 2030-12-31T23:59 --zoom 9 "
       "--rotation 200,35,140 --hide names,date --show distances,axes "
       "--planets mercury,earth,jupiter,pluto --modern --scale 2"},
      {"a hair past midnight", SceneControls{}, NewYear2031 + 1e-9, 1,
       "orvalen --render orvalen-2031-01-01-0000.png --date 2031-01-01T00:00 --zoom 4 "
       "--rotation 0,90,90"},
      {"no planet", noPlanets, November2011 + 75 * Minute, 1,
       "orvalen --render orvalen-2011-11-17-0115.png --date 2011-11-17T01:15 --zoom 4 "
       "--rotation 0,90,90 --planets ''"},
      {"everything hidden, the bars at their ends", allHidden, November2011, 1,
       "orvalen --render orvalen-2011-11-17-0000.png --date 2011-11-17T00:00 --zoom 150 "
       "--rotation 360,180,0 --hide names,orbits,date,jd"},
      {"stale date fields", staleFields, November2011 + 29 * Second, 1,
       "orvalen --render orvalen-2011-11-17-0000.png --date 2011-11-17T00:00 --zoom 4 "
       "--rotation 0,90,90"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(viewCommandLine(c.controls, c.julianDay, c.scale).toStdString(), c.line);
  }
}

TEST(ViewCommandTest, ShellQuotingOnlyWhereNeeded) {
  const struct {
    const char* argument;
    const char* quoted;
  } cases[] = {
      {"orvalen-2011-11-17-0000.png", "orvalen-2011-11-17-0000.png"},
      {"mercury,earth", "mercury,earth"},
      {"/tmp/a_b/x+y=z@1%:2.png", "/tmp/a_b/x+y=z@1%:2.png"},
      {"", "''"},
      {"two words.png", "'two words.png'"},
      {"it's.png", "'it'\\''s.png'"},
      {"$HOME/*.png", "'$HOME/*.png'"},
      {"a;b|c&d", "'a;b|c&d'"},
      {"~/sky.png", "'~/sky.png'"},
      {"ciel-\u00e9t\u00e9.png", "'ciel-\u00e9t\u00e9.png'"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(shellQuoted(QString::fromUtf8(c.argument)).toUtf8().toStdString(), c.quoted)
        << c.argument;
}

// Every setting of the picture, as a line of text, to compare views.
std::string settings(const SceneControls& c) {
  std::string text;
  for (bool shown : {c.Names, c.Orbits, c.SunDistance, c.CoordinateSystem, c.DateLine,
                     c.JulianDayLine})
    text += shown ? '1' : '0';
  text += ' ';
  for (bool planet : c.Planets) text += planet ? '1' : '0';
  for (int value : {c.ZoomPosition, c.EclipticBar, c.XBar, c.YBar, c.Year, c.Month, c.Day,
                    c.Hour, c.Minute})
    text += ' ' + std::to_string(value);
  text += c.Positions == PositionModel::Modern ? " modern" : " fixed";
  return text;
}

TEST(ViewCommandTest, TheParserReadsBackTheSameView) {
  SceneControls noPlanets;
  noPlanets.Planets.fill(false);
  noPlanets.Year = 1900;
  noPlanets.Month = 1;
  noPlanets.Day = 1;
  SceneControls onePlanet = everythingChanged();
  onePlanet.Planets = {false, false, false, false, false, false, false, false, true};
  onePlanet.Orbits = onePlanet.JulianDayLine = false;
  onePlanet.Year = 2300;
  onePlanet.Month = 12;
  onePlanet.Day = 31;
  onePlanet.Hour = 23;
  onePlanet.Minute = 59;
  onePlanet.ZoomPosition = 1;
  onePlanet.EclipticBar = 0;
  onePlanet.XBar = 0;
  onePlanet.YBar = 270;
  const struct {
    const char* name;
    SceneControls controls;
    int scale;
  } cases[] = {{"defaults", SceneControls{}, 1},
               {"everything changed, at 2x", everythingChanged(), 2},
               {"no planet, the first day", noPlanets, 1},
               {"Pluto alone, the last minute", onePlanet, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const CommandLineRequest request = parseCommandLine(
        QStringList{"orvalen"} + viewCommandArguments(c.controls, "view one.png", c.scale));
    const auto* render = std::get_if<RenderScene>(&request);
    ASSERT_NE(render, nullptr) << std::get<UsageError>(request).message.toStdString();
    EXPECT_EQ(render->file.toStdString(), "view one.png");
    EXPECT_FALSE(render->presentInstant);
    EXPECT_EQ(settings(render->controls), settings(c.controls));
    EXPECT_EQ(render->scale, c.scale);
  }
}

}  // namespace
}  // namespace orvalen
