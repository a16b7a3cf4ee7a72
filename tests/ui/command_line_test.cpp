// The command line, parsed without any application object: what each list of
// arguments asks for, and the texts printed for it.
#include "ui/cli/command_line.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QRegularExpression>
#include <initializer_list>
#include <sstream>
#include <vector>

namespace orvalen {
namespace {

// What a request is, as a word, with a usage error's message.
std::string describe(const CommandLineRequest& request) {
  if (std::holds_alternative<RunWindow>(request)) return "window";
  if (const auto* render = std::get_if<RenderScene>(&request)) {
    static constexpr const char* Languages[] = {"", " in Polish", " in German", " in French"};
    return "render " + render->file.toStdString() +
           (render->scale != 1 ? " at " + std::to_string(render->scale) + "x" : "") +
           Languages[static_cast<int>(render->language)];
  }
  if (std::holds_alternative<PrintHelp>(request)) return "help";
  if (std::holds_alternative<PrintVersion>(request)) return "version";
  if (const auto* table = std::get_if<PrintPlanetTable>(&request))
    return table->format == OutputFormat::Csv ? "table csv" : "table text";
  return "error: " + std::get<UsageError>(request).message.toStdString();
}

struct Case {
  QStringList arguments;  // after the program's own name
  const char* expected;
};

TEST(CommandLineTest, EachArgumentListAsksForOneThing) {
  const Case cases[] = {
      {{}, "window"},
      {{"--help"}, "help"},
      {{"-h"}, "help"},
      {{"--version"}, "version"},
      {{"-v"}, "version"},
      // Two answers, as an option given twice: which is meant is not guessed.
      {{"--version", "--help"}, "error: '--help' and '--version' cannot go together"},
      {{"--help", "--version"}, "error: '--help' and '--version' cannot go together"},
      {{"-hv"}, "error: '--help' and '--version' cannot go together"},
      {{"-vh"}, "error: '--help' and '--version' cannot go together"},
      {{"--bogus"}, "error: unknown option '--bogus'"},
      {{"--bogus=3"}, "error: unknown option '--bogus'"},
      {{"-x"}, "error: unknown option '-x'"},
      // A word after one dash is named whole, not by its first unknown letter.
      {{"-platform", "offscreen"}, "error: unknown option '-platform'"},
      {{"-vx"}, "error: unknown option '-vx'"},
      {{"-render", "sky.png"}, "error: unknown option '-render'"},
      // A value that looks like an option is a value.
      {{"--render", "-x.png", "-x"}, "error: unknown option '-x'"},
      // An option twice: which value or answer is meant is not guessed.
      {{"--version", "--version"}, "error: '--version' given more than once"},
      {{"-h", "--help"}, "error: '--help' given more than once"},
      {{"-hh"}, "error: '--help' given more than once"},
      {{"--render", "a.png", "--render", "b.png"}, "error: '--render' given more than once"},
      {{"--render=a.png", "--render=a.png"}, "error: '--render' given more than once"},
      {{"--render", "a.png", "--zoom", "3", "--zoom", "4"}, "error: '--zoom' given more than once"},
      {{"--render", "a.png", "--modern", "--modern"}, "error: '--modern' given more than once"},
      {{"--hide", "names", "--hide", "orbits"}, "error: '--hide' given more than once"},
      {{"--help", "--bogus"}, "error: unknown option '--bogus'"},  // an error wins over help
      {{"--bogus", "--other"}, "error: unknown option '--bogus'"},
      {{"--version=2"}, "error: unexpected value after '--version'"},
      {{"planets.png"}, "error: unexpected argument 'planets.png'"},
      {{"--", "--help"}, "error: unexpected argument '--help'"},
      {{"--help", "now"}, "error: unexpected argument 'now'"},
      {{"--render", "sky.png"}, "render sky.png"},
      {{"--render", "sky.PNG"}, "render sky.PNG"},
      {{"--render", "/tmp/sky.jpeg"}, "render /tmp/sky.jpeg"},
      {{"--render=sky.jpg"}, "render sky.jpg"},
      {{"--help", "--render", "sky.png"}, "help"},
      {{"--render"}, "error: missing value after '--render'"},
      {{"--zoom", "9"}, "error: '--zoom' needs '--render'"},
      {{"--groups", "trojans"}, "error: '--groups' needs '--render'"},
      {{"--modern"}, "error: '--modern' needs '--render' or '--table'"},
      {{"--date", "2011-11-17T00:00"}, "error: '--date' needs '--render' or '--table'"},
      {{"--table"}, "table text"},
      {{"--table", "--format", "text"}, "table text"},
      {{"--table", "--format", "csv"}, "table csv"},
      {{"--format=csv", "--table"}, "table csv"},
      {{"--table", "--modern", "--date", "2003-08-27T09:51"}, "table text"},
      {{"--help", "--table"}, "help"},
      {{"--table", "--format", "xml"}, "error: unknown table format 'xml' (text or csv)"},
      {{"--table", "--format", "CSV"}, "error: unknown table format 'CSV' (text or csv)"},
      {{"--table", "--format"}, "error: missing value after '--format'"},
      {{"--table", "--zoom", "4"}, "error: '--zoom' needs '--render'"},
      {{"--table", "--planets", "mars"}, "error: '--planets' needs '--render'"},
      {{"--format", "csv"}, "error: '--format' needs '--table'"},
      {{"--render", "sky.png", "--format", "csv"}, "error: '--format' needs '--table'"},
      {{"--render", "sky.png", "--table"}, "error: '--render' and '--table' cannot go together"},
      {{"--table", "extra"}, "error: unexpected argument 'extra'"},
      {{"--render", "sky.gif"},
       "error: unknown picture type 'sky.gif' (the name ends in .png, .jpg or .jpeg)"},
      {{"--render", "sky"},
       "error: unknown picture type 'sky' (the name ends in .png, .jpg or .jpeg)"},
      {{"--render", "a.png", "b.png"}, "error: unexpected argument 'b.png'"},
      // --scale, for --render and --render-video alike.
      {{"--render", "sky.png", "--scale", "2"}, "render sky.png at 2x"},
      {{"--scale=2", "--render", "sky.png"}, "render sky.png at 2x"},
      {{"--render", "sky.png", "--scale", "1"}, "render sky.png"},
      {{"--render", "sky.png", "--scale", "3"}, "error: bad scale '3' (1 or 2)"},
      {{"--render", "sky.png", "--scale", "0"}, "error: bad scale '0' (1 or 2)"},
      {{"--render", "sky.png", "--scale", "02"}, "error: bad scale '02' (1 or 2)"},
      {{"--render", "sky.png", "--scale", "2x"}, "error: bad scale '2x' (1 or 2)"},
      {{"--render", "sky.png", "--scale", ""}, "error: bad scale '' (1 or 2)"},
      {{"--render", "sky.png", "--scale"}, "error: missing value after '--scale'"},
      {{"--render", "sky.png", "--scale", "2", "--scale", "2"},
       "error: '--scale' given more than once"},
      {{"--scale", "2"}, "error: '--scale' needs '--render' or '--render-video'"},
      {{"--table", "--scale", "2"}, "error: '--scale' needs '--render' or '--render-video'"},
      // --language: the planets' names, for --render and --render-video alike.
      {{"--render", "sky.png", "--language", "en"}, "render sky.png"},
      {{"--render", "sky.png", "--language", "pl"}, "render sky.png in Polish"},
      {{"--render", "sky.png", "--language=de", "--scale", "2"}, "render sky.png at 2x in German"},
      {{"--language", "fr", "--render", "sky.png"}, "render sky.png in French"},
      {{"--render", "sky.png", "--language", "FR"},
       "error: unknown language 'FR' (en, pl, de or fr)"},
      {{"--render", "sky.png", "--language", "es"},
       "error: unknown language 'es' (en, pl, de or fr)"},
      {{"--render", "sky.png", "--language", "polish"},
       "error: unknown language 'polish' (en, pl, de or fr)"},
      {{"--render", "sky.png", "--language", ""}, "error: unknown language '' (en, pl, de or fr)"},
      {{"--render", "sky.png", "--language"}, "error: missing value after '--language'"},
      {{"--render", "sky.png", "--language", "pl", "--language", "pl"},
       "error: '--language' given more than once"},
      {{"--language", "pl"}, "error: '--language' needs '--render' or '--render-video'"},
      {{"--table", "--language", "pl"}, "error: '--language' needs '--render' or '--render-video'"},
      {{"--events", "--from", "2025-01-01", "--to", "2025-02-01", "--language", "pl"},
       "error: '--language' does not go with '--events'"},
  };
  for (const Case& c : cases) {
    const QStringList arguments = QStringList{"/usr/bin/orvalen"} + c.arguments;
    SCOPED_TRACE(arguments.join(' ').toStdString());
    EXPECT_EQ(describe(parseCommandLine(arguments)), c.expected);
  }
}

// The picture options: each read into the session as the window would hold
// it for the readouts, zoom and boxes named.
RenderScene render(const QStringList& options) {
  const CommandLineRequest request =
      parseCommandLine(QStringList{"orvalen", "--render", "sky.png"} + options);
  if (const auto* error = std::get_if<UsageError>(&request))
    ADD_FAILURE() << error->message.toStdString();
  const auto* render = std::get_if<RenderScene>(&request);
  return render ? *render : RenderScene{};
}

// The planets numbered (0 Mercury .. 8 Pluto) as a list of bodies.
BodyList planets(std::initializer_list<int> numbers) {
  BodyList list;
  for (int planet : numbers) list.push_back(PlanetBody(planet));
  return list;
}

TEST(CommandLineTest, RenderDefaultsAreTheWindowsStartUp) {
  const RenderScene r = render({});
  EXPECT_EQ(r.file, "sky.png");
  EXPECT_TRUE(r.presentInstant);
  const SkySession& s = r.session;
  EXPECT_EQ(s.View.Zoom, 4);
  EXPECT_EQ(s.View.Ecliptic, 0);  // readouts 0, 90, 90: the view from the north
  EXPECT_EQ(s.View.X, 90);
  EXPECT_EQ(s.View.Y, 90);
  const DisplayOptions& d = s.Display;
  EXPECT_TRUE(d.Names && d.Orbits && d.DateLine && d.JulianDayLine);
  EXPECT_FALSE(d.SunDistance || d.CoordinateSystem);
  EXPECT_EQ(s.Bodies, planets({0, 1, 2, 3, 4, 5, 6, 7, 8}));
}

TEST(CommandLineTest, RenderOptionsSetTheControls) {
  const RenderScene r = render({"--date", "2024-02-29T23:59", "--zoom", "150", "--rotation",
                                "360,0,180", "--hide", "names,orbits,date,jd", "--show",
                                "distances,axes", "--planets", "Earth,PLUTO,venus"});
  const SkySession& s = r.session;
  EXPECT_FALSE(r.presentInstant);
  const DateFields& t = s.Date;
  EXPECT_EQ(std::vector<int>({t.Year, t.Month, t.Day, t.Hour, t.Minute}),
            std::vector<int>({2024, 2, 29, 23, 59}));
  EXPECT_EQ(s.View.Zoom, 150);
  EXPECT_EQ(s.View.Ecliptic, 360);
  EXPECT_EQ(s.View.X, 0);
  EXPECT_EQ(s.View.Y, 180);  // the Y readout as given
  const DisplayOptions& d = s.Display;
  EXPECT_FALSE(d.Names || d.Orbits || d.DateLine || d.JulianDayLine);
  EXPECT_TRUE(d.SunDistance && d.CoordinateSystem);
  EXPECT_EQ(s.Bodies, planets({1, 2, 8}));  // Venus, the Earth, Pluto: in order, each once
  // The lowest bounds, and a --show of what is on anyway.
  const RenderScene low = render(
      {"--date", "1900-01-01T00:00", "--zoom", "1", "--rotation", "0,0,0", "--show", "names"});
  EXPECT_EQ(low.session.Date.Year, 1900);
  EXPECT_EQ(low.session.View.Zoom, 1);
  EXPECT_EQ(low.session.View.Y, 0);
  EXPECT_TRUE(low.session.Display.Names);
  EXPECT_EQ(render({"--date", "2300-12-31T00:00"}).session.Date.Year, 2300);
  EXPECT_EQ(low.session.Positions, PositionModel::FixedOrbits);
  EXPECT_EQ(render({"--modern"}).session.Positions, PositionModel::Modern);
  // An empty list: no planet, as the window shows with every planet unticked.
  EXPECT_EQ(render({"--planets", ""}).session.Bodies, BodyList{});
  // The groups drawn as points: all by default, the others hidden (bits of
  // near-Earth 0, Mars-crossers 1, ..., Trojans 6, ..., comets 9), none for
  // an empty list.
  EXPECT_EQ(low.session.HiddenGroups, 0u);
  EXPECT_EQ(render({"--groups", "trojans"}).session.HiddenGroups, 0x3ffu & ~0x40u);
  EXPECT_EQ(render({"--groups", "near-earth,comets"}).session.HiddenGroups, 0x1feu);
  EXPECT_EQ(render({"--groups",
                    "near-earth,mars-crossers,inner-belt,middle-belt,outer-belt,hildas,trojans,"
                    "beyond-jupiter,other,comets"})
                .session.HiddenGroups,
            0u);
  EXPECT_EQ(render({"--groups", ""}).session.HiddenGroups, 0x3ffu);
}

// The centre, the trails and their step, and the direction, into the session.
TEST(CommandLineTest, CentreTrailsAndStepSetTheSession) {
  const RenderScene plain = render({});
  EXPECT_EQ(plain.session.Centre, SunBody());
  EXPECT_EQ(plain.session.Trails.Steps, 0);
  EXPECT_EQ(plain.session.Step, SimulationStep::Day);
  EXPECT_FALSE(plain.session.Backwards);
  const RenderScene r = render({"--centre", "earth", "--trails", "10000", "--step", "-month"});
  EXPECT_EQ(r.session.Centre, PlanetBody(2));
  EXPECT_EQ(r.session.Trails.Steps, 10000);
  EXPECT_EQ(r.session.Step, SimulationStep::Month);
  EXPECT_TRUE(r.session.Backwards);
  EXPECT_EQ(render({"--centre", "sun", "--trails", "0"}).session.Centre, SunBody());
  EXPECT_EQ(render({"--trails", "200,mars"}).session.Trails, (TrailOptions{200, PlanetBody(3)}));
}

TEST(CommandLineTest, BadRenderValuesAreNamed) {
  struct Bad {
    QStringList options;
    const char* named;  // the bad value, as the message must quote it
  };
  const Bad cases[] = {
      {{"--date", "2011-13-01T00:00"}, "'2011-13-01T00:00'"},
      {{"--date", "2011-00-10T00:00"}, "'2011-00-10T00:00'"},
      {{"--date", "2011-02-29T00:00"}, "'2011-02-29T00:00'"},  // not a leap year
      {{"--date", "2100-02-29T12:00"}, "'2100-02-29T12:00'"},  // nor is 2100
      {{"--date", "2011-04-31T00:00"}, "'2011-04-31T00:00'"},
      {{"--date", "2011-11-17T24:00"}, "'2011-11-17T24:00'"},
      {{"--date", "2011-11-17T00:60"}, "'2011-11-17T00:60'"},
      {{"--date", "1899-12-31T23:59"}, "'1899-12-31T23:59'"},
      {{"--date", "2301-01-01T00:00"}, "'2301-01-01T00:00'"},
      {{"--date", "2011-11-17"}, "'2011-11-17'"},
      {{"--date", "2011-11-17T00:00\n"}, "'2011-11-17T00:00\n'"},
      {{"--date", "2011-11-17 00:00"}, "'2011-11-17 00:00'"},
      {{"--date", "17.11.2011"}, "'17.11.2011'"},
      {{"--date", "2011-1-7T0:00"}, "'2011-1-7T0:00'"},
      {{"--zoom", "0"}, "'0'"},
      {{"--zoom", "151"}, "'151'"},
      {{"--zoom", "-3"}, "'-3'"},
      {{"--zoom", "4.5"}, "'4.5'"},
      {{"--zoom", ""}, "''"},
      {{"--zoom", "4\n"}, "'4\n'"},
      {{"--rotation", "361,90,90"}, "'361,90,90'"},
      {{"--rotation", "0,181,90"}, "'0,181,90'"},
      {{"--rotation", "0,90,181"}, "'0,90,181'"},
      {{"--rotation", "0,90"}, "'0,90'"},
      {{"--rotation", "0,90,90,0"}, "'0,90,90,0'"},
      {{"--hide", "names,stars"}, "'stars'"},
      {{"--show", "distance"}, "'distance'"},
      {{"--hide", "axes", "--show", "axes"}, "'axes'"},
      {{"--planets", "earth,vulcan"}, "'vulcan'"},
      {{"--planets", ","}, "''"},
      {{"--bogus"}, "'--bogus'"},
      {{"--centre", "moon"}, "'moon'"},
      {{"--centre", "Earth"}, "'Earth'"},
      {{"--centre", ""}, "''"},
      {{"--trails", "-1"}, "'-1'"},
      {{"--trails", "10001"}, "'10001'"},
      {{"--trails", "50.5"}, "'50.5'"},
      {{"--trails", "50,vulcan"}, "'50,vulcan'"},
      {{"--trails", "50,mars,earth"}, "'50,mars,earth'"},
      {{"--groups", "trojans,centaurs"}, "'centaurs'"},
      {{"--groups", "Trojans"}, "'Trojans'"},
      {{"--step", "week"}, "'week'"},
      {{"--step", "--day"}, "'--day'"},
  };
  for (const Bad& c : cases) {
    SCOPED_TRACE(c.options.join(' ').toStdString());
    const CommandLineRequest request =
        parseCommandLine(QStringList{"orvalen", "--render", "sky.png"} + c.options);
    const auto* error = std::get_if<UsageError>(&request);
    ASSERT_NE(error, nullptr) << describe(request);
    EXPECT_TRUE(error->message.contains(c.named)) << error->message.toStdString();
  }
}

// A date of the right form says which of its parts is wrong.
TEST(CommandLineTest, BadDatesSayWhatIsWrong) {
  const Case cases[] = {
      {{"2023-02-31T00:00"},
       "error: bad date '2023-02-31T00:00': 2023-02-31 is not a day of the calendar"},
      {{"2011-04-31T12:30"},
       "error: bad date '2011-04-31T12:30': 2011-04-31 is not a day of the calendar"},
      {{"2100-02-29T00:00"},
       "error: bad date '2100-02-29T00:00': 2100-02-29 is not a day of the calendar"},
      {{"2011-13-01T00:00"},
       "error: bad date '2011-13-01T00:00': 2011-13-01 is not a day of the calendar"},
      {{"2011-00-10T00:00"},
       "error: bad date '2011-00-10T00:00': 2011-00-10 is not a day of the calendar"},
      {{"2011-11-00T00:00"},
       "error: bad date '2011-11-00T00:00': 2011-11-00 is not a day of the calendar"},
      {{"2011-11-17T24:00"},
       "error: bad date '2011-11-17T24:00': 24:00 is not a time of day (00:00..23:59)"},
      {{"2011-11-17T07:60"},
       "error: bad date '2011-11-17T07:60': 07:60 is not a time of day (00:00..23:59)"},
      {{"1899-12-31T23:59"},
       "error: bad date '1899-12-31T23:59': the year 1899 is not in 1900..2300"},
      {{"2301-02-31T00:00"},
       "error: bad date '2301-02-31T00:00': the year 2301 is not in 1900..2300"},
      {{"2011-11-17"}, "error: bad date '2011-11-17' (YYYY-MM-DDTHH:MM in UT, years 1900..2300)"},
      {{"2024-02-29T23:59"}, "render sky.png"},
  };
  for (const Case& c : cases) {
    const QStringList arguments =
        QStringList{"orvalen", "--render", "sky.png", "--date"} + c.arguments;
    SCOPED_TRACE(arguments.join(' ').toStdString());
    EXPECT_EQ(describe(parseCommandLine(arguments)), c.expected);
  }
}

// --table: its date and model read as --render reads them.
PrintPlanetTable table(const QStringList& options) {
  const CommandLineRequest request = parseCommandLine(QStringList{"orvalen", "--table"} + options);
  if (const auto* error = std::get_if<UsageError>(&request))
    ADD_FAILURE() << error->message.toStdString();
  const auto* table = std::get_if<PrintPlanetTable>(&request);
  return table ? *table : PrintPlanetTable{};
}

TEST(CommandLineTest, TableOptionsSetTheInstantModelAndFormat) {
  const PrintPlanetTable defaults = table({});
  EXPECT_TRUE(defaults.presentInstant);
  EXPECT_EQ(defaults.session.Positions, PositionModel::FixedOrbits);
  EXPECT_EQ(defaults.format, OutputFormat::Text);
  const PrintPlanetTable t = table({"--date", "2003-08-27T09:51", "--modern", "--format", "csv"});
  EXPECT_FALSE(t.presentInstant);
  const DateFields& d = t.session.Date;
  EXPECT_EQ(std::vector<int>({d.Year, d.Month, d.Day, d.Hour, d.Minute}),
            std::vector<int>({2003, 8, 27, 9, 51}));
  EXPECT_EQ(t.session.Positions, PositionModel::Modern);
  EXPECT_EQ(t.format, OutputFormat::Csv);
}

TEST(CommandLineTest, BadTableDatesAreNamedAsForAPicture) {
  for (const char* date : {"2011-02-29T00:00", "1899-12-31T23:59", "2011-11-17"}) {
    const CommandLineRequest request = parseCommandLine({"orvalen", "--table", "--date", date});
    const auto* error = std::get_if<UsageError>(&request);
    ASSERT_NE(error, nullptr) << date;
    EXPECT_TRUE(error->message.contains(QStringLiteral("'%1'").arg(date)))
        << error->message.toStdString();
  }
}

// What --table prints, line by line.
QStringList tableLines(const QStringList& options, const QDateTime& now = {}) {
  QStringList lines = planetTableOutput(table(options), now).split('\n');
  EXPECT_EQ(lines.last(), "") << "the last line ends in a newline";
  lines.removeLast();
  return lines;
}

// The CSV at Mars' closest approach of 2003 (2003 August 27, 09:51 UT,
// 0.372719 AU = 55 758 006 km, widely published), with the modern positions.
TEST(CommandLineTest, CsvTableHasTheHeaderAndNinePlanets) {
  const QStringList lines =
      tableLines({"--date", "2003-08-27T09:51", "--modern", "--format", "csv"});
  ASSERT_EQ(lines.size(), 10);
  EXPECT_EQ(lines[0].toStdString(),
            "planet,helio_lon_deg,helio_lat_deg,sun_au,earth_au,earth_mkm,light_min,ra_j2000_h,"
            "dec_j2000_deg,ra_date_h,dec_date_deg,elongation_deg,elongation_side,phase_deg,"
            "illuminated,magnitude,constellation,time_ut,model");
  const char* planets[] = {"mercury", "venus",  "earth",   "mars", "jupiter",
                           "saturn",  "uranus", "neptune", "pluto"};
  for (int i = 0; i < 9; ++i) {
    SCOPED_TRACE(planets[i]);
    const QStringList fields = lines[i + 1].split(',');
    ASSERT_EQ(fields.size(), 19);
    EXPECT_EQ(fields[0], planets[i]);
    // The instant and the model the line was made for, last.
    EXPECT_EQ(fields[17], "2003-08-27T09:51:00");
    EXPECT_EQ(fields[18], "modern");
    for (int f = 1; f < 17; ++f) {
      // The Earth has its place around the Sun, and nothing seen from itself.
      const bool expected = i != 2 || f <= 3;
      EXPECT_EQ(!fields[f].isEmpty(), expected) << "field " << f;
    }
  }
  const QStringList mars = lines[4].split(',');
  EXPECT_NEAR(mars[4].toDouble(), 0.372719, 1e-5);
  EXPECT_NEAR(mars[5].toDouble(), 55.758006, 1.5);
  // Near opposition: high in the midnight sky, west of the Sun in the
  // morning until the opposition of August 28, in Aquarius.
  EXPECT_GT(mars[11].toDouble(), 170);
  EXPECT_EQ(mars[12], "west");
  EXPECT_EQ(mars[16], "Aqr");
  // The decimals each field is written with.
  const int decimals[] = {-1, 6, 6, 7, 7, 3, 3, 6, 6, 6, 6, 6, -1, 6, 4, 2, -1};
  for (int f = 0; f < 17; ++f) {
    if (decimals[f] < 0) continue;
    const QString field = mars[f];
    EXPECT_EQ(field.size() - field.indexOf('.') - 1, decimals[f]) << field.toStdString();
  }
}

// J. Meeus, Astronomical Algorithms (2nd ed.), Venus on 1992 December 20 at
// 0h TD (23:59 UT the day before, Delta T being about a minute): example
// 33.a, apparent right ascension 21h 04m 41.454s, declination -18 deg 53'
// 16.84"; example 41.a, 0.910947 AU from the Earth (where the light left
// Venus), phase angle 72.96 degrees, illuminated fraction 0.647. Measured:
// 0.02 s and 0.2" from his place (a second of UT moves Venus by less).
TEST(CommandLineTest, CsvTableGivesMeeusVenus) {
  const QStringList lines =
      tableLines({"--date", "1992-12-19T23:59", "--modern", "--format", "csv"});
  ASSERT_EQ(lines.size(), 10);
  const QStringList venus = lines[2].split(',');
  ASSERT_EQ(venus[0], "venus");
  EXPECT_NEAR(venus[4].toDouble(), 0.910947, 1e-5);
  EXPECT_NEAR(venus[9].toDouble(), 21 + 4 / 60.0 + 41.454 / 3600, 0.1 / 3600);      // 0.1 s
  EXPECT_NEAR(venus[10].toDouble(), -(18 + 53 / 60.0 + 16.84 / 3600), 1 / 3600.0);  // 1"
  EXPECT_EQ(venus[12], "east");  // an evening star
  EXPECT_NEAR(venus[13].toDouble(), 72.96, 0.01);
  EXPECT_NEAR(venus[14].toDouble(), 0.647, 0.0006);
}

// The text: a header line and nine aligned rows; the Earth's row has its
// three heliocentric numbers alone.
TEST(CommandLineTest, TextTableIsAligned) {
  const QStringList lines = tableLines({"--date", "2003-08-27T09:51"});
  ASSERT_EQ(lines.size(), 10);
  EXPECT_TRUE(lines[0].startsWith("Planet ")) << lines[0].toStdString();
  EXPECT_TRUE(lines[4].startsWith("Mars ")) << lines[4].toStdString();
  const QStringList earth = lines[3].split(' ', Qt::SkipEmptyParts);
  EXPECT_EQ(earth.size(), 4) << lines[3].toStdString();
  // The numbers end under the ends of their headings, the names start
  // under theirs.
  for (const char* heading : {"Sun (AU)", "Earth (AU)", "Mag"}) {
    const qsizetype end = lines[0].indexOf(heading) + QString(heading).size();
    for (int i = 1; i < 10; ++i) {
      if (i == 3 && QString(heading) != "Sun (AU)") continue;
      SCOPED_TRACE(lines[i].toStdString());
      EXPECT_TRUE(lines[i][end - 1].isDigit()) << heading;
      // The Earth's row ends with its distance from the Sun.
      EXPECT_EQ(lines[i].mid(end, 1), i == 3 ? "" : " ") << heading;
    }
  }
  EXPECT_EQ(lines[4].mid(lines[0].indexOf("Const")), "Aqr");
  // The right ascension "hh mm ss.s" fills its column, two spaces wider
  // than its heading.
  const QString ra = lines[4].mid(lines[0].indexOf("RA J2000") - 2, 10);
  EXPECT_TRUE(QRegularExpression("^[0-2][0-9] [0-5][0-9] [0-5][0-9]\\.[0-9]$").match(ra).hasMatch())
      << ra.toStdString();
}

// Without --date: the present minute in UTC, whatever the seconds.
TEST(CommandLineTest, TableWithoutDateIsThePresentMinute) {
  const QDateTime now(QDate(2003, 8, 27), QTime(9, 51, 47), Qt::UTC);
  EXPECT_EQ(tableLines({"--format", "csv"}, now),
            tableLines({"--format", "csv", "--date", "2003-08-27T09:51"}));
  EXPECT_NE(tableLines({"--format", "csv"}, now),
            tableLines({"--format", "csv", "--date", "2003-08-27T09:52"}));
}

TEST(CommandLineTest, NoArgumentsAtAllAskForTheWindow) {
  EXPECT_EQ(describe(parseCommandLine({})), "window");
}

TEST(CommandLineTest, ParsingNeedsNoApplicationObject) {
  ASSERT_EQ(QCoreApplication::instance(), nullptr);
  EXPECT_EQ(describe(parseCommandLine({"orvalen", "--bogus"})), "error: unknown option '--bogus'");
}

TEST(CommandLineTest, TextsNameTheProgramAndItsOptions) {
  EXPECT_EQ(versionText().toStdString(), "Orvalen " ORVALEN_VERSION_TEXT "\n");
  const std::string help = helpText().toStdString();
  EXPECT_EQ(help.rfind("Usage: orvalen [options]\n", 0), 0u) << help;
  // Every option at the start of a line of its own, with its value's name.
  for (const char* option :
       {"-h, --help ", "-v, --version ", "--render <FILE> ", "--date <YYYY-MM-DDTHH:MM> ",
        "--zoom <N> ", "--rotation <E,X,Y> ", "--hide <LIST> ", "--show <LIST> ",
        "--planets <LIST> ", "--scale <N> ", "--language <CODE> ", "--modern ", "--table ",
        "--format <FORMAT> "})
    EXPECT_NE(help.find(std::string("\n  ") + option), std::string::npos) << option << help;
  // Whole lines that fit a terminal of 80 columns.
  ASSERT_FALSE(help.empty());
  EXPECT_EQ(help.back(), '\n');
  std::istringstream lines(help);
  for (std::string line; std::getline(lines, line);) EXPECT_LE(line.size(), 79u) << line;
  EXPECT_EQ(usageErrorText(UsageError{"unknown option '--bogus'"}).toStdString(),
            "orvalen: unknown option '--bogus'; try 'orvalen --help'\n");
  // A value that holds a line break is still told on one line.
  EXPECT_EQ(usageErrorText(UsageError{"bad zoom '4\n\r'"}).toStdString(),
            "orvalen: bad zoom '4\\n\\r'; try 'orvalen --help'\n");
}

// The help names the program "orvalen" before any application object exists
// and with one, whatever path the program was started by.
TEST(CommandLineTest, HelpNamesTheProgramAsTyped) {
  const auto usageLine = [] {
    const QString help = helpText();
    return help.left(help.indexOf('\n')).toStdString();
  };
  ASSERT_EQ(QCoreApplication::instance(), nullptr);
  EXPECT_EQ(usageLine(), "Usage: orvalen [options]");
  char started[] = "/opt/planet programs/bin/orvalen";
  char* argv[] = {started, nullptr};
  int argc = 1;
  const QCoreApplication application(argc, argv);
  EXPECT_EQ(usageLine(), "Usage: orvalen [options]");
}

}  // namespace
}  // namespace orvalen
