#include "common/real48.h"

#include <cmath>

namespace kovra {
namespace {

constexpr int ExponentBias = 129;
constexpr int FractionBits = 39;
constexpr std::uint64_t ImpliedOne = std::uint64_t{1} << FractionBits;
constexpr std::uint8_t SignBit = 0x80;

}  // namespace

double Real48::ToDouble() const {
  // The other bytes, sign included, do not count here.
  if (bytes_[0] == 0) return 0.0;
  std::uint64_t fraction = bytes_[5] & ~SignBit;
  for (int i = 4; i >= 1; --i) fraction = (fraction << 8) | bytes_[i];
  // (1 + fraction / 2^39) * 2^(exponent - 129), exact in a double.
  const double magnitude =
      std::ldexp(static_cast<double>(ImpliedOne | fraction), bytes_[0] - ExponentBias - FractionBits);
  return (bytes_[5] & SignBit) != 0 ? -magnitude : magnitude;
}

bool Real48::FromDouble(double value, Real48& result) {
  if (!std::isfinite(value)) return false;
  if (value == 0.0) {
    result = Real48{};
    return true;
  }
  int exponent = 0;
  // value = fraction * 2^exponent with 0.5 <= |fraction| < 1; the 40-bit
  // mantissa (implied one included) is |fraction| * 2^40, rounded to the
  // nearest integer with ties to even.
  const double fraction = std::frexp(std::fabs(value), &exponent);
  auto mantissa = static_cast<std::uint64_t>(std::nearbyint(std::ldexp(fraction, FractionBits + 1)));
  // Rounding can carry into a 41st bit: just below 2.0 the mantissa becomes 2^40, so it is halved
  // and the exponent raised, giving exactly 2.0.
  if (mantissa == (ImpliedOne << 1)) {
    mantissa = ImpliedOne;
    ++exponent;
  }
  // frexp's fraction starts at 0.5 and the format's at 1, hence the minus 1: 10.0 is 0.625 * 2^4,
  // stored as 132. The range is checked after the carry, which can push 255 to 256.
  const int biased = exponent - 1 + ExponentBias;
  if (biased > 255) return false;
  if (biased < 1) {
    result = Real48{};
    return true;
  }
  // Dropping the leading 1 also frees the top bit of byte 5 for the sign.
  const std::uint64_t stored = mantissa & (ImpliedOne - 1);
  result.bytes_[0] = static_cast<std::uint8_t>(biased);
  for (int i = 1; i <= 5; ++i) result.bytes_[i] = static_cast<std::uint8_t>((stored >> (8 * (i - 1))) & 0xFF);
  if (value < 0) result.bytes_[5] = static_cast<std::uint8_t>(result.bytes_[5] | SignBit);
  return true;
}

}  // namespace kovra
