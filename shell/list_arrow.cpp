/*
 * Keeps the current line of a list and writes its marker; a move only blanks the old marker, so
 * the caller has to call Show afterwards.
 */
#include "shell/list_arrow.h"

#include <cstdint>

#include "common/console.h"
#include "common/dos_keys.h"

namespace kovra {

int WrapStep(int value, int step, int count) {
  value += step;
  if (value < 1) value = count;
  if (value > count) value = 1;
  return value;
}

void ListArrow::Show() const { WriteMarker("\x1A"); }

bool ListArrow::Move(char scanCode) {
  const auto code = static_cast<std::uint8_t>(scanCode);
  if (code != ScanCode::Up && code != ScanCode::Down) return false;
  // Blanked before line_ changes, because WriteMarker takes the row from it.
  WriteMarker(" ");
  line_ = WrapStep(line_, code == ScanCode::Up ? -1 : 1, lineCount_);
  return true;
}

bool ListArrow::MoveToRow(int row) {
  const int line = row - firstRow_ + 1;
  if (line < 1 || line > lineCount_) return false;
  WriteMarker(" ");
  line_ = line;
  return true;
}

void ListArrow::WriteMarker(std::string_view marker) const { Crt().WriteAt(column_, firstRow_ - 1 + line_, marker); }

}  // namespace kovra
