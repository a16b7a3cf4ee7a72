#include "ui/cli/option_kit.h"

#include <QDate>
#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <array>
#include <initializer_list>

#include "ui/cli/body_files.h"
#include "ui/widgets/planet_keys.h"
#include "view/small_body_set.h"

namespace orvalen {
namespace {

// The commands as the options spell them.
const char* nameOf(Command command) {
  switch (command) {
    case Command::Events:
      return "events";
    case Command::RenderVideo:
      return "render-video";
    case Command::Render:
      return "render";
    case Command::Table:
      return "table";
    case Command::Window:
      break;
  }
  return "";
}

constexpr std::array<Command, 4> Commands{Command::Events, Command::RenderVideo, Command::Render,
                                          Command::Table};

// Which commands take an option, and which the message names when none of
// them is given (the picture options name --render alone, as the help's
// description groups them). In the order the options are checked.
struct OptionUse {
  const char* name;
  std::initializer_list<Command> takenBy;
  std::initializer_list<Command> named;
};

using enum Command;
const OptionUse OptionUses[] = {
    {"kinds", {Events}, {Events}},
    {"from", {Events, RenderVideo}, {Events, RenderVideo}},
    {"to", {Events, RenderVideo}, {Events, RenderVideo}},
    {"frames", {RenderVideo}, {RenderVideo}},
    {"step", {Render, RenderVideo}, {Render, RenderVideo}},
    {"centre", {Render, RenderVideo}, {Render, RenderVideo}},
    {"trails", {Render, RenderVideo}, {Render, RenderVideo}},
    {"fps", {RenderVideo}, {RenderVideo}},
    {"quiet", {RenderVideo}, {RenderVideo}},
    {"scale", {Render, RenderVideo}, {Render, RenderVideo}},
    {"language", {Render, RenderVideo}, {Render, RenderVideo}},
    {"zoom", {Render, RenderVideo}, {Render}},
    {"rotation", {Render, RenderVideo}, {Render}},
    {"hide", {Render, RenderVideo}, {Render}},
    {"show", {Render, RenderVideo}, {Render}},
    {"groups", {Render, RenderVideo}, {Render}},
    {"planets", {Render, RenderVideo, Events}, {Render}},
    {"date", {Render, Table}, {Render, Table}},
    {"modern", {Render, Table, RenderVideo, Events}, {Render, Table}},
    {"format", {Table, Events}, {Table}},
    {"bodies", {Render, RenderVideo, Table, Events, Window}, {Render, Table}},
    {"follow", {Render, RenderVideo, Table, Events}, {Render, Table}},
    {"hide-bodies", {Render, RenderVideo, Table, Events}, {Render, Table}},
};

bool contains(std::initializer_list<Command> list, Command command) {
  return std::find(list.begin(), list.end(), command) != list.end();
}

QString spelled(Command command) {
  return QStringLiteral("'--%1'").arg(QLatin1StringView(nameOf(command)));
}

}  // namespace

Command commandOf(const QCommandLineParser& parser) {
  for (const Command command : Commands)
    if (parser.isSet(QLatin1StringView(nameOf(command)))) return command;
  return Command::Window;
}

std::optional<QString> optionOutside(const QCommandLineParser& parser, Command command) {
  // Commands refuse each other: --events and --render say the two cannot go
  // together; --render-video refuses the others as it refuses an option.
  for (const Command other : Commands) {
    if (other == command || !parser.isSet(QLatin1StringView(nameOf(other)))) continue;
    if (command == Command::RenderVideo)
      return QStringLiteral("%1 does not go with %2").arg(spelled(other), spelled(command));
    return QStringLiteral("%1 and %2 cannot go together").arg(spelled(command), spelled(other));
  }
  for (const OptionUse& use : OptionUses) {
    if (!parser.isSet(QLatin1StringView(use.name)) || contains(use.takenBy, command)) continue;
    const QString option = QStringLiteral("'--%1'").arg(QLatin1StringView(use.name));
    if (command == Command::Events || command == Command::RenderVideo)
      return QStringLiteral("%1 does not go with %2").arg(option, spelled(command));
    QStringList named;
    for (const Command c : use.named) named << spelled(c);
    return QStringLiteral("%1 needs %2").arg(option, named.join(QStringLiteral(" or ")));
  }
  return std::nullopt;
}

std::optional<QString> readOutputFormat(const QCommandLineParser& parser, const QString& what,
                                        OutputFormat& format) {
  if (!parser.isSet(QStringLiteral("format"))) return std::nullopt;
  const QString value = parser.value(QStringLiteral("format"));
  if (value == QLatin1String("text")) {
    format = OutputFormat::Text;
  } else if (value == QLatin1String("csv")) {
    format = OutputFormat::Csv;
  } else {
    return QStringLiteral("unknown %1 format '%2' (text or csv)").arg(what, value);
  }
  return std::nullopt;
}

std::optional<QString> readLanguage(const QCommandLineParser& parser, Language& language) {
  if (!parser.isSet(QStringLiteral("language"))) return std::nullopt;
  const QString value = parser.value(QStringLiteral("language"));
  for (std::size_t i = 0; i < LanguageCount; ++i) {
    if (value == QLatin1StringView(LanguageCodes[i].data(),
                                   static_cast<qsizetype>(LanguageCodes[i].size()))) {
      language = static_cast<Language>(i);
      return std::nullopt;
    }
  }
  return QStringLiteral("unknown language '%1' (en, pl, de or fr)").arg(value);
}

std::optional<int64_t> wholeNumberIn(const QString& text, int64_t first, int64_t last, int digits) {
  const QRegularExpression form(QStringLiteral("^[0-9]{1,%1}\\z").arg(digits));
  if (!form.match(text).hasMatch()) return std::nullopt;
  const int64_t value = text.toLongLong();
  if (value < first || value > last) return std::nullopt;
  return value;
}

std::optional<QString> readDate(const QString& name, const QString& text, bool timeOptional,
                                DateFields& date) {
  // \z, the very end: $ would let a newline after the minutes pass.
  static const QRegularExpression WithTime(
      QStringLiteral("^([0-9]{4})-([0-9]{2})-([0-9]{2})T([0-9]{2}):([0-9]{2})\\z"));
  static const QRegularExpression TimeOptional(
      QStringLiteral("^([0-9]{4})-([0-9]{2})-([0-9]{2})(?:T([0-9]{2}):([0-9]{2}))?\\z"));
  const QRegularExpressionMatch m = (timeOptional ? TimeOptional : WithTime).match(text);
  const auto part = [&m](int i) { return m.captured(i).toInt(); };
  const QString bad = QStringLiteral("bad %1 '%2'").arg(name, text);
  if (!m.hasMatch())
    return bad + (timeOptional
                      ? QStringLiteral(" (YYYY-MM-DD or YYYY-MM-DDTHH:MM in UT, years 1900..2300)")
                      : QStringLiteral(" (YYYY-MM-DDTHH:MM in UT, years 1900..2300)"));
  // A value of the right form: say which part of it is wrong.
  if (part(1) < 1900 || part(1) > 2300)
    return bad + QStringLiteral(": the year %1 is not in 1900..2300").arg(m.captured(1));
  if (!QDate::isValid(part(1), part(2), part(3)))
    return bad + QStringLiteral(": %1 is not a day of the calendar").arg(text.left(10));
  if (part(4) > 23 || part(5) > 59)
    return bad + QStringLiteral(": %1 is not a time of day (00:00..23:59)").arg(text.mid(11));
  date = {part(1), part(2), part(3), part(4), part(5)};
  return std::nullopt;
}

std::optional<QString> readPlanetList(const QString& text, bool emptyIsNone, BodyList& bodies) {
  BodyList chosen;
  for (const QString& word : text.isEmpty() && emptyIsNone ? QStringList() : text.split(',')) {
    // The planets' keys are their English names in lower case.
    const auto name = std::find_if(PlanetKeys.begin(), PlanetKeys.end(), [&word](const char* n) {
      return word.compare(QLatin1StringView(n), Qt::CaseInsensitive) == 0;
    });
    if (name == PlanetKeys.end())
      return QStringLiteral("unknown planet '%1' (mercury .. pluto)").arg(word);
    const BodyId planet = PlanetBody(static_cast<int>(name - PlanetKeys.begin()));
    if (!Holds(chosen, planet)) chosen.push_back(planet);
  }
  std::sort(chosen.begin(), chosen.end());
  bodies = chosen;
  return std::nullopt;
}

std::optional<QString> readStep(const QString& text, SkySession& session) {
  constexpr std::array<std::pair<const char*, SimulationStep>, 5> Steps{{
      {"year", SimulationStep::Year},
      {"month", SimulationStep::Month},
      {"day", SimulationStep::Day},
      {"hour", SimulationStep::Hour},
      {"minute", SimulationStep::Minute},
  }};
  const bool backwards = text.startsWith('-');
  const QString word = backwards ? text.mid(1) : text;
  const auto named =
      std::find_if(Steps.begin(), Steps.end(), [&word](const auto& s) { return word == s.first; });
  if (named == Steps.end())
    return QStringLiteral(
               "unknown step '%1' (year, month, day, hour or minute, with '-' for steps back)")
        .arg(text);
  session.Step = named->second;
  session.Backwards = backwards;
  return std::nullopt;
}

std::optional<BodyId> bodyNamed(const QString& text, const SkySession& session, bool sunToo) {
  if (sunToo && text == QLatin1String("sun")) return SunBody();
  for (std::size_t i = 0; i < PlanetKeys.size(); ++i)
    if (text == QLatin1String(PlanetKeys[i])) return PlanetBody(static_cast<int>(i));
  if (session.SmallBodies)
    if (const std::optional<std::size_t> index = smallBodyNamed(text, *session.SmallBodies))
      return SmallBodyId(*index);
  return std::nullopt;
}

std::optional<QString> readCentre(const QString& text, SkySession& session) {
  if (const std::optional<BodyId> body = bodyNamed(text, session, /*sunToo=*/true)) {
    session.Centre = *body;
    return std::nullopt;
  }
  return QStringLiteral(
             "unknown centre '%1' (sun, a planet: mercury, venus, earth, mars, "
             "jupiter, saturn, uranus, neptune, pluto, or a body of --bodies)")
      .arg(text);
}

}  // namespace orvalen
