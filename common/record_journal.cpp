#include "common/record_journal.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

#include "common/file_calls.h"
#include "common/io_error.h"

namespace kovra {
namespace {

// A journal: this mark, the offset, the number of saved bytes and the data
// file's length before the write (each 8 bytes, little-endian), the saved
// bytes, and a checksum of everything before it. Only a journal whose
// length and checksum agree is played back.
constexpr std::string_view Mark = "KOVRAJN1";
constexpr std::size_t HeadSize = 32;
constexpr std::size_t TailSize = 8;
// Far above any record; a larger journal is no journal of ours.
constexpr std::uint64_t LargestJournal = 16u << 20;
// How often a writer tries again to create its journal when another one
// stands in the way (each time it waits for that write to end, or puts
// back what it left).
constexpr int CreateAttempts = 100;

std::uint64_t Checksum(std::string_view bytes) {
  std::uint64_t hash = 14695981039346656037ull;  // FNV-1a
  for (const unsigned char c : bytes) {
    hash ^= c;
    hash *= 1099511628211ull;
  }
  return hash;
}

void PutNumber(std::string& out, std::uint64_t value) {
  for (int i = 0; i < 8; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

std::uint64_t GetNumber(std::string_view bytes, std::size_t at) {
  std::uint64_t value = 0;
  for (int i = 7; i >= 0; --i) value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

std::string JournalBytes(std::uint64_t offset, std::string_view replaced, std::uint64_t lengthBefore) {
  std::string bytes(Mark);
  PutNumber(bytes, offset);
  PutNumber(bytes, replaced.size());
  PutNumber(bytes, lengthBefore);
  bytes += replaced;
  PutNumber(bytes, Checksum(bytes));
  return bytes;
}

struct SavedBytes {
  std::uint64_t Offset = 0;
  std::uint64_t LengthBefore = 0;
  std::string_view Bytes;
};

// The saved bytes of a whole journal; false for one cut short or damaged.
bool ParseJournal(std::string_view journal, SavedBytes& saved) {
  if (journal.size() < HeadSize + TailSize || journal.substr(0, Mark.size()) != Mark) return false;
  const std::uint64_t count = GetNumber(journal, 16);
  if (count != journal.size() - HeadSize - TailSize) return false;
  if (GetNumber(journal, journal.size() - TailSize) != Checksum(journal.substr(0, journal.size() - TailSize))) {
    return false;
  }
  saved.Offset = GetNumber(journal, 8);
  saved.LengthBefore = GetNumber(journal, 24);
  saved.Bytes = journal.substr(HeadSize, count);
  return saved.Offset <= saved.LengthBefore && count <= saved.LengthBefore - saved.Offset;
}

[[noreturn]] void FailFromErrno(FileAction action, const std::string& file) {
  RuntimeIoErrorFromErrno(errno, action, file);
}

// Whether the descriptor is still the file listed under `path`: nobody
// has removed the journal while we waited for its lock. -1 (and errno)
// when that cannot be told.
int StillListed(int fd, const std::string& path) {
  struct stat open {};
  struct stat listed {};
  if (file_calls::Status(fd, open) != 0) return -1;
  if (file_calls::PathStatus(path, listed) != 0) return errno == ENOENT ? 0 : -1;
  return open.st_nlink > 0 && open.st_dev == listed.st_dev && open.st_ino == listed.st_ino ? 1 : 0;
}

void ReadWhole(int fd, const std::string& path, std::string& bytes) {
  for (std::size_t done = 0; done < bytes.size();) {
    const ssize_t got = file_calls::ReadAt(fd, bytes.data() + done, bytes.size() - done, static_cast<off_t>(done));
    if (got < 0) FailFromErrno(FileAction::Read, path);
    if (got == 0) {
      bytes.resize(done);
      return;
    }
    done += static_cast<std::size_t>(got);
  }
}

void WriteWhole(int fd, const std::string& path, std::string_view bytes, std::uint64_t offset) {
  for (std::size_t done = 0; done < bytes.size();) {
    const ssize_t put =
        file_calls::WriteAt(fd, bytes.data() + done, bytes.size() - done, static_cast<off_t>(offset + done));
    if (put < 0) FailFromErrno(FileAction::Write, path);
    if (put == 0) RuntimeIoErrorFromErrno(ENOSPC, FileAction::Write, path);
    done += static_cast<std::size_t>(put);
  }
}

// Puts the saved bytes back into the data file and flushes it.
void PlayBack(const std::string& dataFile, int fd, const SavedBytes& saved) {
  int own = -1;
  if (fd < 0) {
    own = file_calls::Open(dataFile, O_RDWR | O_NONBLOCK | O_CLOEXEC);
    if (own < 0) {
      const int error = errno;
      RuntimeIoError(
          DosErrorNumber(error, FileAction::Open), FileAction::Write, dataFile,
          "a write that was cut short must be undone from " + JournalName(dataFile) + ": " + std::strerror(error));
    }
    fd = own;
  }
  WriteWhole(fd, dataFile, saved.Bytes, saved.Offset);
  struct stat status {};
  if (file_calls::Status(fd, status) != 0) FailFromErrno(FileAction::Write, dataFile);
  if (static_cast<std::uint64_t>(status.st_size) > saved.LengthBefore &&
      file_calls::Truncate(fd, static_cast<off_t>(saved.LengthBefore)) != 0) {
    FailFromErrno(FileAction::Write, dataFile);
  }
  if (file_calls::Sync(fd) != 0) FailFromErrno(FileAction::Write, dataFile);
  if (own >= 0 && file_calls::Close(own) != 0 && errno != EINTR) FailFromErrno(FileAction::Close, dataFile);
}

// The journal's removal is flushed too, so that a power loss cannot bring
// it back to undo a write already reported done; a folder that cannot be
// flushed (some file systems cannot) is no failure: the records are whole
// either way.
void FlushRemoval(const std::string& journal) {
  if (file_calls::SyncFolder(journal) != 0) {
    // Nothing to undo.
  }
}

void RemoveJournal(const std::string& journal) {
  if (file_calls::Remove(journal) != 0 && errno != ENOENT) FailFromErrno(FileAction::Write, journal);
  FlushRemoval(journal);
}

// The journal at `journal`, when there is one: left over, its old bytes
// are put back and it is removed; still held by a running writer, it is
// waited for when `wait` (the writer removes it), else left alone. False
// when there is none or it is held and not waited for.
bool TakeLeftover(const std::string& dataFile, int dataFd, const std::string& journal, bool wait) {
  // Without blocking, and never through a link: a journal is a file we made.
  const int fd = file_calls::Open(journal, O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    if (errno == ENOENT) return false;
    FailFromErrno(FileAction::Open, journal);
  }
  struct stat status {};
  if (file_calls::Status(fd, status) != 0) FailFromErrno(FileAction::Read, journal);
  if (!S_ISREG(status.st_mode)) {
    RuntimeIoError(DosError::AccessDenied, FileAction::Open, journal, "not a regular file");
  }
  if (file_calls::Lock(fd, F_WRLCK, 0, 0, wait) != 0) {
    if (!wait && (errno == EAGAIN || errno == EACCES)) {
      file_calls::Close(fd);
      return false;  // a running workbench is writing: its write is its own
    }
    FailFromErrno(FileAction::Open, journal);
  }
  const int listed = StillListed(fd, journal);
  if (listed < 0) FailFromErrno(FileAction::Read, journal);
  if (listed == 1) {
    if (file_calls::Status(fd, status) != 0) FailFromErrno(FileAction::Read, journal);
    const auto size = static_cast<std::uint64_t>(status.st_size);
    SavedBytes saved;
    std::string bytes;
    if (size <= LargestJournal) {
      bytes.resize(static_cast<std::size_t>(size));
      ReadWhole(fd, journal, bytes);
    }
    // A journal that is not whole was being written when its writer died,
    // before the data file was touched: there is nothing to put back.
    if (ParseJournal(bytes, saved)) PlayBack(dataFile, dataFd, saved);
    RemoveJournal(journal);
  }
  if (file_calls::Close(fd) != 0 && errno != EINTR) FailFromErrno(FileAction::Close, journal);
  return true;
}

}  // namespace

std::string JournalName(std::string_view dataFile) { return std::string(dataFile) + ".JNL"; }

void RollBackLeftoverJournal(const std::string& dataFile, int fd) {
  TakeLeftover(dataFile, fd, JournalName(dataFile), false);
}

JournaledWrite::JournaledWrite(const std::string& dataFile, int fd, std::uint64_t offset, std::size_t size,
                               std::uint64_t lengthBefore)
    : dataFile_(dataFile), journal_(JournalName(dataFile)), dataFd_(fd), offset_(offset), lengthBefore_(lengthBefore) {
  if (offset < lengthBefore) {
    replaced_.resize(static_cast<std::size_t>(std::min<std::uint64_t>(offset + size, lengthBefore) - offset));
    for (std::size_t done = 0; done < replaced_.size();) {
      const ssize_t got =
          file_calls::ReadAt(fd, replaced_.data() + done, replaced_.size() - done, static_cast<off_t>(offset + done));
      if (got < 0) FailFromErrno(FileAction::Read, dataFile_);
      if (got == 0) RuntimeIoError(DosError::DiskRead, FileAction::Read, dataFile_, "unexpected end of file");
      done += static_cast<std::size_t>(got);
    }
  }
  Create();
  const std::string bytes = JournalBytes(offset_, replaced_, lengthBefore_);
  for (std::size_t done = 0; done < bytes.size();) {
    const ssize_t put = file_calls::Write(fd_, bytes.data() + done, bytes.size() - done);
    if (put <= 0) {
      const int error = put < 0 ? errno : ENOSPC;
      Discard();
      RuntimeIoErrorFromErrno(error, FileAction::Write, journal_);
    }
    done += static_cast<std::size_t>(put);
  }
  // The journal, and the folder that lists it, are on the disk before the
  // data file is touched.
  if (file_calls::Sync(fd_) != 0 || file_calls::SyncFolder(journal_) != 0) {
    const int error = errno;
    Discard();
    RuntimeIoErrorFromErrno(error, FileAction::Write, journal_);
  }
}

JournaledWrite::~JournaledWrite() {
  if (fd_ >= 0) ::close(std::exchange(fd_, -1));
}

void JournaledWrite::Create() {
  struct stat data {};
  if (file_calls::Status(dataFd_, data) != 0) FailFromErrno(FileAction::Write, dataFile_);
  // Whoever may write the data file may put it back.
  const auto mode = static_cast<mode_t>(data.st_mode & 0666);
  for (int attempt = 0; attempt < CreateAttempts; ++attempt) {
    const int fd = file_calls::Open(journal_, O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
    if (fd >= 0) {
      // Another workbench may have taken it for a journal left empty by a
      // dead writer, and removed it, before we held the lock.
      const int listed = file_calls::Lock(fd, F_WRLCK, 0, 0, true) == 0 ? StillListed(fd, journal_) : -1;
      if (listed == 1) {
        fd_ = fd;
        return;
      }
      const int error = errno;
      if (listed < 0) ::unlink(journal_.c_str());
      ::close(fd);
      if (listed < 0) RuntimeIoErrorFromErrno(error, FileAction::Create, journal_);
      continue;
    }
    if (errno != EEXIST) FailFromErrno(FileAction::Create, journal_);
    // Another write of this file is going on (wait for it) or was cut short
    // (put back what it left).
    TakeLeftover(dataFile_, dataFd_, journal_, true);
  }
  RuntimeIoError(DosError::AccessDenied, FileAction::Create, journal_, "the journal keeps coming back");
}

void JournaledWrite::Commit() {
  if (fd_ < 0) return;
  // A journal that cannot be removed would undo the write at the next
  // open: the write is undone now instead, and the failure reported.
  if (file_calls::Remove(journal_) != 0) {
    const int error = errno;
    RollBack();
    RuntimeIoErrorFromErrno(error, FileAction::Write, journal_);
  }
  FlushRemoval(journal_);
  // Closed only now: the lock is held until the journal is gone.
  ::close(std::exchange(fd_, -1));
}

void JournaledWrite::Discard() {
  if (fd_ < 0) return;
  ::unlink(journal_.c_str());
  ::close(std::exchange(fd_, -1));
}

void JournaledWrite::RollBack() {
  if (fd_ < 0) return;
  bool whole = true;
  for (std::size_t done = 0; done < replaced_.size();) {
    const ssize_t put =
        ::pwrite(dataFd_, replaced_.data() + done, replaced_.size() - done, static_cast<off_t>(offset_ + done));
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) {
      whole = false;
      break;
    }
    done += static_cast<std::size_t>(put);
  }
  whole = whole && ::ftruncate(dataFd_, static_cast<off_t>(lengthBefore_)) == 0 && ::fsync(dataFd_) == 0;
  if (whole) {
    ::unlink(journal_.c_str());
    const std::size_t slash = journal_.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : journal_.substr(0, slash + 1);
    const int folderFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderFd >= 0) {
      ::fsync(folderFd);
      ::close(folderFd);
    }
  }
  ::close(std::exchange(fd_, -1));
}

}  // namespace kovra
