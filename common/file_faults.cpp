#include "common/file_faults.h"

#include <cerrno>

namespace kovra {
namespace {

struct FaultState {
  long Operations = 0;
  long FaultAt = 0;  // 0: none armed
  FileFaultKind Kind = FileFaultKind::NoSpace;
  bool DiskFull = false;
};

FaultState& State() {
  static FaultState state;
  return state;
}

int ErrorOf(FileFaultKind kind) {
  switch (kind) {
    case FileFaultKind::NoSpace:
    case FileFaultKind::ShortWrite: return ENOSPC;
    case FileFaultKind::AccessDenied: return EACCES;
    case FileFaultKind::IoError: return EIO;
  }
  return EIO;
}

}  // namespace

void InjectFileFault(long operation, FileFaultKind kind) {
  FaultState& state = State();
  state.FaultAt = operation > 0 ? state.Operations + operation : 0;
  state.Kind = kind;
}

void ClearFileFaults() { State() = FaultState{}; }

long FileOperationCount() { return State().Operations; }

namespace file_fault_seam {

int BeforeOperation(bool writes, std::size_t* size) {
  FaultState& state = State();
  ++state.Operations;
  if (writes && state.DiskFull) return ENOSPC;
  if (state.FaultAt == 0 || state.Operations != state.FaultAt) return 0;
  state.FaultAt = 0;
  if (state.Kind == FileFaultKind::ShortWrite) {
    state.DiskFull = true;
    if (writes && size != nullptr && *size > 1) {
      *size /= 2;
      return 0;
    }
  }
  return ErrorOf(state.Kind);
}

}  // namespace file_fault_seam
}  // namespace kovra
