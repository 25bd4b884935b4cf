#include "project/project_number_prompt.h"

#include <string>

#include "common/console.h"
#include "common/pstring.h"
#include "shell/edit_line.h"

namespace kovra {
namespace {

constexpr int AnswerLength = 5;

bool IsDigit(char ch) { return ch >= '0' && ch <= '9'; }

}  // namespace

std::optional<int> ProjectNumberFromAnswer(std::string_view answer, int count) {
  if (!answer.empty() && (answer.front() == '-' || answer.front() == '+')) answer.remove_prefix(1);
  if (answer.empty() || answer.size() > AnswerLength) return std::nullopt;
  int number = 0;
  for (char ch : answer) {
    if (!IsDigit(ch)) return std::nullopt;
    number = number * 10 + (ch - '0');  // at most five digits: no overflow
  }
  if (number == 0 || number > count) return std::nullopt;
  return number;
}

std::optional<int> AskProjectNumber(std::string_view title, std::string_view prompt, int count) {
  Console& crt = Crt();
  crt.WriteLn(title);
  crt.WriteLn("THE AVAILABLE PROJECT NUMBERS ARE FROM (0 - " + std::to_string(count) + ").");
  crt.WriteLn("PRESS [RETURN] OR ENTER 0 (ZERO) TO EXIT.");
  crt.Write(prompt);
  PString<AnswerLength> answer;
  EditLine(answer, AnswerLength);
  return ProjectNumberFromAnswer(answer.View(), count);
}

}  // namespace kovra
