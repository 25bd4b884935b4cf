#include "common/terminal_rescue.h"

#include <signal.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <iterator>

#include "common/fatal_signals.h"
#include "common/temporary_paths.h"

namespace kovra {
namespace {

// Read from signal handlers, so kept as plain data prepared beforehand.
struct Rescue {
  termios saved{};
  volatile sig_atomic_t haveSaved = 0;
  termios fullScreen{};  // the program's own settings, for the return from a stop
  volatile sig_atomic_t haveFullScreen = 0;
  volatile sig_atomic_t fullScreenUp = 0;
  char leaveSequence[256] = {};
  std::size_t leaveLength = 0;
  char enterSequence[256] = {};
  std::size_t enterLength = 0;
  FatalSignalStep steps[MaxFatalSignalSteps] = {};
  char said[16384] = {};  // what the steps said, joined
  volatile StopStep beforeStop = nullptr;
  volatile sig_atomic_t stepTaken = 0;
  volatile pid_t child = 0;
};
Rescue g_rescue;

// The terminal is taken back only after the child has ended, so the two do not use it at once.
void PassOnToChild(pid_t child, int signal) {
  kill(child, signal);
  int status = 0;
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  TakeTerminalBack();  // SIGTTOU is blocked in the handler
}

// The steps, once: a signal during a run-time error's rescue, or a second
// signal, does not take them again.
const char* RunStepsOnce(int signal) {
  if (g_rescue.stepTaken) return nullptr;
  g_rescue.stepTaken = 1;
  return RunFatalSignalSteps(signal);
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
    if (signal == SIGQUIT) {
      errno = savedErrno;
      return;
    }
    if (!IsOwnFault(signal)) PassOnToChild(child, signal);
  }
  const char* said = RunStepsOnce(signal);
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

void WriteToTerminal(const char* bytes, std::size_t length) {
  while (length > 0) {
    const ssize_t written = write(STDOUT_FILENO, bytes, length);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return;
    bytes += written;
    length -= static_cast<std::size_t>(written);
  }
}

// Stops the process group with SIGTSTP's own action and returns once the
// program is continued. SIGTSTP is blocked in its handler, so it is sent
// first and let through afterwards.
void StopProcessGroup() {
  struct sigaction stop {};
  stop.sa_handler = SIG_DFL;
  sigemptyset(&stop.sa_mask);
  struct sigaction caught {};
  sigaction(SIGTSTP, &stop, &caught);
  kill(0, SIGTSTP);
  sigset_t tstp;
  sigemptyset(&tstp);
  sigaddset(&tstp, SIGTSTP);
  sigprocmask(SIG_UNBLOCK, &tstp, nullptr);
  // Continued: SIGTSTP is caught again (and blocked until the handler returns).
  sigprocmask(SIG_BLOCK, &tstp, nullptr);
  sigaction(SIGTSTP, &caught, nullptr);
}

void OnStopSignal(int) {
  const int savedErrno = errno;
  const bool giveBack = g_rescue.fullScreenUp && g_rescue.child == 0;
  if (giveBack) {
    const StopStep before = g_rescue.beforeStop;
    if (before != nullptr) before();
    RescueTerminal();
  }
  StopProcessGroup();
  if (giveBack) {
    if (g_rescue.haveFullScreen) tcsetattr(STDIN_FILENO, TCSANOW, &g_rescue.fullScreen);
    WriteToTerminal(g_rescue.enterSequence, g_rescue.enterLength);
    g_rescue.fullScreenUp = 1;
    // The screen is drawn again as after a resize (the size may have changed meanwhile, too).
    kill(getpid(), SIGWINCH);
  }
  errno = savedErrno;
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

void PrepareFullScreenEntry(std::string_view enterFullScreen) {
  const std::size_t n = std::min(enterFullScreen.size(), sizeof g_rescue.enterSequence);
  std::memcpy(g_rescue.enterSequence, enterFullScreen.data(), n);
  g_rescue.enterLength = n;
}

void SetFullScreenUp(bool up) {
  if (up && tcgetattr(STDIN_FILENO, &g_rescue.fullScreen) == 0) g_rescue.haveFullScreen = 1;
  g_rescue.fullScreenUp = up ? 1 : 0;
}

void RescueTerminal() {
  if (g_rescue.fullScreenUp) {
    g_rescue.fullScreenUp = 0;
    WriteToTerminal(g_rescue.leaveSequence, g_rescue.leaveLength);
  }
  if (g_rescue.haveSaved) tcsetattr(STDIN_FILENO, TCSANOW, &g_rescue.saved);
}

void CatchFatalSignals() {
  // (The C library refuses the real-time signals it keeps for itself.)
  for (int signal : FatalSignals()) Catch(signal);
  Ignore(SIGXFSZ);
  Ignore(SIGINT);
}

void CatchStopSignal() {
  struct sigaction action {};
  action.sa_handler = OnStopSignal;
  // Nothing else interrupts the hand-over; a key read under way fails with
  // EINTR, which the terminal library turns into the resize it was told of.
  sigfillset(&action.sa_mask);
  sigaction(SIGTSTP, &action, nullptr);
}

void StopAsAJob() { raise(SIGTSTP); }

void SetBeforeStopStep(StopStep step) { g_rescue.beforeStop = step; }

void EndAsBySignal(int signal) {
  Catch(signal);
  sigset_t one;
  sigemptyset(&one);
  sigaddset(&one, signal);
  sigprocmask(SIG_UNBLOCK, &one, nullptr);
  raise(signal);
  // The handler ends the program; should the signal be held back somewhere
  // still, end as its default action does.
  std::_Exit(128 + signal);
}

void AddFatalSignalStep(FatalSignalStep step) {
  for (FatalSignalStep& slot : g_rescue.steps) {
    if (slot == step) return;
    if (slot == nullptr) {
      slot = step;
      return;
    }
  }
  std::abort();  // more steps than the program has parts to rescue: a fault in the program itself
}

void RemoveFatalSignalStep(FatalSignalStep step) {
  FatalSignalStep* const end = std::end(g_rescue.steps);
  FatalSignalStep* const kept = std::remove(std::begin(g_rescue.steps), end, step);
  std::fill(kept, end, nullptr);
}

const char* RunFatalSignalSteps(int signal) {
  std::size_t length = 0;
  for (const FatalSignalStep step : g_rescue.steps) {
    if (step == nullptr) break;
    const char* said = step(signal);
    if (said == nullptr) continue;
    while (*said != '\0' && length + 1 < sizeof g_rescue.said) g_rescue.said[length++] = *said++;
  }
  g_rescue.said[length] = '\0';
  return length > 0 ? g_rescue.said : nullptr;
}

const char* TakeFatalSignalSteps() {
  sigset_t all;
  sigfillset(&all);
  sigprocmask(SIG_BLOCK, &all, nullptr);
  return RunStepsOnce(0);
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
