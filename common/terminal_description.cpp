/*
 * Answers from the terminal's description and the environment, without starting the full screen.
 */
#include "common/terminal_description.h"

#ifndef _XOPEN_SOURCE_EXTENDED
#define _XOPEN_SOURCE_EXTENDED 1
#endif
#include <ncursesw/curses.h>
#include <ncursesw/term.h>
#include <unistd.h>

#include <cstdlib>

namespace kovra {

bool TerminalCanPlaceCursor() {
  int error = 0;
  // With an error pointer given, setupterm returns on failure instead of ending the program.
  if (setupterm(nullptr, STDOUT_FILENO, &error) != OK) return true;
  const char* cursorAddress = tigetstr(const_cast<char*>("cup"));
  const bool canPlace = cursorAddress != nullptr && cursorAddress != reinterpret_cast<const char*>(-1);
  // Frees the description that setupterm loaded for this look.
  del_curterm(cur_term);
  return canPlace;
}

bool NoColourAsked() {
  const char* noColour = std::getenv("NO_COLOR");
  return noColour != nullptr && noColour[0] != '\0';
}

}  // namespace kovra
