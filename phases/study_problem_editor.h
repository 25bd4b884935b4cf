#pragma once

namespace kovra {
struct ProblemEntry;

// One business problem on its own screen: problem, cause and effect
// edited in that order.
void EditProblem(ProblemEntry& entry);

}  // namespace kovra
