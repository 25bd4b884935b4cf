#include "project/work_rescue.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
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
#include "tests/support/temp_folder.h"
#include "tests/support/tool_failure_cases.h"

namespace kovra {
namespace {

using namespace kovra::testing;
namespace fs = std::filesystem;

// HOME pointed at a folder of the test's own for as long as it lives.
class HomeFolder {
 public:
  HomeFolder() {
    const char* before = std::getenv("HOME");
    // getenv gives null when HOME is unset; saved_ then stays empty and the destructor unsets HOME
    // again. The text is copied because setenv may invalidate the pointer.
    if (before) saved_ = before;
    fs::create_directories(path_);
    setenv("HOME", path_.c_str(), 1);
    // Comes after setenv, so the rescue meets the test's HOME whether it reads the variable now or
    // later.
    InstallWorkRescue();
  }
  ~HomeFolder() {
    SetFatalSignalStep(nullptr);  // the tests after this one run without a rescue
    if (saved_) {
      setenv("HOME", saved_->c_str(), 1);
    } else {
      unsetenv("HOME");
    }
    // The error_code form does not throw for a file system error, which would end the program if
    // it left a destructor. NoFolderAtAllIsSaid has already removed the folder by then.
    std::error_code ignored;
    fs::remove_all(path_, ignored);
  }
  const fs::path& Path() const { return path_; }

 private:
  // The process id keeps test programs running side by side apart. Two HomeFolder objects in one
  // process would share the path, so they must not overlap.
  fs::path path_ = fs::temp_directory_path() / ("kovra-home-" + std::to_string(getpid()));
  std::optional<std::string> saved_;
};

// RescueWork answers null when there was nothing to write. That becomes an empty string here,
// since a std::string may not be built from null.
std::string Said() {
  const char* said = RescueWork(0);
  return said ? said : "";
}

const std::string SavedInRescueFile =
    "The project in memory was saved in KOVRARSC.DBF, a project file of one project.\n";

TEST(WorkRescue, AChangedProjectIsWrittenAsAProjectFileOfOneRecord) {
  TempFolder folder;
  HomeFolder home;
  ProjectRecord project = StoredProject("Inventory Control", 3);
  ProjectRescue rescue(project);
  EXPECT_EQ(RescueWork(0), nullptr) << "nothing loaded yet";
  rescue.Stored();
  EXPECT_EQ(RescueWork(0), nullptr) << "as the file holds it";
  project.Survey.Request = "a change";
  EXPECT_EQ(Said(), SavedInRescueFile);
  // The file is the record byte for byte: it keeps its RecordNumber of 3 although it is the first
  // and sole record in the file.
  EXPECT_EQ(ReadFileBytes("KOVRARSC.DBF"), RecordBytes(project));
  rescue.Stored();  // saved: nothing to rescue
  EXPECT_EQ(RescueWork(0), nullptr);
}

TEST(WorkRescue, ANewProjectIsInNoFileAndAlwaysWritten) {
  TempFolder folder;
  HomeFolder home;
  ProjectRecord project{};
  NewProjectDefaults(project);
  ProjectRescue rescue(project);
  // Nothing is changed after Created, yet a rescue is due: unlike Stored, it gives no file
  // contents that the project could equal.
  rescue.Created();
  EXPECT_EQ(Said(), SavedInRescueFile);
  EXPECT_EQ(ReadFileBytes("KOVRARSC.DBF"), RecordBytes(project));
}

TEST(WorkRescue, AnEarlierRescueFileIsNeverWrittenOver) {
  TempFolder folder;
  HomeFolder home;
  WriteFileBytes("KOVRARSC.DBF", "earlier");
  // With the plain name and number 1 both taken, the search has to pass two files before it
  // settles on KOVRARS2.DBF.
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
TEST(WorkRescue, AFolderThatTakesNoFileLeavesItToTheHomeFolder) {
  TempFolder folder;
  HomeFolder home;
  ProjectRecord project = StoredProject("Inventory Control", 0);
  ProjectRescue rescue(project);
  rescue.Created();
  fs::create_directory("gone");
  fs::current_path("gone");
  // The path is built from the TempFolder because a relative name would now be looked up inside
  // the folder being removed.
  fs::remove(folder.Path() / "gone");
  EXPECT_EQ(Said(), "The project in memory was saved in " + (home.Path() / "KOVRARSC.DBF").string() +
                        ", a project file of one project.\n");
  EXPECT_EQ(ReadFileBytes((home.Path() / "KOVRARSC.DBF").string()), RecordBytes(project));
  // Steps back into a folder that exists before the destructors run and before another test uses
  // relative names.
  fs::current_path(folder.Path());
}

TEST(WorkRescue, NoFolderAtAllIsSaid) {
  TempFolder folder;
  HomeFolder home;
  // HOME still names this path, so the fallback is tried and fails as well.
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

TEST(WorkRescue, AnOpenDesignReplacesItsTokenFileAsLeavingWould) {
  TempFolder folder;
  HomeFolder home;
  WriteFileBytes("CUSTFORM.TKN", "the old design");
  {
    DesignRescue design("CUSTFORM.TKN", "form");
    EXPECT_EQ(RescueWork(0), nullptr) << "nothing kept yet";
    design.Keep("first");
    design.Keep("the design now");
    // The latest Keep replaces the earlier one. The folder listing below also shows that no
    // temporary or backup file stays beside the token file.
    EXPECT_EQ(Said(), "The form being designed was saved in CUSTFORM.TKN.\n");
  }
  EXPECT_EQ(ReadFileBytes("CUSTFORM.TKN"), "the design now");
  EXPECT_EQ(FolderContents(), std::vector<std::string>{"CUSTFORM.TKN"});
  EXPECT_EQ(RescueWork(0), nullptr) << "the designer was left";
  DesignRescue nameless("", "form");
  nameless.Keep("a module without a file name");
  EXPECT_EQ(RescueWork(0), nullptr);
}

// The replaced token file keeps its permission bits.
TEST(WorkRescue, TheReplacedTokenFileKeepsItsMode) {
  TempFolder folder;
  HomeFolder home;
  WriteFileBytes("CUSTFORM.TKN", "the old design");
  fs::permissions("CUSTFORM.TKN", fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  DesignRescue design("CUSTFORM.TKN", "form");
  design.Keep("the design now");
  EXPECT_EQ(Said(), "The form being designed was saved in CUSTFORM.TKN.\n");
  EXPECT_EQ(ReadFileBytes("CUSTFORM.TKN"), "the design now");
  EXPECT_EQ(fs::status("CUSTFORM.TKN").permissions(),
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

// In a folder everyone may write, another user (nobody) plants a link
// under the name the rescue writes first, pointing at a file of the
// analyst's: the rescue never writes through it, takes the next name, and
// the token file gets the design.
TEST(WorkRescue, ALinkPlantedUnderTheRescueNameIsNeverFollowed) {
  TempFolder folder;
  HomeFolder home;
  LetEveryoneWriteTheFolder();
  WriteFileBytes("PRECIOUS.DAT", "the analyst's own");
  WriteFileBytes("CUSTFORM.TKN", "the old design");
  const ProgramRun planted =
      RunInChild([] { ASSERT_EQ(symlink("PRECIOUS.DAT", "CUSTFORM.TKN.rescue"), 0); }, ChildUser::Unprivileged);
  ASSERT_EQ(planted.ExitCode, 0) << planted.Err;
  DesignRescue design("CUSTFORM.TKN", "form");
  design.Keep("the design now");
  EXPECT_EQ(Said(), "The form being designed was saved in CUSTFORM.TKN.\n");
  EXPECT_EQ(ReadFileBytes("CUSTFORM.TKN"), "the design now");
  EXPECT_FALSE(fs::is_symlink("CUSTFORM.TKN"));
  EXPECT_EQ(ReadFileBytes("PRECIOUS.DAT"), "the analyst's own");
  EXPECT_TRUE(fs::is_symlink("CUSTFORM.TKN.rescue"));
}

// The analyst (nobody here, whom permission bits stop) has a token file
// the save just refused to write: the rescue leaves it as it is, keeps the
// design beside it under a name of its own, and names that copy. A link
// as token file is left alone the same way.
TEST(WorkRescue, ATokenFileThatMayNotBeWrittenIsLeftAndTheDesignKeptBesideIt) {
  TempFolder folder;
  HomeFolder home;
  LetEveryoneWriteTheFolder();
  WriteFileBytes("CUSTFORM.TKN", "the old design");
  fs::permissions("CUSTFORM.TKN", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  WriteFileBytes("ELSEWHERE.TKN", "linked");
  fs::create_symlink("ELSEWHERE.TKN", "LINKED.TKN");
  const ProgramRun run = RunInChild(
      [] {
        for (const char* name : {"CUSTFORM.TKN", "LINKED.TKN"}) {
          DesignRescue design(name, "form");
          design.Keep("the design now");
          std::fputs(Said().c_str(), stdout);
        }
      },
      ChildUser::Unprivileged);
  EXPECT_EQ(run.ExitCode, 0) << run.Err;
  EXPECT_EQ(run.Out,
            "The form being designed was saved in CUSTFORM.TKN.rescue, beside CUSTFORM.TKN, which may not be "
            "written.\n"
            "The form being designed was saved in LINKED.TKN.rescue, beside LINKED.TKN, which may not be written.\n");
  EXPECT_EQ(ReadFileBytes("CUSTFORM.TKN"), "the old design");
  EXPECT_EQ(fs::status("CUSTFORM.TKN").permissions(),
            fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  EXPECT_EQ(ReadFileBytes("CUSTFORM.TKN.rescue"), "the design now");
  EXPECT_EQ(ReadFileBytes("ELSEWHERE.TKN"), "linked");
  EXPECT_EQ(ReadFileBytes("LINKED.TKN.rescue"), "the design now");
}

// A module file name with control bytes in it is shown as the screens show
// it: no escape sequence reaches the terminal through the rescue's lines.
TEST(WorkRescue, NamesInTheReportAreShownAsTheScreensShowThem) {
  TempFolder folder;
  HomeFolder home;
  DesignRescue design("A\x1B]0;X\x07.TKN", "form");
  design.Keep("the design now");
  EXPECT_EQ(Said(), "The form being designed was saved in A\u2190]0;X\u2022.TKN.\n");
  EXPECT_EQ(ReadFileBytes("A\x1B]0;X\x07.TKN"), "the design now");
}

TEST(WorkRescue, TheProjectAndTheDesignTogether) {
  TempFolder folder;
  HomeFolder home;
  ProjectRecord project = StoredProject("Inventory Control", 0);
  ProjectRescue rescue(project);
  rescue.Created();
  DesignRescue design("MAIN.TKN", "menu");
  design.Keep("menu bytes");
  // One call reports both pieces of work, the project's sentence before the design's.
  EXPECT_EQ(Said(), SavedInRescueFile + "The menu being designed was saved in MAIN.TKN.\n");
}

// The step runs once: a signal after a run-time error's rescue does not
// write a second rescue file.
TEST(WorkRescue, TheStepRunsOnceInTheProgramsLife) {
  TempFolder folder;
  HomeFolder home;
  // The step is used up in a process of its own, while the file it writes lands in the folder this
  // test can list.
  const ProgramRun run = RunInChild([] {
    ProjectRecord project = StoredProject("Inventory Control", 0);
    ProjectRescue rescue(project);
    rescue.Created();
    EXPECT_NE(TakeFatalSignalStep(), nullptr);
    EXPECT_EQ(TakeFatalSignalStep(), nullptr);
  });
  EXPECT_EQ(run.ExitCode, 0) << run.Out << run.Err;
  EXPECT_EQ(FolderContents(), std::vector<std::string>{"KOVRARSC.DBF"});
}

// A run-time error ends the program with its report, and the report names
// the rescue file, which loads back as the last project once appended to
// the project file.
TEST(WorkRescue, ARunTimeErrorWritesTheRescueFileAndNamesIt) {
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
TEST(WorkRescueDeathTest, AFatalSignalWritesTheRescueFile) {
  TempFolder folder;
  HomeFolder home;
  // The statement runs in a child process, so the handlers and the signal do not reach the test
  // program. KilledBySignal fails if the handler ends the program with an ordinary exit.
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
  // The child's project variable is out of reach here; the file is what carries the changed
  // mission back.
  ProjectRecord rescued = RecordAt(ReadFileBytes("KOVRARSC.DBF"), 0);
  EXPECT_EQ(rescued.Study.Mission.str(), "To Make More Money.");
}

}  // namespace
}  // namespace kovra
