#pragma once
#include "project/project_record.h"

namespace kovra {

// The project utilities menu over the loaded project: the status report,
// the Gantt chart (the only one that changes the record) and the pie chart.
void ProjectUtilities(ProjectRecord& project);

}  // namespace kovra
