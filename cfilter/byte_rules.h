#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace kovra {

// A text of at most 8 bytes, kept in place so that it is copied with one
// fixed-size move.
struct ShortText {
  std::array<unsigned char, 8> Bytes{};
  std::uint8_t Length = 0;

  constexpr ShortText() = default;
  constexpr ShortText(std::string_view text) : Length(static_cast<std::uint8_t>(text.size())) {
    for (std::size_t i = 0; i < text.size(); ++i) Bytes[i] = static_cast<unsigned char>(text[i]);
  }
  template <std::size_t Size>
  constexpr ShortText(const char (&text)[Size]) : ShortText(std::string_view(text, Size - 1)) {}
};

// What one byte becomes when it is not part of an identifier.
struct ByteRule {
  // Written for the byte; for a rule that looks ahead, written when the next
  // byte does not complete the pair, and followed by that byte unchanged.
  // A line feed is written with its carriage return before it.
  ShortText Alone;
  // The rule consumes the next byte of the input.
  bool LooksAhead = false;
  // The next byte that makes a pair with this one, or kNoPartner.
  int Partner = kNoPartner;
  // Written for the pair.
  ShortText Paired;
  // A byte that the text stream itself acts on, before any rule: a carriage
  // return is dropped, a Ctrl-Z ends the input.
  bool StreamControl = false;
  // The byte ends an identifier before it (any byte but a letter and a
  // dropped carriage return).
  bool EndsIdentifier = true;

  static constexpr int kNoPartner = -2;
};

inline constexpr unsigned char kCarriageReturn = 13;
inline constexpr unsigned char kCtrlZ = 26;

// The rule of every byte value.
extern const std::array<ByteRule, 256> kByteRules;

}  // namespace kovra
