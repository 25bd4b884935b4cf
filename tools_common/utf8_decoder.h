#pragma once
#include <cstdint>

namespace kovra {

// Decodes UTF-8 a byte at a time, strictly: an overlong form, a surrogate,
// a code point past U+10FFFF or a byte out of place makes the text no
// UTF-8.
class Utf8Decoder {
 public:
  enum class Step { Pending, Character, Invalid };

  // Takes the next byte; Character when it completes one, which Last()
  // then gives.
  Step Feed(std::uint8_t byte);
  char32_t Last() const { return last_; }
  // True between the bytes of one character.
  bool InCharacter() const { return left_ > 0; }

 private:
  char32_t partial_ = 0;
  char32_t last_ = 0;
  char32_t smallest_ = 0;  // the smallest code point the form started may give
  int left_ = 0;           // continuation bytes still to come
};

}  // namespace kovra
