#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace kovra {

// The version every program of the workbench reports.
inline constexpr std::string_view KovraVersion = "1.2";

// The exit code of a command line the program cannot take.
inline constexpr int kExitCommandLine = 2;

// What a program says of itself on its command line.
struct ProgramDescription {
  std::string_view Name;     // as it is started: "menucast"
  std::string_view Usage;    // what follows the name on the usage line: "INFILE[.mnu]"
  std::string_view Summary;  // what it does, lines ended with \n
  std::string_view Options;  // its own option lines, ended with \n; may be empty
};

// The text of --help: the usage line, the summary and the options.
std::string HelpText(const ProgramDescription& program);

// Answers --help (the help text on standard output) and --version (the
// name and the version); the exit code, 0, when the argument is one of
// them, nothing for any other argument.
std::optional<int> AnswerStandardOption(const ProgramDescription& program, std::string_view argument);

// True for an argument that is an option: it starts with "-" and is not
// "-" alone.
bool IsOption(std::string_view argument);

// A command line of one option: --help and --version are answered, any
// other option is refused (the exit code either way); nothing for any
// other command line, which the program reads itself.
std::optional<int> AnswerSoleOption(const ProgramDescription& program, int argc, const char* const argv[]);

// A command line the program cannot take: the complaint, if any, and the
// usage line on standard error; the exit code, 2.
int RefuseCommandLine(const ProgramDescription& program, std::string_view complaint);

}  // namespace kovra
