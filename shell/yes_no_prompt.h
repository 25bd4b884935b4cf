#pragma once
#include <string_view>

namespace kovra {

// Whether the key that answers a question is written back after it.
enum class AnswerEcho { Echoed, Silent };

// Reads the one-key answer to a yes/no question that stands on the screen:
// true for Y or y; every other key, an extended key included, is no.
// Echoed, the key is written at the cursor upper-cased (an extended key
// never is).
bool ReadYesAnswer(AnswerEcho echo);

// The one-key yes/no question: the question at the cursor (no line end),
// then its answer.
bool YesNoPrompt(std::string_view question, AnswerEcho echo = AnswerEcho::Echoed);

// The same with the question at (column, row).
bool YesNoPromptAt(int column, int row, std::string_view question, AnswerEcho echo = AnswerEcho::Echoed);

}  // namespace kovra
