#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "common/io_error.h"

namespace kovra {

// A file of the current directory whose every operation follows the
// run-time error convention (io_error.h): an operation that fails ends the
// program, so callers never see a failure. Record files and report files
// are built on it.
class CheckedFile {
 public:
  enum class Mode {
    OpenExisting,  // for reading and writing; the file must exist
    CreateNew,     // created, or emptied when it exists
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
  void WriteAt(std::uint64_t offset, const void* data, std::size_t size);
  void Close();

  // Ends the program with `errorNumber` as a failure of this file.
  [[noreturn]] void Fail(int errorNumber, FileAction action, std::string_view reason) const;

 private:
  void RequireOpen(FileAction action) const;

  std::string name_;
  int fd_ = -1;
};

}  // namespace kovra
