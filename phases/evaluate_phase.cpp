#include "phases/evaluate_phase.h"

#include "phases/evaluate_assessment.h"
#include "phases/evaluate_tech_requirements.h"
#include "phases/phase_screen_kit.h"
#include "phases/rfp.h"
#include "project/project_record.h"
#include "shell/menu_window.h"
#include "shell/title_and_children.h"
#include "shell/workbench_menus.h"

namespace kovra {
namespace {

constexpr int EvaluateFlag = 3;      // the evaluate phase's place in PhaseDone
constexpr int PurchasesRequired = 3;  // the last of the four assessment answers

}  // namespace

void EvaluatePhase(ProjectRecord& project) {
  for (;;) {
    switch (MenuPass(EvaluateMenuTable())) {
      case '1':
        EditTechRequirements(project);
        break;
      case '2':
        AssessFeasibility(project);
        break;
      case '3':
        // Requests for proposals only make sense when something is bought.
        if (project.Technical.Assessment[PurchasesRequired]) GenerateRfps(project);
        break;
      case '4':
        RunHelpViewer();
        break;
      case 'Q':
        project.PhaseDone[EvaluateFlag] =
            PhaseQuestionnaire("EVALUATION PHASE QUESTIONNAIRE", "Is the Evaluation Phase Done (Y/N) ?");
        return;
      default:
        break;
    }
  }
}

}  // namespace kovra
