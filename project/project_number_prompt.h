#pragma once
#include <optional>
#include <string_view>

namespace kovra {

// The project number an answer at the load or kill prompt asks for, among
// `count` stored projects: a whole number whose sign is dropped, from 1 to
// count. Anything else (empty, 0, not a number, above count) is no number.
std::optional<int> ProjectNumberFromAnswer(std::string_view answer, int count);

// The head of the load and kill screens: the title, the range of numbers
// and how to leave, then the prompt; reads the answer (at most five
// characters) and returns the number it asks for.
std::optional<int> AskProjectNumber(std::string_view title, std::string_view prompt, int count);

}  // namespace kovra
