/*
 * Wraps a file descriptor so that each read or write either completes or ends the program through
 * the run-time error calls. Opening checks the kind of file and then rolls back a leftover journal
 * before a caller can read. Writing starts a journal, writes, syncs and only then commits. The
 * descriptor doubles as the open state: -1 means closed, and both closing and being moved from
 * leave it at -1.
 */
#include "common/checked_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "common/file_calls.h"
#include "common/record_journal.h"

namespace kovra {
namespace {

int OpenFlags(CheckedFile::Mode mode) {
  switch (mode) {
    case CheckedFile::Mode::ReadOnly:
      return O_RDONLY | O_CLOEXEC;
    case CheckedFile::Mode::OpenExisting:
      return O_RDWR | O_CLOEXEC;
    case CheckedFile::Mode::OpenOrCreate:
      return O_RDWR | O_CREAT | O_CLOEXEC;
  }
  return O_RDONLY | O_CLOEXEC;
}

}  // namespace

CheckedFile::CheckedFile(std::string_view name, Mode mode) : name_(name), writable_(mode != Mode::ReadOnly) {
  // Without blocking: a named pipe or a device planted under the name must
  // not keep the program waiting; it is refused below.
  fd_ = file_calls::Open(name_, OpenFlags(mode) | O_NONBLOCK, 0666);
  // The action reported depends on the mode alone, so OpenOrCreate reports a failed creation even
  // when the file was already there.
  if (fd_ < 0) FailFromErrno(mode == Mode::OpenOrCreate ? FileAction::Create : FileAction::Open);
  struct stat status {};
  if (file_calls::Status(fd_, status) != 0) FailFromErrno(FileAction::Open);
  if (!S_ISREG(status.st_mode)) Fail(DosError::AccessDenied, FileAction::Open, "not a regular file");
  // A write that was cut short is undone before anything is read.
  RollBackLeftoverJournal(name_, writable_ ? fd_ : -1);
}

CheckedFile::~CheckedFile() {
  if (IsOpen()) Close();
}

// The source is left with -1, so its destructor skips Close and the descriptor keeps exactly one
// owner.
CheckedFile::CheckedFile(CheckedFile&& other) noexcept
    : name_(std::move(other.name_)), fd_(std::exchange(other.fd_, -1)), writable_(other.writable_) {}

CheckedFile& CheckedFile::operator=(CheckedFile&& other) noexcept {
  // Without this test a self-move would close the object's own file and leave it with -1.
  if (this != &other) {
    if (IsOpen()) Close();
    name_ = std::move(other.name_);
    fd_ = std::exchange(other.fd_, -1);
    writable_ = other.writable_;
  }
  return *this;
}

void CheckedFile::RequireOpen(FileAction action) const {
  if (!IsOpen()) Fail(DosError::FileNotOpen, action, "the file is not open");
}

void CheckedFile::Fail(int errorNumber, FileAction action, std::string_view reason) const {
  RuntimeIoError(errorNumber, action, name_, reason);
}

void CheckedFile::FailFromErrno(FileAction action) const { RuntimeIoErrorFromErrno(errno, action, name_); }

std::uint64_t CheckedFile::Size() const {
  RequireOpen(FileAction::Read);
  struct stat status {};
  if (file_calls::Status(fd_, status) != 0) FailFromErrno(FileAction::Read);
  return static_cast<std::uint64_t>(status.st_size);
}

void CheckedFile::ReadAt(std::uint64_t offset, void* data, std::size_t size) const {
  RequireOpen(FileAction::Read);
  auto* bytes = static_cast<unsigned char*>(data);
  // One read may return fewer bytes than asked, so the loop moves on by what came: for 100 bytes
  // at offset 40, a read of 60 leaves 40 to fetch at offset 100. A size of zero reads nothing.
  while (size > 0) {
    const ssize_t got = file_calls::ReadAt(fd_, bytes, size, static_cast<off_t>(offset));
    if (got < 0) FailFromErrno(FileAction::Read);
    if (got == 0) Fail(DosError::DiskRead, FileAction::Read, "unexpected end of file");
    bytes += got;
    size -= static_cast<std::size_t>(got);
    offset += static_cast<std::uint64_t>(got);
  }
}

void CheckedFile::WriteAt(std::uint64_t offset, const void* data, std::size_t size) {
  RequireOpen(FileAction::Write);
  if (!writable_) Fail(DosError::AccessDenied, FileAction::Write, "the file is open for reading only");
  // The length must be taken before the first byte is written, because a write past the end grows
  // the file and the journal is given the earlier length.
  struct stat status {};
  if (file_calls::Status(fd_, status) != 0) FailFromErrno(FileAction::Write);
  JournaledWrite journaled(name_, fd_, offset, size, static_cast<std::uint64_t>(status.st_size));
  const auto* bytes = static_cast<const unsigned char*>(data);
  for (std::size_t done = 0; done < size;) {
    const ssize_t put = file_calls::WriteAt(fd_, bytes + done, size - done, static_cast<off_t>(offset + done));
    if (put <= 0) {
      // A write that returns 0 sets no errno, so it is reported as a full disk. The error is saved
      // first because the file calls of the rollback may overwrite errno.
      const int error = put < 0 ? errno : ENOSPC;
      journaled.RollBack();
      RuntimeIoErrorFromErrno(error, FileAction::Write, name_);
    }
    done += static_cast<std::size_t>(put);
  }
  // Until the sync succeeds the new bytes may exist only in the system's cache, so committing
  // earlier would give up the rollback while they could still be lost.
  if (file_calls::Sync(fd_) != 0) {
    const int error = errno;
    journaled.RollBack();
    RuntimeIoErrorFromErrno(error, FileAction::Write, name_);
  }
  journaled.Commit();
}

void CheckedFile::Close() {
  RequireOpen(FileAction::Close);
  // The descriptor is gone after close() whatever it returns, so it is not
  // retried on EINTR.
  const int fd = std::exchange(fd_, -1);
  if (file_calls::Close(fd) != 0 && errno != EINTR) FailFromErrno(FileAction::Close);
}

}  // namespace kovra
