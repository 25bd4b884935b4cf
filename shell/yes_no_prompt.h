#pragma once
#include <string_view>

namespace kovra {

// The one-key yes/no question: the question at the cursor (no line end),
// one key read, upper-cased and echoed; true for Y. Every other key, an
// extended key included, is no.
bool YesNoPrompt(std::string_view question);

}  // namespace kovra
