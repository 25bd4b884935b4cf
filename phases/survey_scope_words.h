#pragma once
#include <string_view>

namespace kovra {

// The words for the scope complexity 1..8, from "easy" to "painful".
inline constexpr std::string_view ScopeWords[8] = {"easy",        "practical", "workable",  "difficult",
                                                   "troublesome", "complex",   "elaborate", "painful"};

// The word for a stored scope complexity; a value outside 1..8 (a damaged
// project file) has no word and gives an empty text.
std::string_view ScopeWord(int scopeComplexity);

// [B] on the survey screen: the next complexity, 8 (or anything above)
// going round to 1.
int NextScopeComplexity(int scopeComplexity);

}  // namespace kovra
