#pragma once
#include <cstddef>
#include <vector>

#include "cfilter/carriage_returns.h"

namespace kovra {

// Standard input read the way DOS read a text file, in large blocks:
// carriage returns are dropped and a Ctrl-Z byte ends the input. The bytes
// read sit in one window; a reader that stops short of its end keeps the
// rest for the next block. There is always one byte before the first one
// kept (a zero at the start of the input), and kPadding bytes may be read
// after End(): they are zero once the input has ended. Memory does not grow
// with the input. It does not own the descriptor.
class DosTextWindow {
 public:
  static constexpr std::size_t kPadding = 256;
  static_assert(kPadding >= CarriageReturnDropper::kOverwrites);
  // The most bytes that a reader may keep, the one before them included.
  static constexpr std::size_t kMostKept = 64;

  explicit DosTextWindow(int fd, std::size_t blockSize = 256 * 1024);

  // Moves the bytes from keep to End() to the front of the window and reads
  // the next block after them (nothing once the input has ended). Returns
  // where the kept bytes are now.
  const unsigned char* Refill(const unsigned char* keep);

  const unsigned char* End() const { return buffer_.data() + end_; }
  // No byte comes after End().
  bool Ended() const { return ended_; }

  bool Failed() const { return error_ != 0; }
  // The errno of the failed read, 0 when none failed.
  int Error() const { return error_; }

 private:
  // Reads once into the window after End(); false at the end of the input.
  bool ReadBlock();

  int fd_;
  std::size_t blockSize_;
  std::vector<unsigned char> buffer_;
  std::size_t end_ = 1;
  bool ended_ = false;
  int error_ = 0;
  CarriageReturnDropper carriageReturns_;
};

}  // namespace kovra
