#pragma once

namespace kovra {

// Reads one key without echo; for an extended key returns its scan code
// with extended set.
char ReadKeyExt(bool& extended);

// ReadKeyExt with a plain key upper-cased; a scan code is left as it is,
// so that Alt-F1 (104, "h") does not turn into Up (72, "H").
char ReadUpcasedKey(bool& extended);

// "Please Press any key to Continue." at the cursor, then one key.
void PressAnyKey();
// PressAnyKey that tells whether the key was Escape.
bool PressAnyKeyOrEscape();

// Writes the bell character: the terminal beeps.
void Beep();

}  // namespace kovra
