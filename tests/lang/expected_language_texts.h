// Every text of the language table, written out as the window must show it,
// for checking the table row by row and language by language. Rows in the
// order the window is rewritten (title first); columns English, Polish,
// German, French. The first column is the name of the control the row
// belongs to, as the table spells it, only to find the row.
#pragma once

#include <array>
#include <string_view>

namespace orvalen::test {

struct ExpectedLanguageRow {
  std::string_view Control;
  std::string_view English, Polish, German, French;
};

// This file is read as UTF-8: the Polish letters below are these bytes.
static_assert(std::string_view("ąćęłńóś") ==
              "\xC4\x85\xC4\x87\xC4\x99\xC5\x82\xC5\x84\xC3\xB3\xC5\x9B");

inline constexpr std::array<ExpectedLanguageRow, 35> ExpectedLanguageTexts = {{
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
    {"yAxisLabel", "Y axis", "Oś Y", "Achce Y", "Axe Y"},
    {"simulationGroup", "Simulation", "Symulacja", "Simulation", "Simulation"},
    {"yearStepButton", "Year", "Rok", "Jahr", "Annee"},
    {"monthStepButton", "Month", "Miesiąc", "Monat", "Mois"},
    {"dayStepButton", "Day", "Dzień", "Tag", "Jour"},
    {"hourStepButton", "Hour", "Godzina", "Stunde", "Heure"},
    {"minuteStepButton", "Minute", "Minuta", "Minute", "Minute"},
    {"intervalLabel", "Interval", "Interwał", "Intervall", "Intervalle"},
    {"closeButton", "Close", "Zamknij", "Schliessen", "Fermer"},
    {"modernPositionsAction", "Modern positions", "Współczesne położenia", "Moderne Positionen",
     "Positions modernes"},
    {"savePictureAction", "Save picture\u2026", "Zapisz obraz\u2026", "Bild speichern\u2026",
     "Enregistrer l'image\u2026"},
    {"copyPictureAction", "Copy picture", "Kopiuj obraz", "Bild kopieren", "Copier l'image"},
    // clang-format on
}};

}  // namespace orvalen::test
