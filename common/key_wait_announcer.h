#pragma once
#include <cstdint>

namespace kovra {

// Test runs on a pseudo-terminal want to know when a program has drawn its
// screen and waits (for a key, or in a timed pause with a message shown),
// instead of guessing it from a lull in its output. The test harness then
// names a datagram socket it listens on in this environment variable as
// "<descriptor>:<inode>"; without it (every run of a user) nothing is
// announced and nothing changes. The inode guards against a descriptor that
// was closed and reused on the way (a terminal multiplexer in between).
inline constexpr const char* kKeyWaitSocketVariable = "KOVRA_KEY_WAIT_SOCKET";

// One announcement, sent as one datagram in the byte order of the machine.
struct KeyWaitRecord {
  // CLOCK_MONOTONIC. For a key wait, taken before the program looked for
  // waiting keys and found none: every key sent before this moment has been
  // read. For a pause, taken when the screen was sent.
  std::int64_t checkedAtNs = 0;
  std::int64_t kind = 0;
};
inline constexpr std::int64_t kWaitingForKey = 1;
// The terminal goes to a child program; the next key reader may be one
// that announces nothing.
inline constexpr std::int64_t kTerminalHandedToChild = 2;
// A timed pause with the screen drawn (Delay): the screen stands until it
// ends, while keys typed meanwhile wait.
inline constexpr std::int64_t kPausing = 3;

// True when this run announces (the variable names a socket that is open).
bool KeyWaitsAnnounced();
std::int64_t MonotonicNanoseconds();
// Sends one record; nothing when not announcing, and never blocks or
// raises SIGPIPE when nobody listens any more.
void AnnounceKeyWait(std::int64_t kind, std::int64_t checkedAtNs);

}  // namespace kovra
