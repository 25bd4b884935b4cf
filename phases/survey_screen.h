#pragma once

namespace kovra {
struct ProjectRecord;

// The survey questionnaire drawn in full: labels and the command box in
// colour 15 on 1, then the project's current values in colour 14, each
// over its underscores.
void DrawSurveyScreen(const ProjectRecord& project);

}  // namespace kovra
