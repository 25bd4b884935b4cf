/*
 * Clears the screen for a title with a yes/no question below it, and returns the answer.
 */
#include "phases/phase_questionnaire.h"

#include "common/console.h"
#include "shell/yes_no_prompt.h"

namespace kovra {

bool PhaseQuestionnaire(std::string_view title, std::string_view question) {
  Console& crt = Crt();
  crt.TextColor(14);
  crt.ClrScr();
  crt.WriteAt(20, 8, title);
  return YesNoPromptAt(20, 12, question);
}

}  // namespace kovra
