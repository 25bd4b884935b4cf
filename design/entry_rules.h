#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

#include "common/pstring.h"
#include "shell/edit_line.h"
#include "shell/keys.h"

// The entry rules the design screens share: which characters a name may
// hold, and the small number fields that keep their value on Enter alone.
namespace kovra {

// 0-9, A-Z, a-z and _: file, module and field names.
bool IsNameCharacter(char ch);
// A name character, ':' or '=': the statement a menu choice runs.
bool IsExecuteCharacter(char ch);

// Sounds the bell once for every character of text that `allowed` refuses;
// true when there was none.
bool BellForBadCharacters(std::string_view text, bool (*allowed)(char));

// Edits the field at (column, row), at most maxLen characters, until every
// character is one `allowed` takes (the bell sounds for each one that is
// not, and the entry is asked again). An empty text is accepted.
template <std::size_t N>
void EditCheckedLine(int column, int row, PString<N>& text, int maxLen, bool (*allowed)(char),
                     FieldLetters letters = FieldLetters::AsTyped) {
  do {
    EditField(column, row, text, maxLen, letters);
  } while (!BellForBadCharacters(text.View(), allowed));
}

// What a number field took: nothing when nothing was typed, otherwise the
// number typed with its sign dropped, or -1 for a text that is no number.
using NumberEntry = std::optional<long>;

// A number field of `width` characters at (column, row) that starts empty:
// Enter alone, or a single blank, types nothing.
NumberEntry ReadNumberEntry(int column, int row, int width);
// A number field that starts from a marker standing for nothing typed:
// Enter alone types nothing, while a field emptied with a blank counts as
// typed, and as no number.
NumberEntry ReadMarkedNumberEntry(int column, int row, int width);

// The value a number field leaves: `current` when nothing was typed, the
// number when it lies within low..high, `fallback` otherwise.
std::uint8_t NumberEntryValue(NumberEntry entry, std::uint8_t current, long low, long high, std::uint8_t fallback);

// The numbers a number field keeps, and the one it falls back to.
struct NumberRange {
  long Low;
  long High;
  std::uint8_t Fallback;
};

// A number field edited as ReadNumberEntry (or ReadMarkedNumberEntry)
// reads it and drawn again with the value it leaves, so that a refused
// entry never stays on the screen.
std::uint8_t EditNumberField(int column, int row, int width, std::uint8_t current, NumberRange range);
std::uint8_t EditMarkedNumberField(int column, int row, int width, std::uint8_t current, NumberRange range);

}  // namespace kovra
