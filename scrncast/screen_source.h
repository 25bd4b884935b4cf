#pragma once
#include <string>
#include <vector>

namespace kovra {

// The Turbo Pascal include file with the procedure Screen, which draws the
// picture: a cursor positioning and a write for every row that holds more
// than blanks. CR LF line ends.
std::string GenerateScreenSource(const std::vector<std::string>& rows);

}  // namespace kovra
