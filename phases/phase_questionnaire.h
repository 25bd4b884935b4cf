#pragma once
#include <string_view>

namespace kovra {

// The closing questionnaire of a phase: text colour 14, cleared screen,
// the title at (20,8), then the yes/no question at (20,12); true for Y.
bool PhaseQuestionnaire(std::string_view title, std::string_view question);

}  // namespace kovra
