/*
 * Runs the study menu on the project's study block: each editing key hands the block to an editor
 * that changes it in place, and leaving stores the closing questionnaire's answer as the study
 * flag.
 */
#include "phases/study_phase.h"

#include "phases/phase_questionnaire.h"
#include "phases/study_pieces_editor.h"
#include "phases/study_problem_list.h"
#include "phases/study_text_editors.h"
#include "project/project_record.h"
#include "shell/help_launcher.h"
#include "shell/menu_loop.h"
#include "shell/workbench_menus.h"

namespace kovra {

void StudyPhase(ProjectRecord& project) {
  StudyBlock& study = project.Study;
  RunMenuLoop(StudyMenuTable(),
              {{'1', [&] { EditDeadline(study); }},
               {'2', [&] { EditMission(study); }},
               {'3', [&] { EditPieces(study); }},
               {'4', [&] { EditProblems(study); }},
               {'5', RunHelpViewer}},
              {.Leaving = [&] {
                // Assigned on each exit, so a later no clears a flag set earlier.
                project.PhaseFlag(Phase::Study) =
                    PhaseQuestionnaire("STUDY PHASE QUESTIONNAIRE", "Is the Study Phase Done (Y/N) ?");
                return true;
              }});
}

}  // namespace kovra
