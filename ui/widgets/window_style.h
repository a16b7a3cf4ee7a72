// Colours and the text font the windows share.
#pragma once

#include <QColor>
#include <QFont>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QStringList>
#include <algorithm>

namespace orvalen {

// The light sky blue of the main window and the About box.
inline QColor skyBlue() { return {166, 202, 240}; }

// A plain sans-serif 11 pixels high, the size the window's layout is made
// for. The fixed sizes leave some captions little room ("Neptune" in a 60-pixel
// check box, "Godzina" in a 57-pixel radio button), so the face is a narrow
// one: Nimbus Sans Narrow (fonts-urw-base35) fits every caption in all four
// languages with pixels to spare; Liberation Sans Narrow, then Liberation Sans
// stand in where it is missing.
// Hinting in the vertical only keeps the letters at their designed widths,
// whatever the desktop's hinting, so the captions measure the same everywhere.
inline QFont windowFont() {
  QFont font;
  font.setFamilies({"Nimbus Sans Narrow", "Liberation Sans Narrow", "Liberation Sans"});
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(11);
  font.setHintingPreference(QFont::PreferVerticalHinting);
  return font;
}

// Places a dialog centred over Owner the first time it is shown: half the
// difference of the outer sizes (integer division) from the owner's top-left,
// raised to 0.
inline QPoint centredOver(const QRect& owner, const QSize& dialog) {
  return {std::max(0, owner.left() + (owner.width() - dialog.width()) / 2),
          std::max(0, owner.top() + (owner.height() - dialog.height()) / 2)};
}

}  // namespace orvalen
