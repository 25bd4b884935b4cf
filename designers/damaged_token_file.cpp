#include "designers/damaged_token_file.h"

#include <fcntl.h>

#include <cerrno>
#include <string>

#include "common/checked_file.h"
#include "common/file_calls.h"
#include "common/io_error.h"
#include "common/temporary_paths.h"
#include "shell/menu_loop.h"

namespace kovra {
namespace {

constexpr const char* CopySuffixes[] = {".damaged",  ".damaged1", ".damaged2", ".damaged3", ".damaged4",
                                        ".damaged5", ".damaged6", ".damaged7", ".damaged8", ".damaged9"};

std::string FileBytes(const std::string& name) {
  const CheckedFile file(name, CheckedFile::Mode::ReadOnly);
  std::string bytes(static_cast<std::size_t>(file.Size()), '\0');
  if (!bytes.empty()) file.ReadAt(0, bytes.data(), bytes.size());
  return bytes;
}

// Writes `bytes` to `copy`, a file this call creates new (never through a
// link), to the disk; false when the name is taken.
bool WriteNewCopy(const std::string& copy, const std::string& bytes) {
  int fd = -1;
  {
    const SignalsHeldBack held;  // a copy cut short goes with a fatal signal
    fd = file_calls::Open(copy, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd >= 0) RemoveAtFatalSignal(copy);
  }
  if (fd < 0) {
    if (errno == EEXIST) return false;
    RuntimeIoErrorFromErrno(errno, FileAction::Create, copy);
  }
  const auto fail = [&](int error) {
    file_calls::Close(fd);
    file_calls::Remove(copy);
    ForgetAtFatalSignal(copy);
    RuntimeIoErrorFromErrno(error, FileAction::Write, copy);
  };
  for (std::size_t done = 0; done < bytes.size();) {
    const ssize_t put = file_calls::Write(fd, bytes.data() + done, bytes.size() - done);
    if (put <= 0) fail(put < 0 ? errno : ENOSPC);
    done += static_cast<std::size_t>(put);
  }
  if (file_calls::Sync(fd) != 0) fail(errno);
  if (file_calls::Close(fd) != 0 && errno != EINTR) {
    const int error = errno;
    file_calls::Remove(copy);
    ForgetAtFatalSignal(copy);
    RuntimeIoErrorFromErrno(error, FileAction::Close, copy);
  }
  ForgetAtFatalSignal(copy);
  if (file_calls::SyncFolder(copy) != 0) {
    // The copy is whole; only its name may not survive a power loss.
  }
  return true;
}

}  // namespace

std::string KeepDamagedTokenFile(std::string_view name) {
  const std::string file(name);
  const std::string bytes = FileBytes(file);
  for (const char* suffix : CopySuffixes) {
    const std::string copy = file + suffix;
    if (!WriteNewCopy(copy, bytes)) continue;
    ShowRefusal({1, 25, file + " could not be read whole: kept as it was in " + copy});
    return copy;
  }
  ShowRefusal({1, 25, file + " could not be read whole, and every name for a copy is taken"});
  return {};
}

}  // namespace kovra
