#include "ui/widgets/translations.h"

#include <QCoreApplication>
#include <QString>
#include <QTranslator>

namespace orvalen {

void installTranslation(Language language) {
  // One translation at a time, kept by the application.
  static QTranslator* installed = nullptr;
  if (installed) {
    QCoreApplication::removeTranslator(installed);
    delete installed;
    installed = nullptr;
  }
  if (language == Language::English) return;
  const std::string_view code = LanguageCode(language);
  auto* translation = new QTranslator(QCoreApplication::instance());
  const QString file = QStringLiteral(":/i18n/orvalen_%1.qm")
                           .arg(QString::fromLatin1(code.data(), static_cast<qsizetype>(code.size())));
  if (!translation->load(file)) {
    // Built in: a missing translation is a fault of the build.
    qFatal("the translation %s is not built into the program", qPrintable(file));
  }
  QCoreApplication::installTranslator(translation);
  installed = translation;
}

}  // namespace orvalen
