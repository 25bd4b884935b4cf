/*
 * Decodes UTF-8 one byte at a time, keeping the unfinished character between calls, so a block of
 * input may end inside a character.
 */
#include "tools_common/utf8_decoder.h"

namespace kovra {

Utf8Decoder::Step Utf8Decoder::Feed(std::uint8_t byte) {
  if (left_ > 0) {
    if ((byte & 0xC0) != 0x80) {
      // The byte that broke the sequence is consumed, not tried as a new first byte.
      left_ = 0;
      return Step::Invalid;
    }
    partial_ = (partial_ << 6) | (byte & 0x3F);
    if (--left_ > 0) return Step::Pending;
    // Overlong forms fall below smallest_: C0 80 gives 0, under 0x80.
    const bool valid = partial_ >= smallest_ && partial_ <= 0x10FFFF && !(partial_ >= 0xD800 && partial_ <= 0xDFFF);
    if (!valid) return Step::Invalid;
    last_ = partial_;
    return Step::Character;
  }
  if (byte < 0x80) {
    last_ = byte;
    return Step::Character;
  }
  if ((byte & 0xE0) == 0xC0) {
    partial_ = byte & 0x1F;
    left_ = 1;
    smallest_ = 0x80;
  } else if ((byte & 0xF0) == 0xE0) {
    partial_ = byte & 0x0F;
    left_ = 2;
    smallest_ = 0x800;
  } else if ((byte & 0xF8) == 0xF0) {
    partial_ = byte & 0x07;
    left_ = 3;
    smallest_ = 0x10000;
  } else {
    return Step::Invalid;
  }
  return Step::Pending;
}

}  // namespace kovra
