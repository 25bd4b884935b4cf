/*
 * Binds the keys of the evaluate menu to actions on one project and, on leaving, records whether
 * the phase is done.
 */
#include "phases/evaluate_phase.h"

#include "phases/evaluate_assessment.h"
#include "phases/evaluate_tech_requirements.h"
#include "phases/phase_questionnaire.h"
#include "phases/rfp.h"
#include "project/project_record.h"
#include "shell/help_launcher.h"
#include "shell/menu_loop.h"
#include "shell/workbench_menus.h"

namespace kovra {
namespace {

// Counted from 0, so it is the answer that D toggles on the assessment screen.
constexpr int PurchasesRequired = 3;  // the last of the four assessment answers

}  // namespace

void EvaluatePhase(ProjectRecord& project) {
  RunMenuLoop(EvaluateMenuTable(),
              {{'1', [&] { EditTechRequirements(project); }},
               {'2', [&] { AssessFeasibility(project); }},
               // Requests for proposals only make sense when something is bought.
               {'3',
                [&] {
                  // Looked up at each key press, so a change made under key 2 counts at once;
                  // while the answer is false, key 3 does nothing.
                  if (project.Technical.Assessment[PurchasesRequired]) GenerateRfps(project);
                }},
               {'4', RunHelpViewer}},
              {.Leaving = [&] {
                // The flag is overwritten on each leaving, so a later no clears an earlier yes.
                project.PhaseFlag(Phase::Evaluate) =
                    PhaseQuestionnaire("EVALUATION PHASE QUESTIONNAIRE", "Is the Evaluation Phase Done (Y/N) ?");
                return true;
              }});
}

}  // namespace kovra
