#include "phases/define_phase.h"

#include "common/console.h"
#include "phases/phase_screen_kit.h"
#include "phases/requirement_screen.h"
#include "phases/requirement_table.h"
#include "project/project_record.h"

namespace kovra {
void DefinePhase(ProjectRecord& project) {
  Console& crt = Crt();
  RequirementsBlock& requirements = project.Requirements;
  RequirementScreen screen(requirements, RequirementScreen::Kind::Define);
  for (;;) {
    screen.ShowArrow();
    bool extended = false;
    const char key = ReadUpcasedKey(extended);
    if (extended) {
      screen.Navigate(key);
    } else if (key == 'E') {
      PString<30>& requirement = Requirement(requirements, screen.Line(), screen.Category());
      EditLineAt(screen.TextColumn(), screen.TextRow(), requirement, 30);
      // EditLine leaves the old characters past the new end on the screen;
      // show the page as it is now stored.
      screen.ChangePage();
    } else if (key == 'X') {
      project.PhaseFlag(Phase::Define) =
          PhaseQuestionnaire("DEFINE PHASE QUESTIONNAIRE", "Is the Define Phase Done (Y/N) ?");
      break;
    }
  }
  crt.TextColor(15);
}

}  // namespace kovra
