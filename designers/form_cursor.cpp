/*
 * Moves a 1-based cursor over the form's part of the screen, by key or by click. A key applies its
 * step first and is clamped afterwards, while a click outside the form is refused. The placing
 * loop joins the two: it waits for input, tries the move, and after an accepted one refreshes row
 * 24 and calls the caller's hook, until Enter.
 */
#include "designers/form_cursor.h"

#include <algorithm>
#include <string>

#include "common/console.h"
#include "common/dos_keys.h"
#include "shell/keys.h"
#include "shell/text_format.h"

namespace kovra {
namespace {

constexpr int LastColumn = 80;
constexpr int LastRow = 23;
constexpr int TabStep = 10;
constexpr char EnterKey = '\r';

}  // namespace

bool MoveFormCursor(FormCursor& cursor, std::uint8_t code) {
  switch (code) {
    case ScanCode::Left:
      --cursor.X;
      break;
    case ScanCode::Right:
      ++cursor.X;
      break;
    case ScanCode::Up:
      --cursor.Y;
      break;
    case ScanCode::Down:
      ++cursor.Y;
      break;
    case ScanCode::Home:
      cursor.X = 1;
      break;
    case ScanCode::End:
      cursor.X = LastColumn;
      break;
    case ScanCode::PgUp:
      cursor.Y = 1;
      break;
    case ScanCode::PgDn:
      cursor.Y = ScreenRows;
      break;
    case ScanCode::CtrlPgUp:
      cursor = {1, 1};
      break;
    case ScanCode::CtrlPgDn:
      cursor = {LastColumn, ScreenRows};
      break;
    case TabKey:
      cursor.X += TabStep;
      break;
    case ScanCode::ShiftTab:
      cursor.X -= TabStep;
      break;
    default:
      return false;
  }
  // Tab from column 75 gives 85 and stops at 80; Shift-Tab from 5 gives -5 and stops at 1. Keys
  // that aim at ScreenRows end on row 23 here.
  cursor.X = std::clamp(cursor.X, 1, LastColumn);
  cursor.Y = std::clamp(cursor.Y, 1, LastRow);
  return true;
}

bool ClickFormCursor(FormCursor& cursor, int column, int row) {
  if (column < 1 || column > LastColumn || row < 1 || row > LastRow) return false;
  cursor = {column, row};
  return true;
}

void ShowFormCoordinates(const FormCursor& cursor) {
  Crt().WriteAt(1, 24,
                "Co-ords= (" + RightAligned(std::to_string(cursor.X), 2) + "," +
                    RightAligned(std::to_string(cursor.Y), 2) + ").");
}

void PlaceFormCursor(FormCursor& cursor, const std::function<void()>& moved) {
  for (;;) {
    Crt().GotoXY(cursor.X, cursor.Y);
    const UserInput input = ReadUserInput();
    const auto code = static_cast<std::uint8_t>(input.Key);
    if (input.IsClick()) {
      if (!ClickFormCursor(cursor, input.Column, input.Row)) continue;
    } else if (input.IsPaste()) {
      continue;
    } else if (code == EnterKey) {
      return;
    } else if (!MoveFormCursor(cursor, code)) {
      continue;
    }
    // A cursor key pressed at the edge counts as a move, so the hook can run with the position
    // unchanged.
    ShowFormCoordinates(cursor);
    if (moved) moved();
  }
}

}  // namespace kovra
