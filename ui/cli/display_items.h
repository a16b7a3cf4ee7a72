// The display options as the command line's --hide and --show name them,
// in the order they list them: read by the parser, written back by Copy view
// as command.
#pragma once

#include <array>

#include "view/session.h"

namespace orvalen {

struct DisplayItem {
  const char* word;
  bool DisplayOptions::*option;
};

inline constexpr std::array<DisplayItem, 6> DisplayItems{{
    {"names", &DisplayOptions::Names},
    {"orbits", &DisplayOptions::Orbits},
    {"date", &DisplayOptions::DateLine},
    {"jd", &DisplayOptions::JulianDayLine},
    {"distances", &DisplayOptions::SunDistance},
    {"axes", &DisplayOptions::CoordinateSystem},
}};

}  // namespace orvalen
