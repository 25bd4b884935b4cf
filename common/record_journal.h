#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace kovra {

// The rollback journal that keeps a write in place whole: after a crash or
// a power loss at any moment, the bytes a write covers are either all old
// or all new. Before the write, the bytes it replaces, their offset and the
// file's length go to a journal file beside the data file (NAME + ".JNL"),
// flushed to the disk with the folder that now lists it; then the new bytes
// are written and flushed; then the journal is removed. A journal found
// later puts the old bytes back first.
//
// The writer holds a lock on its journal (an open file description lock)
// from creating it until it is gone, and the kernel drops that lock when
// the writer dies: a journal is left over only when nobody holds its lock,
// so another running workbench never rolls back a write still going on. A
// journal that is not whole (the writer died while writing it, before the
// data file was touched) is simply removed.
//
// Every failure follows the run-time error convention and names the
// journal or the data file.

// The journal's name for a data file.
std::string JournalName(std::string_view dataFile);

// Puts back what an interrupted write left in a journal of `dataFile`
// nobody holds any more, and removes the journal. `fd` is the data file
// open for writing, or -1 when it is open for reading only (the file is
// then opened for writing just for the rollback).
void RollBackLeftoverJournal(const std::string& dataFile, int fd);

// One write in place, journaled from construction: the constructor saves
// the `size` bytes at `offset` of the data file (open for writing as `fd`),
// the file being `lengthBefore` bytes long; then the caller writes the new
// bytes and flushes them, and calls Commit. When the write fails, RollBack
// puts the file back as it was.
class JournaledWrite {
 public:
  JournaledWrite(const std::string& dataFile, int fd, std::uint64_t offset, std::size_t size,
                 std::uint64_t lengthBefore);
  ~JournaledWrite();
  JournaledWrite(const JournaledWrite&) = delete;
  JournaledWrite& operator=(const JournaledWrite&) = delete;

  // The new bytes are on the disk: the journal goes.
  void Commit();
  // The write failed: the old bytes and length are put back, best effort
  // and straight to the system (mending the failure must not meet it
  // again); the journal goes only when that worked, else the next open
  // puts them back.
  void RollBack();

 private:
  void Create();
  // Removes the journal of a write that never began.
  void Discard();

  std::string dataFile_;
  std::string journal_;
  int dataFd_;
  std::uint64_t offset_;
  std::uint64_t lengthBefore_;
  std::string replaced_;
  int fd_ = -1;
};

}  // namespace kovra
