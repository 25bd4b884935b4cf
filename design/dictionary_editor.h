#pragma once
#include <cstdint>

#include "common/dos_keys.h"

namespace kovra {
struct DataDictionary;

// F2, the key that turns the editor to the next dictionary.
inline constexpr std::uint8_t NextDictionaryKey = ScanCode::F1 + 1;

// The build dictionary menu: the editor, DATADICT.REP and help, until Q.
void BuildDictionaryMenu(DataDictionary& dictionary);

// The dictionary editor: ten fields a page, two pages a dictionary; F2
// turns to the next dictionary, E edits the field under the marker.
void EditDictionaries(DataDictionary& dictionary);

// Edits field row (1..10) of page (1..2) of dictionary (1..3) on its
// screen row, in yellow: name, type, length, decimals and default value,
// each asked only where the type has it.
void EditDictionaryField(int row, int page, int dictionaryNumber, DataDictionary& dictionary);

// The editing screen without the field rows.
void ShowDictionaryScreen();
// The heading of the page and its ten field rows.
void ShowDictionaryPage(const DataDictionary& dictionary, int dictionaryNumber, int page);
// Field `line` (1..10) of the page on its row: the guides in white, then
// the values over them in yellow, as a page is shown.
void ShowDictionaryRow(const DataDictionary& dictionary, int dictionaryNumber, int page, int line);

}  // namespace kovra
