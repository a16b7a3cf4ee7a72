// Every translated text of the main window, written out as the window must
// show it, for checking the translations row by row and language by
// language. Title first; columns English (the source text), Polish, German,
// French. The first column is the object name of the control that shows the
// row's text. After it, the texts that no language changes.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "lang/languages.h"

namespace orvalen::test {

struct ExpectedLanguageRow {
  std::string_view Control;
  std::string_view English, Polish, German, French;
};

// This file is read as UTF-8: the Polish letters below are these bytes.
static_assert(std::string_view("ąćęłńóś") ==
              "\xC4\x85\xC4\x87\xC4\x99\xC5\x82\xC5\x84\xC3\xB3\xC5\x9B");

inline constexpr std::array<ExpectedLanguageRow, 32> ExpectedLanguageTexts = {{
    // clang-format off
    {"mainWindow", "Orvalen", "Orvalen", "Orvalen", "Orvalen"},
    {"dateLabel", "Date:", "Data:", "Datum:", "Date:"},
    {"timeLabel", "Time:", "Czas:", "Zeit:", "Temps:"},
    {"nowButton", "Now", "Obecnie", "Jetzt", "a Present"},
    {"displayGroup", "Display", "Wyświetl", "Anzeige", "Montrer"},
    {"namesBox", "Names", "Nazwy", "Namen", "Noms"},
    {"orbitsBox", "Orbits", "Orbity", "Orbits", "Orbites"},
    {"sunDistanceBox", "Distance from the Sun", "Odległość od Słońca", "Entfernung zur Sonne",
                     "Distance du Soleil"},
    {"axesBox", "The coordinate system", "Układ współrzędnych", "das Koordinatensystem",
                     "Systeme de coordonnees"},
    {"dateLineBox", "Date and time UT", "Data i czas UT", "Datum und Uhrzeit UT",
                     "UT date et l'heure"},
    {"julianDayBox", "Julian day", "Dni Juliańskie", "Julian Tage", "Julian day"},
    {"mercuryBox", "Mercury", "Merkury", "Merkur", "Mercure"},
    {"venusBox", "Venus", "Wenus", "Venus", "Venus"},
    {"earthBox", "Earth", "Ziemia", "Erde", "Terre"},
    {"marsBox", "Mars", "Mars", "Mars", "Mars"},
    {"jupiterBox", "Jupiter", "Jowisz", "Jupiter", "Jupiter"},
    {"saturnBox", "Saturn", "Saturn", "Saturn", "Saturne"},
    {"uranusBox", "Uranus", "Uran", "Uranus", "Uranus"},
    {"neptuneBox", "Neptune", "Neptun", "Neptun", "Neptune"},
    {"plutoBox", "Pluto", "Pluton", "Pluto", "Pluton"},
    {"rotationLabel", "Rotation:", "Obrót:", "Rotation:", "Rotation:"},
    {"eclipticLabel", "Ecliptic axis", "Oś ekliptyki", "Achse Ekliptik", "Axe ecliptique"},
    {"xAxisLabel", "X axis", "Oś X", "Achse X", "Axe X"},
    {"yAxisLabel", "Y axis", "Oś Y", "Achse Y", "Axe Y"},
    {"simulationGroup", "Simulation", "Symulacja", "Simulation", "Simulation"},
    {"yearStepButton", "Year", "Rok", "Jahr", "Annee"},
    {"monthStepButton", "Month", "Miesiąc", "Monat", "Mois"},
    {"dayStepButton", "Day", "Dzień", "Tag", "Jour"},
    {"hourStepButton", "Hour", "Godzina", "Stunde", "Heure"},
    {"minuteStepButton", "Minute", "Minuta", "Minute", "Minute"},
    {"intervalLabel", "Interval", "Interwał", "Intervall", "Intervalle"},
    {"closeButton", "Close", "Zamknij", "Schliessen", "Fermer"},
    // clang-format on
}};

// The table's column of each language, in the order of Language.
inline constexpr std::array<std::string_view ExpectedLanguageRow::*, LanguageCount>
    ExpectedLanguageColumns = {&ExpectedLanguageRow::English, &ExpectedLanguageRow::Polish,
                               &ExpectedLanguageRow::German, &ExpectedLanguageRow::French};

// What the control shows in the language, from the table; empty for a
// control the table has no row for.
constexpr std::string_view ExpectedText(std::string_view control, Language in) {
  for (const ExpectedLanguageRow& row : ExpectedLanguageTexts)
    if (row.Control == control) return row.*ExpectedLanguageColumns[static_cast<std::size_t>(in)];
  return {};
}

// The texts of the main window that read the same in every language: the
// clock's buttons, a few labels and the menu items, by object name.
struct ExpectedFixedText {
  std::string_view Control;
  std::string_view Text;
};

inline constexpr ExpectedFixedText ExpectedFixedTexts[] = {
    {"playButton", "Play"},
    {"stopButton", "Stop"},
    {"zoomLabel", "Zoom:"},
    {"intervalValue", "0.1 sec"},
    {"utLabel", "UT"},
    {"languageAction", "Language"},
    {"modernPositionsAction", "Modern positions"},
    {"planetTableAction", "Planet table"},
    {"runBackwardsAction", "Run backwards"},
    {"fullScreenAction", "Full screen"},
    {"eventsAction", "Events\u2026"},
    {"smallBodiesAction", "Small bodies\u2026"},
    {"savePictureAction", "Save picture\u2026"},
    {"saveAnimationAction", "Save animation\u2026"},
    {"copyPictureAction", "Copy picture"},
    {"copyViewAction", "Copy view as command"},
    {"exitAction", "Exit"},
    {"aboutAction", "About"},
};

// The fixed text of the control; empty for a control the table has no row
// for.
constexpr std::string_view FixedText(std::string_view control) {
  for (const ExpectedFixedText& row : ExpectedFixedTexts)
    if (row.Control == control) return row.Text;
  return {};
}

}  // namespace orvalen::test
