#pragma once
#include <sys/types.h>

#include <string>
#include <utility>
#include <vector>

namespace kovra::e2e {

// Two ways to run a program under a clock set to `timestamp` (local time,
// "YYYY-MM-DD hh:mm:ss"); the clock runs on from there. The monotonic clock
// stays real in both, so that timeouts inside the program still expire.

// A command prefix: faketime runs the program as its own child, so the
// terminal's child process is faketime and signals and memory figures
// concern it, not the program.
std::vector<std::string> FaketimeWrapper(const std::string& timestamp);

// Environment entries that load the fake clock into the program itself; the
// terminal's child process stays the program.
std::vector<std::pair<std::string, std::string>> FakedClockEnvironment(const std::string& timestamp);

// Removes what the fake clock of process `pid` leaves in shared memory when
// the process is killed before it can clean up (its semaphore and clock
// block, named after the process id): a later process given the same id
// would otherwise fail to start its clock. Nothing happens for a process
// that ran without the fake clock. Allocates nothing, so a forked child may
// call it for its own id before exec.
void RemoveFakedClockLeftovers(pid_t pid);

}  // namespace kovra::e2e
