// File names of the built-in pictures, shared by the program that draws them
// into assets/pictures/ and the library that embeds them under ":/pictures/".
#pragma once

#include <array>

namespace orvalen::picture_files {

inline constexpr const char* Background = "background.png";
// Mercury .. Pluto; Pluto's file holds the same pixels as Mercury's.
inline constexpr std::array<const char*, 9> PlanetIcons = {
    "mercury.png", "venus.png",  "earth.png",   "mars.png", "jupiter.png",
    "saturn.png",  "uranus.png", "neptune.png", "pluto.png"};
inline constexpr const char* Logo = "logo.png";
// In the order of orvalen::Flag: Polish, English, German, French.
inline constexpr std::array<const char*, 4> Flags = {"flag_poland.png", "flag_united_kingdom.png",
                                                     "flag_germany.png", "flag_france.png"};
inline constexpr std::array<int, 3> ProgramIconSizes = {16, 32, 48};
// The program icon at one of ProgramIconSizes, e.g. "program_icon_16.png".
inline constexpr const char* ProgramIconPattern = "program_icon_%1.png";

}  // namespace orvalen::picture_files
