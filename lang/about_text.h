// The About box's text and the web addresses it names (chosen when building:
// lang/build_settings.h).
#pragma once

#include <string>
#include <string_view>

#include "lang/build_settings.h"

namespace orvalen {

// The About text: English, Polish, German and French sections, 69 lines in
// all, joined with "\n" and without a newline after the last line. UTF-8.
// Some lines end in a blank on purpose (28, 29, 43, 61).
std::string AboutText();

}  // namespace orvalen
