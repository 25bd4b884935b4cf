/*
 * Lets the analyst edit the user requirements on the shared requirement screen, then stores the
 * answer of the closing question as the define flag. The flag is overwritten on each visit, so
 * answering N clears one set earlier.
 */
#include "phases/define_phase.h"

#include "common/console.h"
#include "common/pstring.h"
#include "phases/phase_questionnaire.h"
#include "phases/requirement_screen.h"
#include "phases/requirement_table.h"
#include "project/project_record.h"
#include "shell/edit_line.h"

namespace kovra {
void DefinePhase(ProjectRecord& project) {
  RequirementsBlock& requirements = project.Requirements;
  const RequirementScreen screen(requirements, RequirementScreen::Kind::Define);
  RunListEditor(screen.Editor({{'E', [&](const ListPlace& at) {
                                  // The page number doubles as the category.
                                  PString<30>& requirement = Requirement(requirements, at.Line, at.Page);
                                  EditField(RequirementScreen::TextColumn, at.Row, requirement, 30);
                                }}}));
  project.PhaseFlag(Phase::Define) =
      PhaseQuestionnaire("DEFINE PHASE QUESTIONNAIRE", "Is the Define Phase Done (Y/N) ?");
  Crt().TextColor(15);
}

}  // namespace kovra
