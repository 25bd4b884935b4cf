/*
 * Checks that terminal input becomes the codes a DOS keyboard would give, and that mouse reports
 * and pastes become events. Input enters a TerminalKeyDecoder through Character, or through
 * NamedKey when ncurses has already recognised a key; Pause stands for the short wait running out,
 * which settles a sequence still undecided; the Take methods then hand over the results. Tables of
 * byte sequences for several terminals run through one parameterised test. The last test takes
 * real terminal descriptions from ncurses and requires decoding by key name and by bytes to agree.
 */
#include "common/terminal_key_decoder.h"

#include <gtest/gtest.h>

#ifndef _XOPEN_SOURCE_EXTENDED
// This has to stand before the curses headers, which look at it when deciding whether to declare
// their wide-character interface. The guard avoids a second definition when the build already sets
// it.
#define _XOPEN_SOURCE_EXTENDED 1
#endif
#include <ncursesw/curses.h>
#include <ncursesw/term.h>

#include <algorithm>
#include <cstdio>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "common/dos_keys.h"

namespace kovra {
namespace {

using Codes = std::vector<std::uint8_t>;

// An extended key is two codes, a zero and then its scan code: Up, scan code 72, is {0, 72}. Alt
// with a letter has this form too, so Alt-x is {0, 45}.
Codes Ext(std::uint8_t scan) { return {0, scan}; }
Codes Ch(std::uint8_t ch) { return {ch}; }
// Joins the codes of keys in the order they were pressed, so that Ch(27) + Ext(45) is {27, 0, 45}.
// The left side is taken by value and extended, which leaves the caller's operands unchanged.
Codes operator+(Codes a, const Codes& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Feeds each chunk as characters that came together, with the short wait
// passing after each one.
Codes DecodeChunks(std::initializer_list<std::u32string_view> chunks) {
  // One decoder serves all the chunks, so anything a chunk wrongly left behind would show in the
  // codes of the next.
  TerminalKeyDecoder decoder;
  for (std::u32string_view chunk : chunks) {
    for (char32_t ch : chunk) decoder.Character(ch);
    decoder.Pause();
    // After the wait nothing may be held back: an unfinished sequence has either become keys or
    // been dropped.
    EXPECT_FALSE(decoder.Waiting());
  }
  return decoder.TakeCodes();
}

Codes DecodeBytes(std::string_view bytes) {
  TerminalKeyDecoder decoder;
  // Each byte is passed as a character of its own, with no UTF-8 decoding, so this suits ASCII
  // sequences only. The cast keeps a byte above 127 from turning into a huge character value where
  // char is signed.
  for (char ch : bytes) decoder.Character(static_cast<unsigned char>(ch));
  decoder.Pause();
  return decoder.TakeCodes();
}

// A key the terminal library named, with Esc just before it or not.
Codes DecodeName(std::string_view name, bool escFirst = false, std::string_view sequence = {}) {
  TerminalKeyDecoder decoder;
  if (escFirst) decoder.Character(0x1B);
  // No Pause follows, because a named key has to settle a held Esc by itself. With the Esc held,
  // F9 comes out as Alt-F9.
  decoder.NamedKey(name, sequence);
  EXPECT_FALSE(decoder.Waiting());
  return decoder.TakeCodes();
}

// One row of the tables below. The terminal and key texts only label a failure. The bytes are a
// std::string because Ctrl-Space sends a zero byte, which would end a C string. Empty codes mean
// that the sequence must be swallowed without giving a key.
struct SequenceCase {
  const char* terminal;
  const char* key;
  std::string bytes;
  Codes codes;
};

// GoogleTest finds this by argument lookup and uses it to print the parameter of a test; without
// it the row would be shown in a generic form that is hard to read.
void PrintTo(const SequenceCase& c, std::ostream* out) { *out << c.terminal << " " << c.key; }

class Sequences : public ::testing::TestWithParam<SequenceCase> {};

TEST_P(Sequences, GiveTheKeyboardsCodes) {
  EXPECT_EQ(DecodeBytes(GetParam().bytes), GetParam().codes);
  // The same bytes arriving one by one, with no wait in between, give the same.
  TerminalKeyDecoder decoder;
  for (char ch : GetParam().bytes) decoder.Character(static_cast<unsigned char>(ch));
  // What is ready before the wait and what the wait releases must together give the same codes.
  // For Up all of it is ready here; for a lone Esc nothing is, and 27 comes only after Pause.
  Codes beforePause = decoder.TakeCodes();
  decoder.Pause();
  EXPECT_EQ(beforePause + decoder.TakeCodes(), GetParam().codes);
}

using namespace ScanCode;

// xterm's sequences are also what GNOME Terminal and Konsole send.
INSTANTIATE_TEST_SUITE_P(
    Xterm, Sequences,
    ::testing::Values(
        SequenceCase{"xterm", "Up", "\x1b[A", Ext(Up)}, SequenceCase{"xterm", "Up (application)", "\x1bOA", Ext(Up)},
        SequenceCase{"xterm", "Down", "\x1b[B", Ext(Down)}, SequenceCase{"xterm", "Right", "\x1bOC", Ext(Right)},
        SequenceCase{"xterm", "Left", "\x1b[D", Ext(Left)}, SequenceCase{"xterm", "Home", "\x1b[H", Ext(Home)},
        SequenceCase{"xterm", "Home (application)", "\x1bOH", Ext(Home)},
        SequenceCase{"xterm", "End", "\x1b[F", Ext(End)},
        SequenceCase{"xterm", "End (application)", "\x1bOF", Ext(End)},
        SequenceCase{"xterm", "Insert", "\x1b[2~", Ext(Insert)},
        SequenceCase{"xterm", "Delete", "\x1b[3~", Ext(Delete)}, SequenceCase{"xterm", "PgUp", "\x1b[5~", Ext(PgUp)},
        SequenceCase{"xterm", "PgDn", "\x1b[6~", Ext(PgDn)}, SequenceCase{"xterm", "F1", "\x1bOP", Ext(F1)},
        SequenceCase{"xterm", "F4", "\x1bOS", Ext(F1 + 3)}, SequenceCase{"xterm", "F5", "\x1b[15~", Ext(F1 + 4)},
        SequenceCase{"xterm", "F6", "\x1b[17~", Ext(F1 + 5)}, SequenceCase{"xterm", "F9", "\x1b[20~", Ext(F1 + 8)},
        SequenceCase{"xterm", "F10", "\x1b[21~", Ext(F10)}, SequenceCase{"xterm", "F11", "\x1b[23~", Ext(F11)},
        SequenceCase{"xterm", "F12", "\x1b[24~", Ext(F12)},
        SequenceCase{"xterm", "Ctrl-PgUp", "\x1b[5;5~", Ext(CtrlPgUp)},
        SequenceCase{"xterm", "Ctrl-PgDn", "\x1b[6;5~", Ext(CtrlPgDn)},
        SequenceCase{"xterm", "Ctrl-Home", "\x1b[1;5H", Ext(CtrlHome)},
        SequenceCase{"xterm", "Ctrl-End", "\x1b[1;5F", Ext(CtrlEnd)},
        SequenceCase{"xterm", "Ctrl-Left", "\x1b[1;5D", Ext(CtrlLeft)},
        SequenceCase{"xterm", "Ctrl-Right", "\x1b[1;5C", Ext(CtrlRight)},
        SequenceCase{"xterm", "Ctrl-Shift-Home", "\x1b[1;6H", Ext(CtrlHome)},
        SequenceCase{"xterm", "Shift-Up", "\x1b[1;2A", Ext(Up)},
        SequenceCase{"xterm", "Alt-Up", "\x1b[1;3A", Ext(AltUp)},
        SequenceCase{"xterm", "Alt-PgUp", "\x1b[5;3~", Ext(AltPgUp)},
        SequenceCase{"xterm", "Meta-PgUp", "\x1b[5;9~", Ext(AltPgUp)},
        SequenceCase{"xterm", "Shift-Tab", "\x1b[Z", Ext(ShiftTab)},
        SequenceCase{"xterm", "Shift-F1", "\x1b[1;2P", Ext(ShiftF1)},
        SequenceCase{"xterm", "Ctrl-F1", "\x1b[1;5P", Ext(CtrlF1)},
        SequenceCase{"xterm", "Alt-F1", "\x1b[1;3P", Ext(AltF1)},
        SequenceCase{"xterm", "Alt-F9", "\x1b[20;3~", Ext(AltF9)},
        SequenceCase{"xterm", "Shift-F12", "\x1b[24;2~", Ext(ShiftF12)},
        SequenceCase{"xterm", "Alt-a",
                     "\x1b"
                     "a",
                     Ext(30)},
        SequenceCase{"xterm", "Alt-x", "\x1bx", Ext(45)},
        SequenceCase{"xterm", "Alt-Shift-c",
                     "\x1b"
                     "C",
                     Ext(46)},
        SequenceCase{"xterm", "Alt-O", "\x1bO", Ext(24)},
        SequenceCase{"xterm", "Alt-1",
                     "\x1b"
                     "1",
                     Ext(Alt1)},
        SequenceCase{"xterm", "Alt-9",
                     "\x1b"
                     "9",
                     Ext(Alt1 + 8)},
        SequenceCase{"xterm", "Alt-0",
                     "\x1b"
                     "0",
                     Ext(Alt1 + 9)},
        SequenceCase{"xterm", "keypad 5 without Num Lock", "\x1b[E", {}},
        SequenceCase{"xterm", "keypad 5 without Num Lock (application)", "\x1bOE", {}}));

// The keypad in application mode (tmux, and many descriptions' keypad
// switch): digits, Enter and the operators.
INSTANTIATE_TEST_SUITE_P(
    ApplicationKeypad, Sequences,
    ::testing::Values(SequenceCase{"keypad", "0", "\x1bOp", Ch('0')}, SequenceCase{"keypad", "1", "\x1bOq", Ch('1')},
                      SequenceCase{"keypad", "2", "\x1bOr", Ch('2')}, SequenceCase{"keypad", "3", "\x1bOs", Ch('3')},
                      SequenceCase{"keypad", "4", "\x1bOt", Ch('4')}, SequenceCase{"keypad", "5", "\x1bOu", Ch('5')},
                      SequenceCase{"keypad", "6", "\x1bOv", Ch('6')}, SequenceCase{"keypad", "7", "\x1bOw", Ch('7')},
                      SequenceCase{"keypad", "8", "\x1bOx", Ch('8')}, SequenceCase{"keypad", "9", "\x1bOy", Ch('9')},
                      SequenceCase{"keypad", "Enter", "\x1bOM", Ch(13)}, SequenceCase{"keypad", "+", "\x1bOk", Ch('+')},
                      SequenceCase{"keypad", "-", "\x1bOm", Ch('-')}, SequenceCase{"keypad", "*", "\x1bOj", Ch('*')},
                      SequenceCase{"keypad", "/", "\x1bOo", Ch('/')}, SequenceCase{"keypad", ".", "\x1bOn", Ch('.')},
                      SequenceCase{"keypad", "=", "\x1bOX", Ch('=')}));

// Home and End come here as the numbers 1 and 4, where the xterm rows have the letters H and F.
// Modifiers are a second parameter, 5 for Ctrl and 3 for Alt: in ESC [20;3~ the 20 is F9 and the 3
// makes it Alt-F9.
INSTANTIATE_TEST_SUITE_P(Tmux, Sequences,
                         ::testing::Values(SequenceCase{"tmux", "Home", "\x1b[1~", Ext(Home)},
                                           SequenceCase{"tmux", "End", "\x1b[4~", Ext(End)},
                                           SequenceCase{"tmux", "Up", "\x1bOA", Ext(Up)},
                                           SequenceCase{"tmux", "Ctrl-PgUp", "\x1b[5;5~", Ext(CtrlPgUp)},
                                           SequenceCase{"tmux", "Ctrl-PgDn", "\x1b[6;5~", Ext(CtrlPgDn)},
                                           SequenceCase{"tmux", "Ctrl-Home", "\x1b[1;5H", Ext(CtrlHome)},
                                           SequenceCase{"tmux", "Ctrl-End", "\x1b[1;5F", Ext(CtrlEnd)},
                                           SequenceCase{"tmux", "Shift-Tab", "\x1b[Z", Ext(ShiftTab)},
                                           SequenceCase{"tmux", "Alt-F9", "\x1b[20;3~", Ext(AltF9)},
                                           SequenceCase{"tmux", "Alt-s", "\x1bs", Ext(31)}));

// The console sends F1 and F5 with a second bracket, so ESC [[ must not be taken as a finished
// sequence. Shifted function keys have numbers of their own, such as 25 for Shift-F3 and 34 for
// Shift-F10. Esc followed by Tab is Shift-Tab here, not Esc and a separate Tab.
INSTANTIATE_TEST_SUITE_P(LinuxConsole, Sequences,
                         ::testing::Values(SequenceCase{"linux", "F1", "\x1b[[A", Ext(F1)},
                                           SequenceCase{"linux", "F5", "\x1b[[E", Ext(F1 + 4)},
                                           SequenceCase{"linux", "F6", "\x1b[17~", Ext(F1 + 5)},
                                           SequenceCase{"linux", "F10", "\x1b[21~", Ext(F10)},
                                           SequenceCase{"linux", "Home", "\x1b[1~", Ext(Home)},
                                           SequenceCase{"linux", "End", "\x1b[4~", Ext(End)},
                                           SequenceCase{"linux", "Insert", "\x1b[2~", Ext(Insert)},
                                           SequenceCase{"linux", "Delete", "\x1b[3~", Ext(Delete)},
                                           SequenceCase{"linux", "Up", "\x1b[A", Ext(Up)},
                                           SequenceCase{"linux", "Shift-Tab", "\x1b\t", Ext(ShiftTab)},
                                           SequenceCase{"linux", "Shift-F3", "\x1b[25~", Ext(ShiftF1 + 2)},
                                           SequenceCase{"linux", "Shift-F10", "\x1b[34~", Ext(ShiftF1 + 9)},
                                           SequenceCase{"linux", "Alt-m", "\x1bm", Ext(50)},
                                           SequenceCase{"linux", "keypad 5 without Num Lock", "\x1b[G", {}}));

// rxvt shows modifiers by the last character: ^ for Ctrl, $ for Shift, @ for both, so ESC [7^ is
// Ctrl-Home. Arrows use small letters instead, after [ for Shift and after O for Ctrl. Shift on
// PgUp or an arrow is dropped and gives the plain key. Alt is one more Esc in front. The Konsole
// row puts the modifier 5 between O and the final letter.
INSTANTIATE_TEST_SUITE_P(Rxvt, Sequences,
                         ::testing::Values(SequenceCase{"rxvt", "Home", "\x1b[7~", Ext(Home)},
                                           SequenceCase{"rxvt", "End", "\x1b[8~", Ext(End)},
                                           SequenceCase{"rxvt", "F1", "\x1b[11~", Ext(F1)},
                                           SequenceCase{"rxvt", "F4", "\x1b[14~", Ext(F1 + 3)},
                                           SequenceCase{"rxvt", "Ctrl-PgUp", "\x1b[5^", Ext(CtrlPgUp)},
                                           SequenceCase{"rxvt", "Ctrl-PgDn", "\x1b[6^", Ext(CtrlPgDn)},
                                           SequenceCase{"rxvt", "Ctrl-Home", "\x1b[7^", Ext(CtrlHome)},
                                           SequenceCase{"rxvt", "Ctrl-End", "\x1b[8^", Ext(CtrlEnd)},
                                           SequenceCase{"rxvt", "Shift-PgUp", "\x1b[5$", Ext(PgUp)},
                                           SequenceCase{"rxvt", "Ctrl-F1", "\x1b[11^", Ext(CtrlF1)},
                                           SequenceCase{"rxvt", "Ctrl-Shift-Delete", "\x1b[3@", Ext(CtrlDelete)},
                                           SequenceCase{"rxvt", "Shift-Up", "\x1b[a", Ext(Up)},
                                           SequenceCase{"rxvt", "Ctrl-Up", "\x1bOa", Ext(CtrlUp)},
                                           SequenceCase{"rxvt", "Ctrl-Left", "\x1bOd", Ext(CtrlLeft)},
                                           SequenceCase{"rxvt", "Alt-F9", "\x1b\x1b[20~", Ext(AltF9)},
                                           SequenceCase{"rxvt", "Alt-Up", "\x1b\x1b[A", Ext(AltUp)},
                                           SequenceCase{"rxvt", "Alt-PgDn", "\x1b\x1b[6~", Ext(AltPgDn)},
                                           SequenceCase{"Konsole (older)", "Ctrl-F1", "\x1bO5P", Ext(CtrlF1)}));

// Typed characters, a lone Esc, and what is not a key.
INSTANTIATE_TEST_SUITE_P(
    CharactersAndStrays, Sequences,
    ::testing::Values(SequenceCase{"any", "a letter", "a", Ch('a')}, SequenceCase{"any", "Enter", "\r", Ch(13)},
                      SequenceCase{"any", "Tab", "\t", Ch(9)}, SequenceCase{"any", "Backspace", "\x7f", Ch(8)},
                      SequenceCase{"any", "Ctrl-H", "\x08", Ch(8)},
                      SequenceCase{"any", "Ctrl-Space", std::string(1, '\0'), Ext(CtrlAt)},
                      SequenceCase{"any", "two keys at once", "ab", Ch('a') + Ch('b')},
                      SequenceCase{"any", "two sequences at once", "\x1b[A\x1bOB", Ext(Up) + Ext(Down)},
                      SequenceCase{"any", "a sequence and a letter", "\x1b[5~x", Ext(PgUp) + Ch('x')},
                      SequenceCase{"any", "Esc alone", "\x1b", Ch(27)},
                      SequenceCase{"any", "Esc twice", "\x1b\x1b", Ch(27) + Ch(27)},
                      SequenceCase{"any", "Esc and [", "\x1b[", Ch(27) + Ch('[')},
                      SequenceCase{"any", "Esc and a sign", "\x1b-", Ch(27) + Ch('-')},
                      SequenceCase{"any", "Esc twice and a letter", "\x1b\x1bx", Ch(27) + Ext(45)},
                      SequenceCase{"any", "a sequence cut short", "\x1b[5", {}},
                      SequenceCase{"any", "pasting starts", "\x1b[200~", {}},
                      SequenceCase{"any", "a mouse report", "\x1b[<0;12;5M", {}},
                      SequenceCase{"any", "focus", "\x1b[I", {}},
                      SequenceCase{"any", "a late answer to the kitty graphics query", "\x1b_Gi=31;OK\x1b\\", {}},
                      SequenceCase{"any", "a late device attributes answer", "\x1b[?62;4;22c", {}},
                      SequenceCase{"any", "Esc and an underscore", "\x1b_", Ch(27) + Ch('_')},
                      SequenceCase{"any", "an unknown number", "\x1b[99~", {}},
                      SequenceCase{"any", "too long to be a key", "\x1b[" + std::string(30, '1'), {}}));

TEST(TerminalKeyDecoder, TypedCharactersBecomeTheirCodePage437Bytes) {
  EXPECT_EQ(DecodeChunks({U"\u00e9\u00fc\u2554"}), Ch(130) + Ch(129) + Ch(201));
  EXPECT_EQ(DecodeChunks({U"\u20ac"}), Codes{});  // the code page has no euro sign
  EXPECT_EQ(DecodeChunks({U"\x1b\u00e9"}), Ch(27) + Ch(130));
}

TEST(TerminalKeyDecoder, ATypedCharacterWithoutACodePage437FormIsCountedAsRefused) {
  TerminalKeyDecoder decoder;
  for (char32_t ch : std::u32string_view(U"a\u20ac\u2713\u0152b")) decoder.Character(ch);
  EXPECT_EQ(decoder.TakeCodes(), Ch('a') + Ch('b'));
  EXPECT_EQ(decoder.TakeRefusedCharacters(), 3);
  // Taking the count also resets it, so the same characters are not reported twice.
  EXPECT_EQ(decoder.TakeRefusedCharacters(), 0);
}

// Does the same as DecodeBytes but takes events instead of codes, so that clicks and pastes can be
// seen, in order with the keys.
std::vector<ConsoleEvent> DecodeEvents(std::string_view bytes) {
  TerminalKeyDecoder decoder;
  for (char ch : bytes) decoder.Character(static_cast<unsigned char>(ch));
  decoder.Pause();
  return decoder.TakeEvents();
}

// Turns events into one line of text, so that a case can state its result as a literal and a
// mismatch is readable. Each code is an event of its own: the Up key reads "key 0;key 72;". The
// cut mark is shown for pastes only.
std::string Describe(const std::vector<ConsoleEvent>& events) {
  std::string out;
  for (const ConsoleEvent& event : events) {
    switch (event.kind) {
      case ConsoleEvent::Kind::Key:
        out += "key " + std::to_string(event.code) + ";";
        break;
      case ConsoleEvent::Kind::Click:
        out += "click " + std::to_string(event.column) + "," + std::to_string(event.row) + ";";
        break;
      case ConsoleEvent::Kind::Paste:
        out += "paste [" + event.text + "]" + (event.cut ? " cut" : "") + ";";
        break;
    }
  }
  return out;
}

// In ESC [<0;12;7M the numbers are button, column and row; a final M is a press and a small m a
// release, and only the press gives a click. Flags are added to the button: 16 for Ctrl, which is
// ignored, and 32 for movement, which makes the report a drag and drops it. From 64 on it is the
// wheel: 64 is up, 65 down, and 66, sideways, gives nothing.
TEST(TerminalKeyDecoder, MouseReportsGiveClicksOfTheLeftButtonAndTheWheelAsUpAndDown) {
  struct Case {
    const char* what;
    std::string bytes;
    std::string events;
  };
  // The older report is ESC [M and three characters, each 32 above its value. A space, a comma and
  // an apostrophe are 32, 44 and 39, so button 0 at column 12, row 7. In the release the # is 35,
  // giving 3, which is no click. The backquote is 96, giving 64, the wheel up.
  for (const Case& c : {
           Case{"a left click, pressed and released", "\x1b[<0;12;7M\x1b[<0;12;7m", "click 12,7;"},
           Case{"a click with Ctrl", "\x1b[<16;3;4M", "click 3,4;"},
           Case{"the wheel up and down", "\x1b[<64;1;1M\x1b[<65;1;1M", "key 0;key 72;key 0;key 80;"},
           Case{"the right and middle buttons", "\x1b[<2;5;5M\x1b[<1;5;5M", ""},
           Case{"a drag", "\x1b[<32;5;5M", ""},
           Case{"the wheel sideways", "\x1b[<66;5;5M", ""},
           Case{"a click far out", "\x1b[<0;230;60M", "click 230,60;"},
           Case{"the older report of a click", "\x1b[M ,'\x1b[M#,'", "click 12,7;"},
           Case{"the older report of the wheel", "\x1b[M`!!", "key 0;key 72;"},
           Case{"a click between keys", "a\x1b[<0;2;3Mb", "key 97;click 2,3;key 98;"},
       }) {
    EXPECT_EQ(Describe(DecodeEvents(c.bytes)), c.events) << c.what;
  }
}

// ESC [200~ and ESC [201~ enclose the pasted text. Control characters inside are removed, so an
// arrow sequence leaves just "[A" and gives no key. Removing such a character, or one without a
// code page form, marks the paste as cut; stopping at a line end does not. An empty paste still
// gives an event.
TEST(TerminalKeyDecoder, ABracketedPasteIsOneTextUpToItsFirstLineEnd) {
  struct Case {
    const char* what;
    std::u32string characters;
    std::string events;
  };
  for (const Case& c : {
           Case{"a word", U"\x1b[200~Inventory\x1b[201~", "paste [Inventory];"},
           Case{"with accents", U"\x1b[200~caf\u00e9\x1b[201~", "paste [caf\x82];"},
           Case{"lines", U"\x1b[200~first\r\nsecond\x1b[201~", "paste [first];"},
           Case{"keys inside are text", U"\x1b[200~1\x1b[A2\x03q\x1b[201~", "paste [1[A2q] cut;"},
           Case{"no code page 437 form", U"\x1b[200~5 \u20ac\x1b[201~", "paste [5 ] cut;"},
           Case{"then keys again", U"\x1b[200~x\x1b[201~y\x1b[A", "paste [x];key 121;key 0;key 72;"},
           Case{"empty", U"\x1b[200~\x1b[201~", "paste [];"},
       }) {
    TerminalKeyDecoder decoder;
    for (char32_t ch : c.characters) decoder.Character(ch);
    // No Pause is needed: the end marker alone completes the paste, and the keys after it are
    // ready at once.
    EXPECT_EQ(Describe(decoder.TakeEvents()), c.events) << c.what;
  }
}

TEST(TerminalKeyDecoder, APasteWaitsForItsEndOverPausesAndChunks) {
  TerminalKeyDecoder decoder;
  for (char32_t ch : std::u32string_view(U"\x1b[200~Sto")) decoder.Character(ch);
  EXPECT_TRUE(decoder.Pasting());
  // An open paste does not count as waiting, because the short wait does not decide it; the end
  // marker does.
  EXPECT_FALSE(decoder.Waiting());
  decoder.Pause();
  for (char32_t ch : std::u32string_view(U"ck")) decoder.Character(ch);
  // A pause inside a paste neither ends it nor adds to it, so "Sto" and "ck" still join into one
  // text.
  decoder.Pause();
  // The sequence is put into the text as if typed: its Esc is removed, which sets the cut mark,
  // and "[A" stays.
  decoder.NamedKey("KEY_UP", "\x1b[A");  // a sequence in the text that the library took for a key
  for (char32_t ch : std::u32string_view(U"\x1b[201~")) decoder.Character(ch);
  EXPECT_FALSE(decoder.Pasting());
  EXPECT_EQ(Describe(decoder.TakeEvents()), "paste [Stock[A] cut;");
}

TEST(TerminalKeyDecoder, AnOverlongPasteIsCut) {
  TerminalKeyDecoder decoder;
  for (char32_t ch : std::u32string_view(U"\x1b[200~")) decoder.Character(ch);
  // Of the 10000 characters the first 4096 are kept. The rest are still consumed as part of the
  // paste; if they were not, they would come out as keys and there would be more than one event.
  for (int i = 0; i < 10000; ++i) decoder.Character('x');
  for (char32_t ch : std::u32string_view(U"\x1b[201~")) decoder.Character(ch);
  const std::vector<ConsoleEvent> events = decoder.TakeEvents();
  // This has to stop the test on a wrong count, since events[0] is read next.
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].text, std::string(4096, 'x'));
  EXPECT_TRUE(events[0].cut);
}

TEST(TerminalKeyDecoder, EscIsHeldUntilTheWaitDecides) {
  TerminalKeyDecoder decoder;
  decoder.Character(0x1B);
  EXPECT_TRUE(decoder.Waiting());
  // A held Esc gives no code yet, so a caller that takes codes early sees nothing rather than an
  // Esc that later turns out to begin a sequence.
  EXPECT_EQ(decoder.TakeCodes(), Codes{});
  decoder.Character('O');
  EXPECT_TRUE(decoder.Waiting());  // Alt-O, or the start of a keypad key
  // The q completes ESC O q, the keypad's 1 in application mode. Neither Alt-O nor a letter q may
  // come out.
  decoder.Character('q');
  EXPECT_FALSE(decoder.Waiting());
  EXPECT_EQ(decoder.TakeCodes(), Ch('1'));
  // A letter is never held: it is a key at once.
  decoder.Character('q');
  EXPECT_FALSE(decoder.Waiting());
  EXPECT_EQ(decoder.TakeCodes(), Ch('q'));
}

TEST(TerminalKeyDecoder, AKeyAfterTheWaitIsAKeyOfItsOwn) {
  // Without the wait between them these two characters would be Alt-x, a single key with scan code
  // 45.
  EXPECT_EQ(DecodeChunks({U"\x1b", U"x"}), Ch(27) + Ch('x'));
  // The wait settles ESC O as Alt-O, scan code 24, so p is a letter. Arriving together, the three
  // characters would be the keypad's 0.
  EXPECT_EQ(DecodeChunks({U"\x1bO", U"p"}), Ext(24) + Ch('p'));
  // A sequence cut short after its number is dropped by the wait, and its missing end must not be
  // looked for in the next key.
  EXPECT_EQ(DecodeChunks({U"\x1b[5", U"x"}), Ch('x'));
}

// The names are those ncurses reports. In the ones that begin with a small k, a final digit is the
// modifier: 3 is Alt, 5 Ctrl, 6 Ctrl with Shift. Shifted arrows, such as KEY_SLEFT, KEY_SR and
// kDN, give the plain arrow. The keypad corners KEY_A1 and KEY_C3 count as Home and PgDn.
TEST(TerminalKeyDecoder, NamedKeys) {
  struct Case {
    const char* name;
    // With a held Esc in front, a key that has an Alt code gives that code. Enter has none here,
    // so Esc and Enter both come out. KEY_MOUSE gives no key at all, which leaves just the Esc.
    bool escFirst;
    Codes codes;
  };
  for (const Case& c : {
           Case{"KEY_UP", false, Ext(Up)},
           Case{"KEY_NPAGE", false, Ext(PgDn)},
           Case{"KEY_IC", false, Ext(Insert)},
           Case{"KEY_DC", false, Ext(Delete)},
           Case{"KEY_A1", false, Ext(Home)},
           Case{"KEY_C3", false, Ext(PgDn)},
           Case{"KEY_SLEFT", false, Ext(Left)},
           Case{"KEY_SR", false, Ext(Up)},
           Case{"KEY_F(1)", false, Ext(F1)},
           Case{"KEY_F(10)", false, Ext(F10)},
           Case{"KEY_F(12)", false, Ext(F12)},
           Case{"KEY_BTAB", false, Ext(ShiftTab)},
           Case{"KEY_ENTER", false, Ch(13)},
           Case{"KEY_BACKSPACE", false, Ch(8)},
           Case{"kPRV5", false, Ext(CtrlPgUp)},
           Case{"kNXT5", false, Ext(CtrlPgDn)},
           Case{"kHOM5", false, Ext(CtrlHome)},
           Case{"kEND5", false, Ext(CtrlEnd)},
           Case{"kLFT5", false, Ext(CtrlLeft)},
           Case{"kRIT5", false, Ext(CtrlRight)},
           Case{"kUP3", false, Ext(AltUp)},
           Case{"kDC6", false, Ext(CtrlDelete)},
           Case{"kDN", false, Ext(Down)},
           Case{"kPRV", false, Ext(PgUp)},
           // Numbered differently by different descriptions: left to the sequences.
           Case{"KEY_F(13)", false, {}},
           Case{"KEY_F(57)", false, {}},
           Case{"KEY_MOUSE", false, {}},
           Case{"kpZRO", false, {}},
           // Esc just before: Alt with the key (rxvt sends Alt-F9 so).
           Case{"KEY_F(9)", true, Ext(AltF9)},
           Case{"KEY_PPAGE", true, Ext(AltPgUp)},
           Case{"KEY_ENTER", true, Ch(27) + Ch(13)},
           Case{"KEY_MOUSE", true, Ch(27)},
       }) {
    EXPECT_EQ(DecodeName(c.name, c.escFirst), c.codes) << c.name << (c.escFirst ? " after Esc" : "");
  }
}

TEST(TerminalKeyDecoder, ANameOfTheDescriptionsOwnIsReadByItsSequence) {
  // kcbt2 is not a name the decoder knows, so the sequence passed with it decides and gives
  // Shift-Tab.
  EXPECT_EQ(DecodeName("kcbt2", false, "\x1b[Z"), Ext(ShiftTab));
  // Falling back to the sequence may also give nothing: ESC [O is no key.
  EXPECT_EQ(DecodeName("kxOUT", false, "\x1b[O"), Codes{});
  // Here name and sequence disagree on purpose: the bytes alone would be plain PgUp.
  EXPECT_EQ(DecodeName("kPRV5", false, "\x1b[5~"), Ext(CtrlPgUp));  // a known name wins
}

TEST(TerminalKeyDecoder, ANamedKeyEndsTheWaitOfWhatCameBefore) {
  TerminalKeyDecoder decoder;
  for (char32_t ch : std::u32string_view(U"\x1b[5")) decoder.Character(ch);
  // The unfinished ESC [5 is dropped, as it would be by the wait, and does not change the key that
  // follows. A lone Esc is different: it would make this Alt-Up.
  decoder.NamedKey("KEY_UP");
  EXPECT_FALSE(decoder.Waiting());
  EXPECT_EQ(decoder.TakeCodes(), Ext(Up));
}

// The key capabilities of a terminal description that the backend leaves
// to the library, each looked up by the library's name and decoded from its
// bytes: the two ways must agree.
class DescribedKeys : public ::testing::TestWithParam<const char*> {};

TEST_P(DescribedKeys, GiveTheSameCodesByNameAndByBytes) {
  // newterm wants a stream for output and one for input; /dev/null lets the description be loaded
  // without a real terminal and without writing to the test's output.
  FILE* out = std::fopen("/dev/null", "w");
  FILE* in = std::fopen("/dev/null", "r");
  ASSERT_TRUE(out && in);
  SCREEN* screen = newterm(GetParam(), out, in);
  ASSERT_NE(screen, nullptr) << "no terminal description " << GetParam();
  set_term(screen);
  // Switching the keypad on makes ncurses load the description's key sequences, which key_defined
  // searches below.
  keypad(stdscr, TRUE);
  std::vector<std::string> capabilities = {"kcuu1", "kcud1", "kcub1", "kcuf1", "khome", "kend", "kpp",
                                           "knp",   "kich1", "kdch1", "kcbt",  "kri",   "kind", "kLFT",
                                           "kRIT",  "kHOM",  "kEND",  "kPRV",  "kNXT",  "kDC",  "kIC"};
  for (int number = 1; number <= 12; ++number) capabilities.push_back("kf" + std::to_string(number));
  for (const char* stem : {"kUP", "kDN", "kLFT", "kRIT", "kHOM", "kEND", "kPRV", "kNXT", "kIC", "kDC"}) {
    capabilities.push_back(stem);
    // Extended capabilities are a stem and a modifier digit, from kUP3 to kUP7. The stem without a
    // digit is the shifted key, so there is no name with a 2.
    for (char modifier = '3'; modifier <= '7'; ++modifier) capabilities.push_back(stem + std::string(1, modifier));
  }
  int compared = 0;
  for (const std::string& capability : capabilities) {
    const char* sequence = tigetstr(const_cast<char*>(capability.c_str()));
    // Null means that the description lacks this capability, and the pointer value -1 that the
    // name is not a string capability. Descriptions differ, so both are skipped.
    if (sequence == nullptr || sequence == reinterpret_cast<const char*>(-1)) continue;
    const auto& byForm = SequencesDecodedByForm();
    // Sequences in this list are decoded by their form and not left to the library, so there is no
    // name to compare. The string_view makes the search compare contents, not pointers.
    if (std::find(byForm.begin(), byForm.end(), std::string_view(sequence)) != byForm.end()) continue;
    const int code = key_defined(sequence);
    // key_defined gives 0 for a sequence bound to no key and -1 for one that is the beginning of a
    // longer one. Neither has a key name to look up.
    if (code <= 0) continue;
    const char* name = keyname(code);
    ASSERT_NE(name, nullptr) << capability;
    const Codes byName = DecodeName(name);
    // Without this check two empty results would agree, and a key unknown by name and by bytes
    // would pass.
    EXPECT_FALSE(byName.empty()) << capability << " " << name;
    EXPECT_EQ(byName, DecodeBytes(sequence)) << capability << " is " << name;
    ++compared;
  }
  // The loop skips a lot, so a lower limit makes sure that a description with few usable keys does
  // not pass without a real comparison.
  EXPECT_GE(compared, 15);
  // The order matters: endwin and delscreen may still use the streams given to newterm, so these
  // are closed last.
  endwin();
  delscreen(screen);
  std::fclose(in);
  std::fclose(out);
}

// GoogleTest accepts only letters, digits and underscores in the names of parameterised tests, so
// "xterm-256color" becomes "xterm_256color".
std::string TestNameOfDescription(const ::testing::TestParamInfo<const char*>& description) {
  std::string name = description.param;
  for (char& ch : name) {
    if (ch == '-') ch = '_';
  }
  return name;
}

// Each description has to be installed on the machine that runs the tests; if one is not, newterm
// returns null and the test fails with its name.
INSTANTIATE_TEST_SUITE_P(Descriptions, DescribedKeys,
                         ::testing::Values("xterm-256color", "tmux-256color", "linux", "rxvt-unicode-256color", "rxvt"),
                         TestNameOfDescription);

}  // namespace
}  // namespace kovra
