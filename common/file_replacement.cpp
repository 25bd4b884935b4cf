#include "common/file_replacement.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <utility>
#include <vector>

#include "common/file_calls.h"
#include "common/temporary_paths.h"

namespace kovra {
namespace {

// The mode a file created the usual way gets.
mode_t NewFileMode() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return static_cast<mode_t>(0666 & ~mask);
}

// The file that writing `path` changes: the end of its chain of symbolic
// links, when it is one.
std::string WrittenFile(const std::string& path) {
  std::error_code error;
  if (!std::filesystem::is_symlink(path, error)) return path;
  const std::filesystem::path target = std::filesystem::weakly_canonical(path, error);
  return error ? path : target.string();
}

}  // namespace

FileReplacement::FileReplacement(std::string path) : path_(std::move(path)), target_(WrittenFile(path_)) {
  struct stat status {};
  const bool exists = file_calls::PathStatus(target_, status) == 0;
  if (!exists && errno != ENOENT) {
    Fail(ReplacementStep::Create, errno);
    return;
  }
  if (exists && !S_ISREG(status.st_mode)) {
    fd_ = file_calls::Open(target_, O_RDWR | O_TRUNC | O_NONBLOCK | O_CLOEXEC);
    if (fd_ < 0) Fail(ReplacementStep::Create, errno);
    return;
  }
  if (exists) {
    // Replacing a file takes the right to write the folder, not the file:
    // ask the file itself, so that a read-only file stays refused.
    const int probe = file_calls::Open(target_, O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (probe < 0) {
      Fail(ReplacementStep::Create, errno);
      return;
    }
    file_calls::Close(probe);
  }
  temporary_ = target_ + ".XXXXXX";
  {
    // Registered before a signal can end the program: a fatal signal, like
    // the end of the program, removes the temporary file.
    const SignalsHeldBack held;
    fd_ = file_calls::CreateTemporary(temporary_);
    if (fd_ >= 0) RemoveAtFatalSignal(temporary_);
  }
  if (fd_ < 0) {
    const int error = errno;
    temporary_.clear();
    Fail(ReplacementStep::Create, error);
    return;
  }
  // The new file keeps the owner and group of the one it replaces where
  // the process may give them (another user's file rewritten by root, a
  // file of a group the user is in); then its permission bits, which
  // changing the owner may have cleared.
  if (exists && (status.st_uid != ::geteuid() || status.st_gid != ::getegid())) {
    if (::fchown(fd_, status.st_uid, status.st_gid) != 0) {
      if (::fchown(fd_, static_cast<uid_t>(-1), status.st_gid) != 0) {
        // Neither may be given: the file is the user's own, as any new one.
      }
    }
  }
  const mode_t mode = exists ? static_cast<mode_t>(status.st_mode & 07777) : NewFileMode();
  if (file_calls::ChangeMode(fd_, mode) != 0) Fail(ReplacementStep::Create, errno);
}

FileReplacement::~FileReplacement() {
  if (!committed_) Discard();
}

bool FileReplacement::Write(std::string_view bytes) {
  if (failure_) return false;
  while (!bytes.empty()) {
    const ssize_t count = file_calls::Write(fd_, bytes.data(), bytes.size());
    if (count < 0) return Fail(ReplacementStep::Write, errno);
    if (count == 0) return Fail(ReplacementStep::Write, ENOSPC);
    bytes.remove_prefix(static_cast<std::size_t>(count));
  }
  return true;
}

bool FileReplacement::Commit() {
  if (failure_) return false;
  if (!temporary_.empty() && file_calls::Sync(fd_) != 0) return Fail(ReplacementStep::Write, errno);
  const int fd = std::exchange(fd_, -1);
  if (file_calls::Close(fd) != 0 && errno != EINTR) return Fail(ReplacementStep::Write, errno);
  if (!temporary_.empty()) {
    if (file_calls::Rename(temporary_, target_) != 0) return Fail(ReplacementStep::Create, errno);
    ForgetAtFatalSignal(temporary_);
    // The folder's new entry on the disk too: else a power loss can bring
    // the old file back. The new file is in place and whole by now, so a
    // folder that cannot be flushed (some file systems cannot) does not
    // make the write fail.
    if (file_calls::SyncFolder(target_) != 0) {
      // Nothing to undo.
    }
  }
  committed_ = true;
  return true;
}

bool FileReplacement::Fail(ReplacementStep step, int error) {
  failure_ = ReplacementFailure{step, error};
  Discard();
  return false;
}

void FileReplacement::Discard() {
  if (fd_ >= 0) file_calls::Close(std::exchange(fd_, -1));
  if (temporary_.empty()) return;
  // One that cannot be removed now is tried again when the program ends.
  if (file_calls::Remove(temporary_) == 0) ForgetAtFatalSignal(temporary_);
  temporary_.clear();
}

std::optional<ReplacementFailure> ReplaceFileContents(const std::string& path, std::string_view bytes) {
  FileReplacement replacement(path);
  replacement.Write(bytes);
  replacement.Commit();
  return replacement.Failure();
}

}  // namespace kovra
