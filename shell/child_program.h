#pragma once
#include <string>
#include <vector>

namespace kovra {

// Runs a program with the terminal handed to it and waits for it to end.
// True when the program could be started; what it does afterwards, its
// exit code included, is not looked at.
bool RunChildProgram(const std::string& path, const std::vector<std::string>& arguments);

// The folder of the running program's executable, with a trailing slash.
std::string OwnExecutableFolder();

}  // namespace kovra
