#pragma once
#include <string>
#include <utility>
#include <vector>

namespace kovra {

// Variables set for a child program on top of the program's own
// environment (an entry of the same name is replaced).
using EnvironmentVariables = std::vector<std::pair<std::string, std::string>>;

// Runs a program with the terminal handed to it and waits for it to end.
// True when the program could be started; what it does afterwards, its
// exit code included, is not looked at. A signal that ends the workbench
// meanwhile is passed on to the program, which is waited for first.
bool RunChildProgram(const std::string& path, const std::vector<std::string>& arguments,
                     const EnvironmentVariables& variables = {});

}  // namespace kovra
