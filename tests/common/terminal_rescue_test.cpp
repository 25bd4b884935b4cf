/*
 * Raises fatal signals in the child processes that EXPECT_EXIT starts and matches what each child
 * leaves on standard error and how it ended. The children call PrepareRescueToStandardError
 * themselves, so the handlers, the step and the redirected standard output stay out of the test
 * process. The test of the step order runs in the test process instead, and so removes the steps
 * it added before it returns.
 */
#include "common/terminal_rescue.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <string.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "common/checked_file.h"
#include "common/private_temp_folder.h"
#include "tests/support/temp_folder.h"

namespace kovra {
namespace {

// Uses plain write because it is called inside signal handlers, where the buffered output
// functions may not be used.
void WriteToStandardError(const char* text) {
  ssize_t ignored = write(STDERR_FILENO, text, strlen(text));
  (void)ignored;
}

// Speaks twice, once when run and once through the text it returns, so the expected output shows
// that the terminal is restored between the two.
const char* NoteTheStep(int) {
  WriteToStandardError("rescue step\n");
  return "what the step did\n";
}

// Sets the rescue up as the terminal backend does, with the bytes that
// leave the full screen going to standard error, where the test reads them.
void PrepareRescueToStandardError() {
  // EXPECT_EXIT reads standard error alone, so standard output has to lead there before any signal
  // is raised.
  dup2(STDERR_FILENO, STDOUT_FILENO);
  PrepareFullScreenExit("left the full screen\n");
  SetFullScreenUp(true);
  AddFatalSignalStep(NoteTheStep);
  CatchFatalSignals();
}

// The parameter is the signal to raise. Its instances are listed under "Signals/", which keeps
// them apart from the plain TESTs below with the same suite name.
class FatalSignalDeathTest : public ::testing::TestWithParam<int> {};

TEST_P(FatalSignalDeathTest, RunsTheStepThenRestoresTheTerminalThenEndsByTheSignal) {
  const int signal = GetParam();
  // If raise came back, the extra line and the exit code 0 would both fail the match; the anchors
  // allow no other output.
  EXPECT_EXIT(
      {
        PrepareRescueToStandardError();
        raise(signal);
        WriteToStandardError("still running\n");
        _exit(0);
      },
      ::testing::KilledBySignal(signal), "^rescue step\nleft the full screen\nwhat the step did\n$");
}

std::vector<int> EverySignalThatEndsTheProgram() {
  std::vector<int> signals = {SIGHUP,  SIGQUIT,   SIGILL,  SIGTRAP, SIGABRT, SIGBUS,  SIGFPE,
                              SIGUSR1, SIGSEGV,   SIGUSR2, SIGPIPE, SIGALRM, SIGTERM, SIGSTKFLT,
                              SIGXCPU, SIGVTALRM, SIGPROF, SIGIO,   SIGPWR,  SIGSYS};
  // SIGRTMIN and SIGRTMAX are found at run time in glibc, so these are added by a loop.
  for (int signal = SIGRTMIN; signal <= SIGRTMAX; ++signal) signals.push_back(signal);
  return signals;
}

std::string TestNameOfSignal(const ::testing::TestParamInfo<int>& signal) {
  // Gives "HUP" for SIGHUP but null for a real-time signal, which is then named by its number, as
  // in "SIG34". Test names must be unique within the suite.
  const char* abbreviation = sigabbrev_np(signal.param);
  return abbreviation ? std::string(abbreviation) : "SIG" + std::to_string(signal.param);
}

INSTANTIATE_TEST_SUITE_P(Signals, FatalSignalDeathTest, ::testing::ValuesIn(EverySignalThatEndsTheProgram()),
                         TestNameOfSignal);

// Read after a single run of the steps, so a step kept twice would make it 2.
int g_firstTaken = 0;
const char* FirstStep(int) {
  ++g_firstTaken;
  return "the first part\n";
}
const char* SilentStep(int) { return nullptr; }
const char* SecondStep(int) { return "the second part\n"; }

// Each part of the program adds its own step: they are taken in the order
// added, one added twice is taken once, and what they said is joined.
TEST(FatalSignalSteps, AreTakenInTheOrderAddedWithTheirLinesJoined) {
  for (const FatalSignalStep step : {FirstStep, SilentStep, SecondStep, FirstStep}) AddFatalSignalStep(step);
  const char* said = RunFatalSignalSteps(0);
  EXPECT_STREQ(said, "the first part\nthe second part\n");
  EXPECT_EQ(g_firstTaken, 1);
  RemoveFatalSignalStep(FirstStep);
  EXPECT_STREQ(RunFatalSignalSteps(0), "the second part\n");
  RemoveFatalSignalStep(SecondStep);
  // SilentStep is still in the list here, so null comes from a step without a line, not from an
  // empty list.
  EXPECT_EQ(RunFatalSignalSteps(0), nullptr) << "the silent step says nothing";
  RemoveFatalSignalStep(SilentStep);
}

TEST(FatalSignalDeathTest, WithoutTheFullScreenOnlyTheSettingsAreRestored) {
  EXPECT_EXIT(
      {
        PrepareRescueToStandardError();
        SetFullScreenUp(false);  // handed to a child program, or already left
        raise(SIGUSR1);
      },
      ::testing::KilledBySignal(SIGUSR1), "^rescue step\nwhat the step did\n$");
}

// The limit holds for the file that captures standard error too: it is
// left room for the report.
void WritePastAFileSizeLimit() {
  PrepareRescueToStandardError();
  // Of the 300 bytes only 200 fit. Writing on then fails with EFBIG and sends SIGXFSZ, which must
  // not end the program before the error is reported.
  const rlimit limit{200, 200};
  setrlimit(RLIMIT_FSIZE, &limit);
  CheckedFile file("BIG.DAT", CheckedFile::Mode::OpenOrCreate);
  const std::string bytes(300, 'x');
  file.WriteAt(0, bytes.data(), bytes.size());
}

TEST(FatalSignalDeathTest, AWritePastTheFileSizeLimitIsADiskWriteErrorNamingTheFile) {
  kovra::testing::TempFolder folder;
  EXPECT_EXIT(WritePastAFileSizeLimit(), ::testing::ExitedWithCode(101),
              "Runtime error 101 at 0000:0000\\.\nWhile writing BIG\\.DAT: File too large\n");
}

void EndBySignalWithATemporaryFile() {
  PrepareRescueToStandardError();
  PrivateTempFolder temporary("kovra-test");
  temporary.AddFile("start", "EXIT() { exit; }\n");
  // The signal ends the process with `temporary` still alive, so its destructor cannot be what
  // removes the folder.
  raise(SIGTERM);
}

TEST(FatalSignalDeathTest, RemovesThePrivateTemporaryFolder) {
  kovra::testing::TempFolder parent;
  const char* before = std::getenv("TMPDIR");
  // Copied, since setenv may overwrite or free the text getenv pointed to.
  const std::string saved = before ? before : "";
  setenv("TMPDIR", parent.Path().c_str(), 1);
  EXPECT_EXIT(EndBySignalWithATemporaryFile(), ::testing::KilledBySignal(SIGTERM), "");
  EXPECT_TRUE(std::filesystem::is_empty(parent.Path()));
  if (before) {
    setenv("TMPDIR", saved.c_str(), 1);
  } else {
    unsetenv("TMPDIR");
  }
}

// A child that notes each signal it gets on standard error and ends on SIGTERM.
pid_t StartNotingChild() {
  // The child sends a byte once its handlers are in place. Without that wait a signal could reach
  // it while it still has the rescue's handlers, inherited through fork.
  int ready[2];
  if (pipe(ready) != 0) return -1;
  const pid_t child = fork();
  if (child == 0) {
    struct sigaction noting {};
    noting.sa_handler = [](int signal) {
      WriteToStandardError(signal == SIGTERM ? "the child got SIGTERM\n" : "the child got another signal\n");
      if (signal == SIGTERM) _exit(0);
    };
    sigemptyset(&noting.sa_mask);
    sigaction(SIGTERM, &noting, nullptr);
    sigaction(SIGQUIT, &noting, nullptr);
    ssize_t ignored = write(ready[1], "r", 1);
    (void)ignored;
    for (;;) pause();
  }
  char byte;
  ssize_t ignored = read(ready[0], &byte, 1);
  (void)ignored;
  close(ready[0]);
  close(ready[1]);
  return child;
}

TEST(FatalSignalDeathTest, ASignalWhileAChildHasTheTerminalIsPassedOnAndWaitedFor) {
  // The child's line must come before the step's: the signal is passed on first, and the rescue
  // starts only when the child has ended.
  EXPECT_EXIT(
      {
        PrepareRescueToStandardError();
        SetFullScreenUp(false);
        SetChildWithTerminal(StartNotingChild());
        raise(SIGTERM);
      },
      ::testing::KilledBySignal(SIGTERM), "^the child got SIGTERM\nrescue step\nwhat the step did\n$");
}

TEST(FatalSignalDeathTest, TheKeyboardsQuitWhileAChildHasTheTerminalIsLeftToTheChild) {
  // The keyboard sends SIGQUIT to the whole foreground group, but raise reaches this process
  // alone. A line from the child would therefore mean that the signal was passed on.
  EXPECT_EXIT(
      {
        PrepareRescueToStandardError();
        const pid_t child = StartNotingChild();
        SetChildWithTerminal(child);
        raise(SIGQUIT);
        WriteToStandardError("the workbench goes on\n");
        kill(child, SIGKILL);
        _exit(0);
      },
      ::testing::ExitedWithCode(0), "^the workbench goes on\n$");
}

}  // namespace
}  // namespace kovra
