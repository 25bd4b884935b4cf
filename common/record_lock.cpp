#include "common/record_lock.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "common/file_calls.h"
#include "common/io_error.h"

namespace kovra {
namespace {

// The holder's note: one byte at NoteBase + position * NoteSlot + its
// process id (process ids stay below 2^22 on Linux), far beyond any
// record, where nothing is ever written.
constexpr off_t NoteBase = off_t{1} << 62;
constexpr off_t NoteSlot = off_t{1} << 23;
constexpr long NotedPositions = long{1} << 30;

off_t NoteOffset(long position) { return NoteBase + static_cast<off_t>(position) * NoteSlot; }

// The process id in the note of the lock that stands in our way, or 0.
pid_t NotedHolder(int fd, long position) {
  if (position >= NotedPositions) return 0;
  struct flock query {};
  query.l_type = F_WRLCK;
  query.l_whence = SEEK_SET;
  query.l_start = NoteOffset(position);
  query.l_len = NoteSlot;
  if (::fcntl(fd, F_OFD_GETLK, &query) != 0 || query.l_type == F_UNLCK) return 0;
  const off_t pid = query.l_start - NoteOffset(position);
  return pid > 0 && pid < NoteSlot ? static_cast<pid_t>(pid) : 0;
}

}  // namespace

RecordLock::~RecordLock() { Release(); }

RecordLock::RecordLock(RecordLock&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), position_(std::exchange(other.position_, -1)) {}

RecordLock& RecordLock::operator=(RecordLock&& other) noexcept {
  if (this != &other) {
    Release();
    fd_ = std::exchange(other.fd_, -1);
    position_ = std::exchange(other.position_, -1);
  }
  return *this;
}

bool RecordLock::Take(std::string_view fileName, long position, std::uint64_t recordSize, pid_t& holder) {
  Release();
  holder = 0;
  const std::string name(fileName);
  // A file that may only be read takes a read lock: it cannot be written
  // anyway, and a writer is still kept off the record.
  short type = F_WRLCK;
  int fd = file_calls::Open(name, O_RDWR | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0 && (errno == EACCES || errno == EPERM || errno == EROFS)) {
    type = F_RDLCK;
    fd = file_calls::Open(name, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  }
  if (fd < 0) RuntimeIoErrorFromErrno(errno, FileAction::Open, name);
  struct stat status {};
  if (file_calls::Status(fd, status) != 0) RuntimeIoErrorFromErrno(errno, FileAction::Open, name);
  if (!S_ISREG(status.st_mode)) RuntimeIoError(DosError::AccessDenied, FileAction::Open, name, "not a regular file");
  const auto start = static_cast<off_t>(static_cast<std::uint64_t>(position) * recordSize);
  if (file_calls::Lock(fd, type, start, static_cast<off_t>(recordSize), false) != 0) {
    const int error = errno;
    if (error != EAGAIN && error != EACCES) {
      file_calls::Close(fd);
      RuntimeIoErrorFromErrno(error, FileAction::Open, name);
    }
    holder = NotedHolder(fd, position);
    file_calls::Close(fd);
    return false;
  }
  if (position < NotedPositions && file_calls::Lock(fd, type, NoteOffset(position) + ::getpid(), 1, false) != 0) {
    // Without the note the lock still holds; a refusal just cannot name us.
  }
  fd_ = fd;
  position_ = position;
  return true;
}

void RecordLock::Release() {
  if (fd_ < 0) return;
  // Closing the last descriptor of the open file drops its locks.
  ::close(std::exchange(fd_, -1));
  position_ = -1;
}

std::string HolderText(pid_t holder) { return holder > 0 ? " (process " + std::to_string(holder) + ")" : ""; }

}  // namespace kovra
