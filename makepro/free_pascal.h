#pragma once
#include <string>
#include <vector>

namespace kovra {

// The Free Pascal compiler "fpc" on the PATH; empty when there is none.
std::string FindFreePascal();

// Runs the compiler with these arguments in the given folder, its output
// and error passed straight through, and waits for it. Nothing goes
// through a shell. Ctrl-C reaches the compiler (it shares the terminal)
// and this program waits for it to end; SIGTERM and SIGHUP are passed on
// to it. The compiler's exit code, or 128 + the signal that ended it.
int RunFreePascal(const std::string& compiler, const std::vector<std::string>& arguments, const std::string& folder);

}  // namespace kovra
