#pragma once
#include <memory>
#include <string>

#include "common/picture.h"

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

// Pictures on the real terminal through libchafa. What the terminal can
// show is worked out once from the environment, as libchafa's own tool
// does: pixels by the kitty protocol or sixels where the terminal has them,
// otherwise coloured block symbols (or plain ones, without colours).
class TerminalPictures {
 public:
  TerminalPictures();
  ~TerminalPictures();
  TerminalPictures(const TerminalPictures&) = delete;
  TerminalPictures& operator=(const TerminalPictures&) = delete;

  PictureMode Mode() const { return mode_; }

  // The bytes that clear the terminal and show the picture over the 80 x 25
  // cells at its top-left. cellWidth and cellHeight are the pixels of one
  // character cell (only pixel modes use them). Empty when libchafa cannot
  // draw it.
  std::string Render(const Picture& picture, int cellWidth, int cellHeight) const;

  // The bytes that take the picture away again before the text screen is
  // repainted.
  std::string Leave() const;

 private:
  struct Chafa;
  std::unique_ptr<Chafa> chafa_;
  PictureMode mode_ = PictureMode::Symbols;
};

// A picture shown in place of the text screen: its bytes go straight to
// standard output, past curses, which must repaint the whole screen once
// the picture is taken away.
class TerminalPictureScreen {
 public:
  // Makes the picture's bytes for the terminal's cells; false, and nothing
  // shown, when libchafa cannot draw it. The picture must outlive Stop.
  bool Start(const Picture& picture);
  bool Showing() const { return picture_ != nullptr; }
  // Writes the picture over the terminal (again after a resize: the bytes
  // are made anew when the cells' size changed).
  void Paint();
  // Ends the showing; with `takeAway`, the picture is taken off the terminal.
  void Stop(bool takeAway);

 private:
  bool Render();

  TerminalPictures pictures_;
  const Picture* picture_ = nullptr;
  std::string bytes_;
  CellSize cell_;
};

}  // namespace kovra
