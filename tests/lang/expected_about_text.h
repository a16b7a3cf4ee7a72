// The About text line by line, written out as the box must show it. The
// homepage address is a build setting, so it is handed in.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace orvalen::test {

// This file is read as UTF-8: the letters below are these bytes.
static_assert(std::string_view("śłüß") == "\xC5\x9B\xC5\x82\xC3\xBC\xC3\x9F");

// The 69 lines, English, Polish, German, French. Lines 28, 29, 43 and 61 end
// in a blank.
inline std::vector<std::string> ExpectedAboutLines(std::string_view homepageAddress) {
  const std::string homepage(homepageAddress);
  return {
      "--------------------- ENGLISH ---------------------",
      "",
      "Author: the Orvalen developers",
      "Founded: 2011.11.21",
      "Date of last revision: 2012.10.18",
      "",
      "The program displays the actual or simulated",
      "positions of the planets in the solar system.",
      "Distance and position of the orbits are mapped to scale.",
      "Artificial sized planets are just icons.",
      "Rotation options allow us to read the",
      "shaping and tilting the orbits of the planets",
      "relative to the ecliptic.",
      "",
      "Homepage: \"Tessaryn Astronomy\"",
      homepage,
      "",
      "--------------------- POLSKI ---------------------",
      "",
      "Autor: twórcy programu Orvalen",
      "Data powstania: 2011.11.21",
      "Data ostatniej wersji: 2012.10.18",
      "",
      "Program wyświetla aktualną lub symulowaną",
      "pozycje planet w Układzie Słonecznym.",
      "Odległości i położenie orbit są odwzorowane w skali.",
      "Sztucznej wielkości są jedynie ikony planet.",
      "Opcje rotacji umożliwiają nam zapoznanie się z ",
      "ukształtowaniem i nachyleniem orbit planet ",
      "względem ekliptyki.",
      "",
      "Strona domowa: \"Tessaryn Astronomia\"",
      homepage,
      "",
      "--------------------- DEUTSCH ---------------------",
      "",
      "Autor: die Orvalen-Entwickler",
      "Gründung: 2011.11.21",
      "Datum der letzten Überarbeitung: 2012.10.18",
      "",
      "Das Programm zeigt die tatsächlichen oder simulierten",
      "Positionen der Planeten im Sonnensystem.",
      "Abstand und Lage der Bahnen maßstabsgetreu ",
      "abgebildet.",
      "Künstliche Planeten von der Größe sind nur Symbole.",
      "Rotation Optionen ermöglichen es uns, die Lese-",
      "Gestaltung und Kippen der Umlaufbahnen der Planeten",
      "bezogen auf die Ekliptik.",
      "",
      "Homepage: \"Tessaryn Astronomie\"",
      homepage,
      "",
      "--------------------- FRANCAIS ---------------------",
      "",
      "Auteur: les developpeurs d'Orvalen",
      "Fondee: 2011.11.21",
      "Date de la derniere revision: 2012.10.18",
      "",
      "Le programme affiche la reelle ou simulee",
      "positions des planetes dans le systeme solaire.",
      "Distance et la position des orbites sont mappes a ",
      "l'echelle.",
      "Artificielles planetes de taille ne sont que des icones.",
      "Options de rotation nous permet de lire le",
      "mise en forme et l'inclinaison des orbites des planetes",
      "par rapport a l'ecliptique.",
      "",
      "Page d'accueil: \"Astronomie Tessaryn\"",
      homepage,
  };
}

// The whole text as the box shows it: the lines joined by line breaks, with
// none after the last.
inline std::string ExpectedAboutText(std::string_view homepageAddress) {
  const std::vector<std::string> lines = ExpectedAboutLines(homepageAddress);
  std::string text;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) text += '\n';
    text += lines[i];
  }
  return text;
}

}  // namespace orvalen::test
