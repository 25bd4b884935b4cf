#pragma once
#include <string>
#include <vector>

namespace kovra {

// The Free Pascal compiler "fpc" on the PATH; empty when there is none.
std::string FindFreePascal();

// Runs the compiler with these arguments in the given folder, its output
// and error passed straight through, and waits for it. Nothing goes
// through a shell. A stop signal (makepro/stop_signals.h) is passed on to
// the compiler and what it starts. The compiler's exit code, or 128 + the
// signal that ended it.
int RunFreePascal(const std::string& compiler, const std::vector<std::string>& arguments, const std::string& folder);

}  // namespace kovra
