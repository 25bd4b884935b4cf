#pragma once
#include <string>
#include <utility>
#include <vector>

#include "tests/support/run_program.h"
#include "tests/support/temp_folder.h"

namespace kovra::testing {

// Compiles a Turbo Pascal program with Free Pascal in its Turbo Pascal mode,
// in a fresh folder that also holds the given files (for {$I ...}). The run
// of the compiler tells whether it compiled (exit code 0) and why not.
inline ProgramRun CompileTurboPascal(const std::string& compiler, const std::string& program,
                                     const std::vector<std::pair<std::string, std::string>>& files) {
  TempFolder folder;
  for (const auto& [name, bytes] : files) WriteFileBytes(name, bytes);
  WriteFileBytes("program.pas", program);
  return RunProgram(compiler, {"-Mtp", "program.pas"});
}

}  // namespace kovra::testing
