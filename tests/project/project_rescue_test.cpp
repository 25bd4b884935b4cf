#include "project/project_rescue.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "common/file_faults.h"
#include "common/io_error.h"
#include "common/scripted_console.h"
#include "common/terminal_rescue.h"
#include "project/project_management.h"
#include "project/project_operations.h"
#include "tests/project/stored_projects.h"
#include "tests/support/child_run.h"
#include "tests/support/home_folder.h"
#include "tests/support/temp_folder.h"
#include "tests/support/tool_failure_cases.h"

namespace kovra {
namespace {

using namespace kovra::testing;
namespace fs = std::filesystem;

// HOME at a folder of the test's own, with the project's rescue in place.
using HomeFolder = RescueHomeFolder<InstallProjectRescue, RescueProject>;

std::string Said() { return SaidBy(RescueProject); }

const std::string SavedInRescueFile =
    "The project in memory was saved in KOVRARSC.DBF, a project file of one project.\n";

TEST(ProjectRescue, AChangedProjectIsWrittenAsAProjectFileOfOneRecord) {
  TempFolder folder;
  HomeFolder home;
  ProjectRecord project = StoredProject("Inventory Control", 3);
  ProjectRescue rescue(project);
  EXPECT_EQ(RescueProject(0), nullptr) << "nothing loaded yet";
  rescue.Stored();
  EXPECT_EQ(RescueProject(0), nullptr) << "as the file holds it";
  project.Survey.Request = "a change";
  EXPECT_EQ(Said(), SavedInRescueFile);
  EXPECT_EQ(ReadFileBytes("KOVRARSC.DBF"), RecordBytes(project));
  rescue.Stored();  // saved: nothing to rescue
  EXPECT_EQ(RescueProject(0), nullptr);
}

TEST(ProjectRescue, ANewProjectIsInNoFileAndAlwaysWritten) {
  TempFolder folder;
  HomeFolder home;
  ProjectRecord project{};
  NewProjectDefaults(project);
  ProjectRescue rescue(project);
  rescue.Created();
  EXPECT_EQ(Said(), SavedInRescueFile);
  EXPECT_EQ(ReadFileBytes("KOVRARSC.DBF"), RecordBytes(project));
}

TEST(ProjectRescue, AnEarlierRescueFileIsNeverWrittenOver) {
  TempFolder folder;
  HomeFolder home;
  WriteFileBytes("KOVRARSC.DBF", "earlier");
  WriteFileBytes("KOVRARS1.DBF", "earlier too");
  ProjectRecord project = StoredProject("Inventory Control", 0);
  ProjectRescue rescue(project);
  rescue.Created();
  EXPECT_NE(Said().find("saved in KOVRARS2.DBF,"), std::string::npos);
  EXPECT_EQ(ReadFileBytes("KOVRARSC.DBF"), "earlier");
  EXPECT_EQ(ReadFileBytes("KOVRARS1.DBF"), "earlier too");
  EXPECT_EQ(ReadFileBytes("KOVRARS2.DBF"), RecordBytes(project));
}

// The current folder is gone (removed under the running program), so
// nothing can be created in it: the home folder takes the rescue.
TEST(ProjectRescue, AFolderThatTakesNoFileLeavesItToTheHomeFolder) {
  TempFolder folder;
  HomeFolder home;
  ProjectRecord project = StoredProject("Inventory Control", 0);
  ProjectRescue rescue(project);
  rescue.Created();
  fs::create_directory("gone");
  fs::current_path("gone");
  fs::remove(folder.Path() / "gone");
  EXPECT_EQ(Said(), "The project in memory was saved in " + (home.Path() / "KOVRARSC.DBF").string() +
                        ", a project file of one project.\n");
  EXPECT_EQ(ReadFileBytes((home.Path() / "KOVRARSC.DBF").string()), RecordBytes(project));
  fs::current_path(folder.Path());
}

TEST(ProjectRescue, NoFolderAtAllIsSaid) {
  TempFolder folder;
  HomeFolder home;
  fs::remove_all(home.Path());
  ProjectRecord project = StoredProject("Inventory Control", 0);
  ProjectRescue rescue(project);
  rescue.Created();
  fs::create_directory("gone");
  fs::current_path("gone");
  fs::remove(folder.Path() / "gone");
  EXPECT_EQ(Said(), "The project in memory could not be saved, in this folder or in the home folder.\n");
  fs::current_path(folder.Path());
}

// The step runs once: a signal after a run-time error's rescue does not
// write a second rescue file.
TEST(ProjectRescue, TheStepRunsOnceInTheProgramsLife) {
  TempFolder folder;
  HomeFolder home;
  const ProgramRun run = RunInChild([] {
    ProjectRecord project = StoredProject("Inventory Control", 0);
    ProjectRescue rescue(project);
    rescue.Created();
    EXPECT_NE(TakeFatalSignalSteps(), nullptr);
    EXPECT_EQ(TakeFatalSignalSteps(), nullptr);
  });
  EXPECT_EQ(run.ExitCode, 0) << run.Out << run.Err;
  EXPECT_EQ(FolderContents(), std::vector<std::string>{"KOVRARSC.DBF"});
}

// A run-time error ends the program with its report, and the report names
// the rescue file, which loads back as the last project once appended to
// the project file.
TEST(ProjectRescue, ARunTimeErrorWritesTheRescueFileAndNamesIt) {
  TempFolder folder;
  StoreProjects({"Inventory Control", "Payroll System"});
  HomeFolder home;
  const ProgramRun run = RunInChild([] {
    InstallScriptedConsole().Text("12\r ").Text("2").Text("3");
    ProjectMenuActions actions;
    actions.EditProject = [](ProjectRecord& project) {
      project.ProjectName = "Payroll System, changed";
      InjectFileFault(1, FileFaultKind::ShortWrite);  // the disk is full from here on
    };
    ProjectManagementMenu(actions);
  });
  EXPECT_EQ(run.ExitCode, 101);
  EXPECT_EQ(run.Err.substr(0, run.Err.find('\n')), "Runtime error 101 at 0000:0000.");
  EXPECT_NE(run.Err.find("\nWhile writing KOVRAPRJ.DBF.JNL: "), std::string::npos) << run.Err;
  EXPECT_TRUE(run.Err.ends_with("\n" + SavedInRescueFile)) << run.Err;
  EXPECT_EQ(RecordAt(ProjectFileBytes(), 1).ProjectName.str(), "Payroll System") << "the file is as it was";

  WriteFileBytes("KOVRAPRJ.DBF", ProjectFileBytes() + ReadFileBytes("KOVRARSC.DBF"));
  InstallScriptedConsole().Text("3\r ");
  ProjectRecord loaded{};
  bool isLoaded = false;
  LoadProject(loaded, isLoaded);
  EXPECT_TRUE(isLoaded);
  EXPECT_EQ(loaded.ProjectName.str(), "Payroll System, changed");
  EXPECT_EQ(loaded.RecordNumber, 2) << "saved again, it takes the slot it was loaded from";
}

// A fatal signal writes the rescue file from its handler and ends the
// program by the signal; what was written is said after the terminal.
TEST(ProjectRescueDeathTest, AFatalSignalWritesTheRescueFile) {
  TempFolder folder;
  HomeFolder home;
  EXPECT_EXIT(
      {
        CatchFatalSignals();
        ProjectRecord project = StoredProject("Inventory Control", 0);
        ProjectRescue rescue(project);
        rescue.Stored();
        project.Study.Mission = "To Make More Money.";
        raise(SIGTERM);
      },
      ::testing::KilledBySignal(SIGTERM), "saved in KOVRARSC\\.DBF, a project file of one project\\.");
  ProjectRecord rescued = RecordAt(ReadFileBytes("KOVRARSC.DBF"), 0);
  EXPECT_EQ(rescued.Study.Mission.str(), "To Make More Money.");
}

}  // namespace
}  // namespace kovra
