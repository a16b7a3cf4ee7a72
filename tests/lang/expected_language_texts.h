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

inline constexpr std::array<ExpectedLanguageRow, 32> ExpectedLanguageTexts = {{
    // clang-format off
    {"Form1",        "Orvalen", "Orvalen", "Orvalen", "Orvalen"},
    {"Label9",       "Date:", "Data:", "Datum:", "Date:"},
    {"Label23",      "Time:", "Czas:", "Zeit:", "Temps:"},
    {"Button4",      "Now", "Obecnie", "Jetzt", "a Present"},
    {"GroupBox3",    "Display", "Wyświetl", "Anzeige", "Montrer"},
    {"CheckBox1",    "Names", "Nazwy", "Namen", "Noms"},
    {"CheckBox2",    "Orbits", "Orbity", "Orbits", "Orbites"},
    {"CheckBox3",    "Distance from the Sun", "Odległość od Słońca", "Entfernung zur Sonne",
                     "Distance du Soleil"},
    {"CheckBox5",    "The coordinate system", "Układ współrzędnych", "das Koordinatensystem",
                     "Systeme de coordonnees"},
    {"CheckBox4",    "Date and time UT", "Data i czas UT", "Datum und Uhrzeit UT",
                     "UT date et l'heure"},
    {"CheckBox15",   "Julian day", "Dni Juliańskie", "Julian Tage", "Julian day"},
    {"CheckBox6",    "Mercury", "Merkury", "Merkur", "Mercure"},
    {"CheckBox7",    "Venus", "Wenus", "Venus", "Venus"},
    {"CheckBox8",    "Earth", "Ziemia", "Erde", "Terre"},
    {"CheckBox9",    "Mars", "Mars", "Mars", "Mars"},
    {"CheckBox10",   "Jupiter", "Jowisz", "Jupiter", "Jupiter"},
    {"CheckBox11",   "Saturn", "Saturn", "Saturn", "Saturne"},
    {"CheckBox12",   "Uranus", "Uran", "Uranus", "Uranus"},
    {"CheckBox13",   "Neptune", "Neptun", "Neptun", "Neptune"},
    {"CheckBox14",   "Pluto", "Pluton", "Pluto", "Pluton"},
    {"Label1",       "Rotation:", "Obrót:", "Rotation:", "Rotation:"},
    {"Label2",       "Ecliptic axis", "Oś ekliptyki", "Achse Ekliptik", "Axe ecliptique"},
    {"Label3",       "X axis", "Oś X", "Achse X", "Axe X"},
    {"Label4",       "Y axis", "Oś Y", "Achce Y", "Axe Y"},
    {"GroupBox1",    "Simulation", "Symulacja", "Simulation", "Simulation"},
    {"RadioButton1", "Year", "Rok", "Jahr", "Annee"},
    {"RadioButton2", "Month", "Miesiąc", "Monat", "Mois"},
    {"RadioButton3", "Day", "Dzień", "Tag", "Jour"},
    {"RadioButton4", "Hour", "Godzina", "Stunde", "Heure"},
    {"RadioButton5", "Minute", "Minuta", "Minute", "Minute"},
    {"Label21",      "Interval", "Interwał", "Intervall", "Intervalle"},
    {"Button1",      "Close", "Zamknij", "Schliessen", "Fermer"},
    // clang-format on
}};

}  // namespace orvalen::test
