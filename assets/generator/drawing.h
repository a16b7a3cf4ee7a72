// Drawing of every built-in picture from scratch. The same calls always give
// the same pixels, so the pictures under assets/pictures/ can be remade and
// checked against what is embedded. All results are Format_RGB888.
#pragma once

#include <QImage>
#include <QString>

#include "assets/pictures.h"

namespace orvalen {

// The 500 x 500 star field with the Sun's glow around the pixels 249..252 x
// 248..251.
QImage DrawBackground();

// The icon of planet Planet, 0 Mercury .. 8 Pluto, at its fixed size on pure
// black; every drawn pixel has all channels at least 1, so that only the
// background is transparent. A null image for an index outside 0..8.
QImage DrawPlanetIcon(int Planet);

// The maker's logo, 152 x 50, lettered with the TrueType font in FontFile.
// Needs a QGuiApplication; a null image if the font cannot be read.
QImage DrawLogo(const QString& FontFile);

// The font the logo is lettered with (DejaVu Sans Bold of fonts-dejavu-core).
inline constexpr const char* LogoFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

// The flag of one interface language.
QImage DrawFlag(Flag Which);

// The program icon, Size x Size pixels, opaque.
QImage DrawProgramIcon(int Size);

}  // namespace orvalen
