// Colours and the text font the windows share.
#pragma once

#include <QColor>
#include <QFont>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <algorithm>

namespace orvalen {

// The light sky blue of the main window and the About box.
inline QColor SkyBlue() { return {166, 202, 240}; }

// A plain sans-serif 11 pixels high, the size the window's layout is made
// for. Liberation Sans has the narrow metrics the fixed layout needs; any
// sans-serif stands in where it is missing.
inline QFont WindowFont() {
  QFont font("Liberation Sans");
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(11);
  return font;
}

// Places a dialog centred over Owner the first time it is shown: half the
// difference of the outer sizes (integer division) from the owner's top-left,
// raised to 0.
inline QPoint CentredOver(const QRect& Owner, const QSize& Dialog) {
  return {std::max(0, Owner.left() + (Owner.width() - Dialog.width()) / 2),
          std::max(0, Owner.top() + (Owner.height() - Dialog.height()) / 2)};
}

}  // namespace orvalen
