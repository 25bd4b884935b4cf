#pragma once
#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace kovra {

// Runs a program as a filter, out of sight: its standard input is the
// file of that name, its output is collected, its error output and every
// other descriptor of this program are kept from it, and it never sees
// the terminal. Nothing goes through a shell. The output when the program
// ran to the end with exit code 0 within the time given; nothing when it
// could not be started, failed, or took longer (it is then ended).
std::optional<std::string> RunFilterProgram(const std::string& program, const std::vector<std::string>& arguments,
                                            const std::string& inputFile, std::chrono::milliseconds timeLimit);

}  // namespace kovra
