/*
 * Keeps up to 16 paths in a static table and removes them from the last registered to the first.
 * The count decides which slots are seen: registering raises it after the copy, forgetting sets it
 * to 0 while the slots are compacted, and removal walks down from it.
 */
#include "common/temporary_paths.h"

#include <signal.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

namespace kovra {
namespace {

constexpr std::size_t kPaths = 16;
constexpr std::size_t kPathSize = 4096;

struct Registered {
  char paths[kPaths][kPathSize] = {};
  volatile sig_atomic_t count = 0;
};
Registered g_registered;

void RemoveAtExit() { RemoveTemporaryPaths(); }

}  // namespace

bool RemoveAtFatalSignal(std::string_view path) {
  // A local static, so the exit handler is registered only once, at the first call.
  static const bool atExit = std::atexit(RemoveAtExit) == 0;
  (void)atExit;
  const auto count = static_cast<std::size_t>(g_registered.count);
  if (count == kPaths || path.empty() || path.size() >= kPathSize) return false;
  char* slot = g_registered.paths[count];
  std::memcpy(slot, path.data(), path.size());
  slot[path.size()] = '\0';
  g_registered.count = static_cast<sig_atomic_t>(count + 1);  // counted once it is whole
  return true;
}

void ForgetAtFatalSignal(std::string_view path) {
  const auto count = static_cast<std::size_t>(g_registered.count);
  g_registered.count = 0;  // a signal meanwhile sees no half-moved path
  std::size_t kept = 0;
  for (std::size_t i = 0; i < count; ++i) {
    if (path == g_registered.paths[i]) continue;
    // Closes the gap: forgetting B of A, B, C moves C to slot 1 and leaves a count of 2.
    if (kept != i) std::memcpy(g_registered.paths[kept], g_registered.paths[i], kPathSize);
    ++kept;
  }
  g_registered.count = static_cast<sig_atomic_t>(kept);
}

void RemoveTemporaryPaths() {
  for (sig_atomic_t i = g_registered.count; i > 0; --i) {
    const char* path = g_registered.paths[i - 1];
    // unlink refuses a folder, and rmdir then takes it if it is empty.
    if (unlink(path) != 0) rmdir(path);
  }
  g_registered.count = 0;
}

SignalsHeldBack::SignalsHeldBack() {
  static_assert(sizeof(sigset_t) <= sizeof saved_);
  sigset_t all;
  sigfillset(&all);
  sigprocmask(SIG_BLOCK, &all, reinterpret_cast<sigset_t*>(saved_));
}

// Puts back the earlier mask instead of unblocking everything, so nested scopes keep signals held.
SignalsHeldBack::~SignalsHeldBack() { sigprocmask(SIG_SETMASK, reinterpret_cast<sigset_t*>(saved_), nullptr); }

}  // namespace kovra
