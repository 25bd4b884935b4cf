/*
 * Makes one build of a generated system as a straight run of checks followed by a single compiler
 * run. MakePro reads the two control files, turns them into a main source and a set of switches,
 * and returns at the first check that fails, so the compiler is started only when everything it
 * needs has been found. The compiler works in a BuildFolder inside the system's folder, which
 * lives as long as the local object in MakePro and goes away on each return after it was made. A
 * stop signal is only noted elsewhere, so it is asked for after the two long steps, making the
 * folder and compiling.
 */
#include "makepro/make_pro.h"

#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <iterator>
#include <optional>
#include <string_view>
#include <vector>

#include "codegen/build_contract.h"
#include "makepro/batch_file.h"
#include "makepro/build_folder.h"
#include "makepro/compiler_options_file.h"
#include "makepro/conflicted_sources.h"
#include "makepro/free_pascal.h"
#include "makepro/small_file.h"
#include "makepro/stop_signals.h"
#include "tools_common/cast_command.h"

namespace kovra {
namespace {

// The limit for both MAKEPRO.BAT and COMPILER.OPT; ReadSmallFile refuses a larger file.
constexpr std::size_t kLargestControlFile = 4096;
// The code a shell gives for a command it cannot find. RunFreePascal gives the same number when
// the compiler cannot be started.
constexpr int kNoCompiler = 127;

// Besides the companion units, the generated sources take the terminal
// unit that stands in for CRT, with the table it includes.
constexpr std::string_view kTerminalUnitFiles[] = {"CRT.PAS", "CRTTABLE.INC"};

// Returns the exit code as well as printing, so that a check can report and leave in one return
// statement.
int Refuse(const std::string& why) {
  Complain("makepro: " + why);
  return kExitFailure;
}

// stat follows symbolic links, so a link to a regular file counts. A path that cannot be examined
// counts as not there.
bool IsRegularFile(const std::string& path) {
  struct stat status {};
  return stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

// The cast to unsigned char is needed because toupper is undefined for negative char values.
std::string UpperCase(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

// The main module's source beside the batch file, as the batch file names
// it, in lower case, or in the upper case the generator writes (DOS took a
// name in any case).
std::optional<std::string> MainSource(const std::string& name) {
  // The first spelling that exists wins: "Main" is tried as Main.PAS, Main.pas and MAIN.PAS, in
  // that order. The spelling found is the one the compiler gets, and the program's name follows
  // it.
  for (const std::string& source : {name + ".PAS", name + ".pas", UpperCase(name) + ".PAS"}) {
    if (IsRegularFile(source)) return source;
  }
  return std::nullopt;
}

// When the file was last changed, or nothing when it is not there.
std::optional<struct timespec> ChangeTime(const std::string& path) {
  struct stat status {};
  if (stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
  return status.st_mtim;
}

// A missing time equals nothing, not even another missing one. A program that was absent before
// the run and is there after it therefore counts as changed.
bool SameTime(const std::optional<struct timespec>& a, const std::optional<struct timespec>& b) {
  return a && b && a->tv_sec == b->tv_sec && a->tv_nsec == b->tv_nsec;
}

std::string MissingCompanionFiles(const std::string& companionFolder) {
  std::vector<std::string> files(std::begin(CompanionUnitSources), std::end(CompanionUnitSources));
  files.insert(files.end(), std::begin(kTerminalUnitFiles), std::end(kTerminalUnitFiles));
  std::string missing;
  for (const std::string& name : files) {
    // A copy in the system's folder is enough, and otherwise the companion folder is asked. The
    // two strings are joined as they stand, so companionFolder must end in a slash.
    if (IsRegularFile(name) || IsRegularFile(companionFolder + name)) continue;
    missing += (missing.empty() ? "" : ", ") + name;
  }
  return missing;
}

// A word as a shell reads it back: between apostrophes when it holds
// anything but letters, digits and a few harmless characters.
std::string ShellWord(const std::string& word) {
  // An empty word is not plain: unquoted, it would vanish from the printed command line.
  const bool plain = !word.empty() && std::all_of(word.begin(), word.end(), [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) ||
           std::string_view("_-+=./,:@%").find(c) != std::string_view::npos;
  });
  if (plain) return word;
  std::string quoted = "'";
  // Nothing can be escaped between apostrophes, so an apostrophe closes the quotes, stands escaped
  // by itself and opens them again: it's becomes 'it'\''s'.
  for (char c : word) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

// For display only. The compiler receives the words one by one, without a shell, so this quoting
// never reaches it.
std::string Joined(const std::vector<std::string>& words) {
  std::string line;
  for (const std::string& word : words) line += (line.empty() ? "" : " ") + ShellWord(word);
  return line;
}

// The exit code returned here is seldom seen: main calls EndByStopSignal next, which ends the
// program by the signal noted.
int Stopped(const std::string& program) {
  Complain("makepro: stopped by signal " + std::to_string(StopSignal()) + "; " + program + " is not built.");
  return kExitFailure;
}

}  // namespace

int MakePro(const std::string& companionFolder) {
  const SmallFile batch = ReadSmallFile("MAKEPRO.BAT", kLargestControlFile);
  // Asked before Bytes, which is empty for a missing file as well as for an unreadable one, so
  // that each gets its own message.
  if (batch.Missing) {
    return Refuse(
        "there is no MAKEPRO.BAT here: run makepro in the folder where Construct Prototype "
        "generated the system.");
  }
  if (!batch.Bytes) return Refuse("MAKEPRO.BAT cannot be read: " + batch.Problem + ".");
  const MainModule main = MainModuleOfBatchFile(*batch.Bytes);
  if (!main.Error.empty()) return Refuse(main.Error);
  const std::optional<std::string> mainSource = MainSource(main.Name);
  if (!mainSource) return Refuse(main.Name + ".PAS, the main module MAKEPRO.BAT names, is not here.");
  // The compiler names the program after its source.
  const std::string program = std::filesystem::path(*mainSource).stem().string();

  // Done before the compiler is even looked for, so the analyst gets the list of markers instead
  // of the syntax errors they would cause.
  const std::vector<std::string> conflicts = ConflictMarkersInSources();
  if (!conflicts.empty()) {
    for (const std::string& marker : conflicts) Complain("makepro: " + marker);
    return Refuse(
        "the sources above hold conflicts between your changes and the generated text: keep the lines you want "
        "between the markers, delete the marker lines, then run makepro again. Nothing was compiled.");
  }

  const SmallFile options = ReadSmallFile("COMPILER.OPT", kLargestControlFile);
  if (options.Missing) return Refuse("there is no COMPILER.OPT here: Construct Prototype writes it.");
  if (!options.Bytes) return Refuse("COMPILER.OPT cannot be read: " + options.Problem + ".");
  const CompilerOptionsReading switches = ReadCompilerOptions(*options.Bytes);
  if (!switches.Switches) return Refuse(switches.Error);

  const std::string compiler = FindFreePascal();
  if (compiler.empty()) {
    Complain(
        "makepro: the Free Pascal compiler (fpc) is not installed: install the Debian package "
        "fp-compiler (sudo apt-get install fp-compiler).");
    return kNoCompiler;
  }
  const std::string missing = MissingCompanionFiles(companionFolder);
  if (!missing.empty()) {
    return Refuse("companion units missing: " + missing + " (neither here nor in " + companionFolder +
                  "; installing kovra again puts them there).");
  }

  std::string problem;
  std::optional<BuildFolder> folder = BuildFolder::Make(switches.Switches->Directives, problem);
  // Comes before the test of folder, so a run that was interrupted is reported as stopped even
  // when the folder could not be made.
  if (StopSignal() != 0) return Stopped(program);
  if (!folder) return Refuse(problem);

  // -Mtp selects the Turbo Pascal mode, and -B rebuilds every unit whose source is found instead
  // of relying on earlier compiled ones.
  std::vector<std::string> arguments = {"-Mtp", "-B"};
  for (const std::string& option : switches.Switches->Options) arguments.push_back(option);
  arguments.insert(arguments.end(),
                   {"-FE..", "-FU.", "-Fi..", "-Fi" + companionFolder, "-Fu" + companionFolder, *mainSource});

  Say("makepro: building " + program + ": fpc " + Joined(arguments));
  Say("makepro: in front of each of the system's sources: " + switches.Switches->Directives);
  if (!switches.Switches->Ignored.empty()) {
    Say("makepro: no Free Pascal equivalent, not used: " + switches.Switches->Ignored);
  }
  // Must be taken before the compiler runs, because a program from an earlier build may already be
  // there.
  const std::optional<struct timespec> before = ChangeTime(program);
  const int exitCode = RunFreePascal(compiler, arguments, folder->Path());
  // Comes before the exit code, since a compiler ended by the passed-on signal also gives a
  // non-zero code, 128 plus the signal, and would be reported as a failed compilation.
  if (StopSignal() != 0) return Stopped(program);
  if (exitCode != 0) {
    Complain("makepro: Free Pascal stopped with exit code " + std::to_string(exitCode) + "; " + program +
             " is not built.");
    return exitCode;
  }
  // A unit compiles as well as a program does, into no program at all.
  const std::optional<struct timespec> after = ChangeTime(program);
  // An exit code of 0 does not prove that a program was written. With a unit as main module,
  // either no program exists or an old one keeps its time, and both cases end here.
  if (!after || SameTime(before, after)) {
    return Refuse(*mainSource + ", the main module MAKEPRO.BAT names, is no program but a unit: there is nothing " +
                  "to start. MAKEPRO.BAT names module 1, the main menu, as Construct Prototype writes it.");
  }
  Say("makepro: " + program + " is built: start it with ./" + ShellWord(program));
  return exitCode;
}

}  // namespace kovra
