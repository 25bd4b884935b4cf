/*
 * Converts between UTF-8 and code points, so that screen text can be compared cell by cell.
 * Decoding never fails: it puts a replacement character where a sequence is broken and carries on
 * with the next byte.
 */
#include "harness/utf8.h"

namespace kovra::e2e {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

char Byte(char32_t bits) { return static_cast<char>(static_cast<unsigned char>(bits)); }

// The length of the sequence that starts with `lead`, 0 for a byte that
// cannot start one.
std::size_t SequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  // C0 and C1 could only start overlong forms, and leads above F4 would pass U+10FFFF.
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

}  // namespace

// Expects a code point up to 0x10FFFF and doesn't check it. U+2500 takes the three-byte branch and
// gives E2 94 80.
std::string EncodeUtf8(char32_t ch) {
  std::string out;
  if (ch < 0x80) {
    out += Byte(ch);
  } else if (ch < 0x800) {
    out += Byte(0xC0 | (ch >> 6));
    out += Byte(0x80 | (ch & 0x3F));
  } else if (ch < 0x10000) {
    out += Byte(0xE0 | (ch >> 12));
    out += Byte(0x80 | ((ch >> 6) & 0x3F));
    out += Byte(0x80 | (ch & 0x3F));
  } else {
    out += Byte(0xF0 | (ch >> 18));
    out += Byte(0x80 | ((ch >> 12) & 0x3F));
    out += Byte(0x80 | ((ch >> 6) & 0x3F));
    out += Byte(0x80 | (ch & 0x3F));
  }
  return out;
}

std::string EncodeUtf8(std::u32string_view text) {
  std::string out;
  for (char32_t ch : text) out += EncodeUtf8(ch);
  return out;
}

std::u32string DecodeUtf8(std::string_view utf8) {
  std::u32string out;
  std::size_t at = 0;
  while (at < utf8.size()) {
    auto lead = static_cast<unsigned char>(utf8[at]);
    std::size_t length = SequenceLength(lead);
    // Also catches a sequence cut off by the end of the input, before the loop below would read
    // past it.
    if (length == 0 || at + length > utf8.size()) {
      out += kReplacement;
      ++at;
      continue;
    }
    // The mask keeps the lead's payload bits: length 3 gives 0x0F, so E2 contributes 2.
    char32_t ch = length == 1 ? lead : lead & (0x7F >> length);
    bool wellFormed = true;
    for (std::size_t i = 1; i < length; ++i) {
      auto next = static_cast<unsigned char>(utf8[at + i]);
      if ((next & 0xC0) != 0x80) wellFormed = false;
      ch = (ch << 6) | (next & 0x3F);
    }
    if (!wellFormed) {
      out += kReplacement;
      // Skips the lead alone, so E2 41 42 yields U+FFFD, then A and B.
      ++at;
      continue;
    }
    out += ch;
    at += length;
  }
  return out;
}

}  // namespace kovra::e2e
