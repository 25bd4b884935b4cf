#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "common/io_error.h"

namespace kovra {

// A file of the current directory whose every operation follows the
// run-time error convention (io_error.h): an operation that fails ends the
// program, so callers never see a failure. Record files are built on it.
// Opening never blocks, and a name that is not a regular file (a named
// pipe, a device, a folder) is refused as access denied (5). Opening first
// undoes a write that a crash cut short (record_journal.h). It is never
// emptied: a file written anew from the start goes through the
// whole-file writer (whole_file_writer.h) instead.
class CheckedFile {
 public:
  enum class Mode {
    ReadOnly,      // for reading only; the file must exist
    OpenExisting,  // for reading and writing; the file must exist
    OpenOrCreate,  // for reading and writing; created empty when missing
  };

  CheckedFile(std::string_view name, Mode mode);
  ~CheckedFile();
  CheckedFile(CheckedFile&& other) noexcept;
  CheckedFile& operator=(CheckedFile&& other) noexcept;
  CheckedFile(const CheckedFile&) = delete;
  CheckedFile& operator=(const CheckedFile&) = delete;

  const std::string& Name() const { return name_; }
  bool IsOpen() const { return fd_ >= 0; }

  std::uint64_t Size() const;
  // Reads exactly `size` bytes at `offset`; fewer is a disk read error.
  void ReadAt(std::uint64_t offset, void* data, std::size_t size) const;
  // Writes all `size` bytes at `offset`, whole or not at all, through a
  // rollback journal (record_journal.h): after a failure, a crash or a power
  // loss the bytes there are all old or all new. When the write fails, the
  // file is put back as it was (the bytes it held there written again, the
  // length it had restored) before the failure is reported.
  void WriteAt(std::uint64_t offset, const void* data, std::size_t size);
  void Close();

  // Ends the program with `errorNumber` as a failure of this file.
  [[noreturn]] void Fail(int errorNumber, FileAction action, std::string_view reason) const;

 private:
  void RequireOpen(FileAction action) const;
  [[noreturn]] void FailFromErrno(FileAction action) const;

  std::string name_;
  int fd_ = -1;
  bool writable_ = false;
};

}  // namespace kovra
