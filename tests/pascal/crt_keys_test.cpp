#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "common/terminal_key_decoder.h"
#include "tests/pascal/pascal_program.h"

// The keys of a generated program, read by its terminal unit CRT, are the
// codes the workbench's own key decoder gives for the same characters: a
// stream of what xterm, tmux, rxvt and the Linux console send, with the
// keypad in either mode, Alt, modifiers, sequences that name no key and
// typed UTF-8, goes through both.
namespace kovra::testing {
namespace {

const std::string kKeyProbe =
    "PROGRAM MAIN;\r\nUSES CRT;\r\nVAR CODES: TEXT;\r\nBegin\r\n"
    "  CHECKBREAK := FALSE;\r\n  ASSIGN(CODES, 'CODES.TXT');\r\n  REWRITE(CODES);\r\n"
    "  WHILE TRUE DO\r\n  Begin\r\n    WRITELN(CODES, ORD(READKEY));\r\n    FLUSH(CODES);\r\n  End;\r\nEND.\r\n";

const std::u32string kEsc = U"\x1b";

std::u32string KeyStream() {
  std::u32string keys = U"aZ09 ~{}'\r\t\x7f\x08\x01\x03";
  keys += std::u32string(1, U'\0');
  for (const char32_t* sequence :
       {U"[A",     U"[B",     U"[C",  U"[D",     U"OA",      U"OB",       U"OC",    U"OD",    U"[H",    U"[F",
        U"OH",     U"OF",     U"[1~", U"[4~",    U"[7~",     U"[8~",      U"[5~",   U"[6~",   U"[2~",   U"[3~",
        U"OP",     U"OQ",     U"OR",  U"OS",     U"[15~",    U"[17~",     U"[18~",  U"[19~",  U"[20~",  U"[21~",
        U"[23~",   U"[24~",   U"[[A", U"[[E",    U"[11~",    U"[14~",     U"[1;5A", U"[1;3D", U"[5;5~", U"[6;5~",
        U"[1;2P",  U"[15;2~", U"O5P", U"[Z",     U"\t",      U"Op",       U"Oy",    U"OM",    U"Ok",    U"Om",
        U"Oj",     U"Oo",     U"On",  U"\x1b[A", U"\x1b[5~", U"x",        U"Q",     U"5",     U"[99~",  U"[<0;1;2M",
        U"[?1;2c", U"[I",     U"?",   U"\x1bx",  U"[[Z",     U"[1;5\x01", U"[1;5B"}) {
    keys += kEsc + sequence;
  }
  keys += U"\u00e9\u00fc\u2500\u20ac\u263a\u00a0z";
  return keys;
}

std::string Utf8(const std::u32string& text) {
  std::string bytes;
  for (char32_t ch : text) {
    if (ch < 0x80) {
      bytes += static_cast<char>(ch);
    } else if (ch < 0x800) {
      bytes += static_cast<char>(0xC0 | (ch >> 6));
      bytes += static_cast<char>(0x80 | (ch & 0x3F));
    } else {
      bytes += static_cast<char>(0xE0 | (ch >> 12));
      bytes += static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
      bytes += static_cast<char>(0x80 | (ch & 0x3F));
    }
  }
  return bytes;
}

std::vector<int> WorkbenchCodes(const std::u32string& keys) {
  TerminalKeyDecoder decoder;
  for (char32_t ch : keys) decoder.Character(ch);
  decoder.Pause();
  std::vector<int> codes;
  for (std::uint8_t code : decoder.TakeCodes()) codes.push_back(code);
  return codes;
}

std::vector<int> CodesWritten() {
  std::istringstream lines(ReadFileBytes("CODES.TXT"));
  std::vector<int> codes;
  for (int code = 0; lines >> code;) codes.push_back(code);
  return codes;
}

TEST(CrtKeys, AreTheCodesOfTheWorkbenchsKeyDecoder) {
  TempFolder folder;
  const ProgramRun build = BuildWithMakepro(kKeyProbe);
  ASSERT_EQ(build.ExitCode, 0) << build.Out << build.Err;

  const ProgramRun run = RunWithKeys(Utf8(KeyStream()));
  EXPECT_EQ(CodesWritten(), WorkbenchCodes(KeyStream()));
  // The keyboard's end ends the program instead of leaving it waiting.
  EXPECT_EQ(run.ExitCode, 1);
  EXPECT_EQ(run.Err, "The keyboard (standard input) has closed: the program ends.\n");
}

// With CheckBreak on, as the generated menus set it, Ctrl-C ends the
// program as Ctrl-Break did: exit code 255.
TEST(CrtKeys, CtrlCEndsTheProgramWhenCheckBreakIsOn) {
  TempFolder folder;
  const ProgramRun build = BuildWithMakepro(
      "PROGRAM MAIN;\r\nUSES CRT;\r\nBegin\r\n  WHILE READKEY <> #13 DO;\r\n  WRITE('NOT HERE');\r\nEND.\r\n");
  ASSERT_EQ(build.ExitCode, 0) << build.Out << build.Err;

  const ProgramRun run = RunWithKeys("ab\x03\r");
  EXPECT_EQ(run.ExitCode, 255);
  EXPECT_EQ(run.Out.find("NOT HERE"), std::string::npos);
}

}  // namespace
}  // namespace kovra::testing
