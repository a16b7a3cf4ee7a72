// The windows' texts in the four languages: English source texts in tr(),
// and the Polish, German and French translations built into the program
// from translations/orvalen_<code>.ts.
#pragma once

#include <QChar>

#include "lang/languages.h"

namespace orvalen {

// Makes language the application's language: installs its translation
// (removes any, for English). Qt then sends every window QEvent::LanguageChange,
// on which it writes its texts again. Needs a QCoreApplication.
void installTranslation(Language language);

// The decimal separator of numbers in language, as its locale writes them:
// '.' in English, ',' in Polish, German and French.
QChar decimalPointOf(Language language);

}  // namespace orvalen
