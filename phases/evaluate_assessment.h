#pragma once

namespace kovra {
struct ProjectRecord;

// The feasibility assessment screen (evaluate menu key 2): A to D toggle
// the four answers, X leaves.
void AssessFeasibility(ProjectRecord& project);

}  // namespace kovra
