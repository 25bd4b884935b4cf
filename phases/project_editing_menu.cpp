#include "phases/project_editing_menu.h"

#include <optional>
#include <string_view>
#include <vector>

#include "codegen/implement_system.h"
#include "common/console.h"
#include "design/design_menu.h"
#include "phases/define_phase.h"
#include "phases/evaluate_phase.h"
#include "phases/rfp.h"
#include "phases/study_phase.h"
#include "phases/survey_phase.h"
#include "project/project_record.h"
#include "shell/help_launcher.h"
#include "shell/menu_loop.h"
#include "shell/workbench_menus.h"
#include "shell/yes_no_prompt.h"

namespace kovra {
namespace {

using ReportWriter = std::function<void(const ProjectRecord&)> EditingMenuSteps::*;

// A report offered when the phase comes back done.
struct ReportOffer {
  int Column;
  int Row;
  std::string_view Question;
  ReportWriter Writer;
};

// One phase key of the menu: the phase whose flag opens it, the refusal
// when that flag is clear, and what runs behind it.
struct PhaseKey {
  char Key;
  std::optional<Phase> Predecessor;
  std::string_view Refusal;
  Phase Own;
  std::function<void(ProjectRecord&)> EditingMenuSteps::*Run;
  std::optional<int> OfferColour;
  std::vector<ReportOffer> Offers;
};

const std::vector<PhaseKey>& PhaseKeys() {
  static const std::vector<PhaseKey> keys = {
      {'1',
       std::nullopt,
       "",
       Phase::Survey,
       &EditingMenuSteps::SurveyPhase,
       std::nullopt,
       {{20, 16, "Generate Statement of Feasibility (Y/N) ?", &EditingMenuSteps::WriteSurveyReport}}},
      {'2',
       Phase::Survey,
       "Complete Survey First.",
       Phase::Study,
       &EditingMenuSteps::StudyPhase,
       std::nullopt,
       {{20, 14, "Generate Study Phase Report (Y/N) ?", &EditingMenuSteps::WriteStudyReport}}},
      {'3',
       Phase::Study,
       "Complete Study Phase.",
       Phase::Define,
       &EditingMenuSteps::DefinePhase,
       14,
       {{20, 14, "Generate Statement of User Requirements (Y/N) ?", &EditingMenuSteps::WriteDefineReport}}},
      {'4',
       Phase::Define,
       "Complete Define Phase.",
       Phase::Evaluate,
       &EditingMenuSteps::EvaluatePhase,
       std::nullopt,
       {{20, 14, "Generate Evaluation Report (Y/N) ?", &EditingMenuSteps::WriteEvaluateReport},
        {20, 16, "Generate Purchaser Evaluation Summary (Y/N) ?", &EditingMenuSteps::WritePurchaseReport}}},
      {'5',
       Phase::Evaluate,
       "Complete Evaluation Phase",
       Phase::Design,
       &EditingMenuSteps::DesignMenu,
       std::nullopt,
       {}},
      {'6',
       Phase::Design,
       "Complete the Design Phase",
       Phase::Implement,
       &EditingMenuSteps::ConstructPrototype,
       std::nullopt,
       {}},
  };
  return keys;
}

// Runs the phase, then offers its reports when the phase came back done.
void RunPhaseKey(const PhaseKey& key, ProjectRecord& project, const EditingMenuSteps& steps) {
  if (key.Run == nullptr) return;
  (steps.*key.Run)(project);
  if (!project.PhaseFlag(key.Own)) return;
  Console& crt = Crt();
  if (key.OfferColour) crt.TextColor(*key.OfferColour);
  for (const ReportOffer& offer : key.Offers) {
    if (YesNoPromptAt(offer.Column, offer.Row, offer.Question)) (steps.*offer.Writer)(project);
  }
}

// The design menu on the record's design block, with the requirements it
// marks fulfilled.
void RunDesignMenu(ProjectRecord& project) {
  DesignMenu(project.Design, project.Requirements, project.PhaseFlag(Phase::Design),
             [&project](RequirementsBlock&) { FulfilRequirements(project); });
}

// The design and requirements blocks and the implement flag, handed to the
// implementation driver.
void ConstructPrototype(ProjectRecord& project) {
  ImplementSystem(project.Design, project.Requirements, project.PhaseFlag(Phase::Implement));
}

}  // namespace

const EditingMenuSteps& PhaseSteps() {
  static const EditingMenuSteps steps{
      SurveyPhase,       StudyPhase,          DefinePhase,         EvaluatePhase, WriteSurveyReport, WriteStudyReport,
      WriteDefineReport, WriteEvaluateReport, WritePurchaseReport, RunHelpViewer, RunDesignMenu,     ConstructPrototype,
  };
  return steps;
}

void ProjectEditingMenu(ProjectRecord& project) { ProjectEditingMenu(project, PhaseSteps()); }

void ProjectEditingMenu(ProjectRecord& project, const EditingMenuSteps& steps) {
  std::vector<MenuAction> actions;
  for (const PhaseKey& key : PhaseKeys()) {
    MenuAction action{key.Key, [&key, &project, &steps] { RunPhaseKey(key, project, steps); }};
    // Each key looks at the flag of the phase just before it only.
    if (key.Predecessor) {
      action.RefusedWhen = [&key, &project] { return !project.PhaseFlag(*key.Predecessor); };
      action.Refusal = {.Column = 30, .Row = 23, .Text = key.Refusal, .Milliseconds = 1000, .EndsLine = true};
    }
    actions.push_back(std::move(action));
  }
  actions.push_back({'7', [&steps] { steps.RunHelpViewer(); }});
  RunMenuLoop(ProjectEditingMenuTable(), actions);
}

}  // namespace kovra
