#pragma once

namespace kovra {
struct ProjectRecord;

// The survey questionnaire; ends with the question that sets or clears
// the survey flag.
void SurveyPhase(ProjectRecord& project);
// SURVEY.REP, the statement of feasibility.
void WriteSurveyReport(const ProjectRecord& project);

}  // namespace kovra
