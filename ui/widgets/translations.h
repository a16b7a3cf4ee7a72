// The windows' texts in the four languages: English source texts in tr(),
// and the Polish, German and French translations built into the program
// from translations/orvalen_<code>.ts, with English's own file for the
// singular of the texts with a count.
#pragma once

#include <QChar>
#include <QString>

#include "lang/languages.h"

namespace orvalen {

// Makes language the application's language: installs its translation
// (for English, the one of the texts with a count alone). Qt then sends every window QEvent::LanguageChange,
// on which it writes its texts again. Needs a QCoreApplication.
void installTranslation(Language language);

// source, a text of the translations' context (as in QT_TRANSLATE_NOOP),
// in language, whatever the application's language: for what is drawn in a
// language of its own (an animation keeps the language it was started in).
// Needs a QCoreApplication; only on its thread.
QString translatedText(Language language, const char* context, const char* source);

// The name of planet 0..8 in language (planetName gives it in the
// application's language).
QString planetNameIn(Language language, int planet);
// The Sun's name in language.
QString sunNameIn(Language language);

// The decimal separator of numbers in language, as its locale writes them:
// '.' in English, ',' in Polish, German and French.
QChar decimalPointOf(Language language);

}  // namespace orvalen
