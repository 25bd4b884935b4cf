#pragma once
#include <optional>
#include <string_view>

namespace kovra {

// The head of the load and kill screens: the title, the range of numbers
// and how to leave, then the prompt; reads the answer (a record number of
// at most five characters) and returns the project it asks for among
// `count` stored projects, 1 to count. Anything else (empty, 0, not a
// number, above count) is no project.
std::optional<int> AskProjectNumber(std::string_view title, std::string_view prompt, int count);

}  // namespace kovra
