/*
 * Checks the byte layout of PString and how assigning and reading behave at the limits of its
 * capacity.
 */
#include "common/pstring.h"

#include <gtest/gtest.h>

#include <cstring>

namespace kovra {
namespace {

TEST(PString, IsALengthByteAndNCharacters) {
  // With alignment 1 and no padding, the type can lie at any offset of a record. 255 is the most
  // that one length byte can express.
  static_assert(sizeof(PString<30>) == 31 && alignof(PString<30>) == 1);
  static_assert(sizeof(PString<1>) == 2 && sizeof(PString<255>) == 256);
  PString<4> text;
  EXPECT_EQ(text.str(), "");
  text = "ab";
  const std::uint8_t expected[] = {2, 'a', 'b', 0, 0};
  EXPECT_EQ(std::memcmp(text.Bytes(), expected, sizeof expected), 0);
}

TEST(PString, AssignmentCutsToCapacityAndKeepsTheBytesAfterTheLength) {
  PString<4> text;
  text = "abcdefg";
  EXPECT_EQ(text.str(), "abcd");
  text = "x";
  EXPECT_EQ(text.str(), "x");
  // Only the length byte and the first character changed, so "bcd" of the earlier text is still
  // there.
  EXPECT_EQ(std::string(text.Chars(), 4), "xbcd");
  text = "";
  EXPECT_TRUE(text.Empty());
  EXPECT_EQ(std::string(text.Chars(), 4), "xbcd");
  text = "abcd";
  // Source and target overlap by two characters, so the copy has to cope with overlapping memory.
  text = text.View().substr(1);  // from its own characters
  EXPECT_EQ(text.str(), "bcd");
}

TEST(PString, ALengthByteAboveCapacityReadsAsCapacity) {
  PString<3> text;
  text = "abc";
  // The length byte is overwritten directly, past the assignment that would cut it. Reading limits
  // it to 3, whereas SetLength below stores the limited value.
  for (std::uint8_t stored : {std::uint8_t{4}, std::uint8_t{200}, std::uint8_t{255}}) {
    text.Bytes()[0] = stored;
    EXPECT_EQ(text.Length(), 3u);
    EXPECT_EQ(text.str(), "abc");
    EXPECT_EQ(text, "abc");
  }
  text.SetLength(99);
  EXPECT_EQ(text.Bytes()[0], 3);
}

}  // namespace
}  // namespace kovra
