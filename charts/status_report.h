#pragma once
#include "project/project_record.h"

namespace kovra {

// The project's status on two text pages: the survey's facts and the
// phases completed, then every user requirement with whether it is met.
void ProjectStatusReport(const ProjectRecord& project);

}  // namespace kovra
