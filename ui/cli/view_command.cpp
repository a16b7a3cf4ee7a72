#include "ui/cli/view_command.h"

#include <QRegularExpression>
#include <array>

#include "ui/cli/display_items.h"
#include "ui/widgets/planet_keys.h"

namespace orvalen {
namespace {

QString twoDigits(int value) { return QStringLiteral("%1").arg(value, 2, 10, QChar('0')); }

}  // namespace

QStringList viewCommandArguments(const SkySession& session, const QString& file, int scale) {
  const SkySession defaults;
  const DateFields& date = session.Date;
  QStringList arguments{QStringLiteral("--render"), file};
  arguments << QStringLiteral("--date")
            << QStringLiteral("%1-%2-%3T%4:%5")
                   .arg(date.Year, 4, 10, QChar('0'))
                   .arg(twoDigits(date.Month), twoDigits(date.Day), twoDigits(date.Hour),
                        twoDigits(date.Minute));
  arguments << QStringLiteral("--zoom") << QString::number(session.View.Zoom);
  arguments << QStringLiteral("--rotation")
            << QStringLiteral("%1,%2,%3")
                   .arg(session.View.Ecliptic)
                   .arg(session.View.X)
                   .arg(session.View.Y);
  QStringList hidden, shown;
  for (const DisplayItem& item : DisplayItems) {
    const bool on = session.Display.*(item.option);
    if (on == defaults.Display.*(item.option)) continue;
    (on ? shown : hidden) << QString::fromLatin1(item.word);
  }
  if (!hidden.isEmpty()) arguments << QStringLiteral("--hide") << hidden.join(',');
  if (!shown.isEmpty()) arguments << QStringLiteral("--show") << shown.join(',');
  if (session.Bodies != defaults.Bodies) {
    QStringList planets;
    for (std::size_t i = 0; i < PlanetKeys.size(); ++i)
      if (Holds(session.Bodies, PlanetBody(static_cast<int>(i))))
        planets << QString::fromLatin1(PlanetKeys[i]);
    arguments << QStringLiteral("--planets") << planets.join(',');
  }
  if (session.Positions == PositionModel::Modern) arguments << QStringLiteral("--modern");
  if (scale != 1) arguments << QStringLiteral("--scale") << QString::number(scale);
  return arguments;
}

QString shellQuoted(const QString& argument) {
  static const QRegularExpression Plain(QStringLiteral("^[A-Za-z0-9_@%+=:,./-]+$"));
  if (Plain.match(argument).hasMatch()) return argument;
  QString quoted = argument;
  quoted.replace(QChar('\''), QStringLiteral("'\\''"));
  return QChar('\'') + quoted + QChar('\'');
}

QString viewCommandLine(const SkySession& session, int scale) {
  SkySession atMinute = session;
  atMinute.Date = NearestMinute(session.Shown.JulianDay);
  const DateFields& t = atMinute.Date;
  const QString file = QStringLiteral("orvalen-%1-%2-%3-%4%5.png")
                           .arg(t.Year)
                           .arg(twoDigits(t.Month), twoDigits(t.Day), twoDigits(t.Hour),
                                twoDigits(t.Minute));
  QStringList words{QStringLiteral("orvalen")};
  for (const QString& argument : viewCommandArguments(atMinute, file, scale))
    words << shellQuoted(argument);
  return words.join(' ');
}

}  // namespace orvalen
