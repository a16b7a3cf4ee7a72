#include "ui/cli/body_files.h"

#include <QFile>
#include <QRegularExpression>

#include "ephemeris/element_file.h"
#include "ui/widgets/utf8_text.h"
#include "view/small_body_set.h"

namespace orvalen {

QStringList readBodyFiles(const QCommandLineParser& parser, SkySession& session) {
  SkySession loaded = session;
  QStringList faults;
  std::int64_t unnamed = 0;
  for (const QString& file : parser.values(QStringLiteral("bodies"))) {
    // The name's own bytes, as the shell gave them.
    const std::string path = QFile::encodeName(file).toStdString();
    ElementFileBodies contents = ReadElementFileBodies(path);
    for (const ElementFileFault& fault : contents.Faults) {
      if (faults.size() < MaxNamedFaults)
        faults << utf8Text(FaultText(path, fault));
      else
        ++unnamed;
    }
    unnamed += contents.FaultCount - static_cast<std::int64_t>(contents.Faults.size());
    std::vector<SmallBody> bodies = std::move(contents.Bodies);
    // As the window loads a file: a small one followed whole, a catalogue
    // (the whole MPCORB.DAT) shown as the belt's points.
    const bool follow = bodies.size() <= FollowedOnLoadLimit;
    AddSmallBodies(loaded, path, std::move(bodies), follow);
  }
  if (unnamed > 0) faults << QStringLiteral("... and %1 more unreadable lines").arg(unnamed);
  if (faults.isEmpty()) session = std::move(loaded);
  return faults;
}

namespace {

// The parts of a small body's name that name it alone: its designation and
// its name, where the name writes both.
QStringList namedParts(const QString& name) {
  QStringList parts;
  // "(1) Ceres": the number in parentheses, the number, the name.
  static const QRegularExpression Numbered(QStringLiteral("^\\((\\d+)\\)\\s*(.*)$"));
  // "C/1995 O1 (Hale-Bopp)": the designation, the name in parentheses.
  static const QRegularExpression Parenthesised(QStringLiteral("^(.+?)\\s+\\((.+)\\)$"));
  // "1P/Halley": the periodic comet's number and letter, the name.
  static const QRegularExpression Periodic(QStringLiteral("^(\\d+[A-Z])/(.+)$"));
  const QRegularExpressionMatch numbered = Numbered.match(name);
  const QRegularExpressionMatch parenthesised = Parenthesised.match(name);
  const QRegularExpressionMatch periodic = Periodic.match(name);
  if (numbered.hasMatch())
    parts << QStringLiteral("(%1)").arg(numbered.captured(1)) << numbered.captured(1)
          << numbered.captured(2);
  else if (parenthesised.hasMatch())
    parts << parenthesised.captured(1) << parenthesised.captured(2);
  else if (periodic.hasMatch())
    parts << periodic.captured(1) << periodic.captured(2);
  parts.removeAll(QString());
  return parts;
}

// The index of the body of set word names, as --centre reads it; none for
// no set.
std::optional<std::size_t> bodyNamed(const SmallBodySet* set, const QString& word) {
  return set ? smallBodyNamed(word, *set) : std::nullopt;
}

}  // namespace

std::optional<std::size_t> smallBodyNamed(const QString& typed, const SmallBodySet& set) {
  const QString wanted = typed.trimmed();
  if (wanted.isEmpty()) return std::nullopt;
  const auto same = [&wanted](const QString& text) {
    return text.compare(wanted, Qt::CaseInsensitive) == 0;
  };
  for (std::size_t i = 0; i < set.Bodies.size(); ++i)
    if (same(utf8Text(set.Bodies[i].Name))) return i;
  for (std::size_t i = 0; i < set.Bodies.size(); ++i) {
    const SmallBody& body = set.Bodies[i];
    if (same(utf8Text(body.PackedDesignation))) return i;
    for (const QString& part : namedParts(utf8Text(body.Name)))
      if (same(part)) return i;
  }
  return std::nullopt;
}

QString bodyWord(const SmallBody& body) {
  return utf8Text(body.PackedDesignation.Empty() ? body.Name : body.PackedDesignation);
}

std::optional<QString> readBodyChoices(const QCommandLineParser& parser, SkySession& session) {
  SkySession chosen = session;
  const SmallBodySet* set = chosen.SmallBodies.get();
  const auto unknown = [](const QString& word, const char* option) {
    return QStringLiteral("unknown body '%1' in --%2 (a designation or name of the bodies of "
                          "--bodies)")
        .arg(word, QLatin1String(option));
  };
  const bool follow = parser.isSet(QStringLiteral("follow"));
  if (follow) {
    std::vector<std::size_t> all;
    for (std::size_t i = 0; set && i < set->Bodies.size(); ++i) all.push_back(i);
    FollowSmallBodies(chosen, all, false);
    for (const QString& word :
         parser.value(QStringLiteral("follow")).split(',', Qt::SkipEmptyParts)) {
      const std::optional<std::size_t> named = bodyNamed(set, word);
      if (!named) return unknown(word, "follow");
      FollowSmallBodies(chosen, {*named}, true);
    }
  }
  if (parser.isSet(QStringLiteral("hide-bodies"))) {
    const QString text = parser.value(QStringLiteral("hide-bodies"));
    std::vector<std::size_t> hidden;
    if (text == QLatin1String(HideUnfollowedWord)) {
      for (std::size_t i = 0; set && i < set->Bodies.size(); ++i)
        if (!Holds(chosen.Bodies, SmallBodyId(i))) hidden.push_back(i);
    } else {
      for (const QString& word : text.split(',', Qt::SkipEmptyParts)) {
        const std::optional<std::size_t> named = bodyNamed(set, word);
        if (!named) return unknown(word, "hide-bodies");
        // Hiding a body stops following it, as in the window; but not one
        // --follow asks for.
        if (follow && Holds(chosen.Bodies, SmallBodyId(*named)))
          return QStringLiteral("'%1' is both in --follow and in --hide-bodies").arg(word);
        hidden.push_back(*named);
      }
    }
    ShowSmallBodies(chosen, hidden, false);
  }
  session = std::move(chosen);
  return std::nullopt;
}

}  // namespace orvalen
