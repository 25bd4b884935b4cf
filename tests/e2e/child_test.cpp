// Starting, feeding and ending the program under test.
#include <signal.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "harness/faked_clock.h"
#include "harness/pty_test.h"

namespace kovra::e2e {
namespace {

class Child : public PtyTest {};

// The test passes only E2E_EXTRA; the other values must come from the harness. stty prints rows
// before columns, hence "25 80".
TEST_F(Child, GetsTheTerminalItsEnvironmentAndItsFolder) {
  Launch({"/bin/sh", "-c",
          "printf '[%s|%s|%s|%s|%s|%s]' \"$TERM\" \"$LANG\" \"$DONT_FAKE_MONOTONIC\" "
          "\"$E2E_EXTRA\" \"$(stty size)\" \"$(pwd)\""},
         {{"E2E_EXTRA", "yes"}});
  std::string expected = "[xterm-256color|C.UTF-8|1|yes|25 80|" + folder.Path().string() + "]";
  EXPECT_TRUE(terminal.WaitForText(expected));
}

TEST_F(Child, LearnsOfANewTerminalSize) {
  // "ready" is printed after the trap is set, so waiting for it keeps the resize from arriving too
  // early. A shell runs a trap only once its foreground command ends, so the short sleeps keep the
  // answer quick.
  Launch({"/bin/sh", "-c", "trap 'stty size' WINCH; echo ready; while :; do sleep 0.05; done"});
  ASSERT_TRUE(terminal.WaitForText("ready"));
  terminal.Resize(30, 100);
  EXPECT_TRUE(terminal.WaitForText("30 100"));
  EXPECT_EQ(terminal.Rows(), 30);
  EXPECT_EQ(terminal.Columns(), 100);
  // Resize takes rows first, CharAt the column first: this is the bottom right cell of the new 30
  // by 100 screen.
  EXPECT_NO_THROW(terminal.CharAt(100, 30));
}

TEST_F(Child, ReportsTheExitCode) {
  Launch({"/bin/sh", "-c", "exit 7"});
  auto status = terminal.WaitExit();
  ASSERT_TRUE(status.has_value());
  EXPECT_TRUE(status->exited);
  EXPECT_EQ(status->code, 7);
  EXPECT_GT(status->peakResidentKb, 0);
}

TEST_F(Child, ReportsTheSignalThatEndedIt) {
  Launch({"/bin/sleep", "30"});
  // A reading here shows that the process is running before the signal goes out; the same call
  // after WaitExit must find nothing.
  ASSERT_TRUE(terminal.ChildStatusKb("VmHWM").has_value());
  terminal.SendSignal(SIGTERM);
  auto status = terminal.WaitExit();
  ASSERT_TRUE(status.has_value());
  EXPECT_FALSE(status->exited);
  EXPECT_EQ(status->signal, SIGTERM);
  EXPECT_FALSE(terminal.ChildStatusKb("VmHWM").has_value());
}

TEST_F(Child, KeepsWhatItWroteJustBeforeItEnded) {
  Launch({"/bin/sh", "-c", "printf 'last words'"});
  // The exit is awaited before the screen is looked at, so output still on its way when the
  // program ends must not be lost.
  ASSERT_TRUE(terminal.WaitExit().has_value());
  EXPECT_TRUE(terminal.ScreenContains("last words"));
  EXPECT_FALSE(terminal.WaitForText("never written"));  // the program is gone: no wait, no error
}

TEST_F(Child, WaitingGivesUpAfterTheTimeout) {
  Launch({"/bin/sleep", "30"});
  // Both limits of 50 ms lie far below the 30 seconds of sleep, so the waits can end only by
  // timing out.
  EXPECT_FALSE(terminal.WaitForText("never written", Milliseconds{50}));
  EXPECT_FALSE(terminal.WaitExit(Milliseconds{50}).has_value());
}

TEST_F(Child, CountsTheBytesItWroteSinceTheMark) {
  Launch({E2E_TTY_PROBE, "keys"});
  ASSERT_TRUE(terminal.WaitForText("READY"));
  // Marking after READY keeps the start-up output out of the count. What follows is CR, LF and the
  // six characters of "HEX 61", 8 bytes in all; 61 is the hexadecimal code of "a".
  terminal.MarkOutput();
  terminal.SendText("a");
  ASSERT_TRUE(terminal.WaitForText("HEX 61"));
  EXPECT_EQ(terminal.OutputSinceMark(), "\r\nHEX 61");
  EXPECT_EQ(terminal.BytesSinceMark(), 8u);
}

TEST_F(Child, AProgramThatCannotStartIsReported) { EXPECT_THROW(Launch({"/nonexistent/program"}), std::runtime_error); }

TEST_F(Child, AFolderThatCannotBeEnteredIsReported) {
  StartOptions options;
  // The program itself is an ordinary one, so that the missing folder is what makes the start
  // fail.
  options.argv = {"/bin/true"};
  options.workingDirectory = folder.Path() / "missing";
  EXPECT_THROW(terminal.Start(options), std::runtime_error);
}

// Both ways of faking the clock: the faketime wrapper (true) and loading the
// fake clock into the program itself (false).
class FakedClock : public PtyTest, public ::testing::WithParamInterface<bool> {
 protected:
  void StartAtFakedTime(std::vector<std::string> argv) {
    StartOptions options;
    options.argv = std::move(argv);
    options.workingDirectory = folder.Path();
    if (GetParam()) {
      options.wrapper = FaketimeWrapper("1989-03-07 09:05:03");
    } else {
      options.environment = FakedClockEnvironment("1989-03-07 09:05:03");
    }
    terminal.Start(options);
  }
};

TEST_P(FakedClock, SetsTheDateOfTheProgram) {
  // The format leaves out the seconds: starting at 09:05:03, the program has 57 seconds before the
  // expected minute would change.
  StartAtFakedTime({"/bin/date", "+%A %Y-%m-%d %H:%M"});
  EXPECT_TRUE(terminal.WaitForText("Tuesday 1989-03-07 09:05"));
}

INSTANTIATE_TEST_SUITE_P(WrapperOrPreload, FakedClock, ::testing::Bool());

}  // namespace
}  // namespace kovra::e2e
