/*
 * Restores the terminal and removes registered paths when a signal ends the program. Ordinary code
 * fills one global record ahead of time, and OnFatalSignal works from it: it passes the signal to
 * a child that has the terminal, runs the step, removes the paths, restores the terminal, writes
 * the step's text and raises the signal again. RememberTerminalSettings has to run before the
 * terminal modes are changed, since it saves whatever is set at that moment, and it also arranges
 * the same restoring at normal exit.
 */
#include "common/terminal_rescue.h"

#include <signal.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace kovra {
namespace {

constexpr std::size_t kRemovedPaths = 4;
constexpr std::size_t kPathSize = 4096;

// Read from signal handlers, so kept as plain data prepared beforehand.
struct Rescue {
  termios saved{};
  volatile sig_atomic_t haveSaved = 0;
  volatile sig_atomic_t fullScreenUp = 0;
  char leaveSequence[128] = {};
  std::size_t leaveLength = 0;
  volatile FatalSignalStep step = nullptr;
  volatile sig_atomic_t stepTaken = 0;
  volatile pid_t child = 0;
  char removed[kRemovedPaths][kPathSize] = {};
  volatile sig_atomic_t removedCount = 0;
};
Rescue g_rescue;

// The signals whose default action ends the program, besides SIGXFSZ
// (ignored) and SIGINT (ignored), and the real-time signals added below.
constexpr int kFatalSignals[] = {
    SIGHUP,    SIGQUIT,   SIGILL,  SIGTRAP, SIGABRT, SIGBUS,  SIGFPE,
    SIGUSR1,   SIGSEGV,   SIGUSR2, SIGPIPE, SIGALRM, SIGTERM,
#ifdef SIGSTKFLT
    SIGSTKFLT,
#endif
    SIGXCPU,   SIGVTALRM, SIGPROF, SIGIO,
#ifdef SIGPWR
    SIGPWR,
#endif
    SIGSYS,
};

// Signals of the program's own faults: passing them on to a child would
// make no sense.
bool IsOwnFault(int signal) {
  switch (signal) {
    case SIGILL:
    case SIGTRAP:
    case SIGABRT:
    case SIGBUS:
    case SIGFPE:
    case SIGSEGV:
    case SIGSYS:
      return true;
    default:
      return false;
  }
}

// The terminal is taken back only after the child has ended, so the two do not use it at once.
void PassOnToChild(pid_t child, int signal) {
  kill(child, signal);
  int status = 0;
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  TakeTerminalBack();  // SIGTTOU is blocked in the handler
}

void RemoveTemporaryPaths() {
  // Newest first: a directory registered before the files in it is empty by the time rmdir reaches
  // it.
  for (sig_atomic_t i = g_rescue.removedCount; i > 0; --i) {
    const char* path = g_rescue.removed[i - 1];
    if (unlink(path) != 0) rmdir(path);
  }
  g_rescue.removedCount = 0;
}

// The step, once: a signal during a run-time error's rescue, or a second
// signal, does not run it again.
const char* RunStepOnce(int signal) {
  const FatalSignalStep step = g_rescue.step;
  if (step == nullptr || g_rescue.stepTaken) return nullptr;
  g_rescue.stepTaken = 1;
  return step(signal);
}

void WriteToStandardError(const char* text) {
  std::size_t length = 0;
  while (text[length] != '\0') ++length;
  while (length > 0) {
    const ssize_t written = write(STDERR_FILENO, text, length);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return;
    text += written;
    length -= static_cast<std::size_t>(written);
  }
}

void OnFatalSignal(int signal) {
  const int savedErrno = errno;
  const pid_t child = g_rescue.child;
  if (child > 0) {
    // With a child on the terminal, SIGQUIT does not end this program; the interrupted code goes
    // on with its errno unchanged.
    if (signal == SIGQUIT) {
      errno = savedErrno;
      return;
    }
    if (!IsOwnFault(signal)) PassOnToChild(child, signal);
  }
  // The text is held back until the terminal is restored, or leaving the full screen could wipe it
  // away.
  const char* said = RunStepOnce(signal);
  RemoveTemporaryPaths();
  RescueTerminal();
  if (said != nullptr) WriteToStandardError(said);
  struct sigaction fallback {};
  fallback.sa_handler = SIG_DFL;
  sigemptyset(&fallback.sa_mask);
  sigaction(signal, &fallback, nullptr);
  // Blocked until the handler returns; then it ends the program.
  raise(signal);
}

void Catch(int signal) {
  struct sigaction action {};
  action.sa_handler = OnFatalSignal;
  // Nothing else interrupts the rescue.
  sigfillset(&action.sa_mask);
  sigaction(signal, &action, nullptr);
}

void Ignore(int signal) {
  struct sigaction action {};
  action.sa_handler = SIG_IGN;
  sigemptyset(&action.sa_mask);
  sigaction(signal, &action, nullptr);
}

void RescueAtExit() { RescueTerminal(); }

}  // namespace

// A repeated call replaces the saved settings but registers the exit handler only once.
void RememberTerminalSettings() {
  if (tcgetattr(STDIN_FILENO, &g_rescue.saved) == 0) g_rescue.haveSaved = 1;
  static bool registered = false;
  if (!registered) std::atexit(RescueAtExit);
  registered = true;
}

void PrepareFullScreenExit(std::string_view leaveFullScreen) {
  const std::size_t n = std::min(leaveFullScreen.size(), sizeof g_rescue.leaveSequence);
  std::memcpy(g_rescue.leaveSequence, leaveFullScreen.data(), n);
  g_rescue.leaveLength = n;
}

void SetFullScreenUp(bool up) { g_rescue.fullScreenUp = up ? 1 : 0; }

void RescueTerminal() {
  if (g_rescue.fullScreenUp) {
    // Cleared before the write, so a later call, such as the one at exit, does not send the
    // sequence again.
    g_rescue.fullScreenUp = 0;
    if (g_rescue.leaveLength > 0) {
      ssize_t ignored = write(STDOUT_FILENO, g_rescue.leaveSequence, g_rescue.leaveLength);
      (void)ignored;
    }
  }
  if (g_rescue.haveSaved) tcsetattr(STDIN_FILENO, TCSANOW, &g_rescue.saved);
}

void CatchFatalSignals() {
  for (int signal : kFatalSignals) Catch(signal);
  // SIGRTMIN and SIGRTMAX may be known only at run time, so these signals cannot stand in the
  // constant table.
  for (int signal = SIGRTMIN; signal <= SIGRTMAX; ++signal) Catch(signal);
  // With SIGXFSZ ignored, a write past the file size limit fails with EFBIG instead of ending the
  // program.
  Ignore(SIGXFSZ);
  Ignore(SIGINT);
}

void SetFatalSignalStep(FatalSignalStep step) { g_rescue.step = step; }

// Signals stay blocked after the return, so that the caller's own rescue is not interrupted. The
// step gets 0 in place of a signal number; the result is null when no step is set or it has
// already run.
const char* TakeFatalSignalStep() {
  sigset_t all;
  sigfillset(&all);
  sigprocmask(SIG_BLOCK, &all, nullptr);
  return RunStepOnce(0);
}

bool RemoveAtFatalSignal(std::string_view path) {
  const auto count = static_cast<std::size_t>(g_rescue.removedCount);
  // The longest path that fits has 4095 bytes, as the last byte of a slot is for the terminating
  // zero.
  if (count == kRemovedPaths || path.empty() || path.size() >= kPathSize) return false;
  char* slot = g_rescue.removed[count];
  std::memcpy(slot, path.data(), path.size());
  slot[path.size()] = '\0';
  g_rescue.removedCount = static_cast<sig_atomic_t>(count + 1);  // counted once it is whole
  return true;
}

// Drops every entry equal to the path and closes the gaps in order: with A, B and C held,
// forgetting B copies C into the second slot and leaves a count of 2.
void ForgetAtFatalSignal(std::string_view path) {
  const auto count = static_cast<std::size_t>(g_rescue.removedCount);
  g_rescue.removedCount = 0;  // a signal meanwhile sees no half-moved path
  std::size_t kept = 0;
  for (std::size_t i = 0; i < count; ++i) {
    if (path == g_rescue.removed[i]) continue;
    if (kept != i) std::memcpy(g_rescue.removed[kept], g_rescue.removed[i], kPathSize);
    ++kept;
  }
  g_rescue.removedCount = static_cast<sig_atomic_t>(kept);
}

// Zero stands for no child, as the handler acts only on a value above zero.
void SetChildWithTerminal(pid_t child) { g_rescue.child = child; }

// SIGTTOU must be blocked or ignored here: tcsetpgrp called from a background group would
// otherwise stop the program. When standard input is no terminal, tcgetpgrp gives -1 and nothing
// is done.
void TakeTerminalBack() {
  const pid_t own = getpgrp();
  const pid_t foreground = tcgetpgrp(STDIN_FILENO);
  if (foreground >= 0 && foreground != own) tcsetpgrp(STDIN_FILENO, own);
}

}  // namespace kovra
