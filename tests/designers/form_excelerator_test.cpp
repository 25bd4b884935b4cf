/*
 * Scripted keys drive the form painter, and the tests then compare the tokens left in FORM.TKN and
 * the cells left on the screen with what those keys should give. A test puts a stored form on disk
 * if it needs one, queues its keys on a fresh console and calls FormExcelerator, which reads them
 * until one of them ends the painting or the queue runs dry. Running dry throws ScriptExhausted,
 * and that is used on purpose: it freezes the screen in the middle of a command, so a prompt or a
 * half-moved item can be examined. Two fixtures share this pattern, the first for texts, boxes and
 * cursor movement, the second for the remaining commands and the 200-token limit.
 */
#include "designers/form_excelerator.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "common/console.h"
#include "designers/form_token_file.h"
#include "tests/designers/designer_fixtures.h"
#include "tests/support/screen_text.h"
#include "tests/support/tool_failure_cases.h"

namespace kovra {
namespace {

using namespace kovra::testing;
using S = ScriptedBackend;

constexpr std::uint8_t F10Key = ScanCode::F10;

// Pads a coordinate to two columns as the status line shows it: 5 gives " 5", 42 stays "42".
std::string Two(int number) {
  std::string text = std::to_string(number);
  return text.size() < 2 ? " " + text : text;
}

// The module's file name FORM is what makes the painter read and write FORM.TKN, the name that
// Store and Saved use.
class FormExceleratorTest : public ::testing::Test {
 protected:
  // Writes the tokens as raw record images, the same form in which Saved reads them back, so a
  // test can start from any stored form without typing it.
  void Store(const std::vector<FormToken>& tokens) { WriteFileBytes("FORM.TKN", BytesOf(tokens)); }
  // Runs the painter on module FORM with the keys given; F10 ends it unless
  // the keys already have.
  void Paint(const std::function<void(S&)>& keys, bool endWithF10 = true) {
    script_ = &InstallScriptedConsole();
    keys(*script_);
    // The closing F10 goes in behind the test's own keys. A test whose last key already closes the
    // form passes false, since an F10 left unread would fail the check on KeysLeft.
    if (endWithF10) script_->Extended(F10Key);
    FormExcelerator(module_, design_, 1);
    // A key left over means the painter ended before the script did. The opposite mistake, too few
    // keys, shows itself as ScriptExhausted thrown out of the call above.
    EXPECT_EQ(script_->KeysLeft(), 0u);
  }
  std::vector<FormToken> Saved() const { return RecordsOnDisk<FormToken>("FORM.TKN"); }
  // Returns the cell as an unsigned byte, so that line-drawing codes above 0x7F compare directly
  // with hex constants.
  std::uint8_t CharAt(int x, int y) const { return Crt().CellAt(x, y).Char; }

  // Declared first, so the folder is set up before the other members and taken down after them.
  TempFolder folder_;
  DesignBlock design_ = FixtureDesign();
  ModuleRecord module_ = ModuleFile("FORM");
  S* script_ = nullptr;
};

TEST_F(FormExceleratorTest, ALetterOrDigitStartsAddingATextThatBeginsWithIt) {
  // The script ends right after the A, so this run stops inside the text entry with its prompt and
  // cursor still on the screen.
  InstallScriptedConsole().Text("A");
  EXPECT_THROW(FormExcelerator(module_, design_, 1), ScriptExhausted);
  EXPECT_EQ(TrimmedRow(25), "ADDING TEXT.");
  // One column past the A: the letter that started the command is already part of the text.
  EXPECT_EQ(Crt().WhereX(), 2);
  EXPECT_EQ(Crt().WhereY(), 1);
  EXPECT_EQ(TrimmedRow(1), "A");

  Paint([](S& s) {
    s.Text("Qty:").Enter();
    CursorTo(s, 1, 2);
    s.Text("7").Enter();
  });
  const std::vector<FormToken> saved = Saved();
  ASSERT_EQ(saved.size(), 2u);
  EXPECT_EQ(saved[0].Text.str(), "Qty:");
  EXPECT_EQ(saved[1].Text.str(), "7");
  EXPECT_EQ(saved[1].Kind, FormText);
  // The blank after the colon is checked too, so the entry must leave nothing behind its text.
  EXPECT_EQ(ScreenText(1, 1, 5), "Qty: ");
  EXPECT_EQ(ScreenText(1, 2, 2), "7 ");
  EXPECT_EQ(TrimmedRow(25), "");
}

// The bytes of a small form as the generators will read them.
TEST_F(FormExceleratorTest, TheTokenFileOfASmallForm) {
  Paint([](S& s) {
    CursorTo(s, 3, 2);
    FunctionKey(s, 3).Text("HI").Enter();
    CursorTo(s, 10, 5);
    FunctionKey(s, 5);
    PickRow(s, NameRow);
    // F9 starts a box and this Enter fixes one corner at the cursor, (10, 5). The Enter after the
    // next move fixes the other at (20, 9).
    FunctionKey(s, 9).Enter();
    CursorTo(s, 20, 9);
    s.Enter();
  });
  // The lengths are given explicitly because the literals hold zero bytes, at which a plain C
  // string would end. Each record comes to 87 bytes: 9 + 78, 11 + 76 and 7 + 80. The unused tail
  // counts as well: blanks behind the typed HI, zeros behind the field's path and in the box.
  std::string expected;
  expected += std::string("\x00\x03\x02\x00\x00\x05\x02HI", 9) + std::string(78, ' ');
  expected += std::string("\x01\x0A\x05\x03\x01\x06\x04NAME", 11) + std::string(76, '\0');
  expected += std::string("\x00\x0A\x05\x14\x09\x08\x00", 7) + std::string(80, '\0');
  EXPECT_EQ(ReadFileBytes("FORM.TKN"), expected);
  // The box, placed later, stands over the field's placeholder.
  EXPECT_EQ(ScreenText(10, 5, 20), "\xC9" + std::string(9, '\xCD') + "\xBB" + std::string(9, 'X'));
}

TEST_F(FormExceleratorTest, TheFormIsLoadedAndReplayed) {
  // Stored order is drawing order, so the two colours come first and apply to all that follows.
  // CITY is row 2 of dictionary 2, reached through ADDRESS.
  Store({ColourToken(FormBackgroundColour, 1), ColourToken(FormTextColour, 14), TextToken(5, 2, "TITLE"),
         FieldToken(5, 4, CountRow, "COUNT"), FieldToken(5, 5, AmountRow, "AMOUNT"),
         FieldToken(5, 6, ActiveRow, "ACTIVE"), FieldToken(5, 7, 2, "ADDRESS.CITY", 2), BoxToken(40, 3, 45, 6, true)});
  InstallScriptedConsole();
  // With no key queued the painter loads the form, draws it and throws at its first read, so what
  // follows checks the replay alone.
  EXPECT_THROW(FormExcelerator(module_, design_, 1), ScriptExhausted);
  EXPECT_EQ(ScreenText(5, 2, 5), "TITLE");
  // A placeholder is as wide as its field prints: INTEGER of 4 gives four 9s. REAL of 8 with 2
  // decimals gives six 9s, the point and two more, nine columns in all.
  EXPECT_EQ(ScreenText(5, 4, 5), "9999 ");
  EXPECT_EQ(ScreenText(5, 5, 9), "999999.99");
  EXPECT_EQ(ScreenText(5, 6, 4), "T/F ");
  EXPECT_EQ(ScreenText(5, 7, 26), std::string(25, 'X') + " ");
  // Background 1 in the high half and text colour 14 in the low half make 0x1E.
  EXPECT_EQ(Crt().CellAt(5, 2).Attr, 0x1E);
  EXPECT_EQ(Crt().CellAt(1, 10).Attr, 0x07);  // the screen was cleared before the colours changed
  EXPECT_EQ(CharAt(40, 4), 0xBA);
  // Columns 41 to 44 are the inside of the box from 40 to 45.
  EXPECT_EQ(ScreenText(41, 4, 4), "    ");
  // Eight tokens were stored, and 200 - 8 = 192 places are left.
  EXPECT_EQ(TrimmedRow(24), "Co-ords= ( 1, 1). Available= (192). [F1]=Help [F10]=Done. Use Arrow Keys to Move");
}

TEST_F(FormExceleratorTest, F4RemovesTheTextAddedLaterAtThePlace) {
  Paint([](S& s) {
    CursorTo(s, 4, 4);
    FunctionKey(s, 3).Text("FIRST").Enter();
    // No cursor move is needed before the second F3 or the F4: after Enter the cursor is back at
    // the start of the text, (4, 4), where both tokens now lie.
    FunctionKey(s, 3).Text("LAST").Enter();
    FunctionKey(s, 4);
  });
  const std::vector<FormToken> saved = Saved();
  ASSERT_EQ(saved.size(), 1u);
  EXPECT_EQ(saved[0].Text.str(), "FIRST");
  // The form has to be drawn again from the tokens that remain. LAST written over FIRST would read
  // "LASTT".
  EXPECT_EQ(ScreenText(4, 4, 6), "FIRST ");
}

// F4 looks for texts, F6 for fields and Alt-Y for boxes. A key that finds none of its kind at the
// cursor changes no token and waits for no further key.
TEST_F(FormExceleratorTest, RemovingFindsOnlyItsOwnKindAtTheCursor) {
  Store({TextToken(2, 2, "TEXT"), FieldToken(2, 3, NameRow, "NAME"), BoxToken(2, 5, 9, 8)});
  Paint([](S& s) {
    CursorTo(s, 2, 2);
    FunctionKey(s, 6);  // no field here
    AltKey(s, 'Y');     // no box here
    s.Extended(ScanCode::Down);
    FunctionKey(s, 4);  // no text here
    FunctionKey(s, 6);  // the field goes
    // From row 3 to row 5, where the upper left corner of the box lies.
    s.Extended(ScanCode::Down).Extended(ScanCode::Down);
    AltKey(s, 'Y');  // the box goes
  });
  const std::vector<FormToken> saved = Saved();
  ASSERT_EQ(saved.size(), 1u);
  EXPECT_EQ(saved[0].Text.str(), "TEXT");
}

// The corners are placed as (30, 12) and then (10, 5), yet the token must hold the smaller X and Y
// first, because the drawing takes them as the upper left corner.
TEST_F(FormExceleratorTest, ABoxDrawnFromTheLowerRightCornerIsStoredInOrder) {
  Paint([](S& s) {
    CursorTo(s, 30, 12);
    FunctionKey(s, 9);
    s.Enter();
    CursorTo(s, 10, 5);
    s.Enter();
  });
  const std::vector<FormToken> saved = Saved();
  ASSERT_EQ(saved.size(), 1u);
  // Comparing bytes covers the whole record, including the fields a box leaves at zero.
  EXPECT_EQ(BytesOf(saved), BytesOf(std::vector{BoxToken(10, 5, 30, 12)}));
  // The codes are the double-line characters of the PC character set: C9, BB, C8 and BC are the
  // corners, CD runs across and BA runs down.
  EXPECT_EQ(CharAt(10, 5), 0xC9);
  EXPECT_EQ(CharAt(11, 5), 0xCD);
  EXPECT_EQ(CharAt(30, 5), 0xBB);
  EXPECT_EQ(CharAt(10, 8), 0xBA);
  EXPECT_EQ(CharAt(30, 8), 0xBA);
  EXPECT_EQ(CharAt(10, 12), 0xC8);
  EXPECT_EQ(CharAt(30, 12), 0xBC);
  EXPECT_EQ(TrimmedRow(25), "");
}

TEST_F(FormExceleratorTest, NarrowAndFlatBoxes) {
  struct BoxCase {
    const char* name;
    FormToken box;
    // Rows not listed here are not checked for that case.
    std::vector<std::pair<int, std::string>> rows;  // row -> the text from column 5
  };
  const std::string top = "\xC9\xBB", bottom = "\xC8\xBC", bar = "\xBA";
  const BoxCase cases[] = {
      {"corners on one row: the bottom line over the top one",
       BoxToken(5, 3, 10, 3),
       {{3, "\xC8\xCD\xCD\xCD\xCD\xBC "}, {4, "zzzz"}}},
      {"X2 = X1 + 1: no horizontal runs",
       BoxToken(5, 3, 6, 6),
       {{3, top + " "}, {4, bar + bar + "zz"}, {5, bar + bar}, {6, bottom + " "}}},
      {"X1 = X2: both corners still drawn", BoxToken(5, 3, 5, 5), {{3, top + " "}, {4, bar + "zzz"}, {5, bottom}}},
      {"filled: blanks inside", BoxToken(5, 3, 8, 5, true), {{4, bar + "  " + bar}}},
  };
  for (const BoxCase& c : cases) {
    TempFolder folder;
    // The text comes before the box, so the box is drawn over it. A z still visible on row 4 marks
    // a cell the box did not touch: a box from column 5 to 6 leaves "zz" at 7 and 8.
    WriteFileBytes("FORM.TKN", BytesOf(std::vector{TextToken(5, 4, "zzzz"), c.box}));
    InstallScriptedConsole();
    EXPECT_THROW(FormExcelerator(module_, design_, 1), ScriptExhausted) << c.name;
    // The expected text sets how many columns are read, so a blank at its end also checks the cell
    // just right of the box.
    for (const auto& [row, text] : c.rows) EXPECT_EQ(ScreenText(5, row, text.size()), text) << c.name << " row " << row;
  }
}

// Every case starts a new run with the cursor at (1, 1) and lets the script run out, which leaves
// the cursor where the last key put it.
TEST_F(FormExceleratorTest, CursorKeys) {
  struct MoveCase {
    const char* name;
    std::function<void(S&)> keys;
    int x, y;
  };
  // The form covers columns 1 to 80 and rows 1 to 23, with the status lines below it. Tab moves
  // ten columns, 1 to 11 to 21, and is held at 80. Shift-Tab goes back ten, so from 12 it reaches
  // 2 and then stops at 1.
  const MoveCase cases[] = {
      {"Left at column 1 stays", [](S& s) { s.Extended(ScanCode::Left); }, 1, 1},
      {"Right and Down", [](S& s) { s.Extended(ScanCode::Right).Extended(ScanCode::Down); }, 2, 2},
      {"End", [](S& s) { s.Extended(ScanCode::End); }, 80, 1},
      {"Right at column 80 stays", [](S& s) { s.Extended(ScanCode::End).Extended(ScanCode::Right); }, 80, 1},
      {"Home", [](S& s) { s.Extended(ScanCode::End).Extended(ScanCode::Home); }, 1, 1},
      {"PgDn stops at row 23", [](S& s) { s.Extended(ScanCode::PgDn); }, 1, 23},
      {"Down at row 23 stays", [](S& s) { s.Extended(ScanCode::PgDn).Extended(ScanCode::Down); }, 1, 23},
      {"PgUp", [](S& s) { s.Extended(ScanCode::PgDn).Extended(ScanCode::PgUp); }, 1, 1},
      {"Ctrl-PgDn", [](S& s) { s.Extended(ScanCode::CtrlPgDn); }, 80, 23},
      {"Ctrl-PgUp", [](S& s) { s.Extended(ScanCode::CtrlPgDn).Extended(ScanCode::CtrlPgUp); }, 1, 1},
      {"Tab", [](S& s) { s.Key('\t').Key('\t'); }, 21, 1},
      {"Tab stops at 80", [](S& s) { s.Extended(ScanCode::End).Extended(ScanCode::Left).Key('\t'); }, 80, 1},
      {"Shift-Tab", [](S& s) { s.Key('\t').Key('\t').Extended(ScanCode::ShiftTab); }, 11, 1},
      {"Shift-Tab stops at 1",
       [](S& s) { s.Key('\t').Extended(ScanCode::Right).Extended(ScanCode::ShiftTab).Extended(ScanCode::ShiftTab); }, 1,
       1},
      {"a plain code 15 is no Shift-Tab here", [](S& s) { s.Key('\t').Key(0x0F); }, 11, 1},
      {"a click on the form", [](S& s) { s.Click(42, 17); }, 42, 17},
      {"a click on the status rows does nothing", [](S& s) { s.Click(42, 17).Click(5, 24).Click(9, 25); }, 42, 17},
      {"a paste does nothing", [](S& s) { s.Paste("HELLO"); }, 1, 1},
  };
  for (const MoveCase& c : cases) {
    ScriptedBackend& script = InstallScriptedConsole();
    c.keys(script);
    EXPECT_THROW(FormExcelerator(module_, design_, 1), ScriptExhausted) << c.name;
    EXPECT_EQ(Crt().WhereX(), c.x) << c.name;
    EXPECT_EQ(Crt().WhereY(), c.y) << c.name;
    // The status line must follow the cursor too: (42, 17) reads "Co-ords= (42,17)." and fills the
    // 17 columns compared.
    EXPECT_EQ(ScreenText(1, 24, 17), "Co-ords= (" + Two(c.x) + "," + Two(c.y) + ").") << c.name;
  }
}

}  // namespace
}  // namespace kovra

namespace kovra {
namespace {

using namespace kovra::testing;
using S = ScriptedBackend;

// Works like the fixture above, but Paint hands the console back so that a test can count beeps
// and pauses after the run.
class FormCommandsTest : public ::testing::Test {
 protected:
  void Store(const std::vector<FormToken>& tokens) { WriteFileBytes("FORM.TKN", BytesOf(tokens)); }
  ScriptedBackend& Paint(const std::function<void(S&)>& keys, bool endWithF10 = true) {
    ScriptedBackend& script = InstallScriptedConsole();
    keys(script);
    if (endWithF10) script.Extended(ScanCode::F10);
    FormExcelerator(module_, design_, 1);
    EXPECT_EQ(script.KeysLeft(), 0u);
    return script;
  }
  std::vector<FormToken> Saved() const { return RecordsOnDisk<FormToken>("FORM.TKN"); }

  TempFolder folder_;
  DesignBlock design_ = FixtureDesign();
  ModuleRecord module_ = ModuleFile("FORM");
};

// Left and Right step the text colour through 0 to 15, Up and Down the background through 0 to 7,
// both wrapping at the ends. Enter appends the text colour and then the background, even if
// neither was changed.
TEST_F(FormCommandsTest, F2StepsTheColoursRoundAndAppendsTwoTokens) {
  struct ColourCase {
    const char* name;
    int foreground, background;  // at F2
    std::vector<std::uint8_t> arrows;
    int newForeground, newBackground;
  };
  const ColourCase cases[] = {
      {"Left from white gives yellow", 15, 1, {ScanCode::Left}, 14, 1},
      {"Up from black gives light grey", 15, 0, {ScanCode::Up}, 15, 7},
      {"Right from 15 wraps to 0", 15, 1, {ScanCode::Right}, 0, 1},
      {"Down from 7 wraps to 0", 15, 7, {ScanCode::Down}, 15, 0},
      {"nothing pressed keeps the colours", 3, 2, {}, 3, 2},
  };
  for (const ColourCase& c : cases) {
    TempFolder folder;
    // Replaying these two tokens is what sets the colours that F2 then starts from.
    Store({ColourToken(FormTextColour, c.foreground), ColourToken(FormBackgroundColour, c.background)});
    ScriptedBackend& script = Paint([&](S& s) {
      FunctionKey(s, 2);
      for (const std::uint8_t arrow : c.arrows) s.Extended(arrow);
      // Neither key is an arrow, so neither may change a colour or end the choice. Enter then
      // accepts it.
      s.Text("q").Extended(ScanCode::F1).Enter();
    });
    EXPECT_EQ(script.Bells(), 1) << c.name;  // the plain q; F1 is ignored
    const std::vector<FormToken> saved = Saved();
    // The two stored tokens plus the two that F2 appended.
    ASSERT_EQ(saved.size(), 4u) << c.name;
    EXPECT_EQ(BytesOf(std::vector{saved[2], saved[3]}),
              BytesOf(std::vector{ColourToken(FormTextColour, c.newForeground),
                                  ColourToken(FormBackgroundColour, c.newBackground)}))
        << c.name;
    EXPECT_EQ(Crt().Foreground(), c.newForeground) << c.name;
    EXPECT_EQ(Crt().Background(), c.newBackground) << c.name;
  }
}

TEST_F(FormCommandsTest, F2ShowsItsPromptOnRow25) {
  InstallScriptedConsole().Extended(ScanCode::F2).Extended(ScanCode::Left);
  EXPECT_THROW(FormExcelerator(module_, design_, 1), ScriptExhausted);
  EXPECT_EQ(TrimmedRow(25), " USE THE LEFT/RIGHT ARROWS CHANGE FOREGROUND, UP/DOWN ARROWS CHANGE BACKGROUND.");
  EXPECT_EQ(Crt().CellAt(2, 25).Attr, 0x06);  // light grey on black, one step left: brown
}

// Spreads the tokens over columns 1 to 70 and rows 1 to 20, inside the form: number 70 goes to (1,
// 11), number 199 to (60, 20). Places repeat from number 140 on, which the painter has to accept.
std::vector<FormToken> Texts(int count) {
  std::vector<FormToken> tokens;
  for (int i = 0; i < count; ++i) tokens.push_back(TextToken(1 + i % 70, 1 + i % 20, "T"));
  return tokens;
}

TEST_F(FormCommandsTest, The200thTokenClosesAndSavesTheFormAndSaysSo) {
  Store(Texts(199));
  // No F10 is sent, because the Enter that adds the 200th token closes the form by itself.
  ScriptedBackend& script = Paint([](S& s) { s.Text("LAST").Enter(); }, false);
  const std::vector<FormToken> saved = Saved();
  ASSERT_EQ(saved.size(), 200u);
  EXPECT_EQ(saved.back().Text.str(), "LAST");
  // The last status line and the reason for closing stand for one pause.
  EXPECT_EQ(ScreenText(1, 24, 35), "Co-ords= ( 1, 1). Available= (  0).");
  EXPECT_EQ(TrimmedRow(25), "THE FORM IS FULL: ITS 200 ITEMS WERE SAVED.");
  EXPECT_EQ(script.DelayedMs(), 1000);
}

// A form opened with all 200 tokens is not locked: the cursor moves, a
// removal lets the painting go on, an addition is refused with a beep and
// keeps every token; filling the last place again closes the form.
TEST_F(FormCommandsTest, AFormOpenedWithAll200TokensCanStillBeChanged) {
  Store(Texts(200));
  ScriptedBackend& script = Paint([](S& s) {
    s.Extended(ScanCode::CtrlPgDn).Text("A");
    FunctionKey(s, 5);
    FunctionKey(s, 2);
  });
  // One beep each for the A, F5 and F2. The cursor move before them is allowed and silent, and F10
  // still ends the run.
  EXPECT_EQ(script.Bells(), 3);
  EXPECT_EQ(BytesOf(Saved()), BytesOf(Texts(200)));

  // Starts from the 200 tokens just saved. Two undos leave 198, NEW makes 199 and the painting
  // goes on, then END makes 200 and closes the form, so F10 must not follow.
  Paint(
      [](S& s) {
        AltKey(s, 'O');
        AltKey(s, 'O');
        s.Text("NEW").Enter().Text("END").Enter();
      },
      false);
  const std::vector<FormToken> saved = Saved();
  ASSERT_EQ(saved.size(), 200u);
  EXPECT_EQ(saved[198].Text.str(), "NEW");
  EXPECT_EQ(saved[199].Text.str(), "END");
}

// At 199 tokens the colour change has one place left: the background token
// takes the place of the text colour token, and the form closes.
TEST_F(FormCommandsTest, F2AtOnePlaceLeftKeepsTheBackgroundAndCloses) {
  Store(Texts(199));
  // The stored form sets no colour, so the background starts at 0 and Up wraps it to 7. Enter
  // fills the last place and ends the run.
  Paint([](S& s) { FunctionKey(s, 2).Extended(ScanCode::Up).Enter(); }, false);
  const std::vector<FormToken> saved = Saved();
  ASSERT_EQ(saved.size(), 200u);
  EXPECT_EQ(BytesOf(std::vector{saved.back()}), BytesOf(std::vector{ColourToken(FormBackgroundColour, 7)}));
}

TEST_F(FormCommandsTest, F8OnABoxCornerMovesThatCornerOnly) {
  Store({BoxToken(10, 5, 30, 12)});
  Paint([](S& s) {
    CursorTo(s, 10, 5);
    // Two steps right and one down take the corner from (10, 5) to (12, 6), while (30, 12) stays
    // put.
    FunctionKey(s, 8).Extended(ScanCode::Right).Extended(ScanCode::Right).Extended(ScanCode::Down).Enter();
  });
  EXPECT_EQ(BytesOf(Saved()), BytesOf(std::vector{BoxToken(12, 6, 30, 12)}));
  EXPECT_EQ(Crt().CellAt(12, 6).Char, 0xC9);
  EXPECT_EQ(Crt().CellAt(10, 5).Char, ' ');
  EXPECT_EQ(Crt().CellAt(30, 12).Char, 0xBC);
}

// The corner at (10, 5) goes to (20, 9), beyond the fixed one at (12, 6). The fixed corner thereby
// becomes the upper left one, and the token is put in order again.
TEST_F(FormCommandsTest, ACornerMovedPastTheOtherLeavesTheBoxInOrder) {
  Store({BoxToken(10, 5, 12, 6)});
  Paint([](S& s) {
    CursorTo(s, 10, 5);
    FunctionKey(s, 8);
    CursorTo(s, 20, 9);
    s.Enter();
  });
  EXPECT_EQ(BytesOf(Saved()), BytesOf(std::vector{BoxToken(12, 6, 20, 9)}));
}

TEST_F(FormCommandsTest, F8MovesTextAndFieldsAndSaysWhich) {
  Store({TextToken(5, 5, "MOVE ME"), FieldToken(5, 8, CountRow, "COUNT")});
  InstallScriptedConsole().Extended(ScanCode::Right);  // nothing at (2, 1): F8 would do nothing
  EXPECT_THROW(FormExcelerator(module_, design_, 1), ScriptExhausted);

  // This run stops while the field is still being moved: it is already drawn one row higher and
  // its old place is blank.
  ScriptedBackend& script = InstallScriptedConsole();
  CursorTo(script, 5, 8);
  FunctionKey(script, 8).Extended(ScanCode::Up);
  EXPECT_THROW(FormExcelerator(module_, design_, 1), ScriptExhausted);
  EXPECT_EQ(TrimmedRow(25), "MOVING DATA.");
  EXPECT_EQ(ScreenText(5, 7, 4), "9999");
  EXPECT_EQ(ScreenText(5, 8, 4), "    ");

  // The abandoned move above was not saved, so the field is still found at (5, 8). PgUp and End
  // take the text to (80, 1), and Home takes the field to (1, 8). Both tokens keep their places in
  // the file.
  Paint([](S& s) {
    CursorTo(s, 5, 5);
    FunctionKey(s, 8).Extended(ScanCode::PgUp).Extended(ScanCode::End).Enter();
    CursorTo(s, 5, 8);
    FunctionKey(s, 8).Extended(ScanCode::Home).Enter();
  });
  const std::vector<FormToken> saved = Saved();
  EXPECT_EQ(BytesOf(saved), BytesOf(std::vector{TextToken(80, 1, "MOVE ME"), FieldToken(1, 8, CountRow, "COUNT")}));
}

// While an item or a corner is placed keys count by their code alone: "P"
// is the code of Down, "M" of Right.
TEST_F(FormCommandsTest, PlacingTakesAClickOnTheForm) {
  // The click on row 24 is off the form and ignored, so the second corner stays at (9, 6).
  Paint([](S& s) { FunctionKey(s, 9).Click(4, 3).Enter().Click(9, 6).Click(9, 24).Enter(); });
  EXPECT_EQ(BytesOf(Saved()), BytesOf(std::vector{BoxToken(4, 3, 9, 6)}));
}

TEST_F(FormCommandsTest, PlacingTakesKeysByTheirCodeAlone) {
  // Two Downs put the first corner at (1, 3), and three Rights put the second at (4, 3).
  Paint([](S& s) { FunctionKey(s, 9).Text("PP").Enter().Text("MMM").Enter(); });
  EXPECT_EQ(BytesOf(Saved()), BytesOf(std::vector{BoxToken(1, 3, 4, 3)}));
}

TEST_F(FormCommandsTest, F5AddsAFieldFromTheModulesDictionary) {
  Paint([](S& s) {
    CursorTo(s, 6, 6);
    FunctionKey(s, 5);
    PickRow(s, AmountRow);
    CursorTo(s, 6, 7);
    FunctionKey(s, 5);
    // ADDRESS is a record of dictionary 2, so accepting it opens a second pick there. The token
    // keeps the row and dictionary of the field finally chosen and the whole path to it.
    PickRow(s, AddressRow);
    s.Text(" ").Enter();  // CITY, the first named field of dictionary 2
  });
  const std::vector<FormToken> saved = Saved();
  EXPECT_EQ(BytesOf(saved),
            BytesOf(std::vector{FieldToken(6, 6, AmountRow, "AMOUNT"), FieldToken(6, 7, 2, "ADDRESS.CITY", 2)}));
  EXPECT_EQ(ScreenText(6, 6, 9), "999999.99");
  EXPECT_EQ(ScreenText(6, 7, 25), std::string(25, 'X'));
}

// Row 20 of the fixture's dictionary has no name: accepting it at once
// picks nothing, as does a dictionary without names.
TEST_F(FormCommandsTest, F5WithNothingPickedAddsNoToken) {
  Paint([](S& s) { FunctionKey(s, 5).Enter(); });
  EXPECT_TRUE(Saved().empty());
  EXPECT_EQ(TrimmedRow(25), "");
  design_.DataDictionary = DataDictionary{};
  // With no named field there is nothing to choose from, and the single Space is all the command
  // takes. The F10 behind it must still end the painter.
  Paint([](S& s) { FunctionKey(s, 5).Text(" "); });
  EXPECT_TRUE(Saved().empty());
}

TEST_F(FormCommandsTest, AltFShowsTheFieldsNamePathUntilAKey) {
  Store({FieldToken(3, 3, 2, "ADDRESS.CITY", 2)});
  ScriptedBackend& script = InstallScriptedConsole();
  CursorTo(script, 3, 3);
  AltKey(script, 'F');
  EXPECT_THROW(FormExcelerator(module_, design_, 1), ScriptExhausted);
  EXPECT_EQ(TrimmedRow(25), "ADDRESS.CITY");
  Paint([](S& s) {
    CursorTo(s, 3, 3);
    // The x is used up in clearing the path. Taken as a command it would start a text, and the F10
    // would not be read as the end.
    AltKey(s, 'F').Text("x");
  });
  EXPECT_EQ(TrimmedRow(25), "");
}

TEST_F(FormCommandsTest, F7CentresTheTextAtTheCursor) {
  // The temporary string lives until the whole statement is done, so its pointer is still good
  // when TextToken copies the text.
  Store({TextToken(3, 3, "HELLO"), TextToken(1, 4, std::string(80, 'W').c_str())});
  Paint([](S& s) {
    CursorTo(s, 3, 3);
    FunctionKey(s, 7);
    s.Extended(ScanCode::Home).Extended(ScanCode::Down);
    FunctionKey(s, 7);
  });
  const std::vector<FormToken> saved = Saved();
  ASSERT_EQ(saved.size(), 2u);
  // 40 less half the length, rounded down: 40 - 2 = 38 for HELLO.
  EXPECT_EQ(saved[0].X, 38);
  EXPECT_EQ(saved[1].X, 1);  // 40 - 40 would be column 0
  EXPECT_EQ(ScreenText(38, 3, 5), "HELLO");
  EXPECT_EQ(TrimmedRow(3), std::string(37, ' ') + "HELLO");
}

// Undo takes off the last token in the file, wherever the cursor is. Clearing is itself a token,
// so KEEP stays in the file although nothing of it is left on the screen.
TEST_F(FormCommandsTest, AltCClearsAndAltOUndoesTheLastToken) {
  Store({TextToken(3, 3, "KEEP"), TextToken(3, 4, "UNDONE")});
  Paint([](S& s) {
    AltKey(s, 'O');
    AltKey(s, 'C');
  });
  const std::vector<FormToken> saved = Saved();
  ASSERT_EQ(saved.size(), 2u);
  EXPECT_EQ(saved[0].Text.str(), "KEEP");
  EXPECT_EQ(saved[1].Kind, FormClearWindow);
  EXPECT_EQ(saved[1].X, 0);
  EXPECT_EQ(TrimmedRow(3), "");  // cleared

  Store({});
  Paint([](S& s) { AltKey(s, 'O').Extended(ScanCode::AltLetter('R')); });  // nothing to undo
  EXPECT_TRUE(Saved().empty());
}

TEST_F(FormCommandsTest, F1ShowsTheHelpScreenThenTheFormAgain) {
  Store({TextToken(3, 3, "FORM")});
  InstallScriptedConsole().Extended(ScanCode::F1);
  EXPECT_THROW(FormExcelerator(module_, design_, 1), ScriptExhausted);
  EXPECT_EQ(ScreenText(24, 1, 32), "KOVRA V1.2 FORM EXCELERATOR HELP");
  EXPECT_EQ(ScreenText(1, 4, 34), "[F1] =  Gets You Here, To The HELP");
  EXPECT_EQ(ScreenText(40, 22, 41), "[Alt-H]         =  Executes External Help");
  EXPECT_EQ(Crt().CellAt(1, 4).Attr, 0x1E);
  EXPECT_EQ(Crt().CellAt(9, 4).Attr, 0x1F);
  EXPECT_EQ(ScreenText(25, 24, 33), "Please Press any key to Continue.");
  // The Space leaves the help screen and is not passed on as a command. The form is then drawn
  // again from its tokens.
  Paint([](S& s) { FunctionKey(s, 1).Text(" "); });
  EXPECT_EQ(TrimmedRow(3), "  FORM");
}

TEST_F(FormCommandsTest, AFormWithoutAFileNameIsPaintedButNeverSaved) {
  module_ = ModuleFile("");
  Paint([](S& s) { s.Text("HELLO").Enter(); });
  EXPECT_EQ(ScreenText(1, 1, 5), "HELLO");
  // The whole folder is checked and not just FORM.TKN, so a file saved under some other name would
  // show as well.
  EXPECT_EQ(FolderContents(), std::vector<std::string>{});
}

}  // namespace
}  // namespace kovra
