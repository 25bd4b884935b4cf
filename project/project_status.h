#pragma once
#include <string>

namespace kovra {

// "PROJECT STATUS: Not Loaded, Not Saved, No Changes." and its variants.
std::string ProjectStatusText(bool loaded, bool saved, bool changed);

// The status line under the project management menu: row 23 cleared, the
// text centred on it, in the current colours.
void ShowProjectStatus(bool loaded, bool saved, bool changed);

}  // namespace kovra
