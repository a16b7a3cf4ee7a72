// The translations built into the program: every text of the main window in
// Polish, German and French, read from the compiled translation files.
#include <gtest/gtest.h>

#include <QString>
#include <QTranslator>

#include "lang/languages.h"
#include "tests/lang/expected_language_texts.h"
#include "ui/widgets/utf8_text.h"

namespace orvalen {
namespace {

// The translation of language as the program loads it.
class Translation {
 public:
  explicit Translation(Language language) {
    const std::string_view code = LanguageCode(language);
    loaded_ = translator_.load(":/i18n/orvalen_" + utf8Text(code) + ".qm");
  }
  bool loaded() const { return loaded_; }
  // The translation of an English text of the main window (or of a planet's
  // name); empty when there is none.
  QString of(std::string_view english, bool planet) const {
    const std::string source(english);
    return translator_.translate(planet ? "orvalen::PlanetNames" : "orvalen::MainWindow",
                                 source.c_str());
  }

 private:
  QTranslator translator_;
  bool loaded_ = false;
};

bool isPlanetRow(std::string_view control) {
  for (std::string_view planet : {"mercuryBox", "venusBox", "earthBox", "marsBox", "jupiterBox",
                                  "saturnBox", "uranusBox", "neptuneBox", "plutoBox"})
    if (control == planet) return true;
  return false;
}

// Every row in every language, quirks included ("a Present", German
// "Orbits", French "Julian day"); a text the same as the English one is
// translated to itself, so that nothing is left unfinished.
TEST(Translations, EveryTextReadsExactlyAsWritten) {
  for (Language language : {Language::Polish, Language::German, Language::French}) {
    const Translation translation(language);
    ASSERT_TRUE(translation.loaded()) << LanguageCode(language);
    // Row 0 is the title, which no language changes.
    for (std::size_t row = 1; row < test::ExpectedLanguageTexts.size(); ++row) {
      const test::ExpectedLanguageRow& expected = test::ExpectedLanguageTexts[row];
      EXPECT_EQ(translation.of(expected.English, isPlanetRow(expected.Control)),
                utf8Text(test::ExpectedText(expected.Control, language)))
          << LanguageCode(language) << " " << expected.Control;
    }
  }
}

// The closing rule tells Polish from the rest; the date label is how a
// person tells: it reads as the Polish one in Polish alone.
TEST(Translations, OnlyPolishDateLabelReadsData) {
  const std::string_view english = test::ExpectedText("dateLabel", Language::English);
  const QString polish = utf8Text(test::ExpectedText("dateLabel", Language::Polish));
  for (Language language : {Language::Polish, Language::German, Language::French})
    EXPECT_EQ(Translation(language).of(english, false) == polish, language == Language::Polish)
        << LanguageCode(language);
}

// The dialogs beyond the main window speak the language too.
TEST(Translations, SavePictureDialogInEveryLanguage) {
  const struct {
    Language language;
    const char* title;
  } cases[] = {{Language::Polish, "Zapisz obraz"},
               {Language::German, "Bild speichern"},
               {Language::French, "Enregistrer l'image"}};
  for (const auto& c : cases) {
    QTranslator translator;
    ASSERT_TRUE(translator.load(":/i18n/orvalen_" + utf8Text(LanguageCode(c.language)) + ".qm"));
    EXPECT_EQ(translator.translate("orvalen::PictureDialogs", "Save picture"), c.title);
  }
}

}  // namespace
}  // namespace orvalen
