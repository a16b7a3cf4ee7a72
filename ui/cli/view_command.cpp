#include "ui/cli/view_command.h"

#include <QFile>
#include <QRegularExpression>
#include <algorithm>
#include <array>
#include <optional>

#include "ui/cli/body_files.h"
#include "ui/cli/display_items.h"
#include "ui/widgets/group_names.h"
#include "ui/widgets/minute_text.h"
#include "ui/widgets/planet_keys.h"
#include "ui/widgets/utf8_text.h"
#include "view/small_body_set.h"

namespace orvalen {
namespace {

// How --centre and --trails name body: a planet by its key, a comet or
// minor planet by its name as its file writes it; none for one the command
// cannot draw (pasted lines have no file) or the set lacks.
std::optional<QString> commandName(const SkySession& session, const BodyId& body) {
  if (IsPlanet(body)) return QString::fromLatin1(PlanetKeys[static_cast<std::size_t>(body.Index)]);
  const SmallBody* small = SmallBodyOf(session, body);
  if (!small) return std::nullopt;
  const SmallBodySet& set = *session.SmallBodies;
  const std::size_t index = static_cast<std::size_t>(body.Index);
  if (set.Sources[set.SourceOf[index]].empty()) return std::nullopt;
  return utf8Text(small->Name);
}

// --follow and --hide-bodies for the bodies of session's files, where
// --bodies alone would not give what the window follows and shows.
struct SmallBodyChoices {
  std::optional<QString> follow, hide;
};

SmallBodyChoices smallBodyChoices(const SkySession& session) {
  const SmallBodySet* set = session.SmallBodies.get();
  if (!set) return {};
  // The sources the command reads, and how many bodies each gives.
  const std::vector<std::string> files = ShownSources(session);
  std::vector<bool> read(set->Sources.size(), false);
  std::vector<std::size_t> count(set->Sources.size(), 0);
  for (std::size_t k = 0; k < set->Sources.size(); ++k)
    read[k] = std::find(files.begin(), files.end(), set->Sources[k]) != files.end();
  for (const std::uint32_t k : set->SourceOf) ++count[k];
  const auto isRead = [&](std::size_t i) { return read[set->SourceOf[i]]; };
  // The window's followed bodies of those files, in its order.
  std::vector<std::size_t> followed;
  std::vector<bool> isFollowed(set->Bodies.size(), false);
  for (const BodyId& body : session.Bodies) {
    if (body.Kind != BodyKind::SmallBody) continue;
    const auto i = static_cast<std::size_t>(body.Index);
    if (i >= set->Bodies.size() || !isRead(i)) continue;
    followed.push_back(i);
    isFollowed[i] = true;
  }
  QStringList hidden;
  std::vector<bool> isHidden(set->Bodies.size(), false);
  bool shownUnfollowed = false;
  for (std::size_t i = 0; i < set->Bodies.size(); ++i) {
    if (!isRead(i) || isFollowed[i]) continue;
    if (set->Shown[i] != 0) {
      shownUnfollowed = true;
    } else {
      hidden << bodyWord(set->Bodies[i]);
      isHidden[i] = true;
    }
  }
  SmallBodyChoices choices;
  if (!hidden.isEmpty())
    choices.hide = shownUnfollowed ? hidden.join(',') : QString::fromLatin1(HideUnfollowedWord);
  // What --bodies follows by itself: each file of at most FollowedOnLoadLimit
  // bodies whole, in the order loaded; less those a list hides (all hides
  // none of them).
  const bool listHides = choices.hide && *choices.hide != QLatin1String(HideUnfollowedWord);
  std::vector<std::size_t> followedByFiles;
  for (std::size_t i = 0; i < set->Bodies.size(); ++i)
    if (isRead(i) && count[set->SourceOf[i]] <= FollowedOnLoadLimit && !(listHides && isHidden[i]))
      followedByFiles.push_back(i);
  if (followedByFiles != followed) {
    QStringList words;
    for (const std::size_t i : followed) words << bodyWord(set->Bodies[i]);
    choices.follow = words.join(',');
  }
  return choices;
}

}  // namespace

int pastedBodiesLeftOut(const SkySession& session) {
  const SmallBodySet* set = session.SmallBodies.get();
  if (!set) return 0;
  int left = 0;
  for (std::size_t i = 0; i < set->Bodies.size(); ++i)
    if (set->Sources[set->SourceOf[i]].empty() &&
        (set->Shown[i] != 0 || Holds(session.Bodies, SmallBodyId(i))))
      ++left;
  return left;
}

QStringList viewCommandArguments(const SkySession& session, const QString& file, int scale,
                                 Language language) {
  const SkySession defaults;
  QStringList arguments{QStringLiteral("--render"), file};
  arguments << QStringLiteral("--date") << minuteText(session.Date, 'T', ':');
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
  QStringList planets;
  for (std::size_t i = 0; i < PlanetKeys.size(); ++i)
    if (Holds(session.Bodies, PlanetBody(static_cast<int>(i))))
      planets << QString::fromLatin1(PlanetKeys[i]);
  if (planets.size() != static_cast<qsizetype>(PlanetKeys.size()))
    arguments << QStringLiteral("--planets") << planets.join(',');
  for (const std::string& file : ShownSources(session))
    arguments << QStringLiteral("--bodies") << QFile::decodeName(QByteArray::fromStdString(file));
  const SmallBodyChoices choices = smallBodyChoices(session);
  if (choices.follow) arguments << QStringLiteral("--follow") << *choices.follow;
  if (choices.hide) arguments << QStringLiteral("--hide-bodies") << *choices.hide;
  if (session.HiddenGroups != defaults.HiddenGroups) {
    QStringList groups;
    for (const GroupText& group : GroupTexts)
      if ((session.HiddenGroups & GroupBit(group.group)) == 0)
        groups << QString::fromLatin1(group.word);
    arguments << QStringLiteral("--groups") << groups.join(',');
  }
  if (language != Language::English) {
    const std::string_view code = LanguageCode(language);
    arguments << QStringLiteral("--language")
              << QString::fromLatin1(code.data(), static_cast<qsizetype>(code.size()));
  }
  if (session.Positions == PositionModel::Modern) arguments << QStringLiteral("--modern");
  if (const std::optional<QString> centre = commandName(session, session.Centre))
    arguments << QStringLiteral("--centre") << *centre;
  if (session.Trails.Steps != defaults.Trails.Steps) {
    QString trails = QString::number(session.Trails.Steps);
    if (session.Trails.Body)
      if (const std::optional<QString> body = commandName(session, *session.Trails.Body))
        trails += ',' + *body;
    arguments << QStringLiteral("--trails") << trails;
  }
  // The trails' step, and the mark of a clock run backwards.
  if ((session.Trails.Steps != 0 && session.Step != defaults.Step) || session.Backwards) {
    static const char* const Words[] = {"year", "month", "day", "hour", "minute"};
    arguments << QStringLiteral("--step")
              << (session.Backwards ? QStringLiteral("-") : QString()) +
                     QLatin1String(Words[static_cast<std::size_t>(session.Step)]);
  }
  if (scale != 1) arguments << QStringLiteral("--scale") << QString::number(scale);
  return arguments;
}

QString shellQuoted(const QString& argument) {
  static const QRegularExpression Plain(QStringLiteral("^[A-Za-z0-9_@%+=:,./-]+\\z"));
  if (Plain.match(argument).hasMatch()) return argument;
  QString quoted = argument;
  quoted.replace(QChar('\''), QStringLiteral("'\\''"));
  return QChar('\'') + quoted + QChar('\'');
}

QString viewCommandLine(const SkySession& session, int scale, Language language) {
  SkySession atMinute = session;
  atMinute.Date = NearestMinute(session.Shown.JulianDay);
  const QString file =
      QStringLiteral("orvalen-%1.png").arg(minuteText(atMinute.Date, '-', QChar()));
  QStringList words{QStringLiteral("orvalen")};
  for (const QString& argument : viewCommandArguments(atMinute, file, scale, language))
    words << shellQuoted(argument);
  return words.join(' ');
}

}  // namespace orvalen
