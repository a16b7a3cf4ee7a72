#include "ui/cli/body_files.h"

#include <QFile>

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

}  // namespace orvalen
