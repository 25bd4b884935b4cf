#pragma once

namespace kovra {

// Whether the terminal that TERM names can place the cursor anywhere on
// its screen, as a full-screen program needs (TERM=dumb and printing
// terminals cannot). True when TERM names no description the terminal
// library knows: the library itself then says so.
bool TerminalCanPlaceCursor();

// NO_COLOR set (and not empty) in the environment: no colour codes at all,
// on the text screen nor in pictures.
bool NoColourAsked();

}  // namespace kovra
