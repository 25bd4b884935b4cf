#pragma once
#include <cstdint>
#include <type_traits>

namespace kovra {

// The scalar fields of a record as they stand in a file: 16-bit integers
// little-endian in two bytes, and the one-byte Boolean. Each has alignment
// 1, so a record of them has no padding, and converts to and from its
// value implicitly.
template <typename Value>
class LittleEndian16 {
  static_assert(std::is_integral_v<Value> && sizeof(Value) == 2);

 public:
  constexpr LittleEndian16() = default;
  constexpr LittleEndian16(Value value) { *this = value; }

  constexpr LittleEndian16& operator=(Value value) {
    const auto bits = static_cast<std::uint16_t>(value);
    bytes_[0] = static_cast<std::uint8_t>(bits & 0xFF);
    bytes_[1] = static_cast<std::uint8_t>(bits >> 8);
    return *this;
  }
  constexpr operator Value() const {
    return static_cast<Value>(static_cast<std::uint16_t>(bytes_[0] | (bytes_[1] << 8)));
  }

 private:
  std::uint8_t bytes_[2] = {};
};

using LE16 = LittleEndian16<std::int16_t>;
using LEU16 = LittleEndian16<std::uint16_t>;

// Stores 0 for false and 1 for true; any nonzero byte reads as true.
class Bool8 {
 public:
  constexpr Bool8() = default;
  constexpr Bool8(bool value) : byte_(value ? 1 : 0) {}
  constexpr operator bool() const { return byte_ != 0; }

 private:
  std::uint8_t byte_ = 0;
};

static_assert(sizeof(LE16) == 2 && alignof(LE16) == 1);
static_assert(sizeof(LEU16) == 2 && alignof(LEU16) == 1);
static_assert(sizeof(Bool8) == 1 && alignof(Bool8) == 1);

}  // namespace kovra
