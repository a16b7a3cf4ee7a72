// Which screen the full screen takes: the one the main window stands on, or
// one the person picks from Program > Full screen on (offered with two
// screens or more). Pure functions of the screens' geometries.
#pragma once

#include <QRect>
#include <QString>
#include <QStringList>
#include <vector>

namespace orvalen {

// The screen a window of geometry window stands on: the one whose area
// overlaps it most (the first of equals); where it overlaps none, the one
// whose centre is nearest its centre. -1 when there are no screens.
int screenUnder(const std::vector<QRect>& screens, const QRect& window);

// The items of Program > Full screen on, in English as every menu, one a
// screen in the order given: "Screen 1: HDMI-1, 1920 x 1080", the screen
// the window stands on (windowScreen) marked ", this window's".
QStringList screenChoiceTexts(const std::vector<QString>& names, const std::vector<QRect>& screens,
                              int windowScreen);

}  // namespace orvalen
