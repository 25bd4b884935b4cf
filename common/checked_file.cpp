#include "common/checked_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

namespace kovra {

CheckedFile::CheckedFile(std::string_view name, Mode mode) : name_(name) {
  const bool create = mode == Mode::CreateNew;
  const int flags = O_RDWR | O_CLOEXEC | (create ? O_CREAT | O_TRUNC : 0);
  do {
    fd_ = ::open(name_.c_str(), flags, 0666);
  } while (fd_ < 0 && errno == EINTR);
  if (fd_ < 0) RuntimeIoErrorFromErrno(errno, create ? FileAction::Create : FileAction::Open, name_);
}

CheckedFile::~CheckedFile() {
  if (IsOpen()) Close();
}

CheckedFile::CheckedFile(CheckedFile&& other) noexcept
    : name_(std::move(other.name_)), fd_(std::exchange(other.fd_, -1)) {}

CheckedFile& CheckedFile::operator=(CheckedFile&& other) noexcept {
  if (this != &other) {
    if (IsOpen()) Close();
    name_ = std::move(other.name_);
    fd_ = std::exchange(other.fd_, -1);
  }
  return *this;
}

void CheckedFile::RequireOpen(FileAction action) const {
  if (!IsOpen()) Fail(DosError::FileNotOpen, action, "the file is not open");
}

void CheckedFile::Fail(int errorNumber, FileAction action, std::string_view reason) const {
  RuntimeIoError(errorNumber, action, name_, reason);
}

std::uint64_t CheckedFile::Size() const {
  RequireOpen(FileAction::Read);
  struct stat status {};
  if (::fstat(fd_, &status) != 0) RuntimeIoErrorFromErrno(errno, FileAction::Read, name_);
  return static_cast<std::uint64_t>(status.st_size);
}

void CheckedFile::ReadAt(std::uint64_t offset, void* data, std::size_t size) const {
  RequireOpen(FileAction::Read);
  auto* bytes = static_cast<unsigned char*>(data);
  while (size > 0) {
    const ssize_t got = ::pread(fd_, bytes, size, static_cast<off_t>(offset));
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) RuntimeIoErrorFromErrno(errno, FileAction::Read, name_);
    if (got == 0) Fail(DosError::DiskRead, FileAction::Read, "unexpected end of file");
    bytes += got;
    size -= static_cast<std::size_t>(got);
    offset += static_cast<std::uint64_t>(got);
  }
}

void CheckedFile::WriteAt(std::uint64_t offset, const void* data, std::size_t size) {
  RequireOpen(FileAction::Write);
  const auto* bytes = static_cast<const unsigned char*>(data);
  while (size > 0) {
    const ssize_t put = ::pwrite(fd_, bytes, size, static_cast<off_t>(offset));
    if (put < 0 && errno == EINTR) continue;
    if (put < 0) RuntimeIoErrorFromErrno(errno, FileAction::Write, name_);
    if (put == 0) Fail(DosError::DiskWrite, FileAction::Write, "nothing could be written");
    bytes += put;
    size -= static_cast<std::size_t>(put);
    offset += static_cast<std::uint64_t>(put);
  }
}

void CheckedFile::Close() {
  RequireOpen(FileAction::Close);
  // The descriptor is gone after close() whatever it returns, so it is not
  // retried on EINTR.
  const int fd = std::exchange(fd_, -1);
  if (::close(fd) != 0 && errno != EINTR) RuntimeIoErrorFromErrno(errno, FileAction::Close, name_);
}

}  // namespace kovra
