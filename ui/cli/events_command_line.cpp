#include "ui/cli/events_command_line.h"

#include <QDate>
#include <QRegularExpression>
#include <QStringList>
#include <algorithm>

#include "ephemeris/calendar.h"
#include "ui/events/event_list_text.h"
#include "ui/widgets/planet_keys.h"

namespace orvalen {
namespace {

// A --from or --to value as a Julian day (UT), or the message of its fault.
std::optional<QString> readInstant(const QString& option, const QString& text, double& julianDay) {
  static const QRegularExpression Form(
      QStringLiteral("^([0-9]{4})-([0-9]{2})-([0-9]{2})(?:T([0-9]{2}):([0-9]{2}))?$"));
  const QRegularExpressionMatch m = Form.match(text);
  if (!m.hasMatch())
    return QStringLiteral("bad %1 '%2' (YYYY-MM-DD or YYYY-MM-DDTHH:MM in UT, years 1900..2300)")
        .arg(option, text);
  const auto part = [&m](int i) { return m.captured(i).toInt(); };
  if (part(1) < 1900 || part(1) > 2300)
    return QStringLiteral("bad %1 '%2': the year %3 is not in 1900..2300")
        .arg(option, text, m.captured(1));
  if (!QDate::isValid(part(1), part(2), part(3)))
    return QStringLiteral("bad %1 '%2': %3 is not a day of the calendar")
        .arg(option, text, text.left(10));
  if (part(4) > 23 || part(5) > 59)
    return QStringLiteral("bad %1 '%2': %3 is not a time of day (00:00..23:59)")
        .arg(option, text, text.mid(11));
  julianDay = DateToJulianDay(part(1), static_cast<uint16_t>(part(2)),
                              static_cast<uint16_t>(part(3)), static_cast<uint16_t>(part(4)),
                              static_cast<uint16_t>(part(5)), 0, 0);
  return std::nullopt;
}

}  // namespace

std::optional<QString> readEventsOptions(const QCommandLineParser& parser, PrintEvents& request) {
  for (const char* other : {"render", "table", "render-video"})
    if (parser.isSet(other))
      return QStringLiteral("'--events' and '--%1' cannot go together").arg(QLatin1StringView(other));
  for (const char* other :
       {"date", "zoom", "rotation", "hide", "show", "frames", "step", "fps", "scale", "quiet"})
    if (parser.isSet(other))
      return QStringLiteral("'--%1' does not go with '--events'").arg(QLatin1StringView(other));
  EventSearch& search = request.search;
  for (const char* option : {"from", "to"}) {
    const QString spelled = QStringLiteral("--") + QLatin1StringView(option);
    if (!parser.isSet(option)) return QStringLiteral("'--events' needs '%1'").arg(spelled);
    double& day = QByteArray(option) == "from" ? search.FromJulianDayUT : search.ToJulianDayUT;
    if (const std::optional<QString> error = readInstant(spelled, parser.value(option), day))
      return error;
  }
  if (search.ToJulianDayUT < search.FromJulianDayUT)
    return QStringLiteral("'--to %1' is before '--from %2'")
        .arg(parser.value("to"), parser.value("from"));
  search.Model = parser.isSet("modern") ? PositionModel::Modern : PositionModel::FixedOrbits;

  search.Planets.fill(!parser.isSet("planets"));
  if (parser.isSet("planets")) {
    for (const QString& word : parser.value("planets").split(',')) {
      const auto name = std::find_if(
          PlanetKeys.begin(), PlanetKeys.end(),
          [&word](const char* n) { return word.compare(n, Qt::CaseInsensitive) == 0; });
      if (name == PlanetKeys.end())
        return QStringLiteral("unknown planet '%1' (mercury .. pluto)").arg(word);
      search.Planets[static_cast<std::size_t>(name - PlanetKeys.begin())] = true;
    }
  }
  search.Kinds.fill(!parser.isSet("kinds"));
  if (parser.isSet("kinds")) {
    for (const QString& word : parser.value("kinds").split(',')) {
      int kind = 0;
      while (kind < EventKindCount &&
             word.compare(QLatin1StringView(EventKindWord(static_cast<EventKind>(kind))),
                          Qt::CaseInsensitive) != 0)
        ++kind;
      if (kind == EventKindCount)
        return QStringLiteral("unknown event kind '%1' (opposition, conjunction, "
                              "inferior-conjunction, superior-conjunction, "
                              "greatest-elongation-east, greatest-elongation-west, "
                              "perihelion, aphelion, closest-approach)")
            .arg(word);
      search.Kinds[static_cast<std::size_t>(kind)] = true;
    }
  }
  if (parser.isSet("format")) {
    const QString format = parser.value("format");
    if (format == QLatin1String("text")) {
      request.format = EventListFormat::Text;
    } else if (format == QLatin1String("csv")) {
      request.format = EventListFormat::Csv;
    } else {
      return QStringLiteral("unknown events format '%1' (text or csv)").arg(format);
    }
  }
  return std::nullopt;
}

std::optional<QString> eventsOptionsAlone(const QCommandLineParser& parser) {
  if (parser.isSet("kinds")) return QStringLiteral("'--kinds' needs '--events'");
  return std::nullopt;
}

QString eventsOutput(const PrintEvents& request) {
  const EventList list = FindEvents(request.search);
  return request.format == EventListFormat::Csv ? eventListCsv(list.Events)
                                                : eventListText(list.Events, request.search.Model);
}

}  // namespace orvalen
