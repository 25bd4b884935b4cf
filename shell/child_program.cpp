/*
 * Runs another program on the workbench's terminal and waits for it. RunChildProgram starts the
 * child with Spawn, registers its process id with the terminal rescue, and WaitForChild later
 * withdraws that id before reaping the child. Signals are blocked around both changes but not
 * during the long wait between them, so a signal can still be acted on while the child runs.
 */
#include "shell/child_program.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <string_view>

#include "common/console.h"
#include "common/terminal_rescue.h"

extern char** environ;

namespace kovra {
namespace {

// An entry without '=' counts as a name as a whole, since find then gives npos.
std::string_view VariableName(std::string_view entry) { return entry.substr(0, entry.find('=')); }

std::vector<std::string> ChildEnvironment(const EnvironmentVariables& variables) {
  std::vector<std::string> entries;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    const std::string_view name = VariableName(*entry);
    const bool replaced =
        std::any_of(variables.begin(), variables.end(), [&](const auto& variable) { return variable.first == name; });
    if (!replaced) entries.emplace_back(*entry);
  }
  for (const auto& [name, value] : variables) entries.push_back(name + "=" + value);
  return entries;
}

// The pointers lead into the strings themselves, so the vector must outlive them and stay
// unchanged. The closing null marks the end of the list for posix_spawn.
std::vector<char*> PointerList(std::vector<std::string>& strings) {
  std::vector<char*> pointers;
  for (std::string& s : strings) pointers.push_back(s.data());
  pointers.push_back(nullptr);
  return pointers;
}

// Blocks every signal for as long as it lives, so that the child's start
// and end and the rescue's record of it cannot come apart.
class SignalsHeld {
 public:
  SignalsHeld() {
    sigset_t all;
    sigfillset(&all);
    sigprocmask(SIG_BLOCK, &all, &before_);
  }
  // Puts back the saved mask instead of unblocking everything, so signals blocked earlier stay
  // blocked.
  ~SignalsHeld() { sigprocmask(SIG_SETMASK, &before_, nullptr); }
  SignalsHeld(const SignalsHeld&) = delete;
  SignalsHeld& operator=(const SignalsHeld&) = delete;
  const sigset_t& Before() const { return before_; }

 private:
  sigset_t before_{};
};

pid_t Spawn(const std::string& path, const std::vector<std::string>& arguments, const EnvironmentVariables& variables,
            const sigset_t& childMask) {
  // By convention the program's own path is argument 0; the caller's arguments follow it.
  std::vector<std::string> argvStrings = {path};
  argvStrings.insert(argvStrings.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv = PointerList(argvStrings);
  std::vector<std::string> environmentStrings = ChildEnvironment(variables);
  std::vector<char*> environment = PointerList(environmentStrings);

  // The workbench ignores the keyboard's interrupt and the file-size
  // signal; the child must not.
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t defaults;
  sigemptyset(&defaults);
  // A handler is dropped when a new program is loaded, but an ignored signal stays ignored, so
  // these are reset by name.
  for (int sig : {SIGINT, SIGQUIT, SIGTERM, SIGHUP, SIGPIPE, SIGXFSZ}) sigaddset(&defaults, sig);
  posix_spawnattr_setsigdefault(&attributes, &defaults);
  // Spawn runs while every signal is blocked and a child inherits the mask; without the earlier
  // mask it would start deaf to signals.
  posix_spawnattr_setsigmask(&attributes, &childMask);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
  pid_t child = 0;
  const int failed = posix_spawn(&child, path.c_str(), nullptr, &attributes, argv.data(), environment.data());
  posix_spawnattr_destroy(&attributes);
  // No child has process id 0, so 0 can stand for a failed start.
  return failed == 0 ? child : 0;
}

void WaitForChild(pid_t child) {
  // Waits without reaping: until the rescue lets go of the child below, a
  // signal must find it still there to pass on to.
  siginfo_t info{};
  while (waitid(P_PID, static_cast<id_t>(child), &info, WEXITED | WNOWAIT) < 0 && errno == EINTR) {
  }
  // The order matters: once waitpid has reaped the child, its id may be given to another process,
  // so the rescue must forget it first, with no signal able to come between.
  SignalsHeld held;
  SetChildWithTerminal(0);
  int status = 0;
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  TakeTerminalBack();
}

}  // namespace

bool RunChildProgram(const std::string& path, const std::vector<std::string>& arguments,
                     const EnvironmentVariables& variables) {
  return Crt().WithTerminalHandedBack([&] {
    // Checked beforehand because posix_spawn may report a program that cannot be loaded only as
    // exit status 127, and the exit status is not looked at here.
    if (access(path.c_str(), X_OK) != 0) return false;
    pid_t child = 0;
    {
      // A signal arriving between the start and the record stays pending until this block ends,
      // when the rescue knows the child.
      SignalsHeld held;
      child = Spawn(path, arguments, variables, held.Before());
      if (child == 0) return false;
      SetChildWithTerminal(child);
    }
    WaitForChild(child);
    return true;
  });
}

}  // namespace kovra
