#include <gtest/gtest.h>
#include <signal.h>

#include <string>
#include <vector>

#include "harness/workbench_test.h"

// The terminal modes the workbench switches on with its full screen, seen
// as the bytes it sends: on at the start and given back on every way out.
namespace kovra::e2e {
namespace {

// Alt as Esc (saved and restored), bracketed paste, SGR mouse reports.
const std::vector<std::string> kModesOn = {"\x1b[?1036s\x1b[?1036h", "\x1b[?2004h", "\x1b[?1000h\x1b[?1006h"};
const std::vector<std::string> kModesOff = {"\x1b[?1036r", "\x1b[?2004l", "\x1b[?1006l\x1b[?1000l"};

class TerminalModes : public WorkbenchTest {
 protected:
  void ExpectSent(const std::vector<std::string>& sequences) {
    for (const std::string& sequence : sequences) {
      EXPECT_NE(terminal.OutputSinceMark().find(sequence), std::string::npos) << "not sent: " << sequence.substr(1);
    }
  }
};

TEST_F(TerminalModes, AreSwitchedOnAtTheStartAndOffWhenTheWorkbenchEnds) {
  terminal.MarkOutput();
  StartAtMainMenu();
  ExpectSent(kModesOn);
  terminal.MarkOutput();
  terminal.SendKeys("<Esc>");
  ASSERT_TRUE(SeeAt(36, 6, " QUIT ?? "));
  terminal.SendText("y");
  ASSERT_TRUE(terminal.WaitExit().has_value());
  ExpectSent(kModesOff);
}

TEST_F(TerminalModes, AreSwitchedOffWhenASignalEndsTheWorkbench) {
  StartAtMainMenu();
  terminal.MarkOutput();
  terminal.SendSignal(SIGTERM);
  ASSERT_TRUE(terminal.WaitExit().has_value());
  ExpectSent(kModesOff);
}

TEST_F(TerminalModes, AreSwitchedOffWhileAChildProgramRunsAndOnAgainAfterIt) {
  StartAtMainMenu();
  terminal.MarkOutput();
  terminal.SendText("5");
  ASSERT_TRUE(See("KOVRA: SYSTEM WINDOW TO DOS."));
  ExpectSent(kModesOff);
  terminal.MarkOutput();
  terminal.SendText("exit\r");
  ASSERT_TRUE(InMainMenu());
  ExpectSent(kModesOn);
}

TEST_F(TerminalModes, NoMouseLeavesTheMouseToTheTerminal) {
  terminal.MarkOutput();
  Launch({BuiltProgram("kovra"), "--no-mouse"});
  ASSERT_TRUE(SeeAt(35, 2, "K.O.V.R.A."));
  EXPECT_EQ(terminal.OutputSinceMark().find("\x1b[?1000h"), std::string::npos);
  EXPECT_NE(terminal.OutputSinceMark().find("\x1b[?2004h"), std::string::npos);
}

}  // namespace
}  // namespace kovra::e2e
