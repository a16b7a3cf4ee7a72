// The main window's layout, written out as the program must lay it out: the
// client area, every control's place in its parent and its size, where the
// scene's surface sits in its panel, and the date and time fields' bounds.
#pragma once

#include <QRect>
#include <QSize>

namespace orvalen::test {

inline constexpr QSize ClientAreaSize{763, 525};

// The scene's 500 x 500 surface inside the 510 x 510 scene panel: what is
// drawn, saved and copied.
inline constexpr QRect SurfaceInPanel{5, 5, 500, 500};

struct ControlGeometry {
  const char* name;
  // In the control's parent. A size of 0 x 0 means the control sizes itself
  // to its text, so only its place is fixed.
  QRect geometry;
};

inline constexpr ControlGeometry ExpectedControlGeometry[] = {
    // date and time
    {"dateLabel", {8, 26, 41, 13}},
    {"yearField", {50, 18, 49, 22}},
    {"monthField", {98, 18, 39, 22}},
    {"dayField", {138, 18, 39, 22}},
    {"timeLabel", {8, 50, 41, 13}},
    {"hourField", {50, 42, 41, 22}},
    {"minuteField", {90, 42, 41, 22}},
    {"utLabel", {146, 50, 15, 13}},
    {"nowButton", {184, 18, 52, 47}},
    // display options, in the group
    {"displayGroup", {8, 80, 228, 169}},
    {"namesBox", {8, 16, 153, 17}},
    {"orbitsBox", {8, 32, 153, 17}},
    {"sunDistanceBox", {8, 48, 153, 17}},
    {"axesBox", {8, 64, 153, 17}},
    {"dateLineBox", {8, 128, 145, 17}},
    {"julianDayBox", {8, 144, 145, 17}},
    {"mercuryBox", {163, 16, 60, 17}},
    {"venusBox", {163, 32, 60, 17}},
    {"earthBox", {163, 48, 60, 17}},
    {"marsBox", {163, 64, 60, 17}},
    {"jupiterBox", {163, 80, 60, 17}},
    {"saturnBox", {163, 96, 60, 17}},
    {"uranusBox", {163, 112, 60, 17}},
    {"neptuneBox", {163, 128, 60, 17}},
    {"plutoBox", {163, 144, 60, 17}},
    // zoom and rotation
    {"zoomLabel", {8, 264, 36, 13}},
    {"zoomBar", {48, 264, 185, 13}},
    {"rotationLabel", {8, 293, 97, 13}},
    {"eclipticReadout", {168, 293, 0, 0}},
    {"xAxisReadout", {192, 293, 0, 0}},
    {"yAxisReadout", {216, 293, 0, 0}},
    {"eclipticLabel", {8, 312, 68, 13}},
    {"eclipticBar", {80, 312, 153, 13}},
    {"xAxisLabel", {8, 328, 65, 13}},
    {"xAxisBar", {80, 328, 153, 13}},
    {"yAxisLabel", {8, 344, 65, 13}},
    {"yAxisBar", {80, 344, 153, 13}},
    // simulation, in the group
    {"simulationGroup", {8, 376, 225, 73}},
    {"playButton", {8, 16, 33, 17}},
    {"stopButton", {48, 16, 33, 17}},
    {"intervalLabel", {11, 36, 78, 13}},
    {"intervalValue", {11, 52, 78, 13}},
    {"yearStepButton", {96, 16, 65, 17}},
    {"monthStepButton", {96, 32, 65, 17}},
    {"dayStepButton", {96, 48, 65, 17}},
    {"hourStepButton", {160, 16, 57, 17}},
    {"minuteStepButton", {160, 32, 57, 17}},
    // bottom left and the scene
    {"logoLink", {8, 464, 153, 57}},
    {"closeButton", {168, 456, 65, 65}},
    {"scenePanel", {245, 8, 510, 510}},
    {"surface", SurfaceInPanel},
    {"julianDayLine", {8, 492, 0, 0}},
};

// The date line, right-aligned in the scene panel on the Julian-day line's
// row, sizes itself to its text: its right edge and its top are fixed.
inline constexpr int DateLineRight = 503;
inline constexpr int DateLineTop = 492;

struct FieldBounds {
  const char* name;
  // The smallest and the largest value the field keeps, and the most digits
  // it takes; all three 0 for the month and day fields, which take any number
  // (the calendar carries it over).
  int min, max, length;
};

inline constexpr FieldBounds ExpectedFieldBounds[] = {
    {"yearField", 1900, 2300, 4}, {"monthField", 0, 0, 0},   {"dayField", 0, 0, 0},
    {"hourField", 0, 23, 2},      {"minuteField", 0, 59, 2},
};
inline constexpr const FieldBounds& YearFieldBounds = ExpectedFieldBounds[0];

}  // namespace orvalen::test
