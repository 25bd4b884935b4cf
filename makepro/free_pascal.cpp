#include "makepro/free_pascal.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

#include "common/program_search.h"
#include "makepro/stop_signals.h"

namespace kovra {
namespace {

// The code a shell gives for a command it cannot start.
constexpr int kCannotStart = 127;

}  // namespace

std::string FindFreePascal() { return FindProgramOnPath("fpc"); }

int RunFreePascal(const std::string& compiler, const std::vector<std::string>& arguments, const std::string& folder) {
  std::vector<char*> argv{const_cast<char*>(compiler.c_str())};
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);

  // The compiler gets a process group of its own, which a signal to
  // makepro is passed on to whole: the assembler and linker it starts end
  // with it. Until the group is known, signals wait.
  BlockStopSignals();
  const pid_t child = fork();
  if (child == 0) {
    setpgid(0, 0);
    ResetStopSignalsForChild();
    if (chdir(folder.c_str()) != 0) _exit(kCannotStart);
    execv(compiler.c_str(), argv.data());
    _exit(kCannotStart);
  }
  if (child > 0) {
    setpgid(child, child);
    PassStopSignalsTo(child);
  }
  UnblockStopSignals();
  if (child < 0) return kCannotStart;
  int status = 0;
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  BlockStopSignals();
  PassStopSignalsTo(0);
  UnblockStopSignals();
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

}  // namespace kovra
