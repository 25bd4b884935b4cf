#pragma once
#include "project/project_record.h"

namespace kovra {

// The Gantt chart has 57 time units: a bar ends at unit 56 at the latest.
inline constexpr int ChartUnits = 57;

// A bar as the chart can draw it. A bar of a damaged record (a start past
// the chart, a length of 0, an end past unit 56) is moved to the last unit
// at most and cut to the chart, at least one unit long.
GanttBar DrawableBar(const GanttBar& bar);

// The planned time of a bar for the pie chart: its length cut to the
// chart's end, as for DrawableBar, but a length of 0 stays 0.
int PlannedLength(const GanttBar& bar);

}  // namespace kovra
