#include "reference/editor_prompts.h"

#include <cctype>

#include "common/console.h"
#include "shell/edit_line.h"
#include "shell/keys.h"

namespace kovra {


bool ParseRecordNumber(std::string_view text, long& number) {
  if (!text.empty() && (text.front() == '-' || text.front() == '+')) text.remove_prefix(1);
  // Nine digits cannot overflow; the prompts take five characters anyway.
  if (text.empty() || text.size() > 9) return false;
  long value = 0;
  for (char ch : text) {
    if (ch < '0' || ch > '9') return false;
    value = value * 10 + (ch - '0');
  }
  number = value;
  return true;
}

bool ReadRecordNumber(RecordNumberText& text, long& number) {
  EditLine(text, RecordNumberDigits);
  return ParseRecordNumber(text.View(), number);
}

void ShowMissingFileMessage(std::string_view message) {
  Console& crt = Crt();
  crt.ClrScr();
  crt.WriteLn(message);
  PressAnyKey();
}

}  // namespace kovra
