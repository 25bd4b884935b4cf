/*
 * Gives the answers to the standard options and to command lines that are refused. Help and
 * version go to standard output with exit code 0, refusals to standard error with
 * kExitCommandLine. An empty optional means that nothing was printed and the caller goes on with
 * the argument itself.
 */
#include "common/command_line.h"

#include <cstdio>

namespace kovra {
namespace {

void Put(std::FILE* stream, std::string_view text) {
  // A string_view need not end in a null byte, so the length is passed explicitly.
  std::fwrite(text.data(), 1, text.size(), stream);
  std::fflush(stream);
}

std::string UsageLine(const ProgramDescription& program) {
  std::string line = "Usage: " + std::string(program.Name);
  if (!program.Usage.empty()) line += " " + std::string(program.Usage);
  return line + "\n";
}

}  // namespace

std::string HelpText(const ProgramDescription& program) {
  return UsageLine(program) + std::string(program.Summary) + "\nOptions:\n" + std::string(program.Options) +
         "  --help      show this help and exit\n"
         "  --version   show the version and exit\n";
}

std::optional<int> AnswerStandardOption(const ProgramDescription& program, std::string_view argument) {
  if (argument == "--help") {
    Put(stdout, HelpText(program));
    return 0;
  }
  if (argument == "--version") {
    Put(stdout, std::string(program.Name) + " (KOVRA) " + std::string(KovraVersion) + "\n");
    return 0;
  }
  return std::nullopt;
}

// The size test comes first so that an empty argument is never indexed; "-" alone gives false,
// "-x" true.
bool IsOption(std::string_view argument) { return argument.size() > 1 && argument[0] == '-'; }

std::optional<int> AnswerSoleOption(const ProgramDescription& program, int argc, const char* const argv[]) {
  // argc counts the program name too, so 2 means a single argument.
  if (argc != 2) return std::nullopt;
  if (const auto answered = AnswerStandardOption(program, argv[1])) return answered;
  // This must follow the standard options, since "--help" also passes IsOption and would be
  // refused as unknown.
  if (IsOption(argv[1])) return RefuseCommandLine(program, "unknown option " + std::string(argv[1]));
  return std::nullopt;
}

int RefuseCommandLine(const ProgramDescription& program, std::string_view complaint) {
  std::string text;
  if (!complaint.empty()) text = std::string(program.Name) + ": " + std::string(complaint) + "\n";
  text += UsageLine(program) + "Try '" + std::string(program.Name) + " --help' for more information.\n";
  Put(stderr, text);
  return kExitCommandLine;
}

}  // namespace kovra
