/*
 * Plays scripted keys into the line editor and checks the text it leaves, the bells, the unread
 * keys and the screen. The whole script is queued before the call, since the editor reads keys
 * until Enter or an overflowing character ends it. Tests that look at the screen first set the
 * cursor where the edit is to begin, and those that need the old value visible write it there
 * themselves. The last test goes through EditField, which is given the position and also draws a
 * guide.
 */
#include "shell/edit_line.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "common/dos_keys.h"
#include "common/scripted_console.h"

namespace kovra {
namespace {

struct EditCase {
  const char* name;
  const char* initial;
  // At most 10, the capacity of the string that the table test edits.
  int maxLen;
  std::function<void(ScriptedBackend&)> keys;
  const char* expected;
  int bells;
};

TEST(EditLine, Table) {
  // Enter keeps the text left of the cursor: in HELLO, End goes to offset 5 and two Lefts to 3,
  // which gives HEL. At offset 0 the old value stays whole, so clearing it takes a typed blank. A
  // typed character beyond the limit ends the edit, which is why that script has no Enter; a paste
  // only loses its excess, so ABCDEFGH becomes ABCDE and can still be corrected to ABCDZ.
  const EditCase cases[] = {
      {"Enter at once keeps the value", "HELLO", 10, [](auto& s) { s.Enter(); }, "HELLO", 0},
      {"typing overwrites, Enter cuts at the cursor", "HELLO", 10, [](auto& s) { s.Text("J").Enter(); }, "J", 0},
      {"End appends", "HELLO", 10, [](auto& s) { s.Extended(ScanCode::End).Text("!").Enter(); }, "HELLO!", 0},
      {"End, Left, Left cuts", "HELLO", 10,
       [](auto& s) { s.Extended(ScanCode::End).Extended(ScanCode::Left).Extended(ScanCode::Left).Enter(); }, "HEL", 0},
      {"Home then Enter keeps", "HELLO", 10, [](auto& s) { s.Extended(ScanCode::Home).Enter(); }, "HELLO", 0},
      {"a blank clears", "HELLO", 10, [](auto& s) { s.Text(" ").Enter(); }, "", 0},
      {"empty stays empty", "", 10, [](auto& s) { s.Enter(); }, "", 0},
      {"Right and End cannot pass an empty value", "", 10,
       [](auto& s) { s.Extended(ScanCode::Right).Extended(ScanCode::End).Text("A").Enter(); }, "A", 0},
      {"five characters fill a field of five", "", 5, [](auto& s) { s.Text("ABCDE").Enter(); }, "ABCDE", 0},
      {"a sixth character beeps and ends", "", 5, [](auto& s) { s.Text("ABCDEF"); }, "ABCDE", 1},
      {"Backspace at the start beeps", "HELLO", 10, [](auto& s) { s.Key(8).Text("Y").Enter(); }, "Y", 1},
      {"Backspace then retype", "HELLO", 10, [](auto& s) { s.Text("AB").Key(8).Text("C").Enter(); }, "AC", 0},
      {"backspacing to the start keeps the old value", "HELLO", 10, [](auto& s) { s.Text("AB").Key(8).Key(8).Enter(); },
       "HELLO", 0},
      {"Right walks over the old text", "HELLO", 10,
       [](auto& s) { s.Extended(ScanCode::Right).Extended(ScanCode::Right).Text("Y").Enter(); }, "HEY", 0},
      {"other extended keys are ignored", "HELLO", 10,
       [](auto& s) { s.Extended(ScanCode::F1).Extended(ScanCode::PgDn).Text("Z").Enter(); }, "Z", 0},
      {"a paste is typed in", "HELLO", 10, [](auto& s) { s.Paste("ABC").Enter(); }, "ABC", 0},
      {"a paste goes in at the cursor", "HELLO", 10, [](auto& s) { s.Extended(ScanCode::End).Paste("!?").Enter(); },
       "HELLO!?", 0},
      {"what does not fit is dropped with one beep and the edit goes on", "", 5,
       [](auto& s) { s.Paste("ABCDEFGH").Key(8).Text("Z").Enter(); }, "ABCDZ", 1},
      {"a paste that fills the field exactly does not beep", "", 5, [](auto& s) { s.Paste("ABCDE").Enter(); }, "ABCDE",
       0},
      {"a paste that lost characters beeps once", "", 10, [](auto& s) { s.Paste("AB", true).Enter(); }, "AB", 1},
      {"clicks are ignored", "HELLO", 10, [](auto& s) { s.Click(1, 1).Text("Z").Enter(); }, "Z", 0},
  };
  for (const EditCase& c : cases) {
    ScriptedBackend& script = InstallScriptedConsole();
    c.keys(script);
    PString<10> text;
    text = c.initial;
    Crt().WriteAt(5, 3, c.initial);
    Crt().GotoXY(5, 3);
    EditLine(text, c.maxLen);
    EXPECT_EQ(text.str(), c.expected) << c.name;
    EXPECT_EQ(script.Bells(), c.bells) << c.name;
    // A key left over would mean that the edit ended earlier than its script.
    EXPECT_EQ(script.KeysLeft(), 0u) << c.name;
  }
}

// The stored ten characters exceed the limit of 5, so the last five go although no key deleted
// them.
TEST(EditLine, LimitBelowTheStoredLengthKeepsTheResultWithinTheLimit) {
  ScriptedBackend& script = InstallScriptedConsole();
  script.Extended(ScanCode::End).Text("!");
  PString<10> text;
  text = "HELLOWORLD";
  EditLine(text, 5);
  EXPECT_EQ(text.str(), "HELLO");  // End stops at the limit; the next character overflows and ends the edit
  EXPECT_EQ(script.Bells(), 1);
  EXPECT_EQ(script.KeysLeft(), 0u);
}

// The cut at Enter shortens the value, not the screen: J covers the H, and the ELLO written
// beforehand stays visible.
TEST(EditLine, ScreenStillShowsTheOverwrittenTail) {
  InstallScriptedConsole().Text("J").Enter();
  PString<10> text;
  text = "HELLO";
  Crt().WriteAt(5, 3, "HELLO");
  Crt().GotoXY(5, 3);
  EditLine(text, 10);
  EXPECT_EQ(Crt().RowText(3).substr(4, 5), "JELLO");
  EXPECT_EQ(Crt().WhereX(), 1);  // Enter echoed as a carriage return
}

TEST(EditLine, BytesBeyondTheNewLengthBecomeBlanks) {
  InstallScriptedConsole().Text("AB").Enter();
  PString<10> text;
  text = "HELLOWORLD";
  EditLine(text, 10);
  // Byte 0 holds the length and the characters start at byte 1, so bytes 3 to 10 are where the
  // rest of HELLOWORLD stood.
  const std::uint8_t* bytes = text.Bytes();
  EXPECT_EQ(bytes[0], 2);
  for (int i = 3; i <= 10; ++i) EXPECT_EQ(bytes[i], ' ') << i;
}

TEST(EditLine, BackspaceAtTheStartLeavesTheCursor) {
  InstallScriptedConsole().Key(8).Text("A").Enter();
  PString<10> text;
  Crt().GotoXY(7, 4);
  EditLine(text, 10);
  // Had Backspace moved the cursor, the A would be in column 6.
  EXPECT_EQ(Crt().CellAt(7, 4).Char, 'A');
}

TEST(EditField, ShowsTheKeptValueOverItsGuideAndLeavesCursorAndColours) {
  InstallScriptedConsole().Text("up").Enter();
  Console& crt = Crt();
  crt.TextBackground(1);
  crt.TextColor(14);
  PString<10> text;
  text = "HELLOWORLD";
  crt.WriteAt(5, 3, text.View());
  EditField(5, 3, text, 10, FieldLetters::UpperCase);
  EXPECT_EQ(text.str(), "UP");
  // Ten field columns and the one after it: UP, eight guide characters in place of the old tail,
  // then an untouched blank.
  EXPECT_EQ(crt.RowText(3).substr(4, 11), "UP________ ");
  // Background 1 and text colour 14 make 0x1E; the guide, from column 7 on, has text colour 15 on
  // the same background.
  EXPECT_EQ(crt.CellAt(5, 3).Attr, 0x1E);
  EXPECT_EQ(crt.CellAt(7, 3).Attr, 0x1F);
  // Where Enter left the cursor, in the colours of the edit.
  EXPECT_EQ(crt.WhereX(), 1);
  EXPECT_EQ(crt.WhereY(), 3);
  EXPECT_EQ(crt.TextAttr(), 0x1E);
}

}  // namespace
}  // namespace kovra
