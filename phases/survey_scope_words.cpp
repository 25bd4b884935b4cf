/*
 * Turns a stored complexity number into its word and steps the number round from 1 to 8.
 */
#include "phases/survey_scope_words.h"

namespace kovra {

std::string_view ScopeWord(int scopeComplexity) {
  if (scopeComplexity < 1 || scopeComplexity > 8) return {};
  return ScopeWords[scopeComplexity - 1];
}

int NextScopeComplexity(int scopeComplexity) {
  const int next = scopeComplexity + 1;
  return next > 8 ? 1 : next;
}

}  // namespace kovra
