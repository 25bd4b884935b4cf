#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

#include "common/console.h"
#include "common/pstring.h"
#include "common/up_case.h"
#include "shell/keys.h"

namespace kovra {

// Edits a length-prefixed string in place at the cursor, at most maxLen
// characters: what is typed overwrites, Enter ends and keeps the text up
// to the cursor, Enter alone keeps the old value, a single blank clears the
// field, a character typed into a full field beeps and ends the edit. A
// paste is typed into the field up to its end and its first line end; what
// does not fit is dropped with one beep, and the edit goes on.
// `bytes` is the length byte followed by `capacity` character bytes.
// A `firstKey` is taken as the first key typed: the character key that
// opened the edit.
void EditLine(std::uint8_t* bytes, int capacity, int maxLen, std::optional<char> firstKey = std::nullopt);

template <std::size_t N>
void EditLine(PString<N>& text, int maxLen, std::optional<char> firstKey = std::nullopt) {
  EditLine(text.Bytes(), static_cast<int>(N), maxLen, firstKey);
}

// EditLine with the cursor first put at (column, row).
template <std::size_t N>
void EditLineAt(int column, int row, PString<N>& text, int maxLen, std::optional<char> firstKey = std::nullopt) {
  Crt().GotoXY(column, row);
  EditLine(text, maxLen, firstKey);
}

// The colour of the underscores that mark a field's free columns.
constexpr int FieldGuideColour = 15;

// Draws a field as the work screens show it: value at (column, row) in the
// current colours, then its guide (underscores unless told) in the guide
// colour on the current background up to `width` columns. The cursor and
// colours stay as they were.
void ShowField(int column, int row, std::string_view value, int width, char guide = '_');

// Upper-cases the letters a-z of text in place (other bytes stay).
template <std::size_t N>
void FoldToUpperCase(PString<N>& text) {
  for (std::size_t i = 0; i < text.Length(); ++i) text.Chars()[i] = UpCase(text.Chars()[i]);
}

enum class FieldLetters { AsTyped, UpperCase };

// Edits a field of maxLen columns at (column, row) with EditLine and draws
// it again with what was kept, its letters upper-cased first when asked:
// the characters Enter dropped right of the cursor leave the screen too.
template <std::size_t N>
void EditField(int column, int row, PString<N>& text, int maxLen, FieldLetters letters = FieldLetters::AsTyped) {
  EditLineAt(column, row, text, maxLen);
  if (letters == FieldLetters::UpperCase) FoldToUpperCase(text);
  ShowField(column, row, text.View(), maxLen);
}

}  // namespace kovra
