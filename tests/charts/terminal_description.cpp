/*
 * Loads a terminfo entry, reads one number and frees the entry again.
 */
#include "tests/charts/terminal_description.h"

#include <ncursesw/curses.h>
#include <ncursesw/term.h>
#include <unistd.h>

namespace kovra::testing {

int ColoursOfDescription(const char* term) {
  int error = 0;
  // Given a null error pointer, setupterm would end the process on failure.
  if (setupterm(term, STDOUT_FILENO, &error) != OK) return -1;
  const int colours = tigetnum("colors");
  del_curterm(cur_term);
  cur_term = nullptr;
  return colours;
}

}  // namespace kovra::testing
