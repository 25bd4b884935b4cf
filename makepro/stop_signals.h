#pragma once
#include <sys/types.h>

namespace kovra {

// A signal that ends makepro from outside (SIGTERM, SIGHUP, Ctrl-C, ...)
// does not end it at once: it is noted, passed on to the compiler's whole
// process group while one runs (Free Pascal with its assembler and
// linker), and makepro goes on to its way out, where the build folder is
// removed, and then ends as that signal ends a program, so that its exit
// status names the signal. The removal of a folder full of files is no
// work for a signal handler, hence the delay.

// From now on, until the program ends.
void CatchStopSignals();

// The signal noted so far, or 0.
int StopSignal();

// The process group a signal is passed on to (0: none). Set it with the
// stop signals blocked (BlockStopSignals), right after the group is made,
// so that none slips between.
void PassStopSignalsTo(pid_t group);
void BlockStopSignals();
void UnblockStopSignals();
// The handlers and mask a child program starts with: the defaults.
void ResetStopSignalsForChild();

// When a signal was noted: ends the program by it. Otherwise nothing.
void EndByStopSignal();

}  // namespace kovra
