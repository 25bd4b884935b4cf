#include "common/fatal_signals.h"

#include <signal.h>

namespace kovra {
namespace {

constexpr int kNamedFatalSignals[] = {
    SIGHUP,    SIGINT,  SIGQUIT,   SIGILL,  SIGTRAP, SIGABRT, SIGBUS,
    SIGFPE,    SIGUSR1, SIGSEGV,   SIGUSR2, SIGPIPE, SIGALRM, SIGTERM,
#ifdef SIGSTKFLT
    SIGSTKFLT,
#endif
    SIGXCPU,   SIGXFSZ, SIGVTALRM, SIGPROF, SIGIO,
#ifdef SIGPWR
    SIGPWR,
#endif
    SIGSYS,
};

// The C library keeps the kernel's first real-time signals for itself and
// counts SIGRTMIN from after them; a program without it has them all.
#ifdef __SIGRTMIN
constexpr int kFirstRealTimeSignal = __SIGRTMIN;
#else
const int kFirstRealTimeSignal = SIGRTMIN;
#endif

}  // namespace

std::vector<int> FatalSignals() {
  std::vector<int> signals(std::begin(kNamedFatalSignals), std::end(kNamedFatalSignals));
  for (int signal = kFirstRealTimeSignal; signal <= SIGRTMAX; ++signal) signals.push_back(signal);
  return signals;
}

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

}  // namespace kovra
