// The keys a screen can ask for, pressed on a real terminal and read by the
// workbench's terminal backend, under the terminal descriptions of xterm
// (also GNOME Terminal and Konsole), tmux and the Linux console. The
// emulator sends what xterm sends; what the description does not list
// reaches the backend as bytes, so both of its ways of reading keys are
// taken.
#include <string>
#include <vector>

#include "harness/pty_test.h"

namespace kovra::e2e {
namespace {

struct PressedKey {
  const char* what;
  const char* notation;  // or, when empty, `bytes` sent as they are
  const char* bytes;
  const char* codes;  // as the probe shows them
};

const std::vector<PressedKey> kKeys = {
    {"Ctrl-PgUp", "<C-PgUp>", "", "0 132"},
    {"Ctrl-PgDn", "<C-PgDn>", "", "0 118"},
    {"Shift-Tab", "<S-Tab>", "", "0 15"},
    {"Alt-F9", "<A-F9>", "", "0 112"},
    {"Alt-x", "<A-x>", "", "0 45"},
    {"Alt-C", "<A-C>", "", "0 46"},
    {"Alt-1", "<A-1>", "", "0 120"},
    {"Ctrl-Home", "<C-Home>", "", "0 119"},
    {"Ctrl-End", "<C-End>", "", "0 117"},
    {"Insert", "<Ins>", "", "0 82"},
    {"Delete", "<Del>", "", "0 83"},
    {"Home", "<Home>", "", "0 71"},
    {"End", "<End>", "", "0 79"},
    {"Up", "<Up>", "", "0 72"},
    {"F1", "<F1>", "", "0 59"},
    {"F10", "<F10>", "", "0 68"},
    {"Esc", "<Esc>", "", "27"},
    {"a typed letter with an accent", "\xC3\xA9", "", "130"},
    {"keypad 1", "", "\x1bOq", "49"},
    {"keypad 0", "", "\x1bOp", "48"},
    {"keypad Enter", "", "\x1bOM", "13"},
    {"keypad +", "", "\x1bOk", "43"},
};

class TerminalKeys : public PtyTest, public ::testing::WithParamInterface<const char*> {
 protected:
  // Presses every key of the table and checks what the probe shows.
  void PressEveryKey(const std::string& term) {
    ASSERT_TRUE(See("KEY PROBE READY"));
    int count = 0;
    for (const PressedKey& key : kKeys) {
      if (key.notation[0] != '\0') {
        terminal.SendKeys(key.notation);
      } else {
        terminal.Send(key.bytes);
      }
      ++count;
      const std::string expected = "KEY " + std::to_string(count) + " CODES " + key.codes + " END";
      EXPECT_TRUE(See(expected)) << key.what << " under " << term << ": " << terminal.RowText(3);
      if (!terminal.ScreenContains("KEY " + std::to_string(count) + " ")) break;  // out of step: stop here
    }
  }
};

TEST_P(TerminalKeys, ReachTheProgramAsThePcKeyboardGaveThem) {
  Launch({E2E_KEY_PROBE}, {{"TERM", GetParam()}});
  ASSERT_NO_FATAL_FAILURE(PressEveryKey(std::string("TERM=") + GetParam()));
  terminal.SendText("q");
  auto status = terminal.WaitExit();
  ASSERT_TRUE(status.has_value());
  EXPECT_TRUE(status->exited);
  EXPECT_EQ(status->code, 0);
}

// The same keys through a real tmux: the program runs in a tmux pane, and
// tmux reads the keys from the outer terminal and sends them on as tmux does.
TEST_F(TerminalKeys, ReachTheProgramThroughTmux) {
  const std::string socket = (folder.Path() / "tmux.socket").string();
  Launch({"tmux", "-S", socket, "-f", "/dev/null", "new-session", E2E_KEY_PROBE, ";", "set-option", "status", "off"});
  ASSERT_NO_FATAL_FAILURE(PressEveryKey("tmux"));
  terminal.SendText("q");
  ASSERT_TRUE(terminal.WaitExit().has_value());
}

INSTANTIATE_TEST_SUITE_P(Descriptions, TerminalKeys, ::testing::Values("xterm-256color", "tmux-256color", "linux"),
                         [](const auto& term) -> std::string {
                           return term.index == 0 ? "xterm" : term.index == 1 ? "tmux" : "linux";
                         });

}  // namespace
}  // namespace kovra::e2e
