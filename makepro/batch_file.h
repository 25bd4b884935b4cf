#pragma once
#include <string>
#include <string_view>

namespace kovra {

// The main module of a generated system, as MAKEPRO.BAT names it, or why
// the batch file names none.
struct MainModule {
  std::string Name;   // the file name without ".PAS"; empty when refused
  std::string Error;  // what is wrong with the batch file
};

// Reads the one line Construct Prototype writes into MAKEPRO.BAT: the
// Turbo Pascal command followed by the main module's file name. The name
// reaches the compiler as an argument and names files in the folder, so
// only a plain file name is taken (letters, digits, "_" and "-", not
// beginning with "-"): no path, no option, no blanks.
MainModule MainModuleOfBatchFile(std::string_view contents);

// Letters, digits, "_" and "-", not beginning with "-", at most 64 characters.
bool IsPlainFileName(std::string_view name);

}  // namespace kovra
