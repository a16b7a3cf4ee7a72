// The command line of Copy view as command: its text for a view, its shell
// quoting, and the view parseCommandLine reads back from it.
#include "ui/cli/view_command.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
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
SkySession everythingChanged() {
  SkySession s;
  s.Display.Names = false;
  s.Display.DateLine = false;
  s.Display.SunDistance = true;
  s.Display.CoordinateSystem = true;
  s.Bodies = {PlanetBody(0), PlanetBody(2), PlanetBody(4), PlanetBody(8)};
  s.View = {.Ecliptic = 200, .X = 35, .Y = 140, .Zoom = 9};
  s.Positions = PositionModel::Modern;
  return s;
}

// session showing the instant julianDay (UT).
SkySession shownAt(SkySession session, double julianDay) {
  session.Shown = {julianDay, std::nullopt};
  return session;
}

TEST(ViewCommandTest, TheLineNamesTheMinuteAndWhatDiffersFromTheDefaults) {
  SkySession noPlanets;
  noPlanets.Bodies.clear();
  SkySession teaching;
  teaching.Centre = PlanetBody(2);
  teaching.Trails.Steps = 1000;
  teaching.Step = SimulationStep::Month;
  teaching.Backwards = true;
  SkySession dayTrails;
  dayTrails.Trails.Steps = 50;
  SkySession allHidden;
  allHidden.Display.Names = allHidden.Display.Orbits = allHidden.Display.DateLine =
      allHidden.Display.JulianDayLine = false;
  allHidden.View = {.Ecliptic = 360, .X = 180, .Y = 0, .Zoom = 150};
  // The legend's filter: the groups drawn, all hidden.
  SkySession trojansAlone;
  trojansAlone.HiddenGroups = ~GroupBit(DynamicalGroup::JupiterTrojan) & 0x3ffu;
  SkySession noGroup;
  noGroup.HiddenGroups = 0x3ffu;
  // The date fields say another instant: the instant shown wins.
  SkySession staleFields;
  staleFields.Date.Year = 1999;
  staleFields.Step = SimulationStep::Hour;
  const struct {
    const char* name;
    SkySession session;
    int scale;
    const char* line;
    Language language = Language::English;
  } cases[] = {
      {"defaults", shownAt(SkySession{}, November2011), 1,
       "orvalen --render orvalen-2011-11-17-0000.png --date 2011-11-17T00:00 --zoom 4 "
       "--rotation 0,90,90"},
      {"defaults at 2x", shownAt(SkySession{}, November2011), 2,
       "orvalen --render orvalen-2011-11-17-0000.png --date 2011-11-17T00:00 --zoom 4 "
       "--rotation 0,90,90 --scale 2"},
      {"everything changed, two seconds before the minute, at 2x",
       shownAt(everythingChanged(), NewYear2031 - Minute - 2 * Second), 2,
       "orvalen --render orvalen-2030-12-31-2359.png --date 2030-12-31T23:59 --zoom 9 "
       "--rotation 200,35,140 --hide names,date --show distances,axes "
       "--planets mercury,earth,jupiter,pluto --modern --scale 2"},
      {"a hair past midnight", shownAt(SkySession{}, NewYear2031 + 1e-9), 1,
       "orvalen --render orvalen-2031-01-01-0000.png --date 2031-01-01T00:00 --zoom 4 "
       "--rotation 0,90,90"},
      {"no planet", shownAt(noPlanets, November2011 + 75 * Minute), 1,
       "orvalen --render orvalen-2011-11-17-0115.png --date 2011-11-17T01:15 --zoom 4 "
       "--rotation 0,90,90 --planets ''"},
      {"everything hidden, the bars at their ends", shownAt(allHidden, November2011), 1,
       "orvalen --render orvalen-2011-11-17-0000.png --date 2011-11-17T00:00 --zoom 150 "
       "--rotation 360,180,0 --hide names,orbits,date,jd"},
      {"stale date fields", shownAt(staleFields, November2011 + 29 * Second), 1,
       "orvalen --render orvalen-2011-11-17-0000.png --date 2011-11-17T00:00 --zoom 4 "
       "--rotation 0,90,90"},
      {"in Polish", shownAt(SkySession{}, November2011), 1,
       "orvalen --render orvalen-2011-11-17-0000.png --date 2011-11-17T00:00 --zoom 4 "
       "--rotation 0,90,90 --language pl",
       Language::Polish},
      {"everything changed, in French, at 2x",
       shownAt(everythingChanged(), NewYear2031 - Minute - 2 * Second), 2,
       "orvalen --render orvalen-2030-12-31-2359.png --date 2030-12-31T23:59 --zoom 9 "
       "--rotation 200,35,140 --hide names,date --show distances,axes "
       "--planets mercury,earth,jupiter,pluto --language fr --modern --scale 2",
       Language::French},
      {"Earth-centred, 1000-step month trails, backwards", shownAt(teaching, November2011), 1,
       "orvalen --render orvalen-2011-11-17-0000.png --date 2011-11-17T00:00 --zoom 4 "
       "--rotation 0,90,90 --centre earth --trails 1000 --step -month"},
      {"the Trojans alone", shownAt(trojansAlone, November2011), 1,
       "orvalen --render orvalen-2011-11-17-0000.png --date 2011-11-17T00:00 --zoom 4 "
       "--rotation 0,90,90 --groups trojans"},
      {"no group", shownAt(noGroup, November2011), 1,
       "orvalen --render orvalen-2011-11-17-0000.png --date 2011-11-17T00:00 --zoom 4 "
       "--rotation 0,90,90 --groups ''"},
      {"trails of the default step", shownAt(dayTrails, November2011), 1,
       "orvalen --render orvalen-2011-11-17-0000.png --date 2011-11-17T00:00 --zoom 4 "
       "--rotation 0,90,90 --trails 50"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(viewCommandLine(c.session, c.scale, c.language).toStdString(), c.line);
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

// Every setting of the picture, as a line of text, to compare views: the
// planets shown by number, in the order listed.
std::string settings(const SkySession& s) {
  std::string text;
  const DisplayOptions& d = s.Display;
  for (bool shown :
       {d.Names, d.Orbits, d.SunDistance, d.CoordinateSystem, d.DateLine, d.JulianDayLine})
    text += shown ? '1' : '0';
  text += " planets";
  for (const BodyId& body : s.Bodies) text += ' ' + std::to_string(body.Index);
  for (int value : {s.View.Zoom, s.View.Ecliptic, s.View.X, s.View.Y, s.Date.Year, s.Date.Month,
                    s.Date.Day, s.Date.Hour, s.Date.Minute})
    text += ' ' + std::to_string(value);
  text += s.Positions == PositionModel::Modern ? " modern" : " fixed";
  text += " hidden groups " + std::to_string(s.HiddenGroups);
  return text;
}

TEST(ViewCommandTest, TheParserReadsBackTheSameView) {
  SkySession noPlanets;
  noPlanets.Bodies.clear();
  noPlanets.Date = {1900, 1, 1, 0, 0};
  SkySession nearEarthAndComets;
  nearEarthAndComets.HiddenGroups =
      0x3ffu & ~(GroupBit(DynamicalGroup::NearEarth) | GroupBit(DynamicalGroup::Comet));
  SkySession onePlanet = everythingChanged();
  onePlanet.Bodies = {PlanetBody(8)};
  onePlanet.Display.Orbits = onePlanet.Display.JulianDayLine = false;
  onePlanet.Date = {2300, 12, 31, 23, 59};
  onePlanet.View = {.Ecliptic = 0, .X = 0, .Y = 180, .Zoom = 1};
  const struct {
    const char* name;
    SkySession session;
    int scale;
    Language language = Language::English;
  } cases[] = {{"defaults", SkySession{}, 1},
               {"everything changed, at 2x, in German", everythingChanged(), 2, Language::German},
               {"no planet, the first day", noPlanets, 1},
               {"near-Earth objects and comets alone", nearEarthAndComets, 1},
               {"Pluto alone, the last minute, in Polish", onePlanet, 1, Language::Polish}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const CommandLineRequest request =
        parseCommandLine(QStringList{"orvalen"} +
                         viewCommandArguments(c.session, "view one.png", c.scale, c.language));
    const auto* render = std::get_if<RenderScene>(&request);
    ASSERT_NE(render, nullptr) << std::get<UsageError>(request).message.toStdString();
    EXPECT_EQ(render->file.toStdString(), "view one.png");
    EXPECT_FALSE(render->presentInstant);
    EXPECT_EQ(settings(render->session), settings(c.session));
    EXPECT_EQ(render->scale, c.scale);
    EXPECT_EQ(render->language, c.language);
  }
}

}  // namespace
}  // namespace orvalen
