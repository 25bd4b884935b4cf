#pragma once
#include <string>
#include <string_view>

namespace kovra {

// The text with every byte outside printable ASCII shown as "?", so that a
// name taken from a file cannot send control sequences to the terminal.
inline std::string Printable(std::string_view text) {
  std::string shown;
  for (char ch : text) shown += (ch >= 0x20 && ch < 0x7F) ? ch : '?';
  return shown;
}

}  // namespace kovra
