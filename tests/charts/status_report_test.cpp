#include "charts/status_report.h"

#include <gtest/gtest.h>

#include <string>

#include "common/console.h"
#include "common/scripted_console.h"
#include "project/project_record.h"

namespace kovra {
namespace {

std::string Row(int row) {
  std::string text = Crt().RowText(row);
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

ProjectRecord NewProject() {
  ProjectRecord project{};
  NewProjectDefaults(project);
  project.ProjectName = "Inventory Control";
  return project;
}

// Runs the report until the key of the given page is due, so that the
// page can be read; page 2 is the last.
void RunToPage(const ProjectRecord& project, int page) {
  ScriptedBackend& keys = InstallScriptedConsole();
  if (page == 2) keys.Text(" ");
  EXPECT_THROW(ProjectStatusReport(project), ScriptExhausted);
}

TEST(StatusReport, FirstPageOfANewProject) {
  RunToPage(NewProject(), 1);
  EXPECT_EQ(Row(1), std::string(23, ' ') + "KOVRA V1.2 PROJECT STATUS REPORT");
  EXPECT_EQ(Row(3), "PROJECT NAME: Inventory Control");
  EXPECT_EQ(Row(4), "   DEAD LINE: None");
  EXPECT_EQ(Row(6), "ESTIMATED COST $0.00");
  EXPECT_EQ(Row(8), "CONTACT:");
  EXPECT_EQ(Row(9), "     OF:");
  EXPECT_EQ(Row(10), "     AT: 609-");
  EXPECT_EQ(Row(12), "PROJECT REQUEST:");
  EXPECT_EQ(Row(14), "BUSINESS MISSION: To Make Money.");
  EXPECT_EQ(Row(16), "PHASES COMPLETED:");
  const char* phases[] = {"Survey", "Study", "Define", "Evaluate", "Design", "Implement"};
  for (int k = 0; k < 6; ++k) EXPECT_EQ(Row(17 + k), std::string("   ") + phases[k] + "........ In Progress.");
  EXPECT_EQ(Row(24), "Please Press any key to Continue.");
  EXPECT_EQ(Crt().CellAt(1, 1).Attr, 0x1F);
  EXPECT_EQ(Crt().CellAt(80, 25).Attr, 0x1F);
}

TEST(StatusReport, SecondPageOfANewProjectHasNoRequirements) {
  RunToPage(NewProject(), 2);
  EXPECT_EQ(Row(1), "OPERATIONAL REQUIREMENTS:");
  EXPECT_EQ(Row(2), ".......none.");
  EXPECT_EQ(Row(3), "REPORTING REQUIREMENTS:");
  EXPECT_EQ(Row(4), ".......none.");
  EXPECT_EQ(Row(5), "INQUIRY REQUIREMENTS:");
  EXPECT_EQ(Row(6), ".......none.");
  EXPECT_EQ(Row(7), "");
  EXPECT_EQ(Row(8), "Please Press any key to Continue.");
  EXPECT_EQ(Crt().CellAt(1, 1).Attr, 0x1F);
  EXPECT_EQ(Crt().CellAt(1, 2).Attr, 0x1E);
}

TEST(StatusReport, CompletedPhasesCostAndRequirements) {
  ProjectRecord project = NewProject();
  project.PhaseDone[0] = true;
  project.PhaseDone[3] = true;
  Real48::FromDouble(1234.5, project.Survey.EstimatedCost);
  project.Requirements.UserRequirements[0][0] = "Enter orders";
  project.Requirements.FulfilMarks[0][0] = true;
  project.Requirements.UserRequirements[4][0] = "Print invoices";
  project.Requirements.UserRequirements[9][2] = "Stock by item";
  project.Requirements.FulfilMarks[9][2] = true;

  RunToPage(project, 1);
  EXPECT_EQ(Row(6), "ESTIMATED COST $1234.50");
  EXPECT_EQ(Row(17), "   Survey........ Completed.");
  EXPECT_EQ(Row(18), "   Study........ In Progress.");
  EXPECT_EQ(Row(20), "   Evaluate........ Completed.");

  RunToPage(project, 2);
  EXPECT_EQ(Row(1), "OPERATIONAL REQUIREMENTS:");
  EXPECT_EQ(Row(2), "Enter orders..... REQUIREMENT MET");
  EXPECT_EQ(Row(3), "Print invoices..... must be fulfilled");
  EXPECT_EQ(Row(4), "REPORTING REQUIREMENTS:");
  EXPECT_EQ(Row(5), ".......none.");
  EXPECT_EQ(Row(6), "INQUIRY REQUIREMENTS:");
  EXPECT_EQ(Row(7), "Stock by item..... REQUIREMENT MET");
}

TEST(StatusReport, ALongRequirementListScrolls) {
  ProjectRecord project = NewProject();
  for (int line = 0; line < 10; ++line) {
    for (int category = 0; category < 3; ++category) {
      project.Requirements.UserRequirements[line][category] = "Need " + std::to_string(category * 10 + line + 1);
    }
  }
  RunToPage(project, 2);
  // 33 lines, the empty line and the prompt: the first ten went off the top.
  EXPECT_EQ(Row(25), "Please Press any key to Continue.");
  EXPECT_EQ(Row(24), "");
  EXPECT_EQ(Row(23), "Need 30..... must be fulfilled");
  EXPECT_EQ(Row(1), "Need 10..... must be fulfilled");
}

}  // namespace
}  // namespace kovra
