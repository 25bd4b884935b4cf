// The project's own save killed at random moments, as a power loss or a
// SIGKILL would end it: every record is whole afterwards, the old one or
// the new one, never a mix of both.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <random>
#include <string>

#include "common/scripted_console.h"
#include "project/project_file.h"
#include "project/project_operations.h"
#include "project/project_record.h"
#include "tests/project/stored_projects.h"
#include "tests/support/temp_folder.h"

namespace kovra {
namespace {

using testing::ProjectFileBytes;
using testing::RecordBytes;

// A project whose every byte is `fill`, so that a record made of two saves
// shows at any offset; it keeps its slot, the first.
ProjectRecord Filled(char fill) {
  ProjectRecord project{};
  std::memset(static_cast<void*>(&project), fill, sizeof project);
  project.RecordNumber = 0;
  return project;
}

// A memory file system where there is one: its flushes cost nothing, so a
// thousand rounds take a second, and a kill lands anywhere in the save,
// the copy of the record's bytes into the file too.
std::string FastTemporaryFolder() {
  std::error_code error;
  if (std::filesystem::is_directory("/dev/shm", error) && access("/dev/shm", W_OK) == 0) return "/dev/shm";
  return std::filesystem::temp_directory_path().string();
}

TEST(KilledSave, EveryRecordIsWholeAfterAThousandSavesKilledAtRandom) {
  const char* tmpdir = std::getenv("TMPDIR");
  const std::string savedTmpdir = tmpdir != nullptr ? tmpdir : "";
  setenv("TMPDIR", FastTemporaryFolder().c_str(), 1);
  testing::TempFolder folder;
  if (tmpdir != nullptr) {
    setenv("TMPDIR", savedTmpdir.c_str(), 1);
  } else {
    unsetenv("TMPDIR");
  }
  const ProjectRecord first = Filled('A');
  const ProjectRecord second = Filled('B');
  const std::string firstBytes = RecordBytes(first);
  const std::string secondBytes = RecordBytes(second);
  testing::WriteFileBytes(std::string(ProjectFileName), firstBytes);
  const std::string journal = std::string(ProjectFileName) + ".JNL";
  std::mt19937 random(20);
  std::uniform_int_distribution<int> microseconds(0, 300);
  int torn = 0;
  int undone = 0;
  constexpr int Rounds = 1000;
  for (int round = 0; round < Rounds; ++round) {
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t saver = fork();
    if (saver == 0) {
      close(ready[0]);
      InstallScriptedConsole().Text(std::string(10000, 'x'));
      ProjectRecord project = ProjectFileBytes() == firstBytes ? second : first;
      ssize_t ignored = write(ready[1], "r", 1);
      (void)ignored;
      for (;;) {
        SaveProject(project);
        project = project.ProjectName.str() == first.ProjectName.str() ? second : first;
      }
    }
    close(ready[1]);
    char byte;
    ASSERT_EQ(read(ready[0], &byte, 1), 1);
    close(ready[0]);
    usleep(static_cast<useconds_t>(microseconds(random)));
    kill(saver, SIGKILL);
    waitpid(saver, nullptr, 0);
    if (std::filesystem::exists(journal)) ++undone;
    ProjectFile(ProjectFileName, ProjectFile::Mode::ReadOnly).Close();  // puts back what a killed save left
    const std::string after = ProjectFileBytes();
    if (after != firstBytes && after != secondBytes) ++torn;
    ASSERT_FALSE(std::filesystem::exists(journal));
  }
  EXPECT_EQ(torn, 0) << "of " << Rounds << " rounds";
  // The kills did land in the middle of saves.
  EXPECT_GT(undone, 0);
  std::cout << undone << " of " << Rounds << " saves were killed with their journal on the disk\n";
}

}  // namespace
}  // namespace kovra
