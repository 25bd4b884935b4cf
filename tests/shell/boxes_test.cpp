/*
 * Checks the boxes as drawn on the screen and, for the two that wait for a key, the answer they
 * hand back. The key is queued on a newly installed scripted console before the box is called,
 * because the box reads it during that call. The two key tests repeat this for each case but look
 * at the screen once, after the loop, so they see the box of the last case.
 */
#include "shell/boxes.h"

#include <gtest/gtest.h>

#include <string>

#include "common/dos_keys.h"
#include "common/scripted_console.h"
#include "tests/support/screen_text.h"

namespace kovra {
namespace {

using testing::ScreenText;

TEST(ConfirmQuit, AnswersAndBox) {
  struct Case {
    std::uint8_t key;
    bool extended;
    bool quit;
  };
  // Enter counts as no, and an extended key whose code equals 'Y' is not a yes.
  for (Case c : {Case{'y', false, true}, Case{'Y', false, true}, Case{'N', false, false}, Case{13, false, false},
                 Case{'x', false, false}, Case{'Y', true, false}}) {
    ScriptedBackend& script = InstallScriptedConsole();
    if (c.extended)
      script.Extended(c.key);
    else
      script.Key(c.key);
    // Starts as the opposite of the expected answer, so a call that leaves it unset fails.
    bool quit = !c.quit;
    ConfirmQuit(quit);
    EXPECT_EQ(quit, c.quit) << int(c.key);
  }
  EXPECT_EQ(ScreenText(26, 6, 28), "\xC9" + std::string(9, '\xCD') + " QUIT ?? " + std::string(8, '\xCD') + "\xBB");
  EXPECT_EQ(ScreenText(26, 10, 28), "\xBA  KOVRA ? (Y/N):          \xBA");
  EXPECT_EQ(ScreenText(26, 12, 28), "\xC8" + std::string(26, '\xCD') + "\xBC");
  EXPECT_EQ(Crt().CellAt(30, 8).Attr, 0x30);  // black on cyan
  EXPECT_EQ(Crt().WhereX(), 1);
  EXPECT_EQ(Crt().WhereY(), 12);
}

TEST(WarningBox, ReturnsTheKeyUpperCased) {
  struct Case {
    std::uint8_t key;
    bool extended;
    char expected;
  };
  // Down has scan code 80, the character code of 'P', so that letter comes back.
  for (Case c : {Case{13, false, '\r'}, Case{'q', false, 'Q'}, Case{ScanCode::Down, true, 'P'}}) {
    ScriptedBackend& script = InstallScriptedConsole();
    if (c.extended)
      script.Extended(c.key);
    else
      script.Key(c.key);
    char key = 0;
    WarningBox(key);
    EXPECT_EQ(key, c.expected);
  }
  EXPECT_EQ(ScreenText(19, 8, 42), "\xBA               WARNING:                 \xBA");
  EXPECT_EQ(ScreenText(20, 13, 40), "  bring you back to Project Management. ");
  EXPECT_EQ(Crt().CellAt(19, 14).Char, 0xC8);
  EXPECT_EQ(Crt().CellAt(60, 14).Char, 0xBC);
  EXPECT_EQ(Crt().CellAt(25, 10).Attr, 0x4F);  // white on red
}

TEST(ViewEditLegend, Layout) {
  InstallScriptedConsole();
  ViewEditLegend();
  // The row adds up to the box width, 1 + 9 + 22 + 9 + 1 = 42, so the right border is in column
  // 61.
  EXPECT_EQ(ScreenText(20, 17, 42),
            "\xC9" + std::string(9, '\xCD') + " VIEW / EDIT COMMANDS " + std::string(9, '\xCD') + "\xBB");
  EXPECT_EQ(ScreenText(24, 18, 32), "PRESS [X] TO EXIT, [E] FOR EDIT.");
  EXPECT_EQ(ScreenText(24, 19, 31), "PRESS [J] TO JUMP OVER RECORDS.");
  EXPECT_EQ(ScreenText(24, 20, 32), "PRESS [R] TO REWIND VENDOR FILE.");
  EXPECT_EQ(ScreenText(24, 21, 30), "PRESS [SPACE BAR] TO CONTINUE.");
  EXPECT_EQ(ScreenText(20, 22, 42), "\xC8" + std::string(40, '\xCD') + "\xBC");
  EXPECT_EQ(Crt().CellAt(61, 21).Char, 0xBA);
}

}  // namespace
}  // namespace kovra
