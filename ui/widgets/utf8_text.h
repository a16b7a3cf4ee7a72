// The program's texts are UTF-8 string views; the windows show QStrings.
#pragma once

#include <QString>
#include <string_view>

namespace orvalen {

// The QString of a UTF-8 text.
inline QString utf8Text(std::string_view utf8) {
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

}  // namespace orvalen
