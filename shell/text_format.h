#pragma once
#include <string>
#include <string_view>

namespace kovra {

// text preceded by blanks to a width of `width`, as a Pascal field width
// writes it (a longer text is written whole).
std::string RightAligned(std::string_view text, int width);

// A switch as the screens show it: "TRUE " or "FALSE", five characters
// either way, so that one overwrites the other.
std::string_view TrueFalseWord(bool on);

}  // namespace kovra
