#include "tools_common/cast_command.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

#include "common/file_replacement.h"

namespace kovra {

namespace {
void PutLine(std::FILE* stream, std::string_view line) {
  std::fwrite(line.data(), 1, line.size(), stream);
  std::fputc('\n', stream);
  std::fflush(stream);
}
}  // namespace

void Say(std::string_view line) { PutLine(stdout, line); }

void Complain(std::string_view line) { PutLine(stderr, line); }

void ShowUsage(std::string_view program) { Complain("      Use:  " + std::string(program) + " infile\n\n"); }

bool ReadTextFile(const std::string& path, const std::function<void(TextModeReader&)>& read) {
  // O_NONBLOCK: a named pipe must not keep the program waiting for a writer
  // before it is refused; a regular file ignores the flag.
  const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat status {};
  if (fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
    close(fd);
    return false;
  }
  TextModeReader reader(fd);
  read(reader);
  close(fd);
  return !reader.Failed();
}

int WriteSourceFile(const std::string& path, const std::string& source) {
  if (const auto failure = ReplaceFileContents(path, source)) {
    const char* step = failure->Step == ReplacementStep::Create ? "create" : "write";
    Complain("Not able to " + std::string(step) + " " + path + ": " + std::strerror(failure->Error) + ".");
    return kExitFailure;
  }
  Say(path + " has been written.");
  return kExitSuccess;
}

}  // namespace kovra
