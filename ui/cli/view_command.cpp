#include "ui/cli/view_command.h"

#include <QRegularExpression>
#include <array>
#include <cmath>
#include <utility>

#include "ephemeris/calendar.h"
#include "ui/widgets/planet_keys.h"

namespace orvalen {
namespace {

QString twoDigits(int value) { return QStringLiteral("%1").arg(value, 2, 10, QChar('0')); }

}  // namespace

QStringList viewCommandArguments(const SceneControls& controls, const QString& file, int scale) {
  const SceneControls defaults;
  QStringList arguments{QStringLiteral("--render"), file};
  arguments << QStringLiteral("--date")
            << QStringLiteral("%1-%2-%3T%4:%5")
                   .arg(controls.Year, 4, 10, QChar('0'))
                   .arg(twoDigits(controls.Month), twoDigits(controls.Day),
                        twoDigits(controls.Hour), twoDigits(controls.Minute));
  arguments << QStringLiteral("--zoom") << QString::number(controls.ZoomPosition);
  arguments << QStringLiteral("--rotation")
            << QStringLiteral("%1,%2,%3")
                   .arg(controls.EclipticBar)
                   .arg(controls.XBar)
                   .arg(controls.YBar - 90);  // the Y readout shows its bar less 90
  // The items as --hide and --show name them, in the order they list them.
  const std::array<std::pair<const char*, bool SceneControls::*>, 6> items{
      {{"names", &SceneControls::Names},
       {"orbits", &SceneControls::Orbits},
       {"date", &SceneControls::DateLine},
       {"jd", &SceneControls::JulianDayLine},
       {"distances", &SceneControls::SunDistance},
       {"axes", &SceneControls::CoordinateSystem}}};
  QStringList hidden, shown;
  for (const auto& [name, item] : items) {
    if (controls.*item == defaults.*item) continue;
    (controls.*item ? shown : hidden) << QString::fromLatin1(name);
  }
  if (!hidden.isEmpty()) arguments << QStringLiteral("--hide") << hidden.join(',');
  if (!shown.isEmpty()) arguments << QStringLiteral("--show") << shown.join(',');
  if (controls.Planets != defaults.Planets) {
    QStringList planets;
    for (std::size_t i = 0; i < PlanetKeys.size(); ++i)
      if (controls.Planets[i]) planets << QString::fromLatin1(PlanetKeys[i]);
    arguments << QStringLiteral("--planets") << planets.join(',');
  }
  if (controls.Positions == PositionModel::Modern) arguments << QStringLiteral("--modern");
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

QString viewCommandLine(const SceneControls& controls, double julianDay, int scale) {
  // The minute shown: while the clock runs the instant is a sum of steps,
  // a whole number of minutes give or take the last bits.
  const TCalendarTime t = JulianDayToDate(std::nearbyint(julianDay * 1440) / 1440);
  SceneControls atMinute = controls;
  atMinute.Year = t.Year;
  atMinute.Month = t.Month;
  atMinute.Day = t.Day;
  atMinute.Hour = t.Hour;
  atMinute.Minute = t.Minute;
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
