#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "common/file_faults.h"
#include "tests/support/child_run.h"
#include "tests/support/temp_folder.h"
#include "tests/support/tool_failure_cases.h"

namespace kovra::testing {

inline constexpr FileFaultKind EveryFileFaultKind[] = {FileFaultKind::NoSpace, FileFaultKind::AccessDenied,
                                                       FileFaultKind::IoError, FileFaultKind::ShortWrite};

inline const char* FaultName(FileFaultKind kind) {
  switch (kind) {
    case FileFaultKind::NoSpace:
      return "no space";
    case FileFaultKind::AccessDenied:
      return "access denied";
    case FileFaultKind::IoError:
      return "I/O error";
    case FileFaultKind::ShortWrite:
      return "short write";
  }
  return "?";
}

// One run of a piece of the program with one file operation failing.
struct FaultedRun {
  long Operation;
  FileFaultKind Kind;
  ProgramRun Run;
};

inline std::ostream& operator<<(std::ostream& out, const FaultedRun& faulted) {
  return out << "fault '" << FaultName(faulted.Kind) << "' at file operation " << faulted.Operation << ": exit "
             << faulted.Run.ExitCode << ", " << faulted.Run.Err;
}

// Which faults a run is tried with. A long run (a whole session of the
// workbench) would take too many child runs with every kind of fault at
// every operation; there every operation is still tried, those that only
// look (a status, a read: common/file_faults.h) with one kind of fault
// each, the four kinds taken in turn, and every other one (opening,
// writing, flushing, closing, renaming, removing) with all four.
enum class FaultCoverage { EveryKindEverywhere, OneKindWhereItOnlyLooks };

// A share of the faulted runs, so that a long piece can be split over test
// cases that run side by side: every Count-th run, from the Index-th. The
// runs are dealt out in turn, so each share holds faults of every part of
// the piece.
struct FaultShare {
  int Index = 0;
  int Count = 1;
};

// Counts the file operations of act, run as it is, then runs it again in a
// child once for every operation and every kind of fault (as `coverage`
// says, and of those the runs of `share`), that operation failing; prepare
// sets the folder up before each run, and check judges what each faulted
// run left.
inline void ForEveryFileFault(const std::function<void()>& prepare, const std::function<void()>& act,
                              const std::function<void(const FaultedRun&)>& check,
                              FaultCoverage coverage = FaultCoverage::EveryKindEverywhere, FaultShare share = {}) {
  prepare();
  ClearFileFaults();
  LogFileOperations();
  act();
  const std::vector<FileOperationKind> log = FileOperationLog();
  const long operations = FileOperationCount();
  ClearFileFaults();
  ASSERT_GT(operations, 0);
  int dealt = 0;
  for (long operation = 1; operation <= operations; ++operation) {
    const bool oneKind =
        coverage == FaultCoverage::OneKindWhereItOnlyLooks && OnlyLooks(log[static_cast<std::size_t>(operation - 1)]);
    for (std::size_t k = 0; k < std::size(EveryFileFaultKind); ++k) {
      if (oneKind && k != static_cast<std::size_t>(operation) % std::size(EveryFileFaultKind)) continue;
      if (dealt++ % share.Count != share.Index) continue;
      const FileFaultKind kind = EveryFileFaultKind[k];
      prepare();
      const ProgramRun run = RunInChild([&] {
        ClearFileFaults();
        InjectFileFault(operation, kind);
        act();
      });
      check({operation, kind, run});
    }
  }
}

// What a file may hold after a faulted run that reported an error: a file
// written anew stays the old one until the new one is complete; a record
// file written in place may already hold the record when the fault hits
// after the write (closing the file).
enum class AfterAnError { OldFile, OldOrNewFile };

// What a faulted run must leave: it ended with the run-time error it
// reported, or it carried on (a fault it could ignore); the file is the old
// one after an error (or the new one, as `afterAnError` allows) and the new
// one otherwise, never a mix; and the folder holds just these names (no
// temporary file is left behind). No old bytes: there was no file before.
inline void ExpectOldOrNewFile(const FaultedRun& faulted, const std::string& name,
                               const std::optional<std::string>& oldBytes, const std::string& newBytes,
                               const std::vector<std::string>& contentsAfterError,
                               const std::vector<std::string>& contentsAfterSuccess,
                               AfterAnError afterAnError = AfterAnError::OldFile) {
  const ProgramRun& run = faulted.Run;
  if (run.ExitCode == 0) {
    EXPECT_EQ(ReadFileBytes(name), newBytes) << faulted;
    EXPECT_EQ(FolderContents(), contentsAfterSuccess) << faulted;
    return;
  }
  EXPECT_EQ(run.Err.substr(0, run.Err.find(" at ")), "Runtime error " + std::to_string(run.ExitCode)) << faulted;
  const std::string bytes = ReadFileBytes(name);
  const bool asAllowed = oldBytes ? bytes == *oldBytes : FolderContents() == contentsAfterError;
  EXPECT_TRUE(asAllowed || (afterAnError == AfterAnError::OldOrNewFile && bytes == newBytes)) << faulted;
  if (bytes != newBytes) {
    EXPECT_EQ(FolderContents(), contentsAfterError) << faulted;
  }
}

}  // namespace kovra::testing
