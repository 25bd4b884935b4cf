#pragma once
#include <array>

namespace kovra {

// A letter is A-Z or a-z; a byte of 128 and above counts as the byte 128
// lower, so 193-218 and 225-250 are letters too.
inline constexpr std::array<bool, 256> kIsLetter = [] {
  std::array<bool, 256> table{};
  for (int byte = 0; byte < 256; ++byte) {
    const int low = byte & 0x7F;
    table[byte] = (low >= 'A' && low <= 'Z') || (low >= 'a' && low <= 'z');
  }
  return table;
}();

}  // namespace kovra
