// The About box's text and the maker's web addresses and name.
#pragma once

#include <string>
#include <string_view>

namespace orvalen {

// The maker's homepage, opened by the logos and the About link.
inline constexpr std::string_view HomepageAddress = "https://tessaryn.example.org/";
// The maker's program-list page, opened on closing unless the interface is Polish.
inline constexpr std::string_view ProgramListAddress = "https://tessaryn.example.org/programy.html";
// Given name first; the Polish section puts the family name first.
inline constexpr std::string_view AuthorName = "Adam Nowicki";

// The About text: English, Polish, German and French sections, 69 lines in
// all, joined with "\n" and without a newline after the last line. UTF-8.
// Some lines end in a blank on purpose (28, 29, 43, 61).
std::string AboutText();

}  // namespace orvalen
