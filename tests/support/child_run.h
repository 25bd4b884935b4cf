#pragma once
#include <grp.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "tests/support/run_program.h"

namespace kovra::testing {

// How a piece of the program runs in a child process.
enum class ChildUser {
  Same,
  // A user whom permission bits stop. The tests run as root in CI, and
  // root may read and write any file whatever its mode, so a child of root
  // gives up root for the user nobody before it runs the piece; a test run
  // by another user keeps that user, whom the bits stop anyway.
  Unprivileged,
};

inline constexpr uid_t NobodyId = 65534;

// Lets the unprivileged child create and remove files in the current
// folder, which it can only read otherwise.
inline void LetEveryoneWriteTheFolder() { std::filesystem::permissions(".", std::filesystem::perms::all); }

// Runs body in a forked child, in the current folder, and waits for it.
// The child ends with 0 when body returns without a failed expectation
// (failed ones are printed by the child and make it end with 1); a body
// that ends the program, as a run-time error does, gives its exit code.
// Standard output and standard error are captured.
inline ProgramRun RunInChild(const std::function<void()>& body, ChildUser user = ChildUser::Same) {
  const CaptureFiles captures;
  std::fflush(nullptr);
  const pid_t child = fork();
  if (child == 0) {
    if (!std::freopen(captures.OutPath().c_str(), "w", stdout) ||
        !std::freopen(captures.ErrPath().c_str(), "w", stderr)) {
      _exit(127);
    }
    if (user == ChildUser::Unprivileged && geteuid() == 0 &&
        (setgroups(0, nullptr) != 0 || setgid(NobodyId) != 0 || setuid(NobodyId) != 0)) {
      _exit(126);
    }
    body();
    std::fflush(nullptr);
    _exit(::testing::Test::HasFailure() ? 1 : 0);
  }
  ProgramRun run;
  run.ExitCode = WaitForExit(child);
  run.Out = FileText(captures.OutPath());
  run.Err = FileText(captures.ErrPath());
  return run;
}

}  // namespace kovra::testing
