#pragma once
#include <cstdint>
#include <string>

#include "common/console.h"
#include "common/terminal_picture.h"

namespace kovra {

// Paints the 80 x 25 cell buffer on the curses screen: 16 colours where the
// terminal has them (8 and bold otherwise), code page 437 shown as Unicode,
// and only the cells that changed since the last paint sent. On a larger
// terminal the screen stands in the middle, the rest cleared in the
// screen's background; a terminal smaller than 80 x 25 is asked to be
// enlarged instead.
class TerminalPainter {
 public:
  // Sets up the colour pairs, or with `colour` false no colours at all
  // (the cells are told apart by bold and reverse video, see
  // MonochromeLook); called once the curses screen exists.
  void PrepareColours(bool colour);
  // Shows `cells` with the cursor at (column, row), 1-based.
  void Paint(const ScreenBuffer& cells, int column, int row);
  // Shows the last cells again with every cell sent: the terminal's screen
  // is unknown after a child program or a resize.
  void Repaint();
  bool LargeEnough() const;
  // The cell of the 80 x 25 screen (1-based) at a place of the terminal
  // (1-based), or false when the place is outside the screen.
  bool ScreenCellAt(int terminalColumn, int terminalRow, int& column, int& row) const;
  // While a picture is set it is painted in place of the cells (again
  // after a resize); once unset, the cells are painted whole again.
  void SetPicture(TerminalPictureScreen* picture);

 private:
  void Invalidate();
  void PaintShown();
  // Works out where the screen stands in the middle of the terminal.
  void CentreOnTerminal();
  // Puts the screen in the middle of the terminal and clears what is
  // around it, when the terminal's size or the screen's background changed.
  void PlaceOnTerminal();
  void ShowEnlargeRequest();
  short PairOf(int foreground, int background) const;

  ScreenBuffer shown_{};
  ScreenBuffer onTerminal_{};
  bool repaintAll_ = true;  // the terminal's screen is unknown: send every cell
  int cursorColumn_ = 1;
  int cursorRow_ = 1;
  bool sixteen_ = true;
  bool colour_ = true;
  int top_ = 0;  // the terminal's row and column of the screen's first cell, 0-based
  int left_ = 0;
  int surround_ = -1;  // the background the rest of the terminal was cleared in; -1: not cleared
  TerminalPictureScreen* picture_ = nullptr;
};

// How a cell's attribute shows without colours: what stands out by its
// colour stays apart. Bars and boxes in a light background, and text in
// red (refusals and warnings), are in reverse video; a bright foreground
// is bold; blink stays blink.
struct MonochromeLook {
  bool bold = false;
  bool reverse = false;
  bool blink = false;
};
MonochromeLook MonochromeLookOf(std::uint8_t attr);

// Rows 1..lastRow of the cells as UTF-8 text with ANSI colours (or, with
// `colour` false, bold and reverse video alone), each row ended by CR LF,
// after a home and clear: what stays on the normal screen.
std::string NormalScreenRows(const ScreenBuffer& cells, int lastRow, bool colour = true);

}  // namespace kovra
