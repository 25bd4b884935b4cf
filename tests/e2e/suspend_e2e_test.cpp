#include <gtest/gtest.h>
#include <signal.h>

#include <fstream>
#include <string>

#include "harness/built_programs.h"
#include "harness/workbench_test.h"

// Ctrl-Z and the shell's fg, as with any full-screen program: the workbench
// is started from a real interactive shell with job control.
namespace kovra::e2e {
namespace {

class Suspend : public WorkbenchTest {
 protected:
  void StartFromShell() {
    Launch({"bash", "--norc", "--noprofile", "-i"}, {{"PS1", "$ "}, {"HISTFILE", "/dev/null"}});
    ASSERT_TRUE(See("$ "));
    terminal.SendText(BuiltProgram("kovra") + "\r");
    ASSERT_TRUE(SeeAt(35, 2, "K.O.V.R.A."));
    terminal.SendText("x");
    ASSERT_TRUE(SeeAt(30, 8, "CONFIGURATION LOADED"));
    terminal.SendText("x");
    ASSERT_TRUE(InMainMenu());
    terminal.SendKeys("<Down>");
    ASSERT_TRUE(Until([&] { return terminal.Cp437At(25, 10) == 26; }));
  }

  // The workbench's process: the shell's one child.
  pid_t Workbench() const {
    const std::string path =
        "/proc/" + std::to_string(terminal.ChildPid()) + "/task/" + std::to_string(terminal.ChildPid()) + "/children";
    std::ifstream children(path);
    pid_t pid = 0;
    children >> pid;
    return pid;
  }

  void ExpectStoppedAtTheShell() {
    ASSERT_TRUE(See("Stopped"));
    EXPECT_FALSE(terminal.InAlternateScreen());
    EXPECT_TRUE(terminal.CursorVisible());
    // The shell's line editing works: the terminal is in its normal settings.
    terminal.SendText("echo $((6 * 7))\r");
    EXPECT_TRUE(Until([&] {
      for (int row = 1; row <= terminal.Rows(); ++row) {
        if (terminal.RowText(row).starts_with("42 ")) return true;
      }
      return false;
    }));
  }

  void ExpectResumedWhole() {
    terminal.SendText("fg\r");
    ASSERT_TRUE(InMainMenu());
    EXPECT_TRUE(terminal.InAlternateScreen());
    EXPECT_EQ(terminal.TextAt(23, 9, 22), "1 - Project Management");
    EXPECT_EQ(terminal.Cp437At(25, 10), 26) << "the pointer stayed where it was";
    // Raw mode again: a key reaches the menu at once.
    terminal.SendKeys("<Down>");
    EXPECT_TRUE(Until([&] { return terminal.Cp437At(25, 11) == 26; }));
  }

  void LeaveAndEndTheShell() {
    terminal.SendKeys("<Esc>");
    ASSERT_TRUE(SeeAt(36, 6, " QUIT ?? "));
    terminal.SendText("y");
    // The shell's prompt after the workbench's last screen; the shell says
    // nothing of its waits, so its output is waited out.
    ASSERT_TRUE(terminal.WaitForText("BE SURE TO BACK UP YOUR DATA."));
    ASSERT_TRUE(terminal.PumpUntilQuiet(Milliseconds(200)));
    terminal.SendText("exit\r");
    const auto status = terminal.WaitExit();
    ASSERT_TRUE(status.has_value());
  }
};

TEST_F(Suspend, CtrlZGivesTheTerminalToTheShellAndFgDrawsTheScreenAgain) {
  StartFromShell();
  for (int round = 0; round < 2; ++round) {
    terminal.Send("\x1a");
    ExpectStoppedAtTheShell();
    ExpectResumedWhole();
    terminal.SendKeys("<Up>");
    ASSERT_TRUE(Until([&] { return terminal.Cp437At(25, 10) == 26; }));
  }
  LeaveAndEndTheShell();
}

TEST_F(Suspend, AStopSignalFromOutsideDoesTheSame) {
  StartFromShell();
  const pid_t workbench = Workbench();
  ASSERT_GT(workbench, 0);
  ASSERT_EQ(kill(workbench, SIGTSTP), 0);
  ExpectStoppedAtTheShell();
  ExpectResumedWhole();
  LeaveAndEndTheShell();
}

}  // namespace
}  // namespace kovra::e2e
