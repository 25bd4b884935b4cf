#pragma once
#include <memory>
#include <optional>
#include <string>

#include "common/picture.h"
#include "common/terminal_graphics_query.h"

namespace kovra {

// The pixels of one character cell of the terminal on standard output, as
// it reports them; 8 x 16 when it reports none.
struct CellSize {
  int Width = 8;
  int Height = 16;
  bool operator==(const CellSize&) const = default;
};
CellSize TerminalCellSize();

// How a terminal shows pictures.
enum class PictureMode {
  Sixels,   // real pixels, sixel graphics
  Kitty,    // real pixels, the kitty graphics protocol
  Symbols,  // block symbols in the character cells, in as many colours as it has
};

// The colours block symbols are drawn in.
enum class SymbolColours {
  None,            // plain symbols, no colour codes at all
  Eight,           // the eight base colours
  SixteenOnEight,  // sixteen foregrounds on the eight base backgrounds
  Sixteen,         // the sixteen colours of the terminal's palette
  TrueColour,      // 24-bit colour
};

// What is known of the terminal a picture goes to.
struct PictureTerminal {
  int Colours = 0;                         // the colours its description gives; 0 for none
  bool TrueColour = false;                 // COLORTERM says it takes 24-bit colour
  bool BrightBackgrounds = true;           // false on the Linux console, which has none
  std::optional<GraphicsAnswers> Answers;  // what it answered when asked; nothing when it was not asked
};

// A terminal whose description gives it this many colours (curses'
// "colors" capability; -1 when it gives none) as the environment tells
// the rest (COLORTERM, TERM; NO_COLOR takes the colours away), with what
// it answered.
PictureTerminal DescribePictureTerminal(int colours, std::optional<GraphicsAnswers> answers);

// The colours of block symbols for such a terminal: none without colours,
// the sixteen of its palette where it has them (they keep the picture's
// hues, which the 256-colour cube does not), 24-bit only where COLORTERM
// says so.
SymbolColours ChooseSymbolColours(const PictureTerminal& terminal);

// The cells of the 80 x 25 screen that show a picture of the 4:3 screen it
// stands for, centred, so that a circle stays round whatever the shape of
// the terminal's cells: whole rows and columns, the rest of the screen left
// black.
struct PictureArea {
  int Column = 1;  // 1-based, of the 80 x 25 screen
  int Row = 1;
  int Columns = 80;
  int Rows = 25;
  bool operator==(const PictureArea&) const = default;
};
PictureArea FourByThreeArea(CellSize cell);

// Pictures on the real terminal through libchafa. What the terminal can
// show is worked out once: pixels by the kitty protocol or sixels where
// the terminal said it has them (or, when it was not asked or did not
// answer, where its environment says so, as libchafa's own tool reads it),
// otherwise block symbols in the colours it has.
class TerminalPictures {
 public:
  explicit TerminalPictures(const PictureTerminal& terminal);
  ~TerminalPictures();
  TerminalPictures(const TerminalPictures&) = delete;
  TerminalPictures& operator=(const TerminalPictures&) = delete;

  PictureMode Mode() const { return mode_; }

  SymbolColours Colours() const { return colours_; }

  // The bytes that clear the terminal to black and show the picture in the
  // 4:3 area of the 80 x 25 screen, which stands `left` columns and `top`
  // rows from the terminal's top-left corner. cellWidth and cellHeight are
  // the pixels of one character cell. Empty when libchafa cannot draw it.
  std::string Render(const Picture& picture, int cellWidth, int cellHeight, int left = 0, int top = 0) const;

  // The bytes that take the picture away again before the text screen is
  // repainted.
  std::string Leave() const;

 private:
  struct Chafa;
  std::unique_ptr<Chafa> chafa_;
  PictureMode mode_ = PictureMode::Symbols;
  SymbolColours colours_ = SymbolColours::None;
};

// A picture shown in place of the text screen: its bytes go straight to
// standard output, past curses, which must repaint the whole screen once
// the picture is taken away.
class TerminalPictureScreen {
 public:
  // True once the terminal has been described for pictures (Prepare).
  bool Prepared() const { return pictures_.has_value(); }
  // Learns what the terminal can show; before the first Start.
  void Prepare(const PictureTerminal& terminal) { pictures_.emplace(terminal); }
  // Makes the picture's bytes for the terminal's cells; false, and nothing
  // shown, when libchafa cannot draw it or the terminal was not described
  // yet. The picture must outlive Stop.
  bool Start(const Picture& picture);
  bool Showing() const { return picture_ != nullptr; }
  // Writes the picture over the terminal, its screen `left` columns and
  // `top` rows from the terminal's corner (again after a resize: the bytes
  // are made anew when the cells' size or the screen's place changed).
  void Paint(int left = 0, int top = 0);
  // Ends the showing; with `takeAway`, the picture is taken off the terminal.
  void Stop(bool takeAway);

 private:
  bool Render();

  std::optional<TerminalPictures> pictures_;
  const Picture* picture_ = nullptr;
  std::string bytes_;
  CellSize cell_;
  int left_ = 0;
  int top_ = 0;
};

}  // namespace kovra
