#pragma once

namespace kovra {

// The form designer's own help screen: every key with what it does, then a
// key; the screen is left cleared.
void ShowFormHelp();

}  // namespace kovra
