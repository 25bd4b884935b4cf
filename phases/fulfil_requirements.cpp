#include "common/console.h"
#include "phases/define_phase.h"
#include "phases/phase_screen_kit.h"
#include "phases/requirement_screen.h"
#include "phases/requirement_table.h"
#include "project/project_record.h"

namespace kovra {

void FulfilRequirements(ProjectRecord& project) {
  RequirementsBlock& requirements = project.Requirements;
  RequirementScreen screen(requirements, RequirementScreen::Kind::Fulfil);
  for (;;) {
    screen.ShowArrow();
    bool extended = false;
    const char key = ReadUpcasedKey(extended);
    if (extended) {
      screen.Navigate(key);
    } else if (key == '\r') {
      Bool8& mark = FulfilMark(requirements, screen.Line(), screen.Category());
      mark = !mark;
      screen.ShowPage();
    } else if (key == 'X') {
      break;
    }
  }
  Crt().TextColor(15);
}

}  // namespace kovra
