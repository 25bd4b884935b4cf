#pragma once
#include <sys/types.h>

#include <cstdint>
#include <string>
#include <string_view>

namespace kovra {

// A lock on one record of a record file, held while a workbench works on
// that record (a project loaded, a reference record being edited) so that
// a second workbench on the same file keeps its hands off it. It is an
// open file description lock (fcntl F_OFD_SETLK) on the record's byte
// range, held by a descriptor of its own: released when the object goes,
// and by the kernel when the program dies. Other records of the file stay
// free, so two workbenches on different records work side by side.
//
// The kernel does not tell who holds such a lock, so the holder also locks
// one byte far beyond any record, whose offset encodes the record and its
// own process id; a workbench that is refused reads the holder's process
// id from there.
//
// Failures to open the file follow the run-time error convention.
class RecordLock {
 public:
  RecordLock() = default;
  ~RecordLock();
  RecordLock(RecordLock&& other) noexcept;
  RecordLock& operator=(RecordLock&& other) noexcept;
  RecordLock(const RecordLock&) = delete;
  RecordLock& operator=(const RecordLock&) = delete;

  // Takes the lock on record `position` (0-based) of `fileName`, whose
  // records are `recordSize` bytes, giving up any lock held before. False
  // when another workbench holds it: `holder` is then its process id, or
  // 0 when that cannot be told.
  bool Take(std::string_view fileName, long position, std::uint64_t recordSize, pid_t& holder);
  void Release();

  bool Held() const { return fd_ >= 0; }
  long Position() const { return position_; }

 private:
  int fd_ = -1;
  long position_ = -1;
};

// The words a refusal puts after "another workbench": " (process N)" when
// the holder is known, "" otherwise.
std::string HolderText(pid_t holder);

}  // namespace kovra
