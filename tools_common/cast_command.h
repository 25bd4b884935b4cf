#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "tools_common/text_mode_reader.h"

namespace kovra {

// The parts that the programs turning a text file into Pascal source share:
// messages, reading the input and writing the output.

inline constexpr int kExitSuccess = 0;
inline constexpr int kExitFailure = 1;
inline constexpr int kExitUsage = 2;

// A line on standard output, shown at once.
void Say(std::string_view line);
// A line on standard error.
void Complain(std::string_view line);
// The usage text of the program, followed by two empty lines.
void ShowUsage(std::string_view program);

// Opens path and hands read a reader over it; false when it is no regular
// file (a folder, a named pipe, a device), cannot be opened or a read fails.
bool ReadTextFile(const std::string& path, const std::function<void(TextModeReader&)>& read);

// Writes source to path anew (never leaving a half-written file, see
// common/file_replacement.h), reports it, and returns the exit code.
int WriteSourceFile(const std::string& path, const std::string& source);

}  // namespace kovra
