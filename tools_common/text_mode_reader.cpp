#include "tools_common/text_mode_reader.h"

#include <unistd.h>

#include <cerrno>

#include "common/cp437.h"

namespace kovra {

bool TextModeReader::ReadBlock(std::vector<unsigned char>& into, std::size_t& count) {
  for (;;) {
    const ssize_t got = read(fd_, into.data(), into.size());
    if (got > 0) {
      count = static_cast<std::size_t>(got);
      return true;
    }
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) error_ = errno;
    return false;
  }
}

// Decodes the UTF-8 bytes of raw_ into buffer_ as code page 437: a
// character takes at most as many bytes in the code page as in UTF-8, so
// the block always fits. False at a character the code page lacks.
bool TextModeReader::Decode(std::size_t count) {
  end_ = 0;
  for (std::size_t i = 0; i < count; ++i) {
    if (decoder_.Feed(raw_[i]) != Utf8Decoder::Step::Character) continue;
    const char32_t ch = decoder_.Last();
    const int byte = ch < 0x80 ? static_cast<int>(ch) : UnicodeToCp437(ch);
    if (byte < 0) {
      pendingLine_ = linesDecoded_ + 1;
      pendingCharacter_ = ch;
      return false;
    }
    if (ch == '\n') ++linesDecoded_;
    buffer_[end_++] = static_cast<unsigned char>(byte);
  }
  return true;
}

bool TextModeReader::Refill() {
  if (ended_) {
    // The reader came as far as the character the code page lacks: now it
    // is a failure.
    if (pendingLine_ != 0) {
      unmappableLine_ = pendingLine_;
      unmappable_ = pendingCharacter_;
    }
    return false;
  }
  pos_ = 0;
  for (;;) {
    std::size_t count = 0;
    if (!ReadBlock(encoding_ == Encoding::Utf8 ? raw_ : buffer_, count)) break;
    if (encoding_ == Encoding::Cp437) {
      end_ = count;
      return true;
    }
    const bool whole = Decode(count);
    if (!whole) ended_ = true;
    if (end_ > 0) return true;
    if (!whole) return Refill();
  }
  ended_ = true;
  end_ = 0;
  return false;
}

}  // namespace kovra
