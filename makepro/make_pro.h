#pragma once
#include <string>

namespace kovra {

// Builds the generated system in the current folder with Free Pascal:
// reads MAKEPRO.BAT for the main module and COMPILER.OPT for the switches,
// finds the companion units in the system's folder or else in
// companionFolder, compiles the main module in the compiler's Turbo Pascal
// mode and leaves the executable beside the sources. Every refusal is a
// line on standard error and a non-zero exit code, with nothing deleted;
// once the compiler runs, the exit code is the compiler's.
int MakePro(const std::string& companionFolder);

}  // namespace kovra
