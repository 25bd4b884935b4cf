#pragma once
#include <functional>

namespace kovra {
struct ProjectRecord;

// What the project management menu hands the loaded project to. The
// program wires them, so that the project store does not depend on the
// subsystems that work on the project.
struct ProjectMenuActions {
  std::function<void(ProjectRecord&)> EditProject;       // key 2: the project editing menu
  std::function<void(ProjectRecord&)> ProjectUtilities;  // key 6: status, Gantt and pie chart
};

// The project management menu: owns the project record while it is open;
// loads, creates, saves, kills and lists the projects of KOVRAPRJ.DBF.
void ProjectManagementMenu(const ProjectMenuActions& actions);

}  // namespace kovra
