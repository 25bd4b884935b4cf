// A small full-screen program for the terminal harness's own tests: it takes
// the alternate screen, hides the cursor, draws coloured text and line
// characters, and names every key it reads, as a curses program in keypad
// mode sees it. 'r' redraws the whole screen, 'q' ends it, leaving a line on
// the normal screen.
#ifndef _XOPEN_SOURCE_EXTENDED
#define _XOPEN_SOURCE_EXTENDED 1
#endif
#include <ncursesw/curses.h>

#include <clocale>
#include <cstdio>
#include <string>

namespace {

constexpr short kTitlePair = 1;  // yellow on blue
constexpr short kBoldPair = 2;   // white on red, shown bold
constexpr short kBrightYellow = COLOR_YELLOW + 8;

void DrawScreen() {
  attron(COLOR_PAIR(kTitlePair));
  mvaddstr(0, 0, "PROBE READY");
  attroff(COLOR_PAIR(kTitlePair));
  attron(COLOR_PAIR(kBoldPair) | A_BOLD);
  mvaddstr(1, 0, "BOLD");
  attroff(COLOR_PAIR(kBoldPair) | A_BOLD);
  mvaddwstr(2, 0, L"\u2554\u2550\u2557 \u2192 \u2584");
  mvaddstr(24, 0, "LAST ROW");
}

std::string KeyName(int status, wint_t key) {
  if (status == KEY_CODE_YES) return keyname(static_cast<int>(key));
  if (key < 0x80) return keyname(static_cast<int>(key));
  char code[16] = {};
  std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(key));
  return code;
}

}  // namespace

int main() {
  std::setlocale(LC_ALL, "");
  initscr();
  raw();
  nonl();
  noecho();
  keypad(stdscr, TRUE);
  set_escdelay(25);
  curs_set(0);
  start_color();
  init_pair(kTitlePair, kBrightYellow, COLOR_BLUE);
  init_pair(kBoldPair, COLOR_WHITE, COLOR_RED);
  DrawScreen();
  refresh();
  for (;;) {
    wint_t key = 0;
    int status = get_wch(&key);
    if (status == ERR) break;  // the terminal is gone
    if (status == OK && key == 'q') break;
    if (status == OK && key == 'r') {
      clearok(curscr, TRUE);
      DrawScreen();
    }
    move(4, 0);
    clrtoeol();
    mvprintw(4, 0, "KEY [%s]", KeyName(status, key).c_str());
    refresh();
  }
  endwin();
  std::printf("probe finished\n");
  return 0;
}
