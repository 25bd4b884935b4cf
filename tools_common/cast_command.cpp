#include "tools_common/cast_command.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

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

std::string InputStem(std::string_view argument, std::string_view extension) {
  if (argument.size() > extension.size() && argument.substr(argument.size() - extension.size()) == extension) {
    argument.remove_suffix(extension.size());
  }
  return std::string(argument);
}

namespace {

// UTF-8 when the bytes up to the end, or to a Ctrl-Z that ends DOS text,
// are valid UTF-8 with at least one character beyond ASCII; code page 437
// otherwise (plain ASCII reads the same either way). The file is read
// through once and the descriptor put back at its start.
TextModeReader::Encoding EncodingOf(int fd) {
  Utf8Decoder decoder;
  bool beyondAscii = false;
  bool valid = true;
  std::vector<unsigned char> block(64 * 1024);
  for (bool more = true; more && valid;) {
    const ssize_t got = read(fd, block.data(), block.size());
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) break;
    for (ssize_t i = 0; i < got && valid; ++i) {
      const unsigned char byte = block[static_cast<std::size_t>(i)];
      if (byte == 26 && !decoder.InCharacter()) {
        more = false;
        break;
      }
      const Utf8Decoder::Step step = decoder.Feed(byte);
      valid = step != Utf8Decoder::Step::Invalid;
      if (step == Utf8Decoder::Step::Character && decoder.Last() >= 0x80) beyondAscii = true;
    }
  }
  lseek(fd, 0, SEEK_SET);
  return valid && !decoder.InCharacter() && beyondAscii ? TextModeReader::Encoding::Utf8
                                                        : TextModeReader::Encoding::Cp437;
}

}  // namespace

TextFileRead ReadTextFile(const std::string& path, const std::function<void(TextModeReader&)>& read) {
  // O_NONBLOCK: a named pipe must not keep the program waiting for a writer
  // before it is refused; a regular file ignores the flag.
  const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return {};
  struct stat status {};
  if (fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
    close(fd);
    return {};
  }
  TextModeReader reader(fd, 256 * 1024, EncodingOf(fd));
  read(reader);
  close(fd);
  if (reader.UnmappableLine() != 0) {
    return {TextFileRead::Outcome::Unmappable, reader.UnmappableLine(), reader.Unmappable()};
  }
  if (reader.Failed()) return {};
  return {TextFileRead::Outcome::Read, 0, 0};
}

std::string UnmappableComplaint(const std::string& path, const TextFileRead& read) {
  char code[16];
  std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(read.Character));
  return path + ", line " + std::to_string(read.Line) + ": the character " + code + " has no code page 437 form.";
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
