#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "common/picture.h"

namespace kovra {

constexpr int ScreenColumns = 80;
constexpr int ScreenRows = 25;

// One character cell of the text screen: a code page 437 byte and an
// attribute byte (text colour in bits 0-3, background in bits 4-6, blink in
// bit 7), exactly as the video memory held them.
struct ScreenCell {
  std::uint8_t Char = ' ';
  std::uint8_t Attr = 0x07;
  bool operator==(const ScreenCell&) const = default;
};
using ScreenBuffer = std::array<ScreenCell, ScreenColumns * ScreenRows>;

// One thing from the keyboard or the mouse, in the order they came: a key
// code (a character, or 0 followed in the next event by a scan code), a
// click of the left button on a cell of the screen, or a text pasted into
// the terminal. The mouse wheel comes as the Up and Down keys.
struct ConsoleEvent {
  enum class Kind { Key, Click, Paste };
  Kind kind = Kind::Key;
  std::uint8_t code = 0;  // Key
  int column = 0;         // Click: the cell, 1-based
  int row = 0;
  std::string text;  // Paste: code page 437 bytes, up to the first line end
  bool cut = false;  // Paste: characters without a code page 437 form were left out

  static ConsoleEvent KeyCode(std::uint8_t code) { return {Kind::Key, code, 0, 0, {}, false}; }
  static ConsoleEvent Click(int column, int row) { return {Kind::Click, 0, column, row, {}, false}; }
  static ConsoleEvent Pasted(std::string cp437, bool cut) { return {Kind::Paste, 0, 0, 0, std::move(cp437), cut}; }
};

// Where the screen really goes: a terminal, or a script for tests.
class ConsoleBackend {
 public:
  virtual ~ConsoleBackend() = default;
  // Shows the buffer with the cursor at (column, row), 1-based.
  virtual void Present(const ScreenBuffer& cells, int column, int row) = 0;
  // The next key code (a character, or 0 followed on the next call by a
  // scan code for an extended key), click or paste.
  virtual ConsoleEvent NextEvent() = 0;
  virtual void Bell() = 0;
  virtual void Delay(int milliseconds) = 0;
  // Hands the terminal to a child program and takes it back afterwards.
  virtual void Suspend() = 0;
  virtual void Resume() = 0;
  // Ctrl-C ends the program when on; when off it is ignored.
  virtual void SetBreakCheck(bool on) = 0;
  // Writes rows 1..lastRow of the buffer on the cleared normal screen (only
  // while the full screen is handed back or left).
  virtual void PrintRows(const ScreenBuffer& cells, int lastRow) = 0;
  // Puts the terminal back in its normal state; safe to call at any time,
  // more than once.
  virtual void Restore() = 0;
  // Shows a picture in place of the text screen until HidePicture; false
  // when no picture can be shown here. The picture stays the caller's and
  // outlives the showing.
  virtual bool ShowPicture(const Picture&) { return false; }
  // Takes the picture away; the console repaints the text screen after it.
  virtual void HidePicture() {}
};

// The text console as the program sees it: an 80 x 25 colour text screen
// with a cursor, a current attribute and a keyboard.
class Console {
 public:
  explicit Console(std::unique_ptr<ConsoleBackend> backend);

  void GotoXY(int column, int row);
  int WhereX() const { return column_; }
  int WhereY() const { return row_; }

  // Writes code page 437 bytes at the cursor in the current attribute.
  // CR goes to column 1, LF one row down, BS one column left, BEL rings;
  // text past column 80 wraps, past row 25 the screen scrolls.
  void Write(std::string_view text);
  void Write(char ch) { Write(std::string_view(&ch, 1)); }
  void WriteLn(std::string_view text = {});
  void WriteAt(int column, int row, std::string_view text);

  void ClrScr();
  void ClrEol();
  void TextColor(int colour);
  void TextBackground(int colour);
  std::uint8_t TextAttr() const { return attr_; }
  void SetTextAttr(std::uint8_t attr) { attr_ = attr; }
  int Foreground() const { return attr_ & 0x0F; }
  int Background() const { return (attr_ >> 4) & 0x07; }

  // Reads one key code without echo (see ConsoleBackend::NextEvent);
  // clicks and pastes before it are passed over.
  char ReadKey();
  // Reads the next key code, click or paste.
  ConsoleEvent ReadEvent();
  void Delay(int milliseconds);
  void Flush();

  void SetBreakCheck(bool on) { backend_->SetBreakCheck(on); }
  void SetDirectVideo(bool on) { directVideo_ = on; }
  void SetSnowCheck(bool on) { snowCheck_ = on; }
  bool DirectVideo() const { return directVideo_; }
  bool SnowCheck() const { return snowCheck_; }

  // Runs a child program with the terminal handed over to it; the rows
  // above the cursor are left on the normal screen for the child's user.
  template <typename Child>
  auto WithTerminalHandedBack(Child&& child) {
    Flush();
    backend_->Suspend();
    backend_->PrintRows(cells_, row_ - 1);
    struct TakeBack {
      Console* console;
      ~TakeBack() {
        console->backend_->Resume();
        console->ForceRedraw();
      }
    } takeBack{this};
    return child();
  }

  // Shows the picture in place of the text screen while `whileShown` runs
  // (it reads the key that ends the showing), then takes the text screen
  // back and repaints it whole. False, and whileShown not run, when no
  // picture can be shown here.
  template <typename WhileShown>
  bool WithPictureShown(const Picture& picture, WhileShown&& whileShown) {
    Flush();
    if (!backend_->ShowPicture(picture)) return false;
    struct TakeBack {
      Console* console;
      ~TakeBack() {
        console->backend_->HidePicture();
        console->ForceRedraw();
      }
    } takeBack{this};
    whileShown();
    return true;
  }

  // Leaves the full screen for good; rows 1..lastRow stay on the normal
  // screen (and so in the terminal's scrollback).
  void Finish(int lastRow);
  void Restore() { backend_->Restore(); }

  const ScreenBuffer& Cells() const { return cells_; }
  ScreenCell CellAt(int column, int row) const;
  // The characters of one row as code page 437 bytes.
  std::string RowText(int row) const;

 private:
  void PutChar(std::uint8_t ch);
  void NewLine();
  void ForceRedraw();

  std::unique_ptr<ConsoleBackend> backend_;
  ScreenBuffer cells_{};
  int column_ = 1;
  int row_ = 1;
  std::uint8_t attr_ = 0x07;
  bool dirty_ = true;
  bool directVideo_ = true;
  bool snowCheck_ = false;
};

// The one console of the running program.
Console& Crt();
// Installs the console the program runs on; returns the previous one's
// backend released (tests install scripted consoles one after another).
void InstallConsole(std::unique_ptr<ConsoleBackend> backend);

}  // namespace kovra
