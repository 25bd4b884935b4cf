#include "makepro/free_pascal.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

#include "common/program_search.h"

namespace kovra {
namespace {

constexpr int kCannotStart = 127;

volatile sig_atomic_t g_compiler = 0;

void PassOnToCompiler(int signal) {
  if (g_compiler > 0) kill(static_cast<pid_t>(g_compiler), signal);
}

void SetHandler(int signal, void (*handler)(int), struct sigaction* previous) {
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  sigaction(signal, &action, previous);
}

}  // namespace

std::string FindFreePascal() { return FindProgramOnPath("fpc"); }

int RunFreePascal(const std::string& compiler, const std::vector<std::string>& arguments, const std::string& folder) {
  std::vector<char*> argv{const_cast<char*>(compiler.c_str())};
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);

  struct sigaction oldInt {
  }, oldQuit{}, oldTerm{}, oldHup{};
  SetHandler(SIGINT, SIG_IGN, &oldInt);
  SetHandler(SIGQUIT, SIG_IGN, &oldQuit);
  SetHandler(SIGTERM, PassOnToCompiler, &oldTerm);
  SetHandler(SIGHUP, PassOnToCompiler, &oldHup);

  const pid_t child = fork();
  if (child == 0) {
    signal(SIGINT, SIG_DFL);
    signal(SIGQUIT, SIG_DFL);
    signal(SIGTERM, SIG_DFL);
    signal(SIGHUP, SIG_DFL);
    if (chdir(folder.c_str()) != 0) _exit(kCannotStart);
    execv(compiler.c_str(), argv.data());
    _exit(kCannotStart);
  }
  int status = 0;
  if (child > 0) {
    g_compiler = child;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    g_compiler = 0;
  }
  sigaction(SIGINT, &oldInt, nullptr);
  sigaction(SIGQUIT, &oldQuit, nullptr);
  sigaction(SIGTERM, &oldTerm, nullptr);
  sigaction(SIGHUP, &oldHup, nullptr);
  if (child < 0) return kCannotStart;
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

}  // namespace kovra
