#pragma once
#include <gtest/gtest.h>

#include <string>

#include "tests/support/run_program.h"
#include "tests/support/temp_folder.h"

namespace kovra::testing {

// Builds the program MAIN.PAS of the current folder as a generated system
// is built: with makepro, every switch of the options screen at its
// default, the companion units from the build's share/ folder.
inline ProgramRun BuildWithMakepro(const std::string& mainSource) {
  WriteFileBytes("MAIN.PAS", mainSource);
  WriteFileBytes("MAKEPRO.BAT", "TPC /B /$V- < COMPILER.OPT MAIN\r\n");
  WriteFileBytes("COMPILER.OPT", " /$A+ /$B+ /$D+ /$E- /$F- /$I+ /$L- /$N- /$O- /$R+ /$S+ /$V-");
  return RunProgram(MAKEPRO_PROGRAM, {});
}

// Runs ./MAIN with these bytes as its keyboard: standard input is a file,
// which ends after them.
inline ProgramRun RunWithKeys(const std::string& keys) {
  WriteFileBytes("KEYS.IN", keys);
  ProgramOptions options;
  options.StdinPath = "KEYS.IN";
  return RunProgram("./MAIN", {}, options);
}

}  // namespace kovra::testing
