/*
 * Turns stop signals into a note that the normal flow asks for. The handler records the signal and
 * passes it to the compiler's group; EndByStopSignal later restores the default action and raises
 * it again.
 */
#include "makepro/stop_signals.h"

#include <signal.h>
#include <unistd.h>

#include <cerrno>

#include "common/fatal_signals.h"

namespace kovra {
namespace {

volatile sig_atomic_t g_signal = 0;
volatile pid_t g_group = 0;

void OnStopSignal(int signal) {
  const int savedErrno = errno;
  // The first signal is kept, and later ones are still passed on.
  if (g_signal == 0) g_signal = signal;
  // A negative number addresses a whole process group. The test keeps out 0, which would signal
  // makepro's own group.
  if (g_group > 0) kill(-g_group, signal);
  errno = savedErrno;
}

sigset_t StopSignalSet() {
  sigset_t set;
  sigemptyset(&set);
  for (int signal : FatalSignals()) {
    if (!IsOwnFault(signal)) sigaddset(&set, signal);
  }
  return set;
}

// Every stop signal to the handler, which nothing interrupts.
void SetStopSignalHandlers(void (*handler)(int)) {
  struct sigaction action {};
  action.sa_handler = handler;
  // SA_RESTART is not set, so a signal can interrupt waitpid, which RunFreePascal then repeats.
  sigfillset(&action.sa_mask);
  for (int signal : FatalSignals()) {
    if (!IsOwnFault(signal)) sigaction(signal, &action, nullptr);
  }
}

}  // namespace

void CatchStopSignals() { SetStopSignalHandlers(OnStopSignal); }

int StopSignal() { return g_signal; }

void PassStopSignalsTo(pid_t group) { g_group = group; }

void BlockStopSignals() {
  const sigset_t set = StopSignalSet();
  sigprocmask(SIG_BLOCK, &set, nullptr);
}

void UnblockStopSignals() {
  const sigset_t set = StopSignalSet();
  sigprocmask(SIG_UNBLOCK, &set, nullptr);
}

void ResetStopSignalsForChild() {
  SetStopSignalHandlers(SIG_DFL);
  UnblockStopSignals();
}

void EndByStopSignal() {
  const int signal = g_signal;
  if (signal == 0) return;
  struct sigaction fallback {};
  fallback.sa_handler = SIG_DFL;
  sigemptyset(&fallback.sa_mask);
  sigaction(signal, &fallback, nullptr);
  sigset_t only;
  sigemptyset(&only);
  sigaddset(&only, signal);
  // A blocked signal would stay pending, and raise would return.
  sigprocmask(SIG_UNBLOCK, &only, nullptr);
  raise(signal);
}

}  // namespace kovra
