// The language table. Columns: English, Polish, German, French. Texts are
// kept exactly as shown, quirks included ("Achce Y", "a Present").
#include "lang/languages.h"

namespace orvalen {

constinit const std::array<LanguageRow, LanguageRowCount> LanguageTable = {{
    // clang-format off
    {"mainWindow",        {"Orvalen", "Orvalen", "Orvalen", "Orvalen"}},
    {"dateLabel",         {"Date:", "Data:", "Datum:", "Date:"}},
    {"timeLabel",         {"Time:", "Czas:", "Zeit:", "Temps:"}},
    {"nowButton",         {"Now", "Obecnie", "Jetzt", "a Present"}},
    {"displayGroup",      {"Display", "Wyświetl", "Anzeige", "Montrer"}},
    {"namesBox",          {"Names", "Nazwy", "Namen", "Noms"}},
    {"orbitsBox",         {"Orbits", "Orbity", "Orbits", "Orbites"}},
    {"sunDistanceBox",    {"Distance from the Sun", "Odległość od Słońca", "Entfernung zur Sonne",
                          "Distance du Soleil"}},
    {"axesBox",           {"The coordinate system", "Układ współrzędnych", "das Koordinatensystem",
                          "Systeme de coordonnees"}},
    {"dateLineBox",       {"Date and time UT", "Data i czas UT", "Datum und Uhrzeit UT",
                          "UT date et l'heure"}},
    {"julianDayBox",      {"Julian day", "Dni Juliańskie", "Julian Tage", "Julian day"}},
    {"mercuryBox",        {"Mercury", "Merkury", "Merkur", "Mercure"}},
    {"venusBox",          {"Venus", "Wenus", "Venus", "Venus"}},
    {"earthBox",          {"Earth", "Ziemia", "Erde", "Terre"}},
    {"marsBox",           {"Mars", "Mars", "Mars", "Mars"}},
    {"jupiterBox",        {"Jupiter", "Jowisz", "Jupiter", "Jupiter"}},
    {"saturnBox",         {"Saturn", "Saturn", "Saturn", "Saturne"}},
    {"uranusBox",         {"Uranus", "Uran", "Uranus", "Uranus"}},
    {"neptuneBox",        {"Neptune", "Neptun", "Neptun", "Neptune"}},
    {"plutoBox",          {"Pluto", "Pluton", "Pluto", "Pluton"}},
    {"rotationLabel",     {"Rotation:", "Obrót:", "Rotation:", "Rotation:"}},
    {"eclipticLabel",     {"Ecliptic axis", "Oś ekliptyki", "Achse Ekliptik", "Axe ecliptique"}},
    {"xAxisLabel",        {"X axis", "Oś X", "Achse X", "Axe X"}},
    {"yAxisLabel",        {"Y axis", "Oś Y", "Achce Y", "Axe Y"}},
    {"simulationGroup",   {"Simulation", "Symulacja", "Simulation", "Simulation"}},
    {"yearStepButton",    {"Year", "Rok", "Jahr", "Annee"}},
    {"monthStepButton",   {"Month", "Miesiąc", "Monat", "Mois"}},
    {"dayStepButton",     {"Day", "Dzień", "Tag", "Jour"}},
    {"hourStepButton",    {"Hour", "Godzina", "Stunde", "Heure"}},
    {"minuteStepButton",  {"Minute", "Minuta", "Minute", "Minute"}},
    {"intervalLabel",     {"Interval", "Interwał", "Intervall", "Intervalle"}},
    {"closeButton",       {"Close", "Zamknij", "Schliessen", "Fermer"}},
    {"modernPositionsAction", {"Modern positions", "Współczesne położenia", "Moderne Positionen",
                          "Positions modernes"}},
    // The Program menu's picture items.
    {"savePictureAction", {"Save picture…", "Zapisz obraz…", "Bild speichern…",
                          "Enregistrer l'image…"}},
    {"copyPictureAction", {"Copy picture", "Kopiuj obraz", "Bild kopieren", "Copier l'image"}},
    // clang-format on
}};

}  // namespace orvalen
