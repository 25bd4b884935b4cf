#pragma once
#include <array>
#include <string>
#include <string_view>

namespace kovra {

// What Construct Prototype writes for the build of a generated system and
// makepro reads back: COMPILER.OPT, MAKEPRO.BAT and the companion units
// copied beside the sources. Both sides take these definitions from here,
// so that makepro needs nothing else of code generation.

inline constexpr int CompilerSwitchCount = 12;

// The twelve switches of COMPILER.OPT in the order of the options screen's
// keys A to L; true is ON.
using CompilerSwitches = std::array<bool, CompilerSwitchCount>;

// The set the options screen's S key restores, and every run starts from.
CompilerSwitches DefaultCompilerSwitches();

// The one line of COMPILER.OPT: each switch's directive with "+" or "-",
// 60 bytes, no line end.
std::string CompilerOptionsText(const CompilerSwitches& switches);

// The one line of MAKEPRO.BAT for the system whose main module has this
// file name, without its line end.
std::string MakeproLine(std::string_view mainModuleFileName);

// The Pascal units the generated sources use and the workbench does not
// generate: PROSOURC and GEN_MENU. They are installed in share/kovra/pascal
// beside the programs' bin folder.
inline constexpr const char* CompanionUnitSources[] = {"PROSOURC.PAS", "GEN_MENU.PAS"};

// The folder they are installed in, found from the running program's own
// folder, with a trailing slash.
std::string CompanionUnitFolder();

}  // namespace kovra
