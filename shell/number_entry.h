#pragma once
#include <string_view>

#include "common/pstring.h"

// Numbers as the prompts take them from what was typed.
namespace kovra {

// Every number prompt skips the blanks typed before a number, as the old
// run time's number conversion did; blanks after it make it no number.
std::string_view WithoutLeadingBlanks(std::string_view text);

// A record number as typed: leading blanks, an optional sign, then decimal
// digits only; the sign is dropped, so -3 means 3. Empty or other text is
// no number (false).
bool ParseRecordNumber(std::string_view text, long& number);

// The longest record number typed at a prompt.
inline constexpr int RecordNumberDigits = 5;
using RecordNumberText = PString<RecordNumberDigits>;

// Edits `text` at the cursor (at most five characters, Enter alone keeps
// what it held) and parses it; false when the text is no number.
bool ReadRecordNumber(RecordNumberText& text, long& number);

}  // namespace kovra
