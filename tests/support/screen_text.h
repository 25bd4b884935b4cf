#pragma once
#include <string>
#include <string_view>

#include "common/console.h"

// Reading the screen back in tests: what the console's cells hold as text.
namespace kovra::testing {

// `length` characters of the screen from (column, row).
inline std::string ScreenText(int column, int row, std::size_t length) {
  return Crt().RowText(row).substr(static_cast<std::size_t>(column - 1), length);
}

// A row of the screen without the blanks at its end.
inline std::string TrimmedRow(int row) {
  std::string text = Crt().RowText(row);
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

// True when the row holds the text somewhere.
inline bool RowHas(int row, std::string_view text) { return Crt().RowText(row).find(text) != std::string::npos; }

// True when some row of the screen holds the text.
inline bool ScreenShows(std::string_view text) {
  for (int row = 1; row <= ScreenRows; ++row) {
    if (RowHas(row, text)) return true;
  }
  return false;
}

// The row of the one list arrow (character 26) in `column` between the
// rows given: 0 when there is none, -1 when there is more than one.
inline int ArrowRowIn(int column, int firstRow, int lastRow) {
  int found = 0;
  for (int row = firstRow; row <= lastRow; ++row) {
    if (Crt().CellAt(column, row).Char == 26) found = found == 0 ? row : -1;
  }
  return found;
}

}  // namespace kovra::testing
