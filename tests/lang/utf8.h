// A strict UTF-8 check for the text tests: shortest forms only, no surrogates.
#pragma once

#include <cstddef>
#include <string_view>

namespace orvalen::test {

inline bool IsValidUtf8(std::string_view Text) {
  std::size_t i = 0;
  while (i < Text.size()) {
    const auto Lead = static_cast<unsigned char>(Text[i]);
    std::size_t Length = 0;
    char32_t Code = 0;
    if (Lead < 0x80) {
      ++i;
      continue;
    } else if (Lead >= 0xC2 && Lead <= 0xDF) {
      Length = 2, Code = Lead & 0x1F;
    } else if (Lead >= 0xE0 && Lead <= 0xEF) {
      Length = 3, Code = Lead & 0x0F;
    } else if (Lead >= 0xF0 && Lead <= 0xF4) {
      Length = 4, Code = Lead & 0x07;
    } else {
      return false;
    }
    if (Text.size() - i < Length) return false;
    for (std::size_t k = 1; k < Length; ++k) {
      const auto Next = static_cast<unsigned char>(Text[i + k]);
      if ((Next & 0xC0) != 0x80) return false;
      Code = (Code << 6) | (Next & 0x3F);
    }
    if ((Length == 3 && Code < 0x800) || (Length == 4 && (Code < 0x10000 || Code > 0x10FFFF)) ||
        (Code >= 0xD800 && Code <= 0xDFFF))
      return false;
    i += Length;
  }
  return true;
}

inline bool IsAscii(std::string_view Text) {
  for (const char c : Text)
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  return true;
}

}  // namespace orvalen::test
