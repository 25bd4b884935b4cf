/*
 * Checks the six-byte Pascal Real against double in both directions. Byte 0 is the exponent,
 * biased by 129; the other five hold 39 mantissa bits below an implied leading 1, with the sign in
 * the top bit of byte 5. The helpers copy raw bytes in and out of a Real48, so encoding and
 * decoding can each be compared with fixed images.
 */
#include "common/real48.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>

namespace kovra {
namespace {

using Bytes6 = std::array<std::uint8_t, 6>;

Real48 FromBytes(const Bytes6& bytes) {
  Real48 real;
  std::memcpy(real.Bytes(), bytes.data(), 6);
  return real;
}

Bytes6 BytesOf(const Real48& real) {
  Bytes6 bytes{};
  std::memcpy(bytes.data(), real.Bytes(), 6);
  return bytes;
}

Bytes6 Encoded(double value) {
  Real48 real;
  EXPECT_TRUE(Real48::FromDouble(value, real)) << value;
  return BytesOf(real);
}

const double Largest = std::ldexp(std::ldexp(1.0, 40) - 1, 126 - 39);  // (2 - 2^-39) * 2^126
const double Smallest = std::ldexp(1.0, -128);

// For -1234.5, about -1.2056 * 2^10, byte 0 is 10 + 129 = 0x8B. The fraction times 128 is 26.3125,
// so byte 5 is 0x1A plus the sign 0x80, and 0.3125 * 256 gives byte 4, 0x50.
struct Pattern {
  double value;
  Bytes6 bytes;
};

// Byte images as the Pascal runtime stores them.
const Pattern Patterns[] = {
    {0.0, {0, 0, 0, 0, 0, 0}},
    {1.0, {0x81, 0, 0, 0, 0, 0}},
    {0.5, {0x80, 0, 0, 0, 0, 0}},
    {-1.0, {0x81, 0, 0, 0, 0, 0x80}},
    {-1234.5, {0x8B, 0, 0, 0, 0x50, 0x9A}},
    {100.0, {0x87, 0, 0, 0, 0, 0x48}},
    {0.1, {0x7D, 0xCD, 0xCC, 0xCC, 0xCC, 0x4C}},
    {1234567.89, {0x95, 0xB8, 0x1E, 0x3F, 0xB4, 0x16}},
    {3.14159265358979, {0x82, 0x21, 0xA2, 0xDA, 0x0F, 0x49}},
    {Largest, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F}},
    {Smallest, {0x01, 0, 0, 0, 0, 0}},
};

TEST(Real48, KnownBytePatternsBothWays) {
  for (const Pattern& p : Patterns) {
    EXPECT_EQ(Encoded(p.value), p.bytes) << p.value;
    // Some values are not exact in 40 bits; their images decode to the
    // nearest 40-bit value.
    EXPECT_NEAR(FromBytes(p.bytes).ToDouble(), p.value, std::fabs(p.value) * 1e-12) << p.value;
  }
  EXPECT_EQ(FromBytes({0x7D, 0xCD, 0xCC, 0xCC, 0xCC, 0x4C}).ToDouble(), 0.10000000000002274);
}

TEST(Real48, ZeroExponentIsZeroWhateverTheOtherBytes) {
  EXPECT_EQ(FromBytes({0, 1, 2, 3, 4, 0x85}).ToDouble(), 0.0);
  EXPECT_EQ(Encoded(-0.0), (Bytes6{}));
  EXPECT_EQ(BytesOf(Real48{}), (Bytes6{}));
}

TEST(Real48, EveryImageRoundTripsExactly) {
  std::mt19937_64 random(48);
  for (int i = 0; i < 20000; ++i) {
    Bytes6 bytes{};
    const std::uint64_t bits = random();
    for (int b = 0; b < 6; ++b) bytes[b] = static_cast<std::uint8_t>(bits >> (8 * b));
    // Exponent 0 decodes to 0.0, which encodes as six zero bytes, so no other image with it could
    // come back.
    if (bytes[0] == 0) bytes = {};
    EXPECT_EQ(Encoded(FromBytes(bytes).ToDouble()), bytes);
  }
}

TEST(Real48, RoundsToTheNearestFortyBitMantissa) {
  const double unit = std::ldexp(1.0, -39);  // one step of the mantissa at 1.0
  struct Case {
    double value, expected;
  };
  // Ties go to the even mantissa: half a step falls to 1.0, one and a half rise to two. The last
  // two cases round up to a power of two, so the range can be judged only after rounding.
  for (const Case& c : {Case{1.0 + unit * 0.49, 1.0}, Case{1.0 + unit * 0.51, 1.0 + unit}, Case{1.0 + unit * 0.5, 1.0},
                        Case{1.0 + unit * 1.5, 1.0 + 2 * unit}, Case{-(1.0 + unit * 0.51), -(1.0 + unit)},
                        Case{2.0 - unit * 0.25, 2.0}, Case{Smallest * (1 - unit / 8), Smallest}}) {
    Real48 real;
    ASSERT_TRUE(Real48::FromDouble(c.value, real));
    EXPECT_EQ(real.ToDouble(), c.expected) << c.value;
  }
}

TEST(Real48, TooSmallBecomesZero) {
  for (double tiny : {Smallest / 2, -Smallest / 4, 1e-300, std::numeric_limits<double>::denorm_min()}) {
    EXPECT_EQ(Encoded(tiny), (Bytes6{})) << tiny;
  }
}

TEST(Real48, TooLargeOrNotANumberIsRefusedAndLeavesTheResultAlone) {
  // The second value lies half a step above Largest and would round to 2^127, past the highest
  // exponent.
  for (double huge : {std::ldexp(1.0, 127), std::ldexp(std::ldexp(1.0, 40) - 0.5, 87), -1e39, 1e300,
                      std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()}) {
    // Starts from 1.0, so that a refused call that still wrote something would show.
    Real48 real;
    ASSERT_TRUE(Real48::FromDouble(1.0, real));
    EXPECT_FALSE(Real48::FromDouble(huge, real)) << huge;
    EXPECT_EQ(real.ToDouble(), 1.0);
  }
}

}  // namespace
}  // namespace kovra
