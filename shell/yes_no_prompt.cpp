/*
 * Asks one-key questions in layers: placing the cursor, writing the question and reading the
 * answer, which always ends in ReadYesAnswer.
 */
#include "shell/yes_no_prompt.h"

#include "common/console.h"
#include "shell/keys.h"

namespace kovra {

bool ReadYesAnswer(AnswerEcho echo) {
  bool extended = false;
  const char key = ReadUpcasedKey(extended);
  // Tested before the echo and the comparison, since an extended key's code could equal that of a
  // letter.
  if (extended) return false;
  if (echo == AnswerEcho::Echoed) Crt().Write(key);
  return key == 'Y';
}

bool YesNoPrompt(std::string_view question, AnswerEcho echo) {
  Crt().Write(question);
  return ReadYesAnswer(echo);
}

bool YesNoPromptAt(int column, int row, std::string_view question, AnswerEcho echo) {
  Crt().GotoXY(column, row);
  return YesNoPrompt(question, echo);
}

}  // namespace kovra
