/*
 * Prints the title, range and way out, then reduces the typed answer to one optional result.
 */
#include "project/project_number_prompt.h"

#include <string>

#include "common/console.h"
#include "shell/number_entry.h"

namespace kovra {

std::optional<int> AskProjectNumber(std::string_view title, std::string_view prompt, int count) {
  Console& crt = Crt();
  crt.WriteLn(title);
  crt.WriteLn("THE AVAILABLE PROJECT NUMBERS ARE FROM (0 - " + std::to_string(count) + ").");
  crt.WriteLn("PRESS [RETURN] OR ENTER 0 (ZERO) TO EXIT.");
  crt.Write(prompt);
  RecordNumberText answer;
  long number = 0;
  // Checked left to right: `number` counts only after a successful read. With count 0, 1 is
  // already refused.
  if (!ReadRecordNumber(answer, number) || number == 0 || number > count) return std::nullopt;
  return static_cast<int>(number);
}

}  // namespace kovra
