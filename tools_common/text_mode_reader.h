#pragma once
#include <cstddef>
#include <vector>

#include "tools_common/utf8_decoder.h"

namespace kovra {

// Reads a byte stream the way DOS read a text file: carriage returns are
// dropped, so CR LF and LF both end a line, and a Ctrl-Z byte ends the input.
// The stream is read in large fixed blocks, so memory does not grow with the
// input, however long its lines are. It does not own the descriptor.
//
// The bytes are code page 437, as the workbench's files are. A stream of
// UTF-8 text is read as the code page 437 bytes of its characters; a
// character the code page does not have ends the input there, as a failure
// that names its line once the reader comes to it.
class TextModeReader {
 public:
  static constexpr int kEnd = -1;

  enum class Encoding { Cp437, Utf8 };

  explicit TextModeReader(int fd, std::size_t blockSize = 256 * 1024, Encoding encoding = Encoding::Cp437)
      : fd_(fd), buffer_(blockSize), encoding_(encoding) {
    if (encoding_ == Encoding::Utf8) raw_.resize(blockSize);
  }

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

  bool Failed() const { return error_ != 0 || unmappableLine_ != 0; }
  // The errno of the failed read, 0 when none failed.
  int Error() const { return error_; }
  // The line (from 1) of a UTF-8 character that code page 437 does not
  // have, and the character; 0 when there was none.
  int UnmappableLine() const { return unmappableLine_; }
  char32_t Unmappable() const { return unmappable_; }

 private:
  static constexpr unsigned char kCarriageReturn = 13;
  static constexpr unsigned char kCtrlZ = 26;

  bool Refill();
  bool ReadBlock(std::vector<unsigned char>& into, std::size_t& count);
  bool Decode(std::size_t count);

  int fd_;
  std::vector<unsigned char> buffer_;
  Encoding encoding_;
  std::vector<unsigned char> raw_;  // UTF-8 as read, before it is decoded into buffer_
  Utf8Decoder decoder_;
  int linesDecoded_ = 0;
  int pendingLine_ = 0;  // a character the code page lacks, decoded but not yet reached
  char32_t pendingCharacter_ = 0;
  int unmappableLine_ = 0;
  char32_t unmappable_ = 0;
  std::size_t pos_ = 0;
  std::size_t end_ = 0;
  bool ended_ = false;
  int error_ = 0;
};

}  // namespace kovra
