#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace kovra {

// What a few bytes of input become: the text written for them and how many
// of them it stands for. The text is kept in place and written with one
// fixed-size store; the alignment makes a table of them cheap to index.
struct alignas(32) Rewrite {
  std::array<unsigned char, 16> Text{};
  std::uint8_t Length = 0;
  std::uint8_t Used = 0;

  constexpr void Append(std::string_view text) {
    for (const char byte : text) Text[Length++] = static_cast<unsigned char>(byte);
  }
};

// The most bytes written for one byte of input; the tables of rewrites
// check that they keep to it.
inline constexpr std::size_t kMostWrittenPerByte = 5;

constexpr bool KeepsToMostWritten(const Rewrite& rewrite) {
  return rewrite.Length <= rewrite.Used * kMostWrittenPerByte;
}

}  // namespace kovra
