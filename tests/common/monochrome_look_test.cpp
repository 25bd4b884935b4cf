/*
 * Checks how a screen attribute is shown without colours, as bold, reverse and blink. A table
 * tests the choice for single attributes. The last test then puts two of them side by side in a
 * ScreenBuffer and reads the escape sequences of the row.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "common/terminal_painter.h"

namespace kovra {
namespace {

struct LookCase {
  std::uint8_t attr;
  const char* what;
  bool bold, reverse, blink;
};

// What colour told apart on the screens stays apart without colours.
TEST(MonochromeLook, KeepsWhatColourToldApart) {
  // Bit 7 is blink, bits 4 to 6 the background, the low four the foreground: 0x9E is blink, blue
  // 1, yellow 14.
  const LookCase cases[] = {
      {0x07, "light grey text on black", false, false, false},
      {0x1F, "white menu text on blue", true, false, false},
      {0x17, "light grey text on blue", false, false, false},
      {0x71, "the date line, blue on light grey", false, true, false},
      {0x3F, "a box in cyan", true, true, false},
      {0x1C, "a refusal in light red on blue", true, true, false},
      {0x04, "red on black", false, true, false},
      {0x9E, "blinking yellow on blue", true, false, true},
  };
  for (const LookCase& c : cases) {
    const MonochromeLook look = MonochromeLookOf(c.attr);
    EXPECT_EQ(look.bold, c.bold) << c.what;
    EXPECT_EQ(look.reverse, c.reverse) << c.what;
    EXPECT_EQ(look.blink, c.blink) << c.what;
  }
}

TEST(MonochromeLook, RowsLeftOnTheNormalScreenCarryNoColours) {
  ScreenBuffer cells{};
  cells.fill({'A', 0x1F});
  cells[1] = {'B', 0x71};
  const std::string row = NormalScreenRows(cells, 1, false);
  EXPECT_EQ(row.substr(0, 28), "\x1b[H\x1b[2J\x1b[0;1mA\x1b[0;7mB\x1b[0;1mA");
  // Skips the 7 bytes of home and clear; 0x1F is then white 97 on blue 44.
  EXPECT_EQ(NormalScreenRows(cells, 1, true).substr(7, 11), "\x1b[0;97;44mA");
}

}  // namespace
}  // namespace kovra
