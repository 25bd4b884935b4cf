/*
 * Checks the memory images of LE16, LEU16 and Bool8 and the values read back from them. BytesOf
 * copies out the raw bytes, so the expected images are the same whatever the byte order of the
 * machine.
 */
#include "common/le_int.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>

namespace kovra {
namespace {

// The array takes its length from the field, so a type with padding would not even compile against
// the two-byte arrays below.
template <typename Field>
std::array<std::uint8_t, sizeof(Field)> BytesOf(const Field& field) {
  std::array<std::uint8_t, sizeof(Field)> bytes{};
  std::memcpy(bytes.data(), &field, sizeof(Field));
  return bytes;
}

TEST(LittleEndian16, StoresLowByteFirst) {
  struct Case {
    int value;
    std::uint8_t low, high;
  };
  // The sign lies in the high byte: -32768 is 0x8000 and is stored as 00 80.
  for (const Case& c : {Case{0, 0, 0}, Case{1, 1, 0}, Case{0x1234, 0x34, 0x12}, Case{-1, 0xFF, 0xFF},
                        Case{-32768, 0x00, 0x80}, Case{32767, 0xFF, 0x7F}}) {
    const LE16 stored = static_cast<std::int16_t>(c.value);
    EXPECT_EQ(BytesOf(stored), (std::array<std::uint8_t, 2>{c.low, c.high})) << c.value;
    EXPECT_EQ(static_cast<int>(stored), c.value);
  }
  const LEU16 large = std::uint16_t{0xFFFE};
  EXPECT_EQ(BytesOf(large), (std::array<std::uint8_t, 2>{0xFE, 0xFF}));
  EXPECT_EQ(static_cast<unsigned>(large), 0xFFFEu);
}

TEST(Bool8, StoresZeroOrOneAndReadsAnyNonzeroAsTrue) {
  EXPECT_EQ(BytesOf(Bool8(true))[0], 1);
  EXPECT_EQ(BytesOf(Bool8(false))[0], 0);
  Bool8 flag;
  EXPECT_FALSE(flag);
  // The byte is copied in past the constructor, as from a stored record. Its lowest bit is clear,
  // so a test of that bit alone would read it as false.
  const std::uint8_t stored = 0x80;
  std::memcpy(&flag, &stored, 1);
  EXPECT_TRUE(flag);
}

}  // namespace
}  // namespace kovra
