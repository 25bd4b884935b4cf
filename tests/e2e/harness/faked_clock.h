#pragma once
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

}  // namespace kovra::e2e
