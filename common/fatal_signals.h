#pragma once
#include <vector>

namespace kovra {

// The signals whose default action ends a process (the real-time signals
// from the kernel's first one on), which every program of the system
// catches to leave its terminal, files and child programs as they should
// be before it ends as the signal would have ended it.
std::vector<int> FatalSignals();

// Of those, the signals of a program's own faults (SIGSEGV, SIGBUS, ...):
// they say nothing to a child program, and waiting for an end elsewhere
// makes no sense after one.
bool IsOwnFault(int signal);

}  // namespace kovra
