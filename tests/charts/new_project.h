#pragma once
#include "project/project_record.h"

namespace kovra::testing {

// A project as Edit creates it, named "Inventory Control".
inline ProjectRecord NewProject() {
  ProjectRecord project{};
  NewProjectDefaults(project);
  project.ProjectName = "Inventory Control";
  return project;
}

}  // namespace kovra::testing
