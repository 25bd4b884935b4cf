// The bytes the harness sends for each key, as a program in raw mode reads
// them, with the cursor keys in normal and in application mode.
#include <string>
#include <vector>

#include "harness/pty_test.h"

namespace kovra::e2e {
namespace {

// Both byte strings are lower-case hex pairs with one blank between them, since they are compared
// as text with what the probe prints. Keys the cursor mode leaves alone carry the same string
// twice.
struct KeyCase {
  const char* notation;
  const char* normalMode;       // bytes, as the probe prints them
  const char* applicationMode;  // with application cursor keys switched on
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter; without it a
// failing case would be shown as the raw bytes of three pointers.
void PrintTo(const KeyCase& keyCase, std::ostream* out) { *out << keyCase.notation; }

class KeyBytes : public PtyTest, public ::testing::WithParamInterface<KeyCase> {
 protected:
  // The wait for READY has to come before the key: the emulator encodes a key by the modes
  // switched on at that moment, so an early <Up> would go out as 1b 5b 41 even in the application
  // run.
  void ExpectBytes(bool applicationCursor, const std::string& expected) {
    std::vector<std::string> argv = {E2E_TTY_PROBE, "keys"};
    if (applicationCursor) argv.push_back("application-cursor");
    Launch(argv);
    ASSERT_TRUE(terminal.WaitForText("READY"));
    terminal.SendKeys(GetParam().notation);
    EXPECT_TRUE(terminal.WaitForText("HEX " + expected))
        << GetParam().notation << (applicationCursor ? " in application mode" : " in normal mode");
  }
};

TEST_P(KeyBytes, InNormalCursorMode) { ExpectBytes(false, GetParam().normalMode); }
TEST_P(KeyBytes, InApplicationCursorMode) { ExpectBytes(true, GetParam().applicationMode); }

// Up is ESC [ A in normal mode and ESC O A in application mode. A modifier is sent as a number, 1
// plus 2 for Alt or 4 for Ctrl: <A-F9> ends in 3b 33 7e (";3~"), <C-PgUp> in 3b 35 7e (";5~").
INSTANTIATE_TEST_SUITE_P(
    Keys, KeyBytes,
    ::testing::Values(KeyCase{"a\xC3\xA9", "61 c3 a9", "61 c3 a9"},  // text, UTF-8 as typed
                      KeyCase{"<Enter>", "0d", "0d"}, KeyCase{"<Esc>", "1b", "1b"}, KeyCase{"<Tab>", "09", "09"},
                      KeyCase{"<BS>", "7f", "7f"}, KeyCase{"<C-c>", "03", "03"}, KeyCase{"<A-x>", "1b 78", "1b 78"},
                      KeyCase{"<Up>", "1b 5b 41", "1b 4f 41"}, KeyCase{"<Down>", "1b 5b 42", "1b 4f 42"},
                      KeyCase{"<Right>", "1b 5b 43", "1b 4f 43"}, KeyCase{"<Left>", "1b 5b 44", "1b 4f 44"},
                      KeyCase{"<Home>", "1b 5b 48", "1b 4f 48"}, KeyCase{"<End>", "1b 5b 46", "1b 4f 46"},
                      KeyCase{"<PgUp>", "1b 5b 35 7e", "1b 5b 35 7e"}, KeyCase{"<PgDn>", "1b 5b 36 7e", "1b 5b 36 7e"},
                      KeyCase{"<Ins>", "1b 5b 32 7e", "1b 5b 32 7e"}, KeyCase{"<Del>", "1b 5b 33 7e", "1b 5b 33 7e"},
                      KeyCase{"<F1>", "1b 4f 50", "1b 4f 50"}, KeyCase{"<F4>", "1b 4f 53", "1b 4f 53"},
                      KeyCase{"<F5>", "1b 5b 31 35 7e", "1b 5b 31 35 7e"},
                      KeyCase{"<F9>", "1b 5b 32 30 7e", "1b 5b 32 30 7e"},
                      KeyCase{"<F10>", "1b 5b 32 31 7e", "1b 5b 32 31 7e"}, KeyCase{"<S-Tab>", "1b 5b 5a", "1b 5b 5a"},
                      KeyCase{"<A-F9>", "1b 5b 32 30 3b 33 7e", "1b 5b 32 30 3b 33 7e"},
                      KeyCase{"<C-PgUp>", "1b 5b 35 3b 35 7e", "1b 5b 35 3b 35 7e"},
                      KeyCase{"<C-PgDn>", "1b 5b 36 3b 35 7e", "1b 5b 36 3b 35 7e"}));

}  // namespace
}  // namespace kovra::e2e
