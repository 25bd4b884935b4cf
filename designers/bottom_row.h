#pragma once
#include <string_view>

namespace kovra {

// Row 25 of the designers: prompts, refusals and the field shown by name.

void ClearBottomRow();

// Clears row 25 and writes the text from column 1, cut to 79 characters:
// a character in the last cell of the screen would scroll it.
void ShowOnBottomRow(std::string_view text);

}  // namespace kovra
