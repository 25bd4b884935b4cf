#pragma once
#include <array>
#include <string>

namespace kovra {

inline constexpr int CompilerSwitchCount = 12;

// The twelve switches of the options screen, keys A to L; true is ON.
using CompilerSwitches = std::array<bool, CompilerSwitchCount>;

// The set the S key restores, and every run starts from.
CompilerSwitches DefaultCompilerSwitches();

// The one line of COMPILER.OPT: each switch's directive with "+" or "-",
// 60 bytes, no line end.
std::string CompilerOptionsText(const CompilerSwitches& switches);

// The compiler options screen: the user turns switches on and off until X,
// then COMPILER.OPT is written. Leaves the screen cleared, white on blue.
void SetCompilerOptions();

}  // namespace kovra
