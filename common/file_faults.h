#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace kovra {

// A seam for tests: every system call through which the file layer reaches
// the disk (file_calls.h) counts as one file operation, and a test can make
// the k-th of them fail, as a full disk, a denied access or a failing disk
// would. Nothing but tests arms a fault; the program itself never does.

enum class FileFaultKind {
  NoSpace,       // ENOSPC
  AccessDenied,  // EACCES
  IoError,       // EIO
  // The disk fills up from the operation on: the first write from there
  // puts down the first half of its bytes and says so (a write of one byte
  // fails with ENOSPC), and every write after it fails with ENOSPC until
  // the faults are cleared. Operations that do not write go on working.
  ShortWrite,
};

// Makes the operation-th file operation from now on (1 is the next one)
// fail with that kind of fault. One fault at a time: a new one replaces the
// one armed before.
void InjectFileFault(long operation, FileFaultKind kind);

// Disarms the faults and starts the operation count from 0 again.
void ClearFileFaults();

// The file operations since the program started or the faults were last
// cleared, so that a test can try a fault at every operation of a run.
long FileOperationCount();

// The system call behind a file operation (file_calls.h).
enum class FileOperationKind : std::uint8_t {
  Open,
  CreateTemporary,
  Status,      // fstat
  PathStatus,  // stat
  ReadAt,
  WriteAt,
  Write,
  ChangeMode,
  Sync,
  SyncFolder,
  Truncate,
  Close,
  Rename,
  Remove,
  MakeFolder,
};

// Whether the operation only looks at the disk (a status, a read): a test
// that must keep the number of faulted runs down can try fewer faults on
// those than on the ones that open, write, rename or remove.
bool OnlyLooks(FileOperationKind kind);

// From the next file operation on, the kind of each is kept, until the
// faults are cleared: a test counts the operations of a run and learns
// which is which.
void LogFileOperations();
const std::vector<FileOperationKind>& FileOperationLog();

namespace file_fault_seam {

// Asked by the file layer before each file operation: the errno the
// operation must fail with, or 0 to carry it out. For a write, `size` is the
// number of bytes it is about to write, and may be cut down (a short write).
int BeforeOperation(FileOperationKind kind, std::size_t* size = nullptr);

}  // namespace file_fault_seam
}  // namespace kovra
