#pragma once
#include <cstddef>
#include <vector>

namespace kovra {

// Reads a byte stream the way DOS read a text file: carriage returns are
// dropped, so CR LF and LF both end a line, and a Ctrl-Z byte ends the input.
// The stream is read in large fixed blocks, so memory does not grow with the
// input, however long its lines are. It does not own the descriptor.
class TextModeReader {
 public:
  static constexpr int kEnd = -1;

  explicit TextModeReader(int fd, std::size_t blockSize = 256 * 1024) : fd_(fd), buffer_(blockSize) {}

  // The next byte (0..255), or kEnd at the end of the input or after a read
  // error; once kEnd was returned it is returned for good.
  int Next() {
    for (;;) {
      if (pos_ == end_ && !Refill()) return kEnd;
      const unsigned char byte = buffer_[pos_++];
      if (byte == kCarriageReturn) continue;
      if (byte == kCtrlZ) {
        ended_ = true;
        pos_ = end_;
        return kEnd;
      }
      return byte;
    }
  }

  // The unread bytes of the block in hand, exactly as read: carriage returns
  // and Ctrl-Z are left to a caller that scans the block itself and hands
  // them to Next. SkipTo consumes the bytes before a point of the block.
  const unsigned char* BlockBegin() const { return buffer_.data() + pos_; }
  const unsigned char* BlockEnd() const { return buffer_.data() + end_; }
  void SkipTo(const unsigned char* point) { pos_ = static_cast<std::size_t>(point - buffer_.data()); }

  bool Failed() const { return error_ != 0; }
  // The errno of the failed read, 0 when none failed.
  int Error() const { return error_; }

 private:
  static constexpr unsigned char kCarriageReturn = 13;
  static constexpr unsigned char kCtrlZ = 26;

  bool Refill();

  int fd_;
  std::vector<unsigned char> buffer_;
  std::size_t pos_ = 0;
  std::size_t end_ = 0;
  bool ended_ = false;
  int error_ = 0;
};

}  // namespace kovra
