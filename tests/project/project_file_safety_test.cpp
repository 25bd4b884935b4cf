// The project file under conditions a user meets: a file that may not be
// written, a full disk, and a file larger than a 16-bit record number can
// address.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/file_faults.h"
#include "common/scripted_console.h"
#include "project/project_file.h"
#include "project/project_operations.h"
#include "project/project_record.h"
#include "tests/project/stored_projects.h"
#include "tests/support/child_run.h"
#include "tests/support/every_file_fault.h"
#include "tests/support/screen_text.h"
#include "tests/support/temp_folder.h"

namespace kovra {
namespace {

using testing::ProjectFileBytes;
using testing::RecordBytes;
using testing::RunInChild;
using testing::ScreenShows;
using testing::StoredProject;
using testing::StoreProjects;
using testing::TempFolder;

namespace fs = std::filesystem;

constexpr std::size_t RecordSize = sizeof(ProjectRecord);
const std::string FileName(ProjectFileName);

void MakeReadOnly(const std::string& name) {
  fs::permissions(name, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
}

// As a user whom permission bits stop (the tests run as root: the child
// gives up root first), a project file that may not be written is listed,
// loaded and looked at for killing; only the kill's write fails.
TEST(ReadOnlyProjectFile, ListLoadAndASparedKillOnlyRead) {
  TempFolder folder;
  StoreProjects({"Project Number One", "Project Number Two"});
  const std::string before = ProjectFileBytes();
  MakeReadOnly(FileName);
  testing::LetEveryoneWriteTheFolder();

  const auto reading = RunInChild(
      [] {
        InstallScriptedConsole().Text("x");
        ListProjects();
        EXPECT_TRUE(ScreenShows("Project Number Two  RECORD #:2"));

        InstallScriptedConsole().Text("2").Enter().Text("x");
        ProjectRecord project{};
        bool loaded = false;
        LoadProject(project, loaded);
        EXPECT_TRUE(loaded);
        EXPECT_EQ(project.ProjectName.str(), "Project Number Two");

        InstallScriptedConsole().Text("1").Enter().Text("n").Text("x");
        ProjectRecord buffer{};
        KillProject(buffer);
        EXPECT_TRUE(ScreenShows("PROJECT HAS BEEN SPARED."));
      },
      testing::ChildUser::Unprivileged);
  EXPECT_EQ(reading.ExitCode, 0) << reading.Out << reading.Err;

  const auto killing = RunInChild(
      [] {
        InstallScriptedConsole().Text("1").Enter().Text("y").Text("x");
        ProjectRecord buffer{};
        KillProject(buffer);
      },
      testing::ChildUser::Unprivileged);
  EXPECT_EQ(killing.ExitCode, 5);
  EXPECT_EQ(killing.Err, "Runtime error 5 at 0000:0000.\nWhile opening KOVRAPRJ.DBF: Permission denied\n");
  EXPECT_TRUE(ProjectFileBytes() == before);
}

// The disk fills up while a new project is appended: the file stays byte
// for byte what it was, with no part of the record at its end.
TEST(FullDisk, ASaveThatFailsLeavesTheProjectFileByteForByte) {
  TempFolder folder;
  StoreProjects({"Project Number One", "Project Number Two"});
  const std::string before = ProjectFileBytes() + std::string(100, 'p');  // and a partial record
  testing::WriteFileBytes(FileName, before);
  const auto run = RunInChild([] {
    InstallScriptedConsole().Text("x");
    ProjectRecord project = StoredProject("New project", -1);
    InjectFileFault(1, FileFaultKind::ShortWrite);
    SaveProject(project);
  });
  EXPECT_EQ(run.ExitCode, 101);
  // The journal of the old bytes is the first thing the save writes.
  EXPECT_EQ(run.Err, "Runtime error 101 at 0000:0000.\nWhile writing KOVRAPRJ.DBF.JNL: No space left on device\n");
  EXPECT_TRUE(ProjectFileBytes() == before);
}

TEST(FullDisk, AFaultAtAnyFileOperationOfASaveLeavesTheFileAsItWasOrSaved) {
  TempFolder folder;
  StoreProjects({"Project Number One", "Project Number Two"});
  const std::string before = ProjectFileBytes();
  ProjectRecord saved = StoredProject("New project", 2);
  testing::ForEveryFileFault([&] { testing::WriteFileBytes(FileName, before); },
                             [] {
                               InstallScriptedConsole().Text("x");
                               ProjectRecord project = StoredProject("New project", -1);
                               SaveProject(project);
                             },
                             [&](const testing::FaultedRun& faulted) {
                               testing::ExpectOldOrNewFile(faulted, FileName, before, before + RecordBytes(saved),
                                                           {FileName}, {FileName}, testing::AfterAnError::OldOrNewFile);
                             });
}

// A project file of `count` records, all but the last two left as holes:
// the file takes next to no room on the disk.
void StoreSparseProjects(long count) {
  testing::WriteFileBytes(FileName, "");
  ASSERT_EQ(::truncate(FileName.c_str(), static_cast<off_t>((count - 2) * RecordSize)), 0);
  std::string tail = RecordBytes(StoredProject("Next to last", 0)) + RecordBytes(StoredProject("Last project", 0));
  std::FILE* file = std::fopen(FileName.c_str(), "ab");
  ASSERT_NE(file, nullptr);
  std::fwrite(tail.data(), 1, tail.size(), file);
  std::fclose(file);
}

const std::string OutOfReach(long number) {
  return "PROJECT " + std::to_string(number) + " IS OUT OF REACH: ONLY PROJECTS 1 TO 32768 CAN BE USED.";
}

// A project keeps its slot in a 16-bit number: project 32768 is the last
// one it can name. Beyond it, loading and killing are refused before
// anything is read, so no save can wrap onto another project.
TEST(SlotLimit, ProjectsPastTheLastSlotAreNeitherLoadedNorKilled) {
  for (const long count : {32769L, 65537L}) {
    TempFolder folder;
    StoreSparseProjects(count);
    const std::string number = std::to_string(count);

    ScriptedBackend& script = InstallScriptedConsole();
    script.Text(number).Enter().Text("x");
    ProjectRecord project{};
    bool loaded = false;
    LoadProject(project, loaded);
    EXPECT_FALSE(loaded) << count;
    EXPECT_TRUE(ScreenShows(OutOfReach(count))) << count;
    EXPECT_EQ(script.KeysLeft(), 0u) << count;

    InstallScriptedConsole().Text(number).Enter().Text("x");
    ProjectRecord buffer{};
    KillProject(buffer);
    EXPECT_TRUE(ScreenShows(OutOfReach(count))) << count;
    EXPECT_EQ(fs::file_size(FileName), static_cast<std::uintmax_t>(count) * RecordSize) << count;
  }
}

TEST(SlotLimit, TheLastSlotLoadsAndSavesIntoItself) {
  TempFolder folder;
  StoreSparseProjects(32768);
  InstallScriptedConsole().Text("32768").Enter().Text("x");
  ProjectRecord project{};
  bool loaded = false;
  LoadProject(project, loaded);
  ASSERT_TRUE(loaded);
  EXPECT_EQ(project.ProjectName.str(), "Last project");
  EXPECT_EQ(project.RecordNumber, 32767);
  project.ProjectName = "Last project, edited";
  InstallScriptedConsole().Text("x");
  SaveProject(project);
  ProjectFile file(ProjectFileName, ProjectFile::Mode::ReadOnly);
  EXPECT_EQ(file.Count(), 32768);
  ProjectRecord stored{};
  file.Read(32767, stored);
  EXPECT_TRUE(RecordBytes(stored) == RecordBytes(project));
}

// A new project is refused at once when the file has no slot left for it,
// before a name is asked.
TEST(SlotLimit, ANewProjectIsRefusedWhenTheLastSlotIsTaken) {
  TempFolder folder;
  StoreSparseProjects(32768);
  ScriptedBackend& script = InstallScriptedConsole();
  script.Text("x");
  ProjectRecord project{};
  bool loaded = false;
  CreateProject(project, loaded);
  EXPECT_FALSE(loaded);
  EXPECT_EQ(Crt().RowText(1).substr(0, 67), "THE PROJECT FILE IS FULL: ITS LAST PROJECT NUMBER, 32768, IS TAKEN.");
  EXPECT_TRUE(ScreenShows("NO NEW PROJECT CAN BE CREATED; A KILLED PROJECT CAN BE LOADED AND REUSED."));
  EXPECT_EQ(script.KeysLeft(), 0u);

  StoreSparseProjects(32767);
  InstallScriptedConsole().Text(" Inventory Control").Enter();
  CreateProject(project, loaded);
  ASSERT_TRUE(loaded);
  InstallScriptedConsole().Text("x");
  SaveProject(project);
  EXPECT_EQ(project.RecordNumber, 32767);
  EXPECT_EQ(fs::file_size(FileName), 32768 * RecordSize);
}

}  // namespace
}  // namespace kovra
