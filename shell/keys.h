#pragma once

namespace kovra {

// Reads one key without echo; for an extended key returns its scan code
// with extended set.
char ReadKeyExt(bool& extended);

// "Please Press any key to Continue." at the cursor, then one key.
void PressAnyKey();

// Writes the bell character: the terminal beeps.
void Beep();

}  // namespace kovra
