/*
 * Writes one-line messages on the bottom row, clearing it first so that no end of a longer text
 * remains.
 */
#include "designers/bottom_row.h"

#include "common/console.h"

namespace kovra {

void ClearBottomRow() {
  Console& crt = Crt();
  crt.GotoXY(1, ScreenRows);
  crt.ClrEol();
}

void ShowOnBottomRow(std::string_view text) {
  ClearBottomRow();
  Crt().Write(text.substr(0, ScreenColumns - 1));
}

}  // namespace kovra
