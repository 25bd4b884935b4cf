#pragma once

namespace kovra {
struct ProjectRecord;

// The evaluate menu (technical requirements, feasibility, requests for
// proposals); ends with the question that sets or clears the evaluate flag.
void EvaluatePhase(ProjectRecord& project);
// EVALUATE.REP.
void WriteEvaluateReport(const ProjectRecord& project);

}  // namespace kovra
