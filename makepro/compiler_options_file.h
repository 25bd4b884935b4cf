#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kovra {

// The switches of COMPILER.OPT as Free Pascal takes them. Free Pascal has
// no command-line form of the Turbo Pascal "$" switches, so the local ones
// (Boolean evaluation, I/O, range and stack checking, VAR-string checking)
// are written as directives in front of each of the system's sources;
// debug information is a command-line option. The others have no
// equivalent and are only reported.
struct FreePascalSwitches {
  std::string Directives;            // "{$B+}{$I+}{$R+}{$S+}{$V-}"
  std::vector<std::string> Options;  // "-g"
  std::string Ignored;               // as COMPILER.OPT writes them: "/$A+ /$E- ..."
};

struct CompilerOptionsReading {
  std::optional<FreePascalSwitches> Switches;
  std::string Error;  // why the file was refused
};

// Reads the 60 characters of COMPILER.OPT (a line end after them is
// allowed, since an editor may have added one).
CompilerOptionsReading ReadCompilerOptions(std::string_view contents);

}  // namespace kovra
