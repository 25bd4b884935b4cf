/*
 * Turns typed text into a record number: the line is edited in place, blanks and one sign are
 * skipped, and the remaining digits are added up.
 */
#include "shell/number_entry.h"

#include "shell/edit_line.h"

namespace kovra {

std::string_view WithoutLeadingBlanks(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  // The result is a view into the caller's characters, so it lasts no longer than they do.
  return first == std::string_view::npos ? std::string_view{} : text.substr(first);
}

bool ParseRecordNumber(std::string_view text, long& number) {
  text = WithoutLeadingBlanks(text);
  if (!text.empty() && (text.front() == '-' || text.front() == '+')) text.remove_prefix(1);
  // Nine digits cannot overflow; the prompts take five characters anyway.
  if (text.empty() || text.size() > 9) return false;
  long value = 0;
  for (char ch : text) {
    if (ch < '0' || ch > '9') return false;
    value = value * 10 + (ch - '0');
  }
  // Written only on success: "  -042" stores 42, while "12 " fails at the blank and leaves number
  // as it was.
  number = value;
  return true;
}

bool ReadRecordNumber(RecordNumberText& text, long& number) {
  EditLine(text, RecordNumberDigits);
  return ParseRecordNumber(text.View(), number);
}

}  // namespace kovra
