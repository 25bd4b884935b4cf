#include "phases/study_phase.h"

#include "phases/phase_screen_kit.h"
#include "phases/study_pieces_editor.h"
#include "phases/study_problem_list.h"
#include "phases/study_text_editors.h"
#include "project/project_record.h"
#include "shell/menu_window.h"
#include "shell/title_and_children.h"
#include "shell/workbench_menus.h"

namespace kovra {

void StudyPhase(ProjectRecord& project) {
  StudyBlock& study = project.Study;
  for (;;) {
    switch (MenuPass(StudyMenuTable())) {
      case '1':
        EditDeadline(study);
        break;
      case '2':
        EditMission(study);
        break;
      case '3':
        EditPieces(study);
        break;
      case '4':
        EditProblems(study);
        break;
      case '5':
        RunHelpViewer();
        break;
      case 'Q':
        project.PhaseDone[1] = PhaseQuestionnaire("STUDY PHASE QUESTIONNAIRE", "Is the Study Phase Done (Y/N) ?");
        return;
      default:
        break;
    }
  }
}

}  // namespace kovra
