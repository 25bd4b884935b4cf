#include "common/checked_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <utility>

#include "common/file_calls.h"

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
  fd_ = file_calls::Open(name_, OpenFlags(mode), 0666);
  if (fd_ < 0) FailFromErrno(mode == Mode::OpenOrCreate ? FileAction::Create : FileAction::Open);
}

CheckedFile::~CheckedFile() {
  if (IsOpen()) Close();
}

CheckedFile::CheckedFile(CheckedFile&& other) noexcept
    : name_(std::move(other.name_)), fd_(std::exchange(other.fd_, -1)), writable_(other.writable_) {}

CheckedFile& CheckedFile::operator=(CheckedFile&& other) noexcept {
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
  struct stat status {};
  if (file_calls::Status(fd_, status) != 0) FailFromErrno(FileAction::Write);
  const auto lengthBefore = static_cast<std::uint64_t>(status.st_size);
  // The bytes the write replaces, put back should it fail halfway.
  std::string replaced;
  if (offset < lengthBefore) {
    replaced.resize(static_cast<std::size_t>(std::min<std::uint64_t>(offset + size, lengthBefore) - offset));
    ReadAt(offset, replaced.data(), replaced.size());
  }
  const auto* bytes = static_cast<const unsigned char*>(data);
  for (std::size_t done = 0; done < size;) {
    const ssize_t put = file_calls::WriteAt(fd_, bytes + done, size - done, static_cast<off_t>(offset + done));
    if (put <= 0) {
      const int error = put < 0 ? errno : ENOSPC;
      UndoWrite(offset, replaced, lengthBefore);
      RuntimeIoErrorFromErrno(error, FileAction::Write, name_);
    }
    done += static_cast<std::size_t>(put);
  }
}

void CheckedFile::UndoWrite(std::uint64_t offset, const std::string& replaced, std::uint64_t lengthBefore) {
  // Best effort, and straight to the system: the failure being mended is
  // the one a test injects, and mending it must not meet it again.
  for (std::size_t done = 0; done < replaced.size();) {
    const ssize_t put =
        ::pwrite(fd_, replaced.data() + done, replaced.size() - done, static_cast<off_t>(offset + done));
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) break;
    done += static_cast<std::size_t>(put);
  }
  if (::ftruncate(fd_, static_cast<off_t>(lengthBefore)) != 0) {
    // Nothing more can be done; the failure of the write is reported.
  }
}

void CheckedFile::Close() {
  RequireOpen(FileAction::Close);
  // The descriptor is gone after close() whatever it returns, so it is not
  // retried on EINTR.
  const int fd = std::exchange(fd_, -1);
  if (file_calls::Close(fd) != 0 && errno != EINTR) FailFromErrno(FileAction::Close);
}

}  // namespace kovra
