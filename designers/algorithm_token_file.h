#pragma once
#include <optional>
#include <string_view>

namespace kovra {

// The token file of an algorithm module: one text line holding the number
// (from 1) of the picked record of the algorithm file, in decimal, ended
// with CR LF. The number is resolved only when the module's source is
// generated.

// Writes the file anew; an empty name writes nothing.
void WriteAlgorithmChoice(std::string_view name, long number);

// The number on the first line, when the file exists and that line holds a
// decimal number from 1 to 32767 and nothing else.
std::optional<long> ReadAlgorithmChoice(std::string_view name);

}  // namespace kovra
