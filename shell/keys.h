#pragma once
#include <string>

#include "common/console.h"

namespace kovra {

// Reads one key without echo; for an extended key returns its scan code
// with extended set.
char ReadKeyExt(bool& extended);

// One thing the user did, for the screens that take the mouse or pastes
// as well as keys: a key as ReadKeyExt reads it, a click on a cell of the
// screen, or a pasted text (see ConsoleEvent).
struct UserInput {
  ConsoleEvent::Kind Kind = ConsoleEvent::Kind::Key;
  char Key = 0;  // Key: the character, or with Extended the scan code
  bool Extended = false;
  int Column = 0;  // Click
  int Row = 0;
  std::string Text;  // Paste: code page 437
  bool Cut = false;  // Paste: characters without a code page 437 form were left out
  bool IsClick() const { return Kind == ConsoleEvent::Kind::Click; }
  bool IsPaste() const { return Kind == ConsoleEvent::Kind::Paste; }
};
UserInput ReadUserInput();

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
