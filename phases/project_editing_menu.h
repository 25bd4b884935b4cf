#pragma once
#include <functional>

namespace kovra {
struct ProjectRecord;

// What the editing menu's keys run: the phases, their report writers, the
// help viewer, the design menu and Construct Prototype. The program runs
// the real ones (PhaseSteps()); a test can stand in its own.
struct EditingMenuSteps {
  std::function<void(ProjectRecord&)> SurveyPhase;
  std::function<void(ProjectRecord&)> StudyPhase;
  std::function<void(ProjectRecord&)> DefinePhase;
  std::function<void(ProjectRecord&)> EvaluatePhase;
  std::function<void(const ProjectRecord&)> WriteSurveyReport;
  std::function<void(const ProjectRecord&)> WriteStudyReport;
  std::function<void(const ProjectRecord&)> WriteDefineReport;
  std::function<void(const ProjectRecord&)> WriteEvaluateReport;
  std::function<void(const ProjectRecord&)> WritePurchaseReport;
  std::function<void()> RunHelpViewer;
  std::function<void(ProjectRecord&)> DesignMenu;
  std::function<void(ProjectRecord&)> ConstructPrototype;
};

// The real phases, report writers and help viewer.
const EditingMenuSteps& PhaseSteps();

// The hub of the loaded project: gates the six phases in order and offers
// each analysis phase's report when the phase is done.
void ProjectEditingMenu(ProjectRecord& project);
void ProjectEditingMenu(ProjectRecord& project, const EditingMenuSteps& steps);

}  // namespace kovra
