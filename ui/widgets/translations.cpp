#include "ui/widgets/translations.h"

#include <QCoreApplication>
#include <QLocale>
#include <QString>
#include <QTranslator>

namespace orvalen {
namespace {

QString codeOf(Language language) {
  const std::string_view code = LanguageCode(language);
  return QString::fromLatin1(code.data(), static_cast<qsizetype>(code.size()));
}

}  // namespace

void installTranslation(Language language) {
  // One translation at a time, kept by the application.
  static QTranslator* installed = nullptr;
  if (installed) {
    QCoreApplication::removeTranslator(installed);
    delete installed;
    installed = nullptr;
  }
  if (language == Language::English) return;
  auto* translation = new QTranslator(QCoreApplication::instance());
  const QString file = QStringLiteral(":/i18n/orvalen_%1.qm").arg(codeOf(language));
  if (!translation->load(file)) {
    // Built in: a missing translation is a fault of the build.
    qFatal("the translation %s is not built into the program", qPrintable(file));
  }
  QCoreApplication::installTranslator(translation);
  installed = translation;
}

QChar decimalPointOf(Language language) { return QLocale(codeOf(language)).decimalPoint().at(0); }

}  // namespace orvalen
