/*
 * Counts file operations and decides which of them a test makes fail. One static FaultState holds
 * the count, the armed fault, the disk-full stages and the log; the functions for tests set or
 * read it, and BeforeOperation advances it. It has no locking, so calls must not overlap between
 * threads.
 */
#include "common/file_faults.h"

#include <cerrno>

namespace kovra {
namespace {

struct FaultState {
  long Operations = 0;
  long FaultAt = 0;  // 0: none armed
  FileFaultKind Kind = FileFaultKind::NoSpace;
  bool DiskFilling = false;  // the next write is a short one
  bool DiskFull = false;
  bool Logging = false;
  std::vector<FileOperationKind> Log;
};

FaultState& State() {
  static FaultState state;
  return state;
}

int ErrorOf(FileFaultKind kind) {
  switch (kind) {
    case FileFaultKind::NoSpace:
    case FileFaultKind::ShortWrite:
      return ENOSPC;
    case FileFaultKind::AccessDenied:
      return EACCES;
    case FileFaultKind::IoError:
      return EIO;
  }
  return EIO;
}

}  // namespace

void InjectFileFault(long operation, FileFaultKind kind) {
  FaultState& state = State();
  // Kept as an absolute count: after 7 operations, 1 arms the 8th. Zero or less arms none.
  state.FaultAt = operation > 0 ? state.Operations + operation : 0;
  state.Kind = kind;
}

// Also stops the logging and empties the log, so copy the log before clearing.
void ClearFileFaults() { State() = FaultState{}; }

long FileOperationCount() { return State().Operations; }

bool OnlyLooks(FileOperationKind kind) {
  return kind == FileOperationKind::Status || kind == FileOperationKind::PathStatus ||
         kind == FileOperationKind::ReadAt;
}

void LogFileOperations() { State().Logging = true; }

const std::vector<FileOperationKind>& FileOperationLog() { return State().Log; }

namespace file_fault_seam {

int BeforeOperation(FileOperationKind kind, std::size_t* size) {
  FaultState& state = State();
  ++state.Operations;
  if (state.Logging) state.Log.push_back(kind);
  const bool writes = kind == FileOperationKind::WriteAt || kind == FileOperationKind::Write;
  const bool struck = state.FaultAt != 0 && state.Operations == state.FaultAt;
  if (struck) state.FaultAt = 0;
  // A strike on an operation that does not write lets it pass and leaves the short write to the
  // next one that does. A 9-byte write then puts down 4 bytes, and later writes get ENOSPC.
  if (struck && state.Kind == FileFaultKind::ShortWrite) state.DiskFilling = true;
  if (writes && state.DiskFull) return ENOSPC;
  if (writes && state.DiskFilling) {
    state.DiskFilling = false;
    state.DiskFull = true;
    if (size == nullptr || *size < 2) return ENOSPC;
    *size /= 2;
    return 0;
  }
  if (struck && state.Kind != FileFaultKind::ShortWrite) return ErrorOf(state.Kind);
  return 0;
}

}  // namespace file_fault_seam
}  // namespace kovra
