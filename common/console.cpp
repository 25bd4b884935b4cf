/*
 * Keeps the text screen as a grid of cells in memory and hands it to a backend for showing.
 * Writing, clearing and moving the cursor change only the grid or the cursor and set a dirty flag;
 * reading an event or delaying flushes first, so the user sees the latest state. The program
 * reaches its console through one global, which must be installed before use.
 */
#include "common/console.h"

#include <algorithm>
#include <stdexcept>

namespace kovra {
namespace {
std::unique_ptr<Console> g_console;

// Columns and rows count from 1 and the cells lie row by row: column 5 of row 3 is 2 * 80 + 4 =
// 164.
std::size_t IndexOf(int column, int row) { return static_cast<std::size_t>((row - 1) * ScreenColumns + (column - 1)); }
}  // namespace

Console::Console(std::unique_ptr<ConsoleBackend> backend) : backend_(std::move(backend)) {
  cells_.fill(ScreenCell{' ', attr_});
}

void Console::GotoXY(int column, int row) {
  // Positions off the screen are ignored, as the text mode did.
  if (column < 1 || column > ScreenColumns || row < 1 || row > ScreenRows) return;
  column_ = column;
  row_ = row;
  dirty_ = true;
}

// The column is left alone. On the last row the cursor stays and the cells move up one row, with
// the new bottom row blank in the current attribute.
void Console::NewLine() {
  if (row_ < ScreenRows) {
    ++row_;
    return;
  }
  std::copy(cells_.begin() + ScreenColumns, cells_.end(), cells_.begin());
  std::fill(cells_.end() - ScreenColumns, cells_.end(), ScreenCell{' ', attr_});
}

void Console::PutChar(std::uint8_t ch) {
  switch (ch) {
    case '\r':
      column_ = 1;
      return;
    case '\n':
      NewLine();
      return;
    case '\b':
      if (column_ > 1) --column_;
      return;
    case 7:
      Flush();
      backend_->Bell();
      return;
    default:
      cells_[IndexOf(column_, row_)] = ScreenCell{ch, attr_};
      // The wrap happens at once, not at the next character, so filling column 80 of row 25
      // already scrolls the screen.
      if (++column_ > ScreenColumns) {
        column_ = 1;
        NewLine();
      }
  }
}

void Console::Write(std::string_view text) {
  for (char ch : text) PutChar(static_cast<std::uint8_t>(ch));
  dirty_ = true;
}

void Console::WriteLn(std::string_view text) {
  Write(text);
  Write("\r\n");
}

void Console::WriteAt(int column, int row, std::string_view text) {
  GotoXY(column, row);
  Write(text);
}

void Console::ClrScr() {
  cells_.fill(ScreenCell{' ', attr_});
  column_ = 1;
  row_ = 1;
  dirty_ = true;
}

void Console::ClrEol() {
  auto start = cells_.begin() + static_cast<std::ptrdiff_t>(IndexOf(column_, row_));
  auto end = cells_.begin() + static_cast<std::ptrdiff_t>(IndexOf(1, row_) + ScreenColumns);
  std::fill(start, end, ScreenCell{' ', attr_});
  dirty_ = true;
}

// The mask 0x70 keeps the background. Colour 20 is 4 plus the blink flag 16, so attribute 0x07
// becomes 0x84.
void Console::TextColor(int colour) {
  // Colours above 15 set the blink bit, as the text mode's attribute did.
  attr_ = static_cast<std::uint8_t>((attr_ & 0x70) | (colour & 0x0F) | ((colour & 0x10) ? 0x80 : 0));
}

void Console::TextBackground(int colour) { attr_ = static_cast<std::uint8_t>((attr_ & 0x8F) | ((colour & 0x07) << 4)); }

char Console::ReadKey() {
  for (;;) {
    const ConsoleEvent event = ReadEvent();
    if (event.kind == ConsoleEvent::Kind::Key) return static_cast<char>(event.code);
  }
}

ConsoleEvent Console::ReadEvent() {
  Flush();
  return backend_->NextEvent();
}

void Console::Delay(int milliseconds) {
  Flush();
  backend_->Delay(milliseconds);
}

void Console::Flush() {
  if (!dirty_) return;
  backend_->Present(cells_, column_, row_);
  dirty_ = false;
}

void Console::ForceRedraw() {
  dirty_ = true;
  Flush();
}

void Console::Finish(int lastRow) {
  // The backend prints rows only while the full screen is left, so Restore has to come first.
  backend_->Restore();
  backend_->PrintRows(cells_, std::clamp(lastRow, 0, ScreenRows));
}

ScreenCell Console::CellAt(int column, int row) const {
  if (column < 1 || column > ScreenColumns || row < 1 || row > ScreenRows) return {};
  return cells_[IndexOf(column, row)];
}

std::string Console::RowText(int row) const {
  std::string text;
  for (int column = 1; column <= ScreenColumns; ++column) text += static_cast<char>(CellAt(column, row).Char);
  return text;
}

Console& Crt() {
  if (!g_console) throw std::logic_error("no console installed");
  return *g_console;
}

void InstallConsole(std::unique_ptr<ConsoleBackend> backend) {
  // The new console is built before the old one is destroyed; references obtained earlier from
  // Crt() dangle afterwards.
  g_console = std::make_unique<Console>(std::move(backend));
}

}  // namespace kovra
