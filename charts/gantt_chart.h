#pragma once
#include "project/project_record.h"

namespace kovra {

// The Gantt chart of the six phases: the bar of the marked phase is
// stretched with Right and Left and moved with + and -, Up and Down (or
// the letters H, P, K, M, as the arrow keys' codes read) choose the phase,
// X leaves. Bars stay within the chart's 57 units. A bar is written back
// to the record only when it is edited.
void EditGanttChart(GanttBar (&bars)[PhaseCount], const PString<30>& projectName, const PString<8>& deadline);

}  // namespace kovra
