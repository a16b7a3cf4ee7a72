// The translations built into the program: every text of the main window in
// Polish, German and French, read from the compiled translation files.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QString>
#include <QTranslator>

#include "lang/languages.h"
#include "tests/lang/expected_language_texts.h"
#include "ui/widgets/translations.h"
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

// The texts with a count in each language's forms, through the translation
// the program installs: English's singular from its own file, Polish's
// three forms (1; 2-4, 22-24; 5-21, 25...), German's two, French's two with
// 0 in the singular.
TEST(Translations, CountsTakeTheLanguagesForms) {
  const struct {
    Language language;
    int count;
    const char* loaded;  // of the Small bodies window's report
    const char* unread;
    const char* events;  // of the events window's status
  } cases[] = {
      {Language::English, 0, "0 bodies loaded from a.txt", "0 lines could not be read",
       "0 events, x"},
      {Language::English, 1, "1 body loaded from a.txt", "1 line could not be read",
       "1 event, x"},
      {Language::English, 2, "2 bodies loaded from a.txt", "2 lines could not be read",
       "2 events, x"},
      {Language::Polish, 1, "wczytano 1 ciało z a.txt", "1 wiersza nie dało się odczytać",
       "1 zjawisko, x"},
      {Language::Polish, 2, "wczytano 2 ciała z a.txt", "2 wierszy nie dało się odczytać",
       "2 zjawiska, x"},
      {Language::Polish, 5, "wczytano 5 ciał z a.txt", "5 wierszy nie dało się odczytać",
       "5 zjawisk, x"},
      {Language::Polish, 12, "wczytano 12 ciał z a.txt", "12 wierszy nie dało się odczytać",
       "12 zjawisk, x"},
      {Language::Polish, 22, "wczytano 22 ciała z a.txt", "22 wierszy nie dało się odczytać",
       "22 zjawiska, x"},
      {Language::German, 1, "1 Körper aus a.txt geladen", "1 Zeile war nicht lesbar",
       "1 Ereignis, x"},
      {Language::German, 2, "2 Körper aus a.txt geladen", "2 Zeilen waren nicht lesbar",
       "2 Ereignisse, x"},
      {Language::French, 0, "0 corps chargé depuis a.txt", "0 ligne n’a pas pu être lue",
       "0 événement, x"},
      {Language::French, 1, "1 corps chargé depuis a.txt", "1 ligne n’a pas pu être lue",
       "1 événement, x"},
      {Language::French, 2, "2 corps chargés depuis a.txt", "2 lignes n’ont pas pu être lues",
       "2 événements, x"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << LanguageCode(c.language) << " " << c.count);
    installTranslation(c.language);
    const auto text = [&c](const char* context, const char* source) {
      return QCoreApplication::translate(context, source, nullptr, c.count).toStdString();
    };
    EXPECT_EQ(QString::fromStdString(text("orvalen::SmallBodiesWindow", "%n bodies loaded from %1"))
                  .arg("a.txt")
                  .toStdString(),
              c.loaded);
    EXPECT_EQ(text("orvalen::SmallBodiesWindow", "%n lines could not be read"), c.unread);
    EXPECT_EQ(QString::fromStdString(text("orvalen::EventsWindow", "%n events, %1"))
                  .arg("x")
                  .toStdString(),
              c.events);
  }
  installTranslation(Language::English);
}

}  // namespace
}  // namespace orvalen
