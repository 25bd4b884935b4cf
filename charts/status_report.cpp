/*
 * Shows a project's status as two console pages in a fixed order, each waiting for a key before
 * control moves on. The summary page places its text at fixed positions, while the requirements
 * page writes successive lines because its length varies. Both only read the record.
 */
#include "charts/status_report.h"

#include <string>

#include "charts/phase_names.h"
#include "common/console.h"
#include "shell/amount_text.h"
#include "shell/keys.h"
#include "shell/work_screen.h"

namespace kovra {
namespace {

void SummaryPage(const ProjectRecord& project) {
  Console& crt = Crt();
  OpenWorkScreen();
  crt.WriteAt(24, 1, "KOVRA V1.2 PROJECT STATUS REPORT");
  crt.WriteAt(1, 3, "PROJECT NAME: " + project.ProjectName.str());
  crt.WriteAt(4, 4, "DEAD LINE: " + project.Study.Deadline.str());
  crt.WriteAt(1, 6, "ESTIMATED COST $" + MoneyText(project.Survey.EstimatedCost));
  crt.WriteAt(1, 8, "CONTACT: " + project.Survey.ContactName.str());
  crt.WriteAt(6, 9, "OF: " + project.Survey.ContactCompany.str());
  crt.WriteAt(6, 10, "AT: " + project.Survey.ContactPhone.str());
  crt.WriteAt(1, 12, "PROJECT REQUEST: " + project.Survey.Request.str());
  crt.WriteAt(1, 14, "BUSINESS MISSION: " + project.Study.Mission.str());
  crt.WriteAt(1, 16, "PHASES COMPLETED: ");
  // The six phases take rows 17 to 22, which leaves row 24 free for the key prompt.
  for (int k = 0; k < PhaseCount; ++k) {
    crt.WriteAt(4, 17 + k,
                std::string(PhaseNames[static_cast<std::size_t>(k)]) +
                    (project.PhaseDone[k] ? "........ Completed." : "........ In Progress."));
  }
  crt.GotoXY(1, 24);
  PressAnyKey();
}

// Written line by line from the top; a long list scrolls the screen.
void RequirementsPage(const RequirementsBlock& requirements) {
  static constexpr const char* kHeadings[RequirementCategories] = {
      "OPERATIONAL REQUIREMENTS:", "REPORTING REQUIREMENTS:", "INQUIRY REQUIREMENTS:"};
  Console& crt = Crt();
  crt.ClrScr();
  // Categories count from 1 here but the arrays start at 0, hence the category - 1 in each lookup.
  for (int category = 1; category <= RequirementCategories; ++category) {
    crt.TextColor(15);
    crt.WriteLn(kHeadings[category - 1]);
    crt.TextColor(14);
    // Set once a non-blank line is found; a category whose lines are all blank prints "none"
    // instead.
    bool any = false;
    for (int line = 0; line < RequirementLines; ++line) {
      const PString<30>& text = requirements.UserRequirements[line][category - 1];
      // Blank entries can lie between filled ones, so the loop skips them and goes on rather than
      // stopping.
      if (text.Empty()) continue;
      any = true;
      // The mark shares both indices with its text, so the two arrays must stay in step.
      const bool met = requirements.FulfilMarks[line][category - 1];
      crt.WriteLn(text.str() + (met ? "..... REQUIREMENT MET" : "..... must be fulfilled"));
    }
    if (!any) crt.WriteLn(".......none.");
  }
  crt.TextColor(15);
  crt.WriteLn();
  PressAnyKey();
}

}  // namespace

void ProjectStatusReport(const ProjectRecord& project) {
  SummaryPage(project);
  RequirementsPage(project.Requirements);
}

}  // namespace kovra
