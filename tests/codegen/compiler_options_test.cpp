/*
 * Drives the compiler options screen with scripted keys and checks COMPILER.OPT or the screen
 * afterwards. Scripts that end in X let SetCompilerOptions return, which writes the file and
 * clears the screen. The others run out of keys on purpose, and the exception leaves the screen as
 * it was last drawn.
 */
#include "codegen/compiler_options.h"

#include <gtest/gtest.h>

#include <string>

#include "common/console.h"
#include "common/dos_keys.h"
#include "common/scripted_console.h"
#include "tests/support/temp_folder.h"

namespace kovra::testing {
namespace {

// Twelve directives of five characters each, 60 in all, with no line end. The sign of directive n,
// counted from 0, is at 5 * n + 4.
const std::string Defaults = " /$A+ /$B+ /$D+ /$E- /$F- /$I+ /$L- /$N- /$O- /$R+ /$S+ /$V-";

class CompilerOptions : public ::testing::Test {
 protected:
  TempFolder folder_;
  ScriptedBackend& keys_ = InstallScriptedConsole();
};

TEST_F(CompilerOptions, XAtOnceWritesTheDefaults) {
  keys_.Text("X");
  SetCompilerOptions();
  EXPECT_EQ(ReadFileBytes("COMPILER.OPT"), Defaults);
  EXPECT_EQ(Defaults.size(), 60u);
  EXPECT_EQ(Crt().RowText(10), std::string(80, ' ')) << "the screen is left cleared";
  EXPECT_EQ(Crt().Foreground(), 15);
  EXPECT_EQ(Crt().Background(), 1);
}

TEST_F(CompilerOptions, COnceTurnsDebugInformationOff) {
  // The lower-case letter works like the capital.
  keys_.Text("cX");
  SetCompilerOptions();
  std::string expected = Defaults;
  // 5 * 2 + 4 = 14.
  expected[14] = '-';  // " /$D-", the third directive
  EXPECT_EQ(ReadFileBytes("COMPILER.OPT"), expected);
}

TEST_F(CompilerOptions, TheScreenAndTheWordsOfTheSwitches) {
  keys_.Text("CI");
  try {
    SetCompilerOptions();
  } catch (const ScriptExhausted&) {
  }
  EXPECT_EQ(Crt().RowText(4).substr(34, 10), "KOVRA V1.2");
  EXPECT_EQ(Crt().RowText(5).substr(29, 20), "Set Compiler Options");
  EXPECT_EQ(Crt().RowText(10).substr(2, 22), "C) - Debug Information");
  // RowText gives a string counted from 0, so offset 33 is column 34, the cell tested below.
  EXPECT_EQ(Crt().RowText(10).substr(33, 3), "OFF");
  EXPECT_EQ(Crt().RowText(10).substr(69, 3), "ON ");  // I, the overlay code switch
  EXPECT_EQ(Crt().CellAt(34, 10).Attr & 0x0F, 14);
  EXPECT_EQ(Crt().RowText(8).substr(33, 3), "   ") << "words are drawn only when changed";
  EXPECT_EQ(Crt().RowText(7), "\xC9" + std::string(77, '\xCD') + "\xBB ");
  EXPECT_EQ(Crt().RowText(15).substr(14, 49), "Enter (A) -> (L), (S)et defaults, e(X)it, F1=HELP");
}

TEST_F(CompilerOptions, CTwiceAndSetDefaults) {
  // A and J are on by default, so one press turns each off and S must bring both back.
  keys_.Text("CCAJS");
  try {
    SetCompilerOptions();
  } catch (const ScriptExhausted&) {
  }
  // Rows 9 and 11 to 13 had no word before S, so this shows that S draws the unchanged switches
  // too.
  for (int row = 8; row <= 13; ++row) EXPECT_NE(Crt().RowText(row).substr(33, 3), "   ") << row;
  EXPECT_EQ(Crt().RowText(8).substr(33, 3), "ON ");
  EXPECT_EQ(Crt().RowText(11).substr(69, 3), "ON ");
}

// Function and cursor keys have letters as second codes (Up is H, Del S,
// F9 C): none of them turns a switch over.
TEST_F(CompilerOptions, ExtendedKeysTurnNoSwitchOver) {
  for (const std::uint8_t scan : {ScanCode::Up, ScanCode::Home, ScanCode::PgUp, ScanCode::Left}) keys_.Extended(scan);
  keys_.Extended(83);  // Del
  keys_.Extended(67);  // F9
  keys_.Text("X");
  SetCompilerOptions();
  EXPECT_EQ(ReadFileBytes("COMPILER.OPT"), Defaults);
}

}  // namespace
}  // namespace kovra::testing
