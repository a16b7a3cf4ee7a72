// The program's texts are UTF-8 string views; the windows show QStrings.
#pragma once

#include <QString>
#include <string_view>

namespace orvalen {

// The QString of a UTF-8 text.
inline QString Text(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace orvalen
