#include <gtest/gtest.h>

#include "common/cp437.h"
#include "harness/cp437_glyphs.h"

namespace kovra::e2e {
namespace {

// The harness's table and the programs' table were written apart; every
// glyph the programs draw must read back as the byte it came from.
TEST(Cp437Glyphs, EveryByteReadsBackAsItself) {
  for (int byte = 1; byte <= 255; ++byte) {
    char32_t glyph = kovra::Cp437ToUnicode(static_cast<std::uint8_t>(byte));
    EXPECT_EQ(Cp437ByteOf(glyph), byte) << "U+" << std::hex << static_cast<unsigned>(glyph);
  }
}

TEST(Cp437Glyphs, CharactersOutsideTheCodePageHaveNoByte) {
  for (char32_t ch : {U'\u20AC', U'\u03B2', U'\u00F8', U'\0', U'\x1b'}) {
    EXPECT_EQ(Cp437ByteOf(ch), -1) << static_cast<unsigned>(ch);
  }
}

}  // namespace
}  // namespace kovra::e2e
