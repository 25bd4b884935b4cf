#include "common/filter_program.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

namespace kovra {
namespace {

constexpr int kCannotStart = 127;

// In the child: standard input from the file, output into the pipe, error
// output to nowhere, every other descriptor closed, signals as a new
// program gets them; then the program.
[[noreturn]] void StartInChild(const std::string& program, const std::vector<std::string>& arguments,
                               const std::string& inputFile, int outputPipe) {
  const int input = open(inputFile.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY);
  const int nowhere = open("/dev/null", O_WRONLY | O_NOCTTY);
  if (input < 0 || nowhere < 0) _exit(kCannotStart);
  fcntl(input, F_SETFL, 0);
  if (dup2(input, 0) < 0 || dup2(outputPipe, 1) < 0 || dup2(nowhere, 2) < 0) _exit(kCannotStart);
  close_range(3, ~0U, 0);
  setsid();  // no controlling terminal: the program cannot reach it
  sigset_t none;
  sigemptyset(&none);
  sigprocmask(SIG_SETMASK, &none, nullptr);
  for (int number : {SIGINT, SIGQUIT, SIGTERM, SIGHUP, SIGPIPE, SIGTSTP, SIGTTIN, SIGTTOU}) signal(number, SIG_DFL);
  std::vector<char*> argv{const_cast<char*>(program.c_str())};
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  execv(program.c_str(), argv.data());
  _exit(kCannotStart);
}

// Reads the pipe until its end or the deadline; false at the deadline or
// on a read error.
bool ReadAll(int pipe, std::chrono::steady_clock::time_point deadline, std::string& output) {
  char buffer[8192];
  for (;;) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) return false;
    pollfd ready{pipe, POLLIN, 0};
    const int polled = poll(&ready, 1, static_cast<int>(left.count()));
    if (polled < 0 && errno == EINTR) continue;
    if (polled <= 0) return false;
    const ssize_t got = read(pipe, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return false;
    if (got == 0) return true;
    output.append(buffer, static_cast<std::size_t>(got));
  }
}

int WaitFor(pid_t child) {
  int status = 0;
  while (waitpid(child, &status, 0) < 0) {
    if (errno != EINTR) return -1;
  }
  return status;
}

}  // namespace

std::optional<std::string> RunFilterProgram(const std::string& program, const std::vector<std::string>& arguments,
                                            const std::string& inputFile, std::chrono::milliseconds timeLimit) {
  const auto deadline = std::chrono::steady_clock::now() + timeLimit;
  int pipeEnds[2];
  if (pipe2(pipeEnds, O_CLOEXEC) != 0) return std::nullopt;
  const pid_t child = fork();
  if (child == 0) StartInChild(program, arguments, inputFile, pipeEnds[1]);
  close(pipeEnds[1]);
  if (child < 0) {
    close(pipeEnds[0]);
    return std::nullopt;
  }
  std::string output;
  const bool complete = ReadAll(pipeEnds[0], deadline, output);
  close(pipeEnds[0]);
  if (!complete) kill(child, SIGKILL);
  const int status = WaitFor(child);
  if (!complete || status < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
  return output;
}

}  // namespace kovra
