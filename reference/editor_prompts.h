#pragma once
#include <string_view>

#include "common/console.h"
#include "common/pstring.h"
#include "shell/edit_line.h"
#include "shell/keys.h"

// The small steps that every record editor of the reference files shares:
// record numbers typed at prompts and the missing-file message.
namespace kovra {

// A record number as typed: optional sign, then decimal digits only; the
// sign is dropped, so -3 means 3. An empty or other text is invalid.
bool ParseRecordNumber(std::string_view text, long& number);

// The longest record number typed at a prompt.
inline constexpr int RecordNumberDigits = 5;
using RecordNumberText = PString<RecordNumberDigits>;

// Edits `text` at the cursor (at most five characters, Enter alone keeps
// what it held) and parses it; false when the text is no number.
bool ReadRecordNumber(RecordNumberText& text, long& number);


// Clears the screen, writes the message on the first line and waits for a
// key.
void ShowMissingFileMessage(std::string_view message);

}  // namespace kovra
