/*
 * Defines the phase labels that the pie chart and status report index by phase.
 */
#include "charts/phase_names.h"

namespace kovra {

const std::array<std::string_view, PhaseCount> PhaseNames = {"Survey",   "Study",  "Define",
                                                             "Evaluate", "Design", "Implement"};

}  // namespace kovra
