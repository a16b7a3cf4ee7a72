#include "ui/cli/command_line.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QRegularExpression>
#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "ephemeris/catalogue.h"
#include "ephemeris/planet_sky.h"
#include "ui/cli/body_files.h"
#include "ui/cli/display_items.h"
#include "ui/cli/option_kit.h"
#include "ui/table/planet_table_text.h"
#include "ui/widgets/group_names.h"
#include "ui/widgets/minute_text.h"
#include "ui/widgets/planet_keys.h"

#ifndef ORVALEN_VERSION
#error "ORVALEN_VERSION must name the program's version"
#endif

namespace orvalen {
namespace {

// An option name as typed: "-h" for one letter, "--help" for a word.
QString spelled(const QString& name) {
  return (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
}

// Writes text to stream whole; false when a write failed (a full disk, a
// closed pipe), with errno telling why.
bool print(std::FILE* stream, const QString& text) {
  const QByteArray bytes = text.toLocal8Bit();
  errno = 0;
  const std::size_t written =
      std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stream);
  const bool flushed = std::fflush(stream) == 0;
  return written == static_cast<std::size_t>(bytes.size()) && flushed && !std::ferror(stream);
}

// Prints text on standard output: 0, or ExitWriteError after one line on
// standard error when it could not be written whole.
int printOutput(const QString& text) {
  if (print(stdout, text)) return 0;
  const int reason = errno != 0 ? errno : EIO;
  print(stderr, QStringLiteral("orvalen: cannot write to standard output: %1\n")
                    .arg(QString::fromLocal8Bit(std::strerror(reason))));
  return ExitWriteError;
}

// The bytes of the value of the option --name as given in argv ("--name
// VALUE" or "--name=VALUE"), found by its text value as parsed; empty when
// it is not there.
QByteArray givenBytes(int argc, char* argv[], const QString& name, const QString& value) {
  const QString option = QStringLiteral("--") + name;
  for (int i = 1; i < argc; ++i) {
    const QString argument = QString::fromLocal8Bit(argv[i]);
    if (argument == option + '=' + value)
      return QByteArray(argv[i] + option.size() + 1);  // after "--name=", all ASCII
    if (argument == option && i + 1 < argc && QString::fromLocal8Bit(argv[i + 1]) == value)
      return QByteArray(argv[i + 1]);
    if (argument == QStringLiteral("--")) break;
  }
  return {};
}

// --date and --modern, which --render and --table share, read into the
// date fields and the position model of session; presentInstant is cleared
// when a date is given. The message of a bad date, or nothing.
std::optional<QString> readInstantOptions(const QCommandLineParser& parser, SkySession& session,
                                          bool& presentInstant) {
  if (parser.isSet("modern")) session.Positions = PositionModel::Modern;
  if (parser.isSet("date")) {
    if (const std::optional<QString> error = readDate(QStringLiteral("date"), parser.value("date"),
                                                      /*timeOptional=*/false, session.Date))
      return error;
    presentInstant = false;
  }
  return std::nullopt;
}

// The companions of --render, read into request; the message of the first
// bad value, or nothing.
std::optional<QString> readRenderOptions(const QCommandLineParser& parser, RenderScene& request) {
  SkySession& session = request.session;
  if (const std::optional<QString> error =
          readInstantOptions(parser, session, request.presentInstant))
    return error;
  // The trails' step (and the mark of a clock run backwards).
  if (parser.isSet("step")) {
    if (const std::optional<QString> error = readStep(parser.value("step"), session)) return error;
  }
  if (parser.isSet("zoom")) {
    const QString text = parser.value("zoom");
    const std::optional<int64_t> zoom = wholeNumberIn(text, 1, 150, 4);
    if (!zoom) return QStringLiteral("bad zoom '%1' (a whole number 1..150)").arg(text);
    session.View.Zoom = static_cast<int32_t>(*zoom);
  }
  if (parser.isSet("rotation")) {
    const QString text = parser.value("rotation");
    const QStringList parts = text.split(',');
    std::optional<int64_t> e, x, y;
    if (parts.size() == 3) {
      e = wholeNumberIn(parts[0], 0, 360, 4);
      x = wholeNumberIn(parts[1], 0, 180, 4);
      y = wholeNumberIn(parts[2], 0, 180, 4);
    }
    if (!e || !x || !y)
      return QStringLiteral("bad rotation '%1' (E,X,Y: 0..360, 0..180, 0..180)").arg(text);
    session.View = {static_cast<int32_t>(*e), static_cast<int32_t>(*x), static_cast<int32_t>(*y),
                    session.View.Zoom};
  }
  QStringList hidden;
  for (const char* option : {"hide", "show"}) {
    if (!parser.isSet(option)) continue;
    const bool shown = QByteArray(option) == "show";
    for (const QString& word : parser.value(option).split(',')) {
      const auto item = std::find_if(DisplayItems.begin(), DisplayItems.end(),
                                     [&word](const DisplayItem& i) { return word == i.word; });
      if (item == DisplayItems.end())
        return QStringLiteral(
                   "unknown item '%1' in --%2 (names, orbits, date, jd, distances, axes)")
            .arg(word, option);
      if (shown && hidden.contains(word))
        return QStringLiteral("'%1' is both in --hide and in --show").arg(word);
      if (!shown) hidden << word;
      session.Display.*(item->option) = shown;
    }
  }
  if (parser.isSet("groups")) {
    // The groups drawn as points; the others are hidden.
    std::uint32_t hiddenGroups = 0;
    for (const GroupText& group : GroupTexts) hiddenGroups |= GroupBit(group.group);
    const QString text = parser.value("groups");
    for (const QString& word : text.split(',', Qt::SkipEmptyParts)) {
      const auto group = std::find_if(GroupTexts.begin(), GroupTexts.end(),
                                      [&word](const GroupText& g) { return word == g.word; });
      if (group == GroupTexts.end()) {
        QStringList words;
        for (const GroupText& g : GroupTexts) words << QString::fromLatin1(g.word);
        return QStringLiteral("unknown group '%1' in --groups (%2)").arg(word, words.join(", "));
      }
      hiddenGroups &= ~GroupBit(group->group);
    }
    session.HiddenGroups = hiddenGroups;
  }
  if (parser.isSet("scale")) {
    const QString text = parser.value("scale");
    if (text != QLatin1String("1") && text != QLatin1String("2"))
      return QStringLiteral("bad scale '%1' (1 or 2)").arg(text);
    request.scale = text.toInt();
  }
  if (const std::optional<QString> error = readLanguage(parser, request.language)) return error;
  // An empty list shows none.
  if (parser.isSet("planets"))
    return readPlanetList(parser.value("planets"), /*emptyIsNone=*/true, session.Bodies);
  return std::nullopt;
}

// --centre and --trails, read after --bodies into session, whose comets and
// minor planets they may name; the message of the first bad value, or
// nothing.
std::optional<QString> readCentreAndTrails(const QCommandLineParser& parser, SkySession& session) {
  if (parser.isSet("centre")) {
    if (const std::optional<QString> error = readCentre(parser.value("centre"), session))
      return error;
  }
  if (parser.isSet("trails")) {
    // N, or N,BODY for one body's trail (a small body's name may hold commas).
    const QString text = parser.value("trails");
    const qsizetype comma = text.indexOf(',');
    const std::optional<int64_t> steps = wholeNumberIn(text.left(comma), 0, MostTrailSteps, 5);
    std::optional<BodyId> body;
    if (comma >= 0) body = bodyNamed(text.mid(comma + 1), session, /*sunToo=*/false);
    if (!steps || (comma >= 0 && !body))
      return QStringLiteral(
                 "bad trails '%1' (a whole number 0..10000, or N,BODY: a planet or a body of "
                 "--bodies)")
          .arg(text);
    session.Trails = {static_cast<int32_t>(*steps), body};
  }
  return std::nullopt;
}

// The table of --table for --format; the message of a bad format, or nothing.
std::optional<QString> readTableOptions(const QCommandLineParser& parser,
                                        PrintPlanetTable& request) {
  if (const std::optional<QString> error =
          readInstantOptions(parser, request.session, request.presentInstant))
    return error;
  return readOutputFormat(parser, QStringLiteral("table"), request.format);
}

// Every option the program takes, with the words --help shows for it.
QList<QCommandLineOption> options() {
  return QList<QCommandLineOption>{
             {QStringList{"h", "help"}, QStringLiteral("print this help and exit")},
             {QStringList{"v", "version"},
              QStringLiteral("print the program's name and version and exit")},
             {"render",
              QStringLiteral(
                  "draw the window's picture of the scene into FILE (.png, .jpg or .jpeg) "
                  "and exit; needs no display"),
              "FILE"},
             {"date", QStringLiteral("the instant in UT (default: the present minute)"),
              "YYYY-MM-DDTHH:MM"},
             {"zoom", QStringLiteral("the zoom bar, 1..150 (default 4)"), "N"},
             {"rotation", QStringLiteral("the rotation readouts (default 0,90,90)"), "E,X,Y"},
             {"hide", QStringLiteral("any of names,orbits,date,jd (all shown by default)"), "LIST"},
             {"show", QStringLiteral("any of distances,axes (hidden by default)"), "LIST"},
             {"planets",
              QStringLiteral("the planets shown, e.g. mercury,venus,earth ('' for none)"), "LIST"},
             {"scale",
              QStringLiteral("1 for 500 x 500 pixels (default), 2 for 1000 x 1000, as on a "
                             "screen scaled to 200 %"),
              "N"},
             {"language",
              QStringLiteral("the language of the planets' names in the picture, as the window's: "
                             "en (default), pl, de or fr"),
              "CODE"},
             {"centre",
              QStringLiteral("the body at the scene's centre, as the menu item Centre on: sun "
                             "(default), a planet's name (earth) or a body of --bodies by its "
                             "name or designation (halley)"),
              "BODY"},
             {"trails",
              QStringLiteral("the trails of the planets and of the bodies of --bodies over the "
                             "last N steps, 0 (none, default) to 10000, as the menu item Trails; "
                             "N,BODY for one body's alone (a planet or a body of --bodies)"),
              "N"},
             {"modern", QStringLiteral("positions from modern theories, as the menu item Modern "
                                       "positions (default: the fixed 1997 orbits)")},
             {"table",
              QStringLiteral("print the table of the planets seen from the Earth, all nine, "
                             "and exit; needs no display")},
             {"format",
              QStringLiteral("the form of --table and --events: text (aligned columns, "
                             "default) or csv"),
              "FORMAT"},
             {"events",
              QStringLiteral(
                  "print the oppositions, conjunctions, greatest elongations, perihelia, "
                  "aphelia and closest approaches from --from to --to, and exit; needs no "
                  "display")},
             {"bodies",
              QStringLiteral("comets and minor planets from FILE (lines of MPCORB.DAT or of "
                             "CometEls.txt, .gz too), shown; those of a file of at most 30 "
                             "followed too; may be repeated"),
              "FILE"},
             {"follow",
              QStringLiteral("the bodies of --bodies followed, by designation (such as "
                             "00001 or 0001P) or name, in this order, instead of each file's "
                             "own rule ('' for none)"),
              "LIST"},
             {"hide-bodies",
              QStringLiteral("the bodies of --bodies not drawn, by designation or name; all: "
                             "every body not followed"),
              "LIST"},
             {"groups",
              QStringLiteral("the groups of the bodies of --bodies drawn as points, any of "
                             "near-earth, mars-crossers, inner-belt, middle-belt, outer-belt, "
                             "hildas, trojans, beyond-jupiter, other, comets (default all; '' "
                             "for none); a followed body is drawn whatever its group"),
              "LIST"},
             {"kinds",
              QStringLiteral(
                  "the events listed (default all): opposition, conjunction, "
                  "inferior-conjunction, superior-conjunction, greatest-elongation-east, "
                  "greatest-elongation-west, perihelion, aphelion, closest-approach"),
              "LIST"},
         } +
         videoOptions();
}

void addOptions(QCommandLineParser& parser) {
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsCompactedShortOptions);
  parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsOptions);
  parser.setApplicationDescription(
      QStringLiteral("Show the planets around the Sun at a chosen instant, in a window.\n"
                     "Without options the window opens; it needs a graphical display.\n"
                     "The picture options, --date to --modern, are read only with --render,\n"
                     "and --date, --modern and --format with --table; --from, --to, --planets,\n"
                     "--kinds, --modern and --format with --events; the defaults are the\n"
                     "window's as it starts. --render-video takes the picture options too\n"
                     "(but --date), with --from to --quiet.\n"
                     "See orvalen(1) for the window's keyboard use."));
  parser.addOptions(options());
}

// The option of options() called Name, or nothing.
std::optional<QCommandLineOption> optionNamed(const QString& name) {
  for (const QCommandLineOption& option : options())
    if (option.names().contains(name)) return option;
  return std::nullopt;
}

// The first unknown option as the person typed it, without any "=value":
// "--bogus", or a whole word after one dash, such as "-platform", whose
// letters the parser reads as the one-letter options -p, -l, -a and so on.
// Empty when there is none before a "--".
QString typedUnknownOption(const QStringList& arguments) {
  for (qsizetype i = 1; i < arguments.size(); ++i) {
    const QString& argument = arguments[i];
    if (argument == QStringLiteral("--")) break;
    if (argument.startsWith(QStringLiteral("--"))) {
      const QString name = argument.mid(2).section('=', 0, 0);
      const std::optional<QCommandLineOption> option = optionNamed(name);
      if (!option) return QStringLiteral("--") + name;
      // A value in the next argument is no option, whatever it looks like.
      if (!option->valueName().isEmpty() && !argument.contains('=')) ++i;
    } else if (argument.startsWith('-') && argument.size() > 1) {
      const QString letters = argument.mid(1).section('=', 0, 0);
      for (const QChar letter : letters)
        if (!optionNamed(QString(letter))) return argument.section('=', 0, 0);
    }
  }
  return {};
}

// The first option given more than once, by its long name ("-h --help" is
// --help twice), or nothing.
std::optional<QString> repeatedOption(const QCommandLineParser& parser) {
  const QStringList found = parser.optionNames();
  for (const QCommandLineOption& option : options()) {
    const auto times = std::count_if(found.begin(), found.end(), [&option](const QString& name) {
      return option.names().contains(name);
    });
    // --bodies takes one file each time.
    if (times > 1 && !option.names().contains(QStringLiteral("bodies")))
      return spelled(option.names().last());
  }
  return std::nullopt;
}

}  // namespace

CommandLineRequest parseCommandLine(const QStringList& arguments) {
  if (arguments.size() <= 1) return RunWindow{};

  QCommandLineParser parser;
  addOptions(parser);

  if (!parser.parse(arguments)) {
    const QStringList unknown = parser.unknownOptionNames();
    if (!unknown.isEmpty()) {
      QString typed = typedUnknownOption(arguments);
      if (typed.isEmpty()) typed = spelled(unknown.first());
      return UsageError{QStringLiteral("unknown option '%1'").arg(typed)};
    }
    // Qt's own wording, e.g. "Unexpected value after '--help'.", in the
    // lower case and without the full stop of the one-line message.
    QString message = parser.errorText();
    if (message.endsWith('.')) message.chop(1);
    if (!message.isEmpty()) message[0] = message[0].toLower();
    return UsageError{message};
  }
  if (!parser.positionalArguments().isEmpty())
    return UsageError{
        QStringLiteral("unexpected argument '%1'").arg(parser.positionalArguments().first())};
  // Which of two values or two answers would be meant is not for us to guess.
  if (const std::optional<QString> repeated = repeatedOption(parser))
    return UsageError{QStringLiteral("'%1' given more than once").arg(*repeated)};
  // Nor which of the two answers: -hv asks for both, as -h --help asks for
  // one twice.
  if (parser.isSet("help") && parser.isSet("version"))
    return UsageError{QStringLiteral("'--help' and '--version' cannot go together")};
  if (parser.isSet("help")) return PrintHelp{};
  if (parser.isSet("version")) return PrintVersion{};

  const Command command = commandOf(parser);
  if (const std::optional<QString> error = optionOutside(parser, command))
    return UsageError{*error};
  // The element files, read once every other option has been found right.
  const auto readBodies = [&parser](SkySession& session) -> std::optional<CommandLineRequest> {
    const QStringList faults = readBodyFiles(parser, session);
    if (!faults.isEmpty()) return BodyFileFaults{faults};
    if (const std::optional<QString> error = readBodyChoices(parser, session))
      return UsageError{*error};
    return std::nullopt;
  };
  switch (command) {
    case Command::Events: {
      PrintEvents request;
      if (const std::optional<QString> error = readEventsOptions(parser, request))
        return UsageError{*error};
      SkySession bodies;
      if (auto faults = readBodies(bodies)) return *faults;
      request.smallBodies = bodies.SmallBodies;
      for (const BodyId& body : bodies.Bodies)
        if (!IsPlanet(body)) request.search.Bodies.push_back(body);
      return request;
    }
    case Command::RenderVideo: {
      RenderScene view;
      if (const std::optional<QString> error = readRenderOptions(parser, view))
        return UsageError{*error};
      RenderVideo request;
      request.file = parser.value("render-video");
      request.session = view.session;
      request.scale = view.scale;
      request.language = view.language;
      if (const std::optional<QString> error = readVideoOptions(parser, request))
        return UsageError{*error};
      if (auto faults = readBodies(request.session)) return *faults;
      if (const std::optional<QString> error = readCentreAndTrails(parser, request.session))
        return UsageError{*error};
      return request;
    }
    case Command::Render: {
      RenderScene request;
      request.file = parser.value("render");
      if (const std::optional<QString> error = readRenderOptions(parser, request))
        return UsageError{*error};
      static const QRegularExpression Picture(QStringLiteral("\\.(png|jpe?g)\\z"),
                                              QRegularExpression::CaseInsensitiveOption);
      if (!Picture.match(request.file).hasMatch())
        return UsageError{
            QStringLiteral("unknown picture type '%1' (the name ends in .png, .jpg or .jpeg)")
                .arg(request.file)};
      if (auto faults = readBodies(request.session)) return *faults;
      if (const std::optional<QString> error = readCentreAndTrails(parser, request.session))
        return UsageError{*error};
      return request;
    }
    case Command::Table: {
      PrintPlanetTable request;
      if (const std::optional<QString> error = readTableOptions(parser, request))
        return UsageError{*error};
      if (auto faults = readBodies(request.session)) return *faults;
      return request;
    }
    case Command::Window:
      break;
  }
  SkySession bodies;
  if (auto faults = readBodies(bodies)) return *faults;
  return RunWindow{bodies.SmallBodies};
}

QString helpText() {
  QCommandLineParser parser;
  addOptions(parser);
  QString text = parser.helpText();
  // Qt's usage line names the program by its path as started, or by a
  // placeholder while no application object exists; ours names it as a user
  // types it.
  const QString usage = QStringLiteral("Usage: ");
  const QString started = QCoreApplication::instance() ? QCoreApplication::arguments().value(0)
                                                       : QStringLiteral("<executable_name>");
  if (text.startsWith(usage + started + QLatin1Char(' ')))
    text.replace(usage.size(), started.size(), QStringLiteral("orvalen"));
  return text;
}

QString versionText() { return QStringLiteral("Orvalen " ORVALEN_VERSION "\n"); }

QString usageErrorText(const UsageError& error) {
  // One line, whatever the values quoted hold.
  QString message = error.message;
  message.replace(QLatin1Char('\n'), QStringLiteral("\\n"))
      .replace(QLatin1Char('\r'), QStringLiteral("\\r"));
  return QStringLiteral("orvalen: %1; try 'orvalen --help'\n").arg(message);
}

QString planetTableOutput(const PrintPlanetTable& request, const QDateTime& nowUtc) {
  const DateFields date = request.presentInstant ? dateFieldsOf(nowUtc) : request.session.Date;
  // The instant the window would show for those date fields.
  const double julianDay = InstantOfFields(date).JulianDay;
  // The nine planets, then the comets and minor planets of --bodies in order.
  BodyList bodies = AllPlanets();
  for (const BodyId& body : request.session.Bodies)
    if (!IsPlanet(body)) bodies.push_back(body);
  const SmallBodySet* set = request.session.SmallBodies.get();
  const auto rows =
      SkyTable(julianDay, request.session.Positions, bodies,
               set ? std::span<const SmallBody>(set->Bodies) : std::span<const SmallBody>());
  if (!rows) return {};  // not for a date the options take
  const BodyNames names(request.session.SmallBodies);
  return request.format == OutputFormat::Csv
             ? planetTableCsv(*rows, julianDay, request.session.Positions, names)
             : planetTableText(*rows, names);
}

std::optional<int> answerCommandLine(int argc, char* argv[], SceneRenderer render,
                                     VideoRenderer renderVideo, RunWindow* window) {
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  CommandLineRequest request = parseCommandLine(arguments);
  // A file's name is written as the bytes given, whatever the locale makes
  // of them (a name in Latin-1 under UTF-8, say).
  if (auto* picture = std::get_if<RenderScene>(&request))
    picture->nativeFile = givenBytes(argc, argv, QStringLiteral("render"), picture->file);
  if (auto* video = std::get_if<RenderVideo>(&request))
    video->nativeFile = givenBytes(argc, argv, QStringLiteral("render-video"), video->file);
  if (std::holds_alternative<PrintHelp>(request)) {
    const int status = printOutput(helpText());
    return status != 0 ? status : ExitHelpOrVersion;
  }
  if (std::holds_alternative<PrintVersion>(request)) {
    const int status = printOutput(versionText());
    return status != 0 ? status : ExitHelpOrVersion;
  }
  if (const auto* error = std::get_if<UsageError>(&request)) {
    print(stderr, usageErrorText(*error));
    return ExitUsageError;
  }
  if (const auto* faults = std::get_if<BodyFileFaults>(&request)) {
    print(stderr, faults->lines.join(QLatin1Char('\n')) + QLatin1Char('\n'));
    return ExitUsageError;
  }
  if (const auto* table = std::get_if<PrintPlanetTable>(&request)) {
    return printOutput(planetTableOutput(*table, QDateTime::currentDateTimeUtc()));
  }
  if (const auto* events = std::get_if<PrintEvents>(&request)) {
    return printOutput(eventsOutput(*events));
  }
  if (const auto* picture = std::get_if<RenderScene>(&request)) {
    if (render) return render(*picture, argc, argv);
    print(stderr, usageErrorText(UsageError{QStringLiteral("'--render' is not available here")}));
    return ExitUsageError;
  }
  if (const auto* video = std::get_if<RenderVideo>(&request)) {
    if (renderVideo) return renderVideo(*video, argc, argv);
    print(stderr,
          usageErrorText(UsageError{QStringLiteral("'--render-video' is not available here")}));
    return ExitUsageError;
  }
  if (const auto* start = std::get_if<RunWindow>(&request); start && window) *window = *start;
  return std::nullopt;
}

}  // namespace orvalen
