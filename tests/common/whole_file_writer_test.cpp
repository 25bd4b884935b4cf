#include "common/whole_file_writer.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "common/io_error.h"
#include "common/report_file.h"
#include "common/terminal_rescue.h"
#include "tests/support/child_run.h"
#include "tests/support/every_file_fault.h"
#include "tests/support/temp_folder.h"
#include "tests/support/tool_failure_cases.h"

namespace kovra {
namespace {

using testing::FolderContents;
using testing::ReadFileBytes;
using testing::RunInChild;
using testing::WriteFileBytes;

namespace fs = std::filesystem;

struct Pair {
  char Bytes[2];
};

class WholeFileWriterTest : public ::testing::Test {
 protected:
  kovra::testing::TempFolder folder_;
};

mode_t ModeOf(const std::string& name) {
  struct stat status {};
  ::stat(name.c_str(), &status);
  return status.st_mode & 07777;
}

TEST_F(WholeFileWriterTest, RecordsAreWrittenAsTheirBytesOverTheOldFile) {
  WriteFileBytes("TOKENS.TKN", std::string(500, 'o'));
  const std::array<Pair, 3> records{{{{'a', 'b'}}, {{'c', 'd'}}, {{'e', 'f'}}}};
  WriteWholeFile("TOKENS.TKN", std::span<const Pair>(records));
  EXPECT_EQ(ReadFileBytes("TOKENS.TKN"), "abcdef");
  WriteWholeFile("ONE.TKN", Pair{{'x', 'y'}});
  EXPECT_EQ(ReadFileBytes("ONE.TKN"), "xy");
  EXPECT_EQ(FolderContents(), (std::vector<std::string>{"ONE.TKN", "TOKENS.TKN"}));
}

TEST_F(WholeFileWriterTest, TheNewFileKeepsTheOldModeOrGetsTheUsualOne) {
  WriteFileBytes("OLD.REP", "old");
  ::chmod("OLD.REP", 0640);
  ReportFile("OLD.REP").WriteLine("new");
  EXPECT_EQ(ModeOf("OLD.REP"), 0640u);

  // Another user's file rewritten by root stays that user's, with its bits.
  if (::geteuid() == 0) {
    WriteFileBytes("THEIRS.REP", "old");
    ASSERT_EQ(::chown("THEIRS.REP", testing::NobodyId, testing::NobodyId), 0);
    ::chmod("THEIRS.REP", 06640);
    ReportFile("THEIRS.REP").WriteLine("new");
    struct stat status {};
    ::stat("THEIRS.REP", &status);
    EXPECT_EQ(status.st_uid, testing::NobodyId);
    EXPECT_EQ(status.st_gid, testing::NobodyId);
    EXPECT_EQ(status.st_mode & 07777, 06640u);
  }

  const mode_t mask = ::umask(027);
  ReportFile("NEW.REP").WriteLine("new");
  ::umask(mask);
  EXPECT_EQ(ModeOf("NEW.REP"), 0640u);
}

TEST_F(WholeFileWriterTest, ASymbolicLinkStaysALinkToTheFileWrittenAnew) {
  fs::create_directory("shared");
  WriteFileBytes("shared/KOVRASYS.CFG", "old");
  fs::create_symlink("shared/KOVRASYS.CFG", "KOVRASYS.CFG");
  WriteWholeFile("KOVRASYS.CFG", Pair{{'n', 'w'}});
  EXPECT_TRUE(fs::is_symlink("KOVRASYS.CFG"));
  EXPECT_EQ(ReadFileBytes("shared/KOVRASYS.CFG"), "nw");
  EXPECT_EQ(FolderContents(), (std::vector<std::string>{"KOVRASYS.CFG", "shared"}));
}

// Every file operation of writing a file anew fails in turn, in each way:
// the file is the old one or the new one, never a mix, and no temporary
// file stays behind.
TEST_F(WholeFileWriterTest, AFaultAtAnyOperationLeavesTheOldFileOrTheNew) {
  const std::string oldBytes(3000, 'o');
  const std::string newBytes = std::string(9000, 'n') + "\r\n";
  testing::ForEveryFileFault([&] { WriteFileBytes("STUDY.REP", oldBytes); },
                             [&] {
                               ReportFile report("STUDY.REP");
                               report.WriteLine(std::string(9000, 'n'));
                               report.Close();
                             },
                             [&](const testing::FaultedRun& faulted) {
                               testing::ExpectOldOrNewFile(faulted, "STUDY.REP", oldBytes, newBytes, {"STUDY.REP"},
                                                           {"STUDY.REP"});
                             });
}

TEST_F(WholeFileWriterTest, AFaultWhileCreatingAFileLeavesNoFile) {
  testing::ForEveryFileFault([] { fs::remove("KOVRASYS.CFG"); },
                             [] {
                               WriteWholeFile("KOVRASYS.CFG", Pair{{'n', 'w'}});
                             },
                             [](const testing::FaultedRun& faulted) {
                               testing::ExpectOldOrNewFile(faulted, "KOVRASYS.CFG", std::nullopt, "nw", {},
                                                           {"KOVRASYS.CFG"});
                             });
}

// The messages name the file the user knows, never the temporary one.
TEST_F(WholeFileWriterTest, AFullDiskIsADiskWriteErrorOfTheFileReplaced) {
  WriteFileBytes("KOVRASYS.CFG", "old");
  const auto run = RunInChild([] {
    InjectFileFault(1, FileFaultKind::ShortWrite);
    WriteWholeFile("KOVRASYS.CFG", Pair{{'n', 'w'}});
  });
  EXPECT_EQ(run.ExitCode, 101);
  EXPECT_EQ(run.Err, "Runtime error 101 at 0000:0000.\nWhile writing KOVRASYS.CFG: No space left on device\n");
  EXPECT_EQ(ReadFileBytes("KOVRASYS.CFG"), "old");
}

// A user whom permission bits stop (the tests run as root, so the child
// gives up root first): a file that may not be written is refused as it
// always was, and so is a folder where no file may be created.
TEST_F(WholeFileWriterTest, AFileOrFolderThatMayNotBeWrittenIsAccessDenied) {
  WriteFileBytes("KOVRASYS.CFG", "old");
  ::chmod("KOVRASYS.CFG", 0444);
  testing::LetEveryoneWriteTheFolder();
  const auto readOnlyFile = RunInChild(
      [] {
        WriteWholeFile("KOVRASYS.CFG", Pair{{'n', 'w'}});
      },
      testing::ChildUser::Unprivileged);
  EXPECT_EQ(readOnlyFile.ExitCode, 5);
  EXPECT_EQ(readOnlyFile.Err, "Runtime error 5 at 0000:0000.\nWhile creating KOVRASYS.CFG: Permission denied\n");

  fs::permissions(".", fs::perms::owner_all | fs::perms::others_read | fs::perms::others_exec);
  ::chmod("KOVRASYS.CFG", 0666);
  const auto readOnlyFolder =
      RunInChild([] { ReportFile("SURVEY.REP").WriteLine("x"); }, testing::ChildUser::Unprivileged);
  EXPECT_EQ(readOnlyFolder.ExitCode, 5);
  EXPECT_EQ(readOnlyFolder.Err, "Runtime error 5 at 0000:0000.\nWhile creating SURVEY.REP: Permission denied\n");
  EXPECT_EQ(ReadFileBytes("KOVRASYS.CFG"), "old");
  EXPECT_EQ(FolderContents(), (std::vector<std::string>{"KOVRASYS.CFG"}));
}

// The program ends while a report is half written, by a failure elsewhere
// or by a fatal signal: the report's temporary file goes with it, and the
// old report stays.
TEST_F(WholeFileWriterTest, TheEndOfTheProgramRemovesAnUnfinishedFile) {
  for (const int signal : {0, SIGTERM, SIGHUP}) {
    WriteFileBytes("PROPOSAL.REP", "old");
    const auto run = RunInChild([signal] {
      CatchFatalSignals();
      ReportFile report("PROPOSAL.REP");
      report.WriteLine(std::string(10000, 'n'));
      if (signal != 0) raise(signal);
      RuntimeIoError(DosError::DiskRead, FileAction::Read, "KOVRAVDR.DBF", "unexpected end of file");
    });
    EXPECT_EQ(run.ExitCode, signal == 0 ? 100 : -signal);
    EXPECT_EQ(ReadFileBytes("PROPOSAL.REP"), "old");
    EXPECT_EQ(FolderContents(), (std::vector<std::string>{"PROPOSAL.REP"})) << signal;
  }
}

}  // namespace
}  // namespace kovra
