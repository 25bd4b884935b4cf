#include "common/console.h"
#include "phases/define_phase.h"
#include "phases/requirement_screen.h"
#include "phases/requirement_table.h"
#include "project/project_record.h"

namespace kovra {

void FulfilRequirements(ProjectRecord& project) {
  RequirementsBlock& requirements = project.Requirements;
  const RequirementScreen screen(requirements, RequirementScreen::Kind::Fulfil);
  // Enter marks the line fulfilled or takes the mark away, empty lines too.
  RunListEditor(screen.Editor({{'\r', [&](const ListPlace& at) {
                                  Bool8& mark = FulfilMark(requirements, at.Line, at.Page);
                                  mark = !mark;
                                  screen.ShowPage(at.Page);
                                }}}));
}

}  // namespace kovra
