/*
 * Draws a buffer of attributed code page 437 cells through curses, and separately turns such a
 * buffer into plain ANSI text. Paint, Repaint and the setting of a picture all end in PaintShown,
 * which chooses between the request to enlarge, the picture and the cells. The cells last sent are
 * kept beside those to show, so that only differences go out; Invalidate drops that knowledge
 * whenever something else has drawn on the terminal. PrepareColours has to run before the first
 * paint, because the pair numbers used later are the ones it sets up.
 */
#include "common/terminal_painter.h"

#ifndef _XOPEN_SOURCE_EXTENDED
// Has to stand before the curses header, which declares the wide-character calls used below
// (setcchar, mvadd_wch) only when it is set.
#define _XOPEN_SOURCE_EXTENDED 1
#endif
#include <ncursesw/curses.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <vector>

#include "common/cp437.h"

namespace kovra {
namespace {

// The terminal's number for a text-mode colour: the text mode counts blue,
// green, cyan, red; the terminal counts red, green, yellow, blue.
constexpr std::array<short, 8> kTerminalColour = {COLOR_BLACK, COLOR_BLUE,    COLOR_GREEN,  COLOR_CYAN,
                                                  COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};

// ANSI SGR numbers of the same colours, for the lines left on the normal screen.
constexpr std::array<int, 8> kAnsiColour = {0, 4, 2, 6, 1, 5, 3, 7};

// The background most of the screen's cells have: what stands around the
// screen on a larger terminal.
int ScreenBackground(const ScreenBuffer& cells) {
  std::array<int, 8> count{};
  for (const ScreenCell& cell : cells) ++count[static_cast<std::size_t>((cell.Attr >> 4) & 7)];
  // On a tie the lower colour number wins, as max_element returns the first of equals.
  return static_cast<int>(std::max_element(count.begin(), count.end()) - count.begin());
}

// The words of `text` in lines of at most `width` characters; a word
// longer than a line is cut.
std::vector<std::string> WrappedLines(const std::string& text, int width) {
  std::vector<std::string> lines;
  std::string line;
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t end = std::min(text.find(' ', at), text.size());
    // The cut-off rest of a long word is dropped, not carried to the next line; a width below 1
    // counts as 1.
    const std::string word = text.substr(at, end - at).substr(0, static_cast<std::size_t>(std::max(width, 1)));
    at = end + 1;
    // The 1 is the joining space: at width 10, "Please" and "enlarge" need 6 + 1 + 7 = 14, so the
    // second word starts a new line.
    if (!line.empty() && static_cast<int>(line.size() + 1 + word.size()) > width) {
      lines.push_back(line);
      line.clear();
    }
    line += (line.empty() ? "" : " ") + word;
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

}  // namespace

// Backgrounds 0 and 1 stay plain, so 0x1F is bold only, while 0x70 is reversed; 0x0C, bright red
// on black, is both bold and reversed.
MonochromeLook MonochromeLookOf(std::uint8_t attr) {
  const int foreground = attr & 0x0F;
  const int background = (attr >> 4) & 7;
  const bool red = (foreground & 7) == 4;
  return {.bold = (foreground & 8) != 0, .reverse = background >= 2 || red, .blink = (attr & 0x80) != 0};
}

void TerminalPainter::PrepareColours(bool withColours) {
  colour_ = withColours;
  if (!colour_) return;
  start_color();
  // The terminal's own colours stand for "no colour", so that leaving an
  // update costs the shortest reset.
  use_default_colors();
  // 16 foregrounds on 8 backgrounds take 128 pairs, and pair 0 is reserved by curses, hence 129.
  // COLORS and COLOR_PAIRS are set by start_color, so this cannot be tested earlier.
  sixteen_ = COLORS >= 16 && COLOR_PAIRS >= 129;
  for (int bg = 0; bg < 8; ++bg) {
    for (int fg = 0; fg < (sixteen_ ? 16 : 8); ++fg) {
      short colour = static_cast<short>(kTerminalColour[fg & 7] + ((fg & 8) ? 8 : 0));
      init_pair(PairOf(fg, bg), colour, kTerminalColour[static_cast<std::size_t>(bg)]);
    }
  }
}

short TerminalPainter::PairOf(int fg, int bg) const {
  if (!colour_) return 0;
  // Foreground 15 on background 1 is pair 32 with sixteen colours; with eight the bright bit is
  // dropped, giving pair 16, and PaintShown adds bold for it.
  return static_cast<short>(sixteen_ ? bg * 16 + fg + 1 : bg * 8 + (fg & 7) + 1);
}

bool TerminalPainter::LargeEnough() const { return LINES >= ScreenRows && COLS >= ScreenColumns; }

// `column` and `row` are written even when the result is false. With the screen 10 columns in,
// terminal column 11 is screen column 1.
bool TerminalPainter::ScreenCellAt(int terminalColumn, int terminalRow, int& column, int& row) const {
  column = terminalColumn - left_;
  row = terminalRow - top_;
  return LargeEnough() && column >= 1 && column <= ScreenColumns && row >= 1 && row <= ScreenRows;
}

void TerminalPainter::Invalidate() {
  repaintAll_ = true;
  // No background has the number -1, so the next PlaceOnTerminal on a larger terminal clears the
  // surroundings again.
  surround_ = -1;
  clearok(curscr, TRUE);
}

void TerminalPainter::CentreOnTerminal() {
  top_ = (LINES - ScreenRows) / 2;
  left_ = (COLS - ScreenColumns) / 2;
}

void TerminalPainter::PlaceOnTerminal() {
  CentreOnTerminal();
  if (LINES == ScreenRows && COLS == ScreenColumns) return;
  const int background = ScreenBackground(shown_);
  if (background == surround_) return;
  surround_ = background;
  // Without colours the pair is 0 and carries no background, so a light one is shown by reverse
  // video, as in the cells.
  const bool reverse = !colour_ && MonochromeLookOf(static_cast<std::uint8_t>(background << 4)).reverse;
  bkgdset(static_cast<chtype>(' ') | COLOR_PAIR(PairOf(7, background)) | (reverse ? A_REVERSE : A_NORMAL));
  erase();
  bkgdset(' ');
  // The erase blanked the screen's own cells too, so the record of what was sent no longer holds.
  repaintAll_ = true;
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

// The picture is not owned: it must stay valid until it is unset. Unsetting draws nothing by
// itself; the cells return with the next Paint or Repaint.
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
    CentreOnTerminal();
    picture_->Paint(left_, top_);
    // The picture went past curses: its screen is repainted whole once the
    // picture is taken away, and not before (a key read refreshes a
    // changed window by itself).
    Invalidate();
    untouchwin(stdscr);
    return;
  }
  PlaceOnTerminal();
  cchar_t cc;
  for (int row = 0; row < ScreenRows; ++row) {
    for (int column = 0; column < ScreenColumns; ++column) {
      auto i = static_cast<std::size_t>(row * ScreenColumns + column);
      if (!repaintAll_ && shown_[i] == onTerminal_[i]) continue;
      onTerminal_[i] = shown_[i];
      int attr = shown_[i].Attr;
      int fg = attr & 0x0F;
      attr_t extra = (attr & 0x80) ? A_BLINK : A_NORMAL;
      if (!colour_) {
        const MonochromeLook look = MonochromeLookOf(shown_[i].Attr);
        extra =
            (look.bold ? A_BOLD : A_NORMAL) | (look.reverse ? A_REVERSE : A_NORMAL) | (look.blink ? A_BLINK : A_NORMAL);
      } else if (!sixteen_ && (fg & 8)) {
        extra |= A_BOLD;
      }
      wchar_t glyph[2] = {static_cast<wchar_t>(Cp437ToUnicode(shown_[i].Char)), L'\0'};
      setcchar(&cc, glyph, extra, PairOf(fg, (attr >> 4) & 7), nullptr);
      mvadd_wch(top_ + row, left_ + column, &cc);
    }
  }
  repaintAll_ = false;
  // Comes after the loop because writing cells moves the cursor. The offsets are 0-based and the
  // cursor 1-based, hence the -1.
  move(top_ + cursorRow_ - 1, left_ + cursorColumn_ - 1);
  refresh();
}

void TerminalPainter::ShowEnlargeRequest() {
  attrset(A_NORMAL);
  erase();
  const std::string text = "Please enlarge the terminal to at least 80 x 25 (it is " + std::to_string(COLS) + " x " +
                           std::to_string(LINES) + "), or press Ctrl-C to leave.";
  const std::vector<std::string> lines = WrappedLines(text, COLS);
  for (std::size_t row = 0; row < lines.size() && static_cast<int>(row) < LINES; ++row) {
    mvaddnstr(static_cast<int>(row), 0, lines[row].c_str(), COLS);
  }
  refresh();
  // The request has overwritten the screen, so the first paint after enlarging must send every
  // cell.
  Invalidate();
}

namespace {

// Each sequence starts with a reset, so nothing carries over from the attribute before. In colour,
// 0x1E gives 90 + 3 and 40 + 4, that is "0;93;44".
std::string AnsiAttributes(int attr, bool colour) {
  if (colour) {
    return "\x1b[0;" + std::to_string(((attr & 8) ? 90 : 30) + kAnsiColour[attr & 7]) + ";" +
           std::to_string(40 + kAnsiColour[(attr >> 4) & 7]) + "m";
  }
  const MonochromeLook look = MonochromeLookOf(static_cast<std::uint8_t>(attr));
  return std::string("\x1b[0") + (look.bold ? ";1" : "") + (look.blink ? ";5" : "") + (look.reverse ? ";7" : "") + "m";
}

}  // namespace

// Needs no curses screen. `lastRow` is not checked here and must not exceed the buffer's rows;
// with 0 only the home and clear are returned.
std::string NormalScreenRows(const ScreenBuffer& cells, int lastRow, bool colour) {
  std::string out = "\x1b[H\x1b[2J";
  for (int row = 1; row <= lastRow; ++row) {
    int attr = -1;
    for (int column = 1; column <= ScreenColumns; ++column) {
      const ScreenCell& cell = cells[static_cast<std::size_t>((row - 1) * ScreenColumns + column - 1)];
      if (cell.Attr != attr) {
        attr = cell.Attr;
        out += AnsiAttributes(attr, colour);
      }
      out += Utf8(Cp437ToUnicode(cell.Char));
    }
    // The reset comes before the line end, so that a terminal which scrolls there does not fill
    // the new line with the row's last background.
    out += "\x1b[0m\r\n";
  }
  return out;
}

}  // namespace kovra
