#pragma once
#include <string>
#include <string_view>

namespace kovra {

// The source file of a unit: its name with ".PAS".
std::string SourceFileName(std::string_view unitName);

// Writes a generated source file of the current folder. A file of that
// name whose content differs from text (an algorithm unit filled in by
// hand, say) is first copied to the same name with ".BAK", replacing an
// older .BAK; a file that already holds exactly text is left untouched.
// Returns the name of the kept file, or empty when nothing had to be kept.
// Failures follow the run-time error convention.
std::string ReplaceGeneratedSource(const std::string& fileName, std::string_view text);

}  // namespace kovra
