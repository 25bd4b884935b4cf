#pragma once
#include <cstddef>
#include <vector>

namespace kovra {

// The buffer of standard output: one large fixed block that the filter
// writes into directly and that is written out when full. After a failed
// write nothing more reaches the output. It does not own the descriptor.
class OutputBytes {
 public:
  // Bytes that a writer may put past Limit() before it calls Flush.
  static constexpr std::size_t kSlack = 1024;

  explicit OutputBytes(int fd, std::size_t capacity = 256 * 1024) : fd_(fd), buffer_(capacity + kSlack) {}

  // Bytes are written from Cursor() on; the new cursor is handed back with
  // MoveCursor, and Flush is called once the cursor is past Limit().
  unsigned char* Cursor() { return buffer_.data() + cursor_; }
  const unsigned char* Limit() const { return buffer_.data() + buffer_.size() - kSlack; }
  void MoveCursor(unsigned char* cursor) { cursor_ = static_cast<std::size_t>(cursor - buffer_.data()); }

  // Writes out everything; false once a write has failed.
  bool Flush();

  bool Failed() const { return error_ != 0; }
  // The errno of the failed write, 0 when none failed.
  int Error() const { return error_; }

 private:
  int fd_;
  std::vector<unsigned char> buffer_;
  std::size_t cursor_ = 0;
  int error_ = 0;
};

}  // namespace kovra
