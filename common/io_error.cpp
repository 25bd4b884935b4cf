#include "common/io_error.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>

#include "common/cp437.h"
#include "common/terminal_rescue.h"

namespace kovra {
namespace {

std::function<void()>& TerminalRestoreHook() {
  static std::function<void()> hook;
  return hook;
}

const char* ActionWords(FileAction action) {
  switch (action) {
    case FileAction::Open:
      return "opening";
    case FileAction::Create:
      return "creating";
    case FileAction::Read:
      return "reading";
    case FileAction::Write:
      return "writing";
    case FileAction::Close:
      return "closing";
  }
  return "using";
}

// A file name can come from what the user typed or from a data file: it is
// shown as the screens show it, every byte as its code page 437 glyph, so
// that none reaches the terminal as a control sequence.
std::string Printable(std::string_view text) { return Cp437TextToUtf8(text); }

void RestoreTerminal() {
  // Taken out first, so that a failure inside the hook cannot come back here.
  std::function<void()> hook = std::exchange(TerminalRestoreHook(), nullptr);
  if (!hook) return;
  try {
    hook();
  } catch (...) {
    // The report below matters more than a half-restored terminal.
  }
}

}  // namespace

void SetTerminalRestoreHook(std::function<void()> hook) { TerminalRestoreHook() = std::move(hook); }

int DosErrorNumber(int errnoValue, FileAction action) {
  switch (errnoValue) {
    case ENOENT:
      return DosError::FileNotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
      return DosError::PathNotFound;
    case EMFILE:
    case ENFILE:
      return DosError::TooManyOpenFiles;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    case ETXTBSY:
    case EEXIST:
      return DosError::AccessDenied;
    case EINVAL:
      return DosError::InvalidAccess;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      return DosError::DiskWrite;
    case EBADF:
      return DosError::FileNotOpen;
    default:
      break;
  }
  switch (action) {
    case FileAction::Open:
    case FileAction::Create:
      return DosError::AccessDenied;
    case FileAction::Read:
      return DosError::DiskRead;
    case FileAction::Write:
    case FileAction::Close:
      return DosError::DiskWrite;
  }
  return DosError::DiskWrite;
}

void RuntimeIoError(int errorNumber, FileAction action, std::string_view fileName, std::string_view reason) {
  // A failure inside the hook is reported in place of this one; a failure
  // while the program ends after the report ends it at once.
  static bool reported = false;
  if (reported) std::_Exit(errorNumber);
  // What is in memory is written to a rescue file first; the report names it.
  const char* rescued = TakeFatalSignalSteps();
  RestoreTerminal();
  reported = true;
  std::fflush(stdout);
  std::fprintf(stderr, "Runtime error %d at 0000:0000.\n", errorNumber);
  std::fprintf(stderr, "While %s %s: %s\n", ActionWords(action), Printable(fileName).c_str(),
               std::string(reason).c_str());
  if (rescued != nullptr) std::fputs(rescued, stderr);
  std::exit(errorNumber);
}

void RuntimeIoErrorFromErrno(int errnoValue, FileAction action, std::string_view fileName) {
  RuntimeIoError(DosErrorNumber(errnoValue, action), action, fileName, std::strerror(errnoValue));
}

}  // namespace kovra
