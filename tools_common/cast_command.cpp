#include "tools_common/cast_command.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

#include "tools_common/file_replacement.h"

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

void ShowUsage(std::string_view program) {
  Complain("      Use:  " + std::string(program) + " infile\n\n");
}

bool ReadTextFile(const std::string& path, const std::function<void(TextModeReader&)>& read) {
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  TextModeReader reader(fd);
  read(reader);
  close(fd);
  return !reader.Failed();
}

int WriteSourceFile(const std::string& path, const std::string& source) {
  if (const auto failure = ReplaceFileContents(path, source)) {
    Complain(*failure);
    return kExitFailure;
  }
  Say(path + " has been written.");
  return kExitSuccess;
}

}  // namespace kovra
