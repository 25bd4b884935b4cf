#pragma once
#include <string>
#include <string_view>

namespace kovra {

// text followed by blanks to a width of `width` (a longer text is kept
// whole), the counterpart of RightAligned.
inline std::string LeftAligned(std::string_view text, std::size_t width) {
  std::string padded(text);
  if (padded.size() < width) padded.resize(width, ' ');
  return padded;
}

}  // namespace kovra
