/*
 * Plays the project status report against scripted keys and compares the rows and colours it
 * leaves on the screen. RunToPage supplies only the keys that get the report past the earlier
 * prompts, so the report halts at the next prompt with ScriptExhausted and its page stays behind
 * in Crt(). The checks after it read that shared screen, so they must follow the run they belong
 * to. Rows and columns count from 1.
 */
#include "charts/status_report.h"

#include <gtest/gtest.h>

#include <string>

#include "common/console.h"
#include "common/scripted_console.h"
#include "project/project_record.h"
#include "tests/charts/new_project.h"
#include "tests/support/screen_text.h"

namespace kovra {
namespace {

using testing::NewProject;
using testing::TrimmedRow;

// Runs the report until the key of the given page is due, so that the
// page can be read; page 2 is the last.
void RunToPage(const ProjectRecord& project, int page) {
  // Page 1 needs no key at all, since the first prompt finds the script empty; page 2 needs one
  // blank to answer that prompt.
  ScriptedBackend& keys = InstallScriptedConsole();
  if (page == 2) keys.Text(" ");
  // The exception is the expected way out; a report that returned without waiting for the key
  // fails here.
  EXPECT_THROW(ProjectStatusReport(project), ScriptExhausted);
}

TEST(StatusReport, FirstPageOfANewProject) {
  RunToPage(NewProject(), 1);
  // Blanks on the left count: 23 of them put the title at column 24.
  EXPECT_EQ(TrimmedRow(1), std::string(23, ' ') + "KOVRA V1.2 PROJECT STATUS REPORT");
  EXPECT_EQ(TrimmedRow(3), "PROJECT NAME: Inventory Control");
  EXPECT_EQ(TrimmedRow(4), "   DEAD LINE: None");
  EXPECT_EQ(TrimmedRow(6), "ESTIMATED COST $0.00");
  EXPECT_EQ(TrimmedRow(8), "CONTACT:");
  EXPECT_EQ(TrimmedRow(9), "     OF:");
  EXPECT_EQ(TrimmedRow(10), "     AT: 609-");
  EXPECT_EQ(TrimmedRow(12), "PROJECT REQUEST:");
  EXPECT_EQ(TrimmedRow(14), "BUSINESS MISSION: To Make Money.");
  EXPECT_EQ(TrimmedRow(16), "PHASES COMPLETED:");
  const char* phases[] = {"Survey", "Study", "Define", "Evaluate", "Design", "Implement"};
  // Phase k stands on row 17 + k, from Survey on 17 to Implement on 22.
  for (int k = 0; k < 6; ++k) EXPECT_EQ(TrimmedRow(17 + k), std::string("   ") + phases[k] + "........ In Progress.");
  EXPECT_EQ(TrimmedRow(24), "Please Press any key to Continue.");
  // An attribute is background * 16 + foreground, so 0x1F is colour 15 on colour 1. Testing two
  // opposite corners shows that the colours reach the whole 80 by 25 screen.
  EXPECT_EQ(Crt().CellAt(1, 1).Attr, 0x1F);
  EXPECT_EQ(Crt().CellAt(80, 25).Attr, 0x1F);
}

TEST(StatusReport, SecondPageOfANewProjectHasNoRequirements) {
  RunToPage(NewProject(), 2);
  EXPECT_EQ(TrimmedRow(1), "OPERATIONAL REQUIREMENTS:");
  EXPECT_EQ(TrimmedRow(2), ".......none.");
  EXPECT_EQ(TrimmedRow(3), "REPORTING REQUIREMENTS:");
  EXPECT_EQ(TrimmedRow(4), ".......none.");
  EXPECT_EQ(TrimmedRow(5), "INQUIRY REQUIREMENTS:");
  EXPECT_EQ(TrimmedRow(6), ".......none.");
  EXPECT_EQ(TrimmedRow(7), "");
  EXPECT_EQ(TrimmedRow(8), "Please Press any key to Continue.");
  EXPECT_EQ(Crt().CellAt(1, 1).Attr, 0x1F);
  // The lines under a heading keep background 1 but use foreground 14, where the heading has 15.
  EXPECT_EQ(Crt().CellAt(1, 2).Attr, 0x1E);
}

TEST(StatusReport, CompletedPhasesCostAndRequirements) {
  ProjectRecord project = NewProject();
  project.PhaseDone[0] = true;
  // Index 3 is the fourth phase, Evaluate, hence row 17 + 3 = 20 below.
  project.PhaseDone[3] = true;
  Real48::FromDouble(1234.5, project.Survey.EstimatedCost);
  // The subscripts are line, then category: 0 operational, 1 reporting, 2 inquiry.
  project.Requirements.UserRequirements[0][0] = "Enter orders";
  project.Requirements.FulfilMarks[0][0] = true;
  project.Requirements.UserRequirements[4][0] = "Print invoices";
  project.Requirements.UserRequirements[9][2] = "Stock by item";
  project.Requirements.FulfilMarks[9][2] = true;

  RunToPage(project, 1);
  EXPECT_EQ(TrimmedRow(6), "ESTIMATED COST $1234.50");
  EXPECT_EQ(TrimmedRow(17), "   Survey........ Completed.");
  EXPECT_EQ(TrimmedRow(18), "   Study........ In Progress.");
  EXPECT_EQ(TrimmedRow(20), "   Evaluate........ Completed.");

  // The second run starts the report again from page 1 with a new script.
  RunToPage(project, 2);
  EXPECT_EQ(TrimmedRow(1), "OPERATIONAL REQUIREMENTS:");
  EXPECT_EQ(TrimmedRow(2), "Enter orders..... REQUIREMENT MET");
  EXPECT_EQ(TrimmedRow(3), "Print invoices..... must be fulfilled");
  EXPECT_EQ(TrimmedRow(4), "REPORTING REQUIREMENTS:");
  EXPECT_EQ(TrimmedRow(5), ".......none.");
  EXPECT_EQ(TrimmedRow(6), "INQUIRY REQUIREMENTS:");
  EXPECT_EQ(TrimmedRow(7), "Stock by item..... REQUIREMENT MET");
}

TEST(StatusReport, ALongRequirementListScrolls) {
  ProjectRecord project = NewProject();
  for (int line = 0; line < 10; ++line) {
    for (int category = 0; category < 3; ++category) {
      // Numbers run through the categories in turn: 1 to 10, 11 to 20, 21 to 30.
      project.Requirements.UserRequirements[line][category] = "Need " + std::to_string(category * 10 + line + 1);
    }
  }
  RunToPage(project, 2);
  // 33 lines, the empty line and the prompt: the first ten went off the top.
  EXPECT_EQ(TrimmedRow(25), "Please Press any key to Continue.");
  EXPECT_EQ(TrimmedRow(24), "");
  EXPECT_EQ(TrimmedRow(23), "Need 30..... must be fulfilled");
  EXPECT_EQ(TrimmedRow(1), "Need 10..... must be fulfilled");
}

}  // namespace
}  // namespace kovra
