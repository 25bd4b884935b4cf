#pragma once
#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace kovra::testing {

// What a finished program left behind.
struct ProgramRun {
  int ExitCode = -1;  // the negated signal number when a signal ended it
  std::string Out;
  std::string Err;
};

struct ProgramOptions {
  std::string StdinPath = "/dev/null";
  // Empty: standard output is captured into ProgramRun::Out.
  std::string StdoutPath;
  // Bytes a file written by the program may reach; negative for no limit.
  // Writes past it fail (EFBIG), the way a full disk makes them fail.
  long FileSizeLimit = -1;
};

// Files outside the current folder that take a child's standard output
// and standard error, so that the folder holds only what the child itself
// wrote; removed with the object.
class CaptureFiles {
 public:
  CaptureFiles() {
    char pattern[] = "/tmp/kovra-run-XXXXXX";
    folder_ = mkdtemp(pattern);
  }
  ~CaptureFiles() {
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }
  CaptureFiles(const CaptureFiles&) = delete;
  CaptureFiles& operator=(const CaptureFiles&) = delete;

  std::string OutPath() const { return (folder_ / "out").string(); }
  std::string ErrPath() const { return (folder_ / "err").string(); }

 private:
  std::filesystem::path folder_;
};

inline std::string FileText(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), {});
}

// Waits for the child: its exit code, or the negated number of the signal
// that ended it.
inline int WaitForExit(pid_t child) {
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}

// Runs program with args in the current folder and waits for it; standard
// output and standard error are captured.
inline ProgramRun RunProgram(const std::string& program, const std::vector<std::string>& args,
                             const ProgramOptions& options = {}) {
  const CaptureFiles captures;
  const std::string outPath = options.StdoutPath.empty() ? captures.OutPath() : options.StdoutPath;
  const std::string errPath = captures.ErrPath();

  const pid_t child = fork();
  if (child == 0) {
    const int in = open(options.StdinPath.c_str(), O_RDONLY);
    const int out = open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int err = open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (in < 0 || out < 0 || err < 0) _exit(127);
    dup2(in, 0);
    dup2(out, 1);
    dup2(err, 2);
    if (options.FileSizeLimit >= 0) {
      signal(SIGXFSZ, SIG_IGN);
      const rlim_t limit = static_cast<rlim_t>(options.FileSizeLimit);
      const rlimit size{limit, limit};
      setrlimit(RLIMIT_FSIZE, &size);
    }
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    execv(program.c_str(), argv.data());
    _exit(127);
  }
  ProgramRun run;
  run.ExitCode = WaitForExit(child);
  if (options.StdoutPath.empty()) run.Out = FileText(outPath);
  run.Err = FileText(errPath);
  return run;
}

}  // namespace kovra::testing
