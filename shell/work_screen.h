#pragma once

namespace kovra {

// The opening of a work screen: background 1 (blue), the text colour
// (white unless given), the whole screen cleared in those colours.
void OpenWorkScreen(int textColour = 15);

}  // namespace kovra
