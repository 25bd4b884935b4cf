#pragma once
#include <string>
#include <string_view>

#include "codegen/pascal_writer.h"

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

// The console line of one generator, written without a line end:
// "Module #" m ": Generating " what, the unit's name, then dots.
void StartModuleLine(int module, std::string_view what, std::string_view unitName, std::string_view dots);

// A line end, fifteen blanks and text: a note under a generator's line,
// which the generator's line then goes on after.
void NoteUnderModuleLine(std::string_view text);

// Writes the source (ReplaceGeneratedSource), notes a kept file, and ends
// the console line with "Done!".
void FinishSource(const std::string& fileName, const PascalSource& source);

}  // namespace kovra
