#include "ui/widgets/translations.h"

#include <QCoreApplication>
#include <QLocale>
#include <QString>
#include <QTranslator>
#include <array>
#include <memory>

#include "ui/widgets/planet_keys.h"

namespace orvalen {
namespace {

QString codeOf(Language language) {
  const std::string_view code = LanguageCode(language);
  return QString::fromLatin1(code.data(), static_cast<qsizetype>(code.size()));
}

QString translationFile(Language language) {
  return QStringLiteral(":/i18n/orvalen_%1.qm").arg(codeOf(language));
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
  // English too: its file gives the singular of the texts with a count
  // ("1 body loaded"), which the sources write in the plural.
  auto* translation = new QTranslator(QCoreApplication::instance());
  const QString file = translationFile(language);
  if (!translation->load(file)) {
    // Built in: a missing translation is a fault of the build.
    qFatal("the translation %s is not built into the program", qPrintable(file));
  }
  QCoreApplication::installTranslator(translation);
  installed = translation;
}

QString translatedText(Language language, const char* context, const char* source) {
  if (language == Language::English) return QString::fromUtf8(source);
  // Each language's translation loaded once, on first use, apart from the
  // one installed.
  static std::array<std::unique_ptr<QTranslator>, LanguageCount> loaded;
  std::unique_ptr<QTranslator>& translation = loaded[static_cast<std::size_t>(language)];
  if (!translation) {
    translation = std::make_unique<QTranslator>();
    const QString file = translationFile(language);
    if (!translation->load(file))
      qFatal("the translation %s is not built into the program", qPrintable(file));
  }
  const QString text = translation->translate(context, source);
  return text.isEmpty() ? QString::fromUtf8(source) : text;
}

QString planetNameIn(Language language, int planet) {
  return translatedText(language, "orvalen::PlanetNames",
                        PlanetNameSources[static_cast<std::size_t>(planet)]);
}

QString sunNameIn(Language language) {
  return translatedText(language, "orvalen::PlanetNames", SunNameSource);
}

QChar decimalPointOf(Language language) { return QLocale(codeOf(language)).decimalPoint().at(0); }

}  // namespace orvalen
