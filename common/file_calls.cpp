/*
 * Carries out the file layer's system calls, each with a point where a test can make it fail.
 * Except for Lock, a function first asks BeforeOperation, which counts the operation; a nonzero
 * answer becomes errno and a result of -1, and the system call is skipped. Otherwise the real call
 * runs, inside Retried where a signal may interrupt it. Callers read errno straight after a
 * failure, so nothing may overwrite it on the way out.
 */
#include "common/file_calls.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <vector>

#include "common/file_faults.h"

namespace kovra::file_calls {
namespace {

using file_fault_seam::BeforeOperation;

// The result of a call the seam made fail.
template <typename Result>
Result Failed(int error) {
  errno = error;
  return static_cast<Result>(-1);
}

// The call is made afresh until it gives a result other than an EINTR failure. A partial count
// from a read or write is returned as it is, so going on with the rest is the caller's task.
template <typename Call>
auto Retried(Call call) {
  for (;;) {
    const auto result = call();
    if (result >= 0 || errno != EINTR) return result;
  }
}

}  // namespace

int Open(const std::string& path, int flags, mode_t mode) {
  if (const int error = BeforeOperation(FileOperationKind::Open)) return Failed<int>(error);
  return Retried([&] { return ::open(path.c_str(), flags, mode); });
}

int CreateTemporary(std::string& pattern) {
  if (const int error = BeforeOperation(FileOperationKind::CreateTemporary)) return Failed<int>(error);
  // mkostemp overwrites the X characters in place and needs a terminating zero, so it works on a
  // copy; pattern changes only on success.
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  const int fd = Retried([&] { return ::mkostemp(name.data(), O_CLOEXEC); });
  if (fd >= 0) pattern.assign(name.data());
  return fd;
}

int Status(int fd, struct stat& status) {
  if (const int error = BeforeOperation(FileOperationKind::Status)) return Failed<int>(error);
  return ::fstat(fd, &status);
}

int PathStatus(const std::string& path, struct stat& status) {
  if (const int error = BeforeOperation(FileOperationKind::PathStatus)) return Failed<int>(error);
  return ::stat(path.c_str(), &status);
}

ssize_t ReadAt(int fd, void* data, std::size_t size, off_t offset) {
  if (const int error = BeforeOperation(FileOperationKind::ReadAt)) return Failed<ssize_t>(error);
  return Retried([&] { return ::pread(fd, data, size, offset); });
}

ssize_t WriteAt(int fd, const void* data, std::size_t size, off_t offset) {
  // An armed short write lowers size here, before the lambda uses it: of 100 bytes, 50 are written
  // and 50 is returned.
  if (const int error = BeforeOperation(FileOperationKind::WriteAt, &size)) return Failed<ssize_t>(error);
  return Retried([&] { return ::pwrite(fd, data, size, offset); });
}

ssize_t Write(int fd, const void* data, std::size_t size) {
  if (const int error = BeforeOperation(FileOperationKind::Write, &size)) return Failed<ssize_t>(error);
  return Retried([&] { return ::write(fd, data, size); });
}

int ChangeMode(int fd, mode_t mode) {
  if (const int error = BeforeOperation(FileOperationKind::ChangeMode)) return Failed<int>(error);
  return ::fchmod(fd, mode);
}

int Sync(int fd) {
  if (const int error = BeforeOperation(FileOperationKind::Sync)) return Failed<int>(error);
  return Retried([&] { return ::fsync(fd); });
}

int SyncFolder(const std::string& path) {
  if (const int error = BeforeOperation(FileOperationKind::SyncFolder)) return Failed<int>(error);
  const std::size_t slash = path.rfind('/');
  // "data/a.dbf" gives "data", "/a.dbf" gives "/", and a bare "a.dbf" gives the current folder.
  const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
  const int fd = Retried([&] { return ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); });
  if (fd < 0) return -1;
  const int result = Retried([&] { return ::fsync(fd); });
  // close() may set errno itself, so the error of fsync is kept across it.
  const int error = errno;
  ::close(fd);
  errno = error;
  return result;
}

int Truncate(int fd, off_t length) {
  if (const int error = BeforeOperation(FileOperationKind::Truncate)) return Failed<int>(error);
  return Retried([&] { return ::ftruncate(fd, length); });
}

int Lock(int fd, short type, off_t start, off_t length, bool wait) {
  // Zeroed as a whole because open file description locks require l_pid to be 0; fcntl refuses
  // them with EINVAL otherwise.
  struct flock lock {};
  lock.l_type = type;
  lock.l_whence = SEEK_SET;
  lock.l_start = start;
  lock.l_len = length;
  return Retried([&] { return ::fcntl(fd, wait ? F_OFD_SETLKW : F_OFD_SETLK, &lock); });
}

int Close(int fd) {
  if (const int error = BeforeOperation(FileOperationKind::Close)) {
    ::close(fd);  // the descriptor goes, as after a real failure
    // Comes after the real close, which could otherwise replace the injected errno.
    return Failed<int>(error);
  }
  return ::close(fd);
}

int Rename(const std::string& from, const std::string& to) {
  if (const int error = BeforeOperation(FileOperationKind::Rename)) return Failed<int>(error);
  return ::rename(from.c_str(), to.c_str());
}

int Remove(const std::string& path) {
  if (const int error = BeforeOperation(FileOperationKind::Remove)) return Failed<int>(error);
  return ::unlink(path.c_str());
}

int MakeFolder(const std::string& path, mode_t mode) {
  if (const int error = BeforeOperation(FileOperationKind::MakeFolder)) return Failed<int>(error);
  return ::mkdir(path.c_str(), mode);
}

}  // namespace kovra::file_calls
