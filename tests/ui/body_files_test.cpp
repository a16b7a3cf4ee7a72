// --bodies FILE on the command line: the comets and minor planets of element
// files in the table, and the faults of files that cannot be read whole.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <optional>
#include <utility>
#include <functional>
#include <string>
#include <vector>

#include "ui/cli/command_line.h"
#include "ui/cli/view_command.h"
#include "view/small_body_set.h"

namespace orvalen {
namespace {

// Lines as the Minor Planet Center writes them (from its MPCORB.DAT and
// CometEls.txt, elements of 2022).
constexpr const char* Ceres =
    "00001    3.33  0.12 K2289 334.32717   73.53163   80.26644   10.58680  0.0786358  0.21418055"
    "   2.7666190    JPL 48                                     JPL SBDB   0000 (1) Ceres";
constexpr const char* Halley =
    "0001P         1986 02 22.6950  0.598630  0.966503  112.1408   59.2191  162.1946  20220824"
    "   4.0  6.0  1P/Halley                                                98, 1083";

constexpr const char* PonsBrooks =
    "0012P         2024 04 20.8249  0.781076  0.954750  198.9678  255.8177   74.1690  20220824"
    "   9.0  4.0  12P/Pons-Brooks                                          MPEC 2022";

class BodyFilesTest : public testing::Test {
 protected:
  QString write(const QString& name, const QString& text) {
    const QString path = folder_.filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text.toUtf8());
    return path;
  }
  static CommandLineRequest parse(QStringList arguments) {
    arguments.prepend(QStringLiteral("orvalen"));
    return parseCommandLine(arguments);
  }
  static QStringList faultsOf(const CommandLineRequest& request) {
    const auto* faults = std::get_if<BodyFileFaults>(&request);
    return faults ? faults->lines : QStringList{QStringLiteral("(no faults)")};
  }
  QTemporaryDir folder_;
};

TEST_F(BodyFilesTest, TheTableListsThePlanetsThenEachFileInOrder) {
  const QString comets = write("comets.txt", QString::fromLatin1(Halley) + "\n");
  const QString asteroids = write("asteroids.txt", QString::fromLatin1(Ceres) + "\n");
  const CommandLineRequest request =
      parse({"--table", "--format", "csv", "--date", "2024-01-01T00:00", "--bodies", comets,
             "--bodies", asteroids});
  const auto* table = std::get_if<PrintPlanetTable>(&request);
  ASSERT_NE(table, nullptr) << faultsOf(request).join('\n').toStdString();
  const QStringList lines = planetTableOutput(*table, QDateTime()).split('\n', Qt::SkipEmptyParts);
  ASSERT_EQ(lines.size(), 1 + 9 + 2);
  EXPECT_TRUE(lines[9].startsWith("pluto,"));
  EXPECT_TRUE(lines[10].startsWith("1P/Halley,")) << lines[10].toStdString();
  EXPECT_TRUE(lines[11].startsWith("(1) Ceres,")) << lines[11].toStdString();
}

TEST_F(BodyFilesTest, ANameWithACommaIsQuotedInTheCsv) {
  QString line = QString::fromLatin1(Ceres);
  line.replace("(1) Ceres", "(1) Ceres, \"the first\"");
  const QString file = write("named.txt", line + "\n");
  const auto request = parse({"--table", "--format", "csv", "--bodies", file});
  const auto* table = std::get_if<PrintPlanetTable>(&request);
  ASSERT_NE(table, nullptr) << faultsOf(request).join('\n').toStdString();
  const QStringList lines = planetTableOutput(*table, QDateTime::currentDateTimeUtc()).split('\n');
  EXPECT_TRUE(lines[10].startsWith("\"(1) Ceres, \"\"the first\"\"\",")) << lines[10].toStdString();
}

TEST_F(BodyFilesTest, TheTextMarksOldElementsAsARoughGuide) {
  const QString file = write("comets.txt", QString::fromLatin1(Halley) + "\n");
  // Within a year of the epoch (2022 August 24), and years after it.
  for (const auto& [date, marked] :
       {std::pair{"2022-12-01T00:00", false}, std::pair{"2026-01-01T00:00", true}}) {
    const auto request = parse({"--table", "--date", date, "--bodies", file});
    const QString text =
        planetTableOutput(std::get<PrintPlanetTable>(request), QDateTime::currentDateTimeUtc());
    EXPECT_EQ(text.contains("1P/Halley *"), marked) << date;
    EXPECT_EQ(text.contains("rough guide"), marked) << date;
  }
}

TEST_F(BodyFilesTest, UnreadableLinesAreNamedByFileAndLine) {
  QString bad = QString::fromLatin1(Ceres);
  bad.replace(70, 9, " 1.5     ");  // columns 71-79, the eccentricity, of a hyperbola
  const QString file = write("bad.txt", QString::fromLatin1(Ceres) + "\n\n" + bad + "\n");
  const QStringList faults = faultsOf(parse({"--table", "--bodies", file}));
  ASSERT_EQ(faults.size(), 1);
  EXPECT_TRUE(faults[0].startsWith(file + ":3: ")) << faults[0].toStdString();
  EXPECT_TRUE(faults[0].contains("71-79")) << faults[0].toStdString();
}

TEST_F(BodyFilesTest, AMissingFileIsAFaultOfEveryCommand) {
  const QString missing = folder_.filePath("missing.txt");
  for (const QStringList& command :
       {QStringList{"--table"}, QStringList{"--render", "x.png"},
        QStringList{"--events", "--from", "2024-01-01", "--to", "2024-02-01"}, QStringList{}}) {
    const QStringList faults = faultsOf(parse(command + QStringList{"--bodies", missing}));
    ASSERT_EQ(faults.size(), 1) << command.join(' ').toStdString();
    EXPECT_TRUE(faults[0].startsWith(missing + ": ")) << faults[0].toStdString();
  }
}

TEST_F(BodyFilesTest, TenFaultsAreNamedAndTheRestCounted) {
  QString text;
  for (int i = 0; i < 14; ++i) text += "not an element line\n";
  const QString file = write("junk.txt", text);
  const QStringList faults = faultsOf(parse({"--table", "--bodies", file}));
  ASSERT_EQ(faults.size(), 11);
  EXPECT_TRUE(faults[9].startsWith(file + ":10: ")) << faults[9].toStdString();
  EXPECT_EQ(faults[10], "... and 4 more unreadable lines");
}

TEST_F(BodyFilesTest, TheWindowStartsWithTheBodiesFollowed) {
  const QString file = write("comets.txt", QString::fromLatin1(Halley) + "\n");
  const auto request = parse({"--bodies", file});
  const auto* window = std::get_if<RunWindow>(&request);
  ASSERT_NE(window, nullptr);
  ASSERT_NE(window->smallBodies, nullptr);
  ASSERT_EQ(window->smallBodies->Bodies.size(), 1u);
  EXPECT_EQ(window->smallBodies->Bodies[0].Name, "1P/Halley");
}

// 12P/Pons-Brooks passed its perihelion on 2024 April 20.8249 TT (19:48 TT,
// 19:47 UT), 0.781076 AU from the Sun, by the Minor Planet Center's elements
// of 2022; the planets' events and the comet's come in one list by time, and
// the kinds that do not apply to a comet do not come.
TEST_F(BodyFilesTest, EventsListTheBodiesWithThePlanets) {
  const QString file = write("comets.txt", QString::fromLatin1(PonsBrooks) + "\n");
  const auto request = parse({"--events", "--from", "2024-01-01", "--to", "2024-12-31", "--kinds",
                              "perihelion,opposition", "--planets", "mars,jupiter", "--format",
                              "csv", "--bodies", file});
  const auto* events = std::get_if<PrintEvents>(&request);
  ASSERT_NE(events, nullptr) << faultsOf(request).join('\n').toStdString();
  const QStringList lines = eventsOutput(*events).split('\n', Qt::SkipEmptyParts);
  QStringList comet, kinds;
  for (const QString& line : lines.mid(1)) {
    kinds << line.section(',', 1, 2);
    if (line.section(',', 1, 1) == "12P/Pons-Brooks") comet << line;
  }
  ASSERT_EQ(comet.size(), 1) << lines.join('\n').toStdString();
  EXPECT_TRUE(comet[0].startsWith("2024-04-20T19:4")) << comet[0].toStdString();
  EXPECT_TRUE(comet[0].contains(",perihelion,0.781076")) << comet[0].toStdString();
  // Then Mars' perihelion of May 2024 and Jupiter's opposition of December.
  EXPECT_EQ(kinds,
            (QStringList{"12P/Pons-Brooks,perihelion", "mars,perihelion", "jupiter,opposition"}));
}

// --centre and --trails name a body of --bodies as a person types it: any
// case, its whole name, its designation, its name, its packed designation.
TEST_F(BodyFilesTest, TheCentreAndATrailNameABodyOfTheFiles) {
  const QString comets =
      write("comets.txt", QString::fromLatin1(Halley) + "\n" + PonsBrooks + "\n");
  const QString asteroids = write("asteroids.txt", QString::fromLatin1(Ceres) + "\n");
  const auto centreOf = [&](const QString& name) -> std::optional<BodyId> {
    const auto request =
        parse({"--render", "x.png", "--bodies", comets, "--bodies", asteroids, "--centre", name});
    const auto* render = std::get_if<RenderScene>(&request);
    if (!render) return std::nullopt;
    return render->session.Centre;
  };
  const std::pair<const char*, BodyId> named[] = {
      {"1P/Halley", SmallBodyId(0)}, {"1p/halley", SmallBodyId(0)},   {"halley", SmallBodyId(0)},
      {"HALLEY", SmallBodyId(0)},    {" 1P ", SmallBodyId(0)},        {"0001P", SmallBodyId(0)},
      {"12p", SmallBodyId(1)},       {"pons-brooks", SmallBodyId(1)}, {"(1) Ceres", SmallBodyId(2)},
      {"(1)", SmallBodyId(2)},       {"1", SmallBodyId(2)},           {"ceres", SmallBodyId(2)},
      {"00001", SmallBodyId(2)},     {"earth", PlanetBody(2)},        {"sun", SunBody()},
  };
  for (const auto& [name, body] : named) {
    SCOPED_TRACE(name);
    EXPECT_EQ(centreOf(QString::fromLatin1(name)), body);
  }
  // Not a body of the files: a usage error naming it.
  for (const char* unknown : {"encke", "halley's", "P", "1P/", "Earth", ""}) {
    SCOPED_TRACE(unknown);
    const auto request = parse({"--render", "x.png", "--bodies", comets, "--centre", unknown});
    const auto* error = std::get_if<UsageError>(&request);
    ASSERT_NE(error, nullptr);
    EXPECT_TRUE(error->message.contains(QStringLiteral("'%1'").arg(unknown)))
        << error->message.toStdString();
  }
  // One body's trail, also for --render-video; a name with a comma.
  QString line = QString::fromLatin1(Ceres);
  line.replace("(1) Ceres", "(1) Ceres, the first");
  const QString named2 = write("named.txt", line + "\n");
  const auto trail = parse({"--render", "x.png", "--bodies", comets, "--bodies", named2, "--trails",
                            "200,(1) ceres, the first"});
  ASSERT_NE(std::get_if<RenderScene>(&trail), nullptr);
  EXPECT_EQ(std::get<RenderScene>(trail).session.Trails, (TrailOptions{200, SmallBodyId(2)}));
  const auto video =
      parse({"--render-video", "x.mp4", "--from", "2024-01-01T00:00", "--frames", "2", "--step",
             "day", "--bodies", comets, "--centre", "pons-brooks", "--trails", "50,halley"});
  const auto* videoRequest = std::get_if<RenderVideo>(&video);
  ASSERT_NE(videoRequest, nullptr);
  EXPECT_EQ(videoRequest->session.Centre, SmallBodyId(1));
  EXPECT_EQ(videoRequest->session.Trails, (TrailOptions{50, SmallBodyId(0)}));
}

// The copied line names the files the shown bodies came from, and reads back.
TEST_F(BodyFilesTest, CopyViewAsCommandNamesTheFilesOfShownBodies) {
  SkySession session;
  AddSmallBodies(session, "/data/comets.txt", {SmallBody{}}, true);
  AddSmallBodies(session, "", {SmallBody{}}, true);  // pasted: no file
  AddSmallBodies(session, "/data/hidden.txt", {SmallBody{}}, false);
  ShowSmallBodies(session, {2}, false);
  const QStringList arguments = viewCommandArguments(session, "x.png", 1);
  EXPECT_EQ(arguments.count("--bodies"), 1);
  EXPECT_EQ(arguments[arguments.indexOf("--bodies") + 1], "/data/comets.txt");
  EXPECT_FALSE(arguments.contains("--planets"));  // every planet still shown
}

// A centre and a trail of a small body are written by name, read back to
// the same body; one of pasted lines, which the command cannot draw, is
// left out.
TEST_F(BodyFilesTest, CopyViewAsCommandNamesTheCentreAndTheTrailsBody) {
  const QString comets =
      write("comets.txt", QString::fromLatin1(Halley) + "\n" + PonsBrooks + "\n");
  const auto request = parse({"--render", "x.png", "--bodies", comets});
  SkySession session = std::get<RenderScene>(request).session;
  session.Centre = SmallBodyId(1);
  session.Trails = {200, SmallBodyId(0)};
  const QStringList arguments = viewCommandArguments(session, "x.png", 1);
  EXPECT_EQ(arguments[arguments.indexOf("--centre") + 1], "12P/Pons-Brooks");
  EXPECT_EQ(arguments[arguments.indexOf("--trails") + 1], "200,1P/Halley");
  const auto readBack = parseCommandLine(QStringList{"orvalen"} + arguments);
  ASSERT_NE(std::get_if<RenderScene>(&readBack), nullptr);
  EXPECT_EQ(std::get<RenderScene>(readBack).session.Centre, SmallBodyId(1));
  EXPECT_EQ(std::get<RenderScene>(readBack).session.Trails, session.Trails);
  // Pasted lines: no --centre, the trails every body's.
  SkySession pasted;
  AddSmallBodies(pasted, "", {SmallBody{}}, true);
  pasted.Centre = SmallBodyId(0);
  pasted.Trails = {50, SmallBodyId(0)};
  const QStringList left = viewCommandArguments(pasted, "x.png", 1);
  EXPECT_FALSE(left.contains("--centre"));
  EXPECT_EQ(left[left.indexOf("--trails") + 1], "50");
}

// The designations and names of the followed small bodies of session, in
// its order, and the shown flags of its set.
std::vector<std::string> followedNames(const SkySession& session) {
  std::vector<std::string> names;
  for (const BodyId& id : session.Bodies)
    if (const SmallBody* body = SmallBodyOf(session, id)) names.push_back(body->Name);
  return names;
}

// --follow and --hide-bodies choose among the bodies of the files, by packed
// designation or by name in any case, in the order given.
TEST_F(BodyFilesTest, FollowAndHideBodiesChooseAmongTheFilesBodies) {
  const QString file = write("three.txt", QString::fromLatin1(Ceres) + "\n" + Halley + "\n" +
                                              PonsBrooks + "\n");
  const struct {
    const char* name;
    QStringList options;
    std::vector<std::string> followed;
    std::vector<std::uint8_t> shown;
  } cases[] = {
      {"the file's own rule", {}, {"(1) Ceres", "1P/Halley", "12P/Pons-Brooks"}, {1, 1, 1}},
      {"followed in the order given", {"--follow", "0012P,00001"},
       {"12P/Pons-Brooks", "(1) Ceres"}, {1, 1, 1}},
      {"none followed", {"--follow", ""}, {}, {1, 1, 1}},
      {"by name, any case", {"--follow", "1p/HALLEY"}, {"1P/Halley"}, {1, 1, 1}},
      {"one hidden, no longer followed", {"--hide-bodies", "0001P"},
       {"(1) Ceres", "12P/Pons-Brooks"}, {1, 0, 1}},
      {"all but the followed hidden", {"--follow", "00001", "--hide-bodies", "all"},
       {"(1) Ceres"}, {1, 0, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto request = parse(QStringList{"--table", "--bodies", file} + c.options);
    const auto* table = std::get_if<PrintPlanetTable>(&request);
    ASSERT_NE(table, nullptr) << (std::holds_alternative<UsageError>(request)
                                      ? std::get<UsageError>(request).message.toStdString()
                                      : faultsOf(request).join('\n').toStdString());
    EXPECT_EQ(followedNames(table->session), c.followed);
    EXPECT_EQ(table->session.SmallBodies->Shown, c.shown);
  }
}

// A bad --follow or --hide-bodies is one line on standard error and status
// 2, and nothing is drawn.
TEST_F(BodyFilesTest, BadBodyChoicesAreOneLineAndStatusTwo) {
  const QString file =
      write("two.txt", QString::fromLatin1(Ceres) + "\n" + Halley + "\n");
  const QString picture = folder_.filePath("x.png");
  const struct {
    QStringList options;
    const char* message;
  } cases[] = {
      {{"--render", picture, "--follow", "00001,99999"},
       "unknown body '99999' in --follow (a designation or name of the bodies of --bodies)"},
      {{"--render", picture, "--hide-bodies", "(2) Pallas"},
       "unknown body '(2) Pallas' in --hide-bodies (a designation or name of the bodies of "
       "--bodies)"},
      {{"--render", picture, "--follow", "00001", "--hide-bodies", "0001P,00001"},
       "'00001' is both in --follow and in --hide-bodies"},
      {{"--follow", "00001"}, "'--follow' needs '--render' or '--table'"},
      {{"--hide-bodies", "all"}, "'--hide-bodies' needs '--render' or '--table'"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    const auto request = parse(c.options + QStringList{"--bodies", file});
    const auto* error = std::get_if<UsageError>(&request);
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->message.toStdString(), c.message);
    // As the program answers it: the one line, status 2, no picture.
    QList<QByteArray> words{"orvalen"};
    for (const QString& word : c.options + QStringList{"--bodies", file})
      words << word.toLocal8Bit();
    std::vector<char*> argv;
    for (QByteArray& word : words) argv.push_back(word.data());
    static bool drawn;
    drawn = false;
    testing::internal::CaptureStderr();
    const std::optional<int> status = answerCommandLine(
        static_cast<int>(argv.size()), argv.data(),
        [](const RenderScene&, int, char**) {
          drawn = true;
          return 0;
        },
        nullptr);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(status, std::optional<int>(ExitUsageError));
    EXPECT_EQ(said, "orvalen: " + std::string(c.message) + "; try 'orvalen --help'\n");
    EXPECT_FALSE(drawn);
    EXPECT_FALSE(QFile::exists(picture));
  }
}

// Copy view as command writes --follow and --hide-bodies only where the
// window follows or shows other bodies than --bodies alone gives.
TEST_F(BodyFilesTest, CopyViewAsCommandChoosesTheBodiesOnlyWhereTheyDiffer) {
  const auto named = [](const char* designation) {
    SmallBody body;
    body.PackedDesignation = designation;
    return body;
  };
  // A file of three and one of FollowedOnLoadLimit + 1, loaded as the window
  // loads them.
  const auto loaded = [&named] {
    SkySession session;
    AddSmallBodies(session, "/data/small.txt", {named("A"), named("B"), named("C")}, true);
    std::vector<SmallBody> large;
    for (std::size_t i = 0; i <= FollowedOnLoadLimit; ++i)
      large.push_back(named(QStringLiteral("L%1").arg(i).toStdString().c_str()));
    AddSmallBodies(session, "/data/large.txt", std::move(large), false);
    return session;
  };
  const std::size_t large = 3;  // the large file's first body
  const struct {
    const char* name;
    std::function<void(SkySession&)> change;
    const char* follow;  // nullptr: not written
    const char* hide;
  } cases[] = {
      {"as loaded", [](SkySession&) {}, nullptr, nullptr},
      {"one of the small file unfollowed",
       [](SkySession& s) { FollowSmallBodies(s, {1}, false); }, "A,C", nullptr},
      {"one of the small file hidden", [](SkySession& s) { ShowSmallBodies(s, {1}, false); },
       nullptr, "B"},
      {"two of the large file followed",
       [](SkySession& s) { FollowSmallBodies(s, {large + 5, large + 2}, true); }, "A,B,C,L5,L2",
       nullptr},
      {"the small file refollowed in another order",
       [](SkySession& s) {
         FollowSmallBodies(s, {0}, false);
         FollowSmallBodies(s, {0}, true);
       },
       "B,C,A", nullptr},
      {"everything hidden but one followed",
       [](SkySession& s) {
         std::vector<std::size_t> all;
         for (std::size_t i = 0; i < s.SmallBodies->Bodies.size(); ++i) all.push_back(i);
         ShowSmallBodies(s, all, false);
         FollowSmallBodies(s, {large}, true);
       },
       "L0", "all"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SkySession session = loaded();
    c.change(session);
    const QStringList arguments = viewCommandArguments(session, "x.png", 1);
    const qsizetype follow = arguments.indexOf("--follow");
    const qsizetype hide = arguments.indexOf("--hide-bodies");
    EXPECT_EQ(follow < 0 ? std::string("(none)") : arguments.value(follow + 1).toStdString(),
              c.follow ? c.follow : "(none)");
    EXPECT_EQ(hide < 0 ? std::string("(none)") : arguments.value(hide + 1).toStdString(),
              c.hide ? c.hide : "(none)");
  }
}

}  // namespace
}  // namespace orvalen
