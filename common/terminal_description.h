#pragma once

namespace kovra {

// Whether the terminal that TERM names can place the cursor anywhere on
// its screen, as a full-screen program needs (TERM=dumb and printing
// terminals cannot). True when TERM names no description the terminal
// library knows: the library itself then says so.
bool TerminalCanPlaceCursor();

}  // namespace kovra
