#pragma once
#include <cstdint>

#include "common/console.h"
#include "common/pstring.h"

namespace kovra {

// Edits a length-prefixed string in place at the cursor, at most maxLen
// characters: what is typed overwrites, Enter ends and keeps the text up
// to the cursor, Enter alone keeps the old value, a single blank clears the
// field, a character typed into a full field beeps and ends the edit.
// `bytes` is the length byte followed by `capacity` character bytes.
void EditLine(std::uint8_t* bytes, int capacity, int maxLen);

template <std::size_t N>
void EditLine(PString<N>& text, int maxLen) {
  EditLine(text.Bytes(), static_cast<int>(N), maxLen);
}

// EditLine with the cursor first put at (column, row).
template <std::size_t N>
void EditLineAt(int column, int row, PString<N>& text, int maxLen) {
  Crt().GotoXY(column, row);
  EditLine(text, maxLen);
}

}  // namespace kovra
