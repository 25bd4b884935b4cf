#include "common/terminal_painter.h"

#ifndef _XOPEN_SOURCE_EXTENDED
#define _XOPEN_SOURCE_EXTENDED 1
#endif
#include <ncursesw/curses.h>

#include <array>
#include <cstddef>

#include "common/cp437.h"

namespace kovra {
namespace {

// The terminal's number for a text-mode colour: the text mode counts blue,
// green, cyan, red; the terminal counts red, green, yellow, blue.
constexpr std::array<short, 8> kTerminalColour = {COLOR_BLACK, COLOR_BLUE,    COLOR_GREEN,  COLOR_CYAN,
                                                  COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};

// ANSI SGR numbers of the same colours, for the lines left on the normal screen.
constexpr std::array<int, 8> kAnsiColour = {0, 4, 2, 6, 1, 5, 3, 7};

}  // namespace

void TerminalPainter::PrepareColours() {
  start_color();
  // The terminal's own colours stand for "no colour", so that leaving an
  // update costs the shortest reset.
  use_default_colors();
  sixteen_ = COLORS >= 16 && COLOR_PAIRS >= 129;
  for (int bg = 0; bg < 8; ++bg) {
    for (int fg = 0; fg < (sixteen_ ? 16 : 8); ++fg) {
      short colour = static_cast<short>(kTerminalColour[fg & 7] + ((fg & 8) ? 8 : 0));
      init_pair(PairOf(fg, bg), colour, kTerminalColour[static_cast<std::size_t>(bg)]);
    }
  }
}

short TerminalPainter::PairOf(int fg, int bg) const {
  return static_cast<short>(sixteen_ ? bg * 16 + fg + 1 : bg * 8 + (fg & 7) + 1);
}

bool TerminalPainter::LargeEnough() const { return LINES >= ScreenRows && COLS >= ScreenColumns; }

void TerminalPainter::Invalidate() {
  repaintAll_ = true;
  clearok(curscr, TRUE);
}

void TerminalPainter::Paint(const ScreenBuffer& cells, int column, int row) {
  shown_ = cells;
  cursorColumn_ = column;
  cursorRow_ = row;
  PaintShown();
}

void TerminalPainter::Repaint() {
  Invalidate();
  erase();
  PaintShown();
}

void TerminalPainter::SetPicture(TerminalPictureScreen* picture) {
  picture_ = picture;
  if (picture_) {
    PaintShown();
  } else {
    Invalidate();
  }
}

void TerminalPainter::PaintShown() {
  if (!LargeEnough()) {
    ShowEnlargeRequest();
    return;
  }
  if (picture_) {
    picture_->Paint();
    // The picture went past curses: its screen is repainted whole once the
    // picture is taken away, and not before (a key read refreshes a
    // changed window by itself).
    Invalidate();
    untouchwin(stdscr);
    return;
  }
  cchar_t cc;
  for (int row = 0; row < ScreenRows; ++row) {
    for (int column = 0; column < ScreenColumns; ++column) {
      auto i = static_cast<std::size_t>(row * ScreenColumns + column);
      if (!repaintAll_ && shown_[i] == onTerminal_[i]) continue;
      onTerminal_[i] = shown_[i];
      int attr = shown_[i].Attr;
      int fg = attr & 0x0F;
      attr_t extra = (attr & 0x80) ? A_BLINK : A_NORMAL;
      if (!sixteen_ && (fg & 8)) extra |= A_BOLD;
      wchar_t glyph[2] = {static_cast<wchar_t>(Cp437ToUnicode(shown_[i].Char)), L'\0'};
      setcchar(&cc, glyph, extra, PairOf(fg, (attr >> 4) & 7), nullptr);
      mvadd_wch(row, column, &cc);
    }
  }
  repaintAll_ = false;
  move(cursorRow_ - 1, cursorColumn_ - 1);
  refresh();
}

void TerminalPainter::ShowEnlargeRequest() {
  attrset(A_NORMAL);
  erase();
  std::string text = "Please enlarge the terminal to at least 80 x 25 (it is " + std::to_string(COLS) + " x " +
                     std::to_string(LINES) + ").";
  mvaddnstr(0, 0, text.c_str(), COLS);
  refresh();
  Invalidate();
}

std::string NormalScreenRows(const ScreenBuffer& cells, int lastRow) {
  std::string out = "\x1b[H\x1b[2J";
  for (int row = 1; row <= lastRow; ++row) {
    int attr = -1;
    for (int column = 1; column <= ScreenColumns; ++column) {
      const ScreenCell& cell = cells[static_cast<std::size_t>((row - 1) * ScreenColumns + column - 1)];
      if (cell.Attr != attr) {
        attr = cell.Attr;
        out += "\x1b[0;" + std::to_string(((attr & 8) ? 90 : 30) + kAnsiColour[attr & 7]) + ";" +
               std::to_string(40 + kAnsiColour[(attr >> 4) & 7]) + "m";
      }
      out += Utf8(Cp437ToUnicode(cell.Char));
    }
    out += "\x1b[0m\r\n";
  }
  return out;
}

}  // namespace kovra
