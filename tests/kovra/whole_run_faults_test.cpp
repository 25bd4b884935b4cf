#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <set>
#include <string>

#include "common/console.h"
#include "common/file_faults.h"
#include "common/io_error.h"
#include "common/scripted_console.h"
#include "kovra/main_menu.h"
#include "kovra/work_rescue.h"
#include "project/project_rescue.h"
#include "tests/kovra/whole_run.h"
#include "tests/support/every_file_fault.h"
#include "tests/support/temp_folder.h"

namespace kovra::testing {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t ProjectRecordSize = sizeof(ProjectRecord);

void PutFiles(const FolderFiles& files) {
  for (const auto& entry : fs::directory_iterator(".")) fs::remove_all(entry.path());
  for (const auto& [name, bytes] : files) WriteFileBytes(name, bytes);
}

// The run as the workbench makes it, with the terminal's restore standing
// in as a line on standard output and the rescue in place.
void RunTheWholeRun() {
  SetTerminalRestoreHook([] { std::fputs("terminal restored\n", stdout); });
  InstallWorkRescue();
  ScriptTheWholeRun(InstallScriptedConsole());
  RunMainMenu();
}

// What a fault of this kind must be reported as. A failing disk counts as
// what the program was doing: access denied while it opened or made room
// for a file, a read error while it read, a write error while it wrote.
std::set<int> DosErrorsOf(FileFaultKind kind) {
  switch (kind) {
    case FileFaultKind::NoSpace:
    case FileFaultKind::ShortWrite:
      return {DosError::DiskWrite};
    case FileFaultKind::AccessDenied:
      return {DosError::AccessDenied};
    case FileFaultKind::IoError:
      break;
  }
  return {DosError::AccessDenied, DosError::DiskRead, DosError::DiskWrite};
}

class WholeRun : public ::testing::Test {
 protected:
  void SetUp() override {
    PutFiles(before_);
    RunTheWholeRun();
    after_ = CurrentFolderFiles();
  }

  TempFolder folder_;
  const FolderFiles before_ = FilesBeforeTheWholeRun();
  FolderFiles after_;
};

TEST_F(WholeRun, WritesEveryReportTheDesignsAndTheProject) {
  for (const char* name : {"SURVEY.REP", "STUDY.REP", "DEFINE.REP", "EVALUATE.REP", "PROPOSAL.REP", "PURCHASE.REP",
                           "VTOC.REP", "MODULE.REP", "DATADICT.REP"}) {
    ASSERT_TRUE(after_.count(name)) << name;
    EXPECT_NE(after_.at(name), before_.at(name)) << name;
  }
  EXPECT_EQ(after_.at("MAIN.TKN").size(), 1666u);
  EXPECT_EQ(after_.at("CUSTFORM.TKN").size(), 87u);
  EXPECT_EQ(after_.at("SALES.TKN").size(), 1222u);
  ASSERT_EQ(after_.at("KOVRAPRJ.DBF").size(), 2 * ProjectRecordSize);
  EXPECT_EQ(after_.at("KOVRAPRJ.DBF").substr(0, ProjectRecordSize), before_.at("KOVRAPRJ.DBF"));
  EXPECT_EQ(after_.at("KOVRAPRJ.DBF").substr(ProjectRecordSize, 17), "\x10Order Processing");
  // The structure chart beside VTOC.REP: VTOC.SVG only where dot is installed.
  ASSERT_TRUE(after_.count("VTOC.DOT"));
  const std::size_t chartFiles = after_.count("VTOC.SVG") ? 2 : 1;
  EXPECT_EQ(after_.size(), before_.size() + 3 + chartFiles)
      << "the three token files and the structure chart, and nothing else, are new";
}

// The run again with each of its file operations failing (every operation,
// with each kind of fault, or with one kind where it only looks: see
// FaultCoverage). A faulted run ends with the exact run-time error of its
// fault and the terminal restored, and every file is the one it found or
// the one the run writes, never a mix; the project in memory, created in
// the run and never in a file until the save, is in the rescue file the
// report names. The faulted runs are dealt out over eight test cases that
// run side by side.
constexpr int kFaultShares = 8;

class WholeRunFaults : public WholeRun, public ::testing::WithParamInterface<int> {};

TEST_P(WholeRunFaults, EveryFileOperationFailingLeavesEveryFileWholeAndRescuesTheProject) {
  std::vector<FileOperationKind> log;
  {
    PutFiles(before_);
    ClearFileFaults();
    LogFileOperations();
    ScriptTheWholeRun(InstallScriptedConsole());
    RunMainMenu();
    log = FileOperationLog();
    ClearFileFaults();
  }
  int faulted = 0;
  int rescues = 0;
  int designsRescued = 0;
  ForEveryFileFault(
      [&] { PutFiles(before_); }, [&] { RunTheWholeRun(); },
      [&](const FaultedRun& run) {
        ++faulted;
        const FolderFiles files = CurrentFolderFiles();
        for (const auto& [name, bytes] : files) {
          if (name == RescueFileNames[0]) {
            EXPECT_EQ(bytes.size(), ProjectRecordSize) << run;
            EXPECT_EQ(bytes.substr(0, 17), "\x10Order Processing") << run;
            continue;
          }
          const bool old = before_.count(name) && before_.at(name) == bytes;
          const bool whole = after_.count(name) && after_.at(name) == bytes;
          EXPECT_TRUE(old || whole) << name << " is neither the file before the run nor the one it writes; " << run;
        }
        for (const auto& [name, bytes] : before_) EXPECT_TRUE(files.count(name)) << name << " is gone; " << run;
        if (run.Run.ExitCode == 0) {
          EXPECT_EQ(files, after_) << run;
          return;
        }
        EXPECT_TRUE(DosErrorsOf(run.Kind).count(run.Run.ExitCode)) << run;
        const std::string first = "Runtime error " + std::to_string(run.Run.ExitCode) + " at 0000:0000.\n";
        EXPECT_TRUE(run.Run.Err.starts_with(first + "While ")) << run;
        EXPECT_EQ(run.Run.Out, "terminal restored\n") << run;
        const std::string& report = run.Run.Err;
        const bool rescued = files.count(std::string(RescueFileNames[0])) != 0;
        EXPECT_EQ(rescued, report.find("The project in memory was saved in KOVRARSC.DBF") != std::string::npos) << run;
        // Reports and designs are written while the project is in memory.
        if (report.find(".REP: ") != std::string::npos || report.find(".TKN") != std::string::npos) {
          EXPECT_TRUE(rescued) << run;
          ++rescues;
        }
        // A design its designer could not write is written by the rescue.
        for (const char* design : {"MAIN.TKN", "CUSTFORM.TKN", "SALES.TKN"}) {
          if (report.find(std::string("being designed was saved in ") + design) != std::string::npos) {
            EXPECT_EQ(files.at(design), after_.at(design)) << run;
            ++designsRescued;
          }
        }
      },
      FaultCoverage::OneKindWhereItOnlyLooks, FaultShare{GetParam(), kFaultShares});
  EXPECT_GT(rescues, 0);
  EXPECT_GT(designsRescued, 0);
  std::printf(
      "%zu file operations, %d faulted runs in this share, %d of them while a report or design was written, %d designs "
      "rescued\n",
      log.size(), faulted, rescues, designsRescued);
}

INSTANTIATE_TEST_SUITE_P(Shares, WholeRunFaults, ::testing::Range(0, kFaultShares),
                         [](const ::testing::TestParamInfo<int>& share) {
                           return "Share" + std::to_string(share.param + 1) + "Of" + std::to_string(kFaultShares);
                         });

}  // namespace
}  // namespace kovra::testing
