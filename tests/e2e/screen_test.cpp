// Reading the screen back: text, code page 437 glyphs, colours, cursor and
// screen modes, from a curses program and from plain escape sequences.
#include <array>
#include <string>

#include "harness/pty_test.h"

namespace kovra::e2e {
namespace {

// Starts the probe before the test body and waits for the text on the bottom row. A fatal failure
// in SetUp keeps the body from running, so the tests can read cells at once.
class CursesProbe : public PtyTest {
 protected:
  void SetUp() override {
    Launch({E2E_CURSES_PROBE});
    ASSERT_TRUE(terminal.WaitForText("LAST ROW"));
  }
};

TEST_F(CursesProbe, ReadsTextAndGlyphsAtTheirCells) {
  EXPECT_TRUE(terminal.WaitForTextAt(1, 1, "PROBE READY"));
  EXPECT_TRUE(terminal.WaitForTextAt(1, 25, "LAST ROW"));
  // One cell read both ways: U+2554 as Unicode is byte 201 (0xC9) in code page 437.
  EXPECT_EQ(terminal.CharAt(1, 3), U'\u2554');
  EXPECT_EQ(terminal.Cp437At(1, 3), 201);
  // RowCp437 holds one byte per column, so seven bytes are columns 1 to 7; TextAt counts columns
  // too but returns UTF-8, where these five columns take 13 bytes.
  EXPECT_EQ(terminal.RowCp437(3).substr(0, 7), "\xC9\xCD\xBB \x1A \xDC");
  EXPECT_EQ(terminal.TextAt(1, 3, 5), "\u2554\u2550\u2557 \u2192");
  // Positions are column first: "PROBE " fills six columns, so READY starts at column 7 of row 1.
  EXPECT_EQ(terminal.Find("READY"), (Position{7, 1}));
  EXPECT_EQ(terminal.Cp437At(40, 3), ' ');
}

// Text mode numbers swap red and blue against the SGR order: blue is 1 and red is 4. Bright adds
// 8, so yellow 6 becomes 14 and white 7 becomes 15.
TEST_F(CursesProbe, MapsColoursToTextModeNumbers) {
  EXPECT_EQ(terminal.Foreground(1, 1), 14);  // bright yellow
  EXPECT_EQ(terminal.Background(1, 1), 1);   // blue
  EXPECT_EQ(terminal.Foreground(1, 2), 15);  // white made bright by bold
  EXPECT_EQ(terminal.Background(1, 2), 4);   // red
  EXPECT_EQ(terminal.Foreground(1, 3), 7);   // default colours
  EXPECT_EQ(terminal.Background(1, 3), 0);
}

TEST_F(CursesProbe, TracksTheAlternateScreenAndTheCursorToTheEnd) {
  EXPECT_TRUE(terminal.InAlternateScreen());
  EXPECT_FALSE(terminal.CursorVisible());
  terminal.SendText("q");
  auto status = terminal.WaitExit();
  ASSERT_TRUE(status.has_value());
  EXPECT_TRUE(status->exited);
  EXPECT_EQ(status->code, 0);
  EXPECT_FALSE(terminal.InAlternateScreen());
  // Unlike InAlternateScreen, this stays true after the program has left that screen.
  EXPECT_TRUE(terminal.AlternateScreenUsed());
  EXPECT_TRUE(terminal.CursorVisible());
  EXPECT_TRUE(terminal.ScreenContains("probe finished"));
  EXPECT_FALSE(terminal.ScreenContains("PROBE READY"));  // the normal screen was kept apart
}

// Keys as a curses program in keypad mode decodes them: it switches on
// application cursor keys, and the harness follows.
TEST_F(CursesProbe, KeysArriveAsTheProgramExpectsThem) {
  struct Case {
    const char* notation;
    const char* name;
  };
  constexpr std::array<Case, 16> kCases = {{
      {"<Up>", "KEY_UP"},
      {"<Down>", "KEY_DOWN"},
      {"<Left>", "KEY_LEFT"},
      {"<Right>", "KEY_RIGHT"},
      {"<Home>", "KEY_HOME"},
      {"<End>", "KEY_END"},
      {"<PgUp>", "KEY_PPAGE"},
      {"<PgDn>", "KEY_NPAGE"},
      {"<F1>", "KEY_F(1)"},
      {"<F10>", "KEY_F(10)"},
      {"<C-c>", "^C"},
      {"<Esc>", "^["},
      {"<Enter>", "^M"},
      {"<S-Tab>", "KEY_BTAB"},
      {"<C-PgUp>", "kPRV5"},
      {"\xC3\xA9", "U+00E9"},
  }};
  for (const Case& c : kCases) {
    terminal.SendKeys(c.notation);
    // The names all differ, so text left by an earlier key can't satisfy the wait for a later one.
    EXPECT_TRUE(terminal.WaitForText(std::string("KEY [") + c.name + "]")) << c.notation;
  }
}

TEST_F(CursesProbe, CountsTheBytesOfOneChange) {
  terminal.MarkOutput();
  terminal.SendKeys("<Down>");
  ASSERT_TRUE(terminal.WaitForText("KEY [KEY_DOWN]"));
  // The text can show while the rest of the update is still on its way; the count is taken once
  // the output has paused.
  ASSERT_TRUE(terminal.PumpUntilQuiet(Milliseconds{100}));
  std::size_t oneLine = terminal.BytesSinceMark();
  EXPECT_GT(oneLine, 0u);

  terminal.MarkOutput();
  terminal.SendText("r");  // repaints the whole screen
  ASSERT_TRUE(terminal.WaitForText("KEY [r]"));
  ASSERT_TRUE(terminal.PumpUntilQuiet(Milliseconds{100}));
  EXPECT_GT(terminal.BytesSinceMark(), oneLine);
  // This text was on the screen already, so finding it in the new output shows that it was sent
  // again.
  EXPECT_NE(terminal.OutputSinceMark().find("PROBE READY"), std::string::npos);
}

class EscapeSequences : public PtyTest {};

// Each letter in the colours of one SGR sequence, on one line.
TEST_F(EscapeSequences, GiveTextModeColours) {
  struct Case {
    const char* sgr;
    // -1 stands for a colour with no text mode number, as from 38;5;n or 38;2;r;g;b.
    int foreground;
    int background;
  };
  // "7;31;42" is red 4 on green 2, swapped by reverse to 2 on 4. In "38;2;1;2;3;44" the 1;2;3
  // belong to the colour, so 1 is not bold, and 44 still sets background 1.
  constexpr std::array<Case, 24> kCases = {{
      {"30", 0, 0},   {"31", 4, 0}, {"32", 2, 0}, {"33", 6, 0},      {"34", 1, 0},        {"35", 5, 0},
      {"36", 3, 0},   {"37", 7, 0}, {"90", 8, 0}, {"91", 12, 0},     {"93", 14, 0},       {"97", 15, 0},
      {"41", 7, 4},   {"43", 7, 6}, {"44", 7, 1}, {"47", 7, 7},      {"104", 7, 9},       {"0", 7, 0},
      {"1;34", 9, 0}, {"1", 15, 0}, {"7", 0, 7},  {"7;31;42", 2, 4}, {"38;5;200", -1, 0}, {"38;2;1;2;3;44", -1, 1},
  }};
  std::string script = "printf '";
  // The leading 0 resets the colours, so no letter inherits from the one before it.
  for (const Case& c : kCases) script += std::string("\\033[0;") + c.sgr + "mX";
  script += "\\033[0m|'";
  Launch({"/bin/sh", "-c", script});
  // The bar is printed last, in column 25 after 24 letters; once it shows, the letters are all
  // there.
  ASSERT_TRUE(terminal.WaitForTextAt(static_cast<int>(kCases.size()) + 1, 1, "|"));
  for (std::size_t i = 0; i < kCases.size(); ++i) {
    int column = static_cast<int>(i) + 1;
    EXPECT_EQ(terminal.Foreground(column, 1), kCases[i].foreground) << "SGR " << kCases[i].sgr;
    EXPECT_EQ(terminal.Background(column, 1), kCases[i].background) << "SGR " << kCases[i].sgr;
  }
}

TEST_F(EscapeSequences, CursorPositionAndBell) {
  // The sleep keeps the program running while the screen is read. The sequence names row 5, then
  // column 12; printing x moves the cursor on to column 13.
  Launch({"/bin/sh", "-c", "printf 'ab\\a\\033[5;12Hx\\a'; sleep 30"});
  ASSERT_TRUE(terminal.WaitForTextAt(12, 5, "x"));
  EXPECT_EQ(terminal.Cursor(), (Position{13, 5}));
  EXPECT_EQ(terminal.BellCount(), 2);
}

// The terminal's answers to the program's queries go back to the program.
TEST_F(EscapeSequences, AnswersReachTheProgram) {
  Launch({E2E_TTY_PROBE, "cursor-report"});
  EXPECT_TRUE(terminal.WaitForText("REPORT [3;7R"));
}

}  // namespace
}  // namespace kovra::e2e
