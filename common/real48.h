#pragma once
#include <cstdint>

namespace kovra {

// The 6-byte real of the Pascal runtime, as stored in records: byte 0 is
// the binary exponent biased by 129 (0 means the value zero); bytes 1..5
// hold the 39 fraction bits of the mantissa, least significant byte first,
// with the sign in the top bit of byte 5 and the leading 1 bit implied.
// Every such value converts exactly to a double; a double converts to the
// nearest such value.
class Real48 {
 public:
  // Zero: six zero bytes.
  constexpr Real48() = default;

  double ToDouble() const;

  // Rounds to the nearest 6-byte real (ties to even). Values whose
  // magnitude lies below the smallest 6-byte real become zero. Returns
  // false, leaving `result` alone, for infinities, NaN and values too large
  // for the format (about 1.7e38 and above).
  static bool FromDouble(double value, Real48& result);

  std::uint8_t* Bytes() { return bytes_; }
  const std::uint8_t* Bytes() const { return bytes_; }

 private:
  std::uint8_t bytes_[6] = {};
};

static_assert(sizeof(Real48) == 6 && alignof(Real48) == 1);

}  // namespace kovra
