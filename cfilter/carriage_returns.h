#pragma once
#include <cstddef>
#include <vector>

namespace kovra {

// Drops the carriage returns from blocks of text, in place. Text without
// one is left as it is; otherwise the rest of the block from the first one
// is copied aside and copied back without them, 16 bytes at a time.
class CarriageReturnDropper {
 public:
  // Bytes past the new end that Drop may overwrite.
  static constexpr std::size_t kOverwrites = 16;

  // For blocks of at most mostBytes bytes.
  explicit CarriageReturnDropper(std::size_t mostBytes) : aside_(mostBytes + kOverwrites) {}

  // Returns the new end of [begin, end).
  unsigned char* Drop(unsigned char* begin, unsigned char* end);

 private:
  std::vector<unsigned char> aside_;
};

}  // namespace kovra
