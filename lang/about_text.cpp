#include "lang/about_text.h"

#include <array>

namespace orvalen {

namespace {

// 21 hyphens, the language's name, 21 hyphens.
std::string Header(std::string_view languageName) {
  const std::string hyphens(21, '-');
  return hyphens + " " + std::string(languageName) + " " + hyphens;
}

std::string Quoted(std::string_view text) {
  std::string result(1, '"');
  result += text;
  result += '"';
  return result;
}

}  // namespace

// The authors are the program's developers, named as a group in each language.
std::string AboutText() {
  const std::string home(HomepageAddress);
  const auto lines = std::to_array<std::string>({
      // English
      Header("ENGLISH"),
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
      "Homepage: " + Quoted("Tessaryn Astronomy"),
      home,
      "",
      // Polish
      Header("POLSKI"),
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
      "Strona domowa: " + Quoted("Tessaryn Astronomia"),
      home,
      "",
      // German
      Header("DEUTSCH"),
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
      "Homepage: " + Quoted("Tessaryn Astronomie"),
      home,
      "",
      // French
      Header("FRANCAIS"),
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
      "Page d'accueil: " + Quoted("Astronomie Tessaryn"),
      home,
  });
  static_assert(std::tuple_size_v<decltype(lines)> == 69);

  std::string text;
  for (const auto& line : lines) {
    if (&line != &lines.front()) text += '\n';
    text += line;
  }
  return text;
}

}  // namespace orvalen
