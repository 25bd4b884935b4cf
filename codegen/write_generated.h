#pragma once
#include "codegen/generated_unit.h"

namespace kovra {

// The one step of Construct Prototype that writes generated files, with
// their console lines, in the order given.

// Writes the unit's heading and notes; then, when it has a source, writes
// the file through ReplaceGeneratedSource (a differing earlier file is kept
// as .BAK, an equal one left untouched), notes a kept file, and ends the
// line with "Done!".
void WriteGeneratedUnit(const GeneratedUnit& unit);

// Writes every module's unit in order, and the menu file anew on the line
// of the unit that starts it.
void WriteGeneratedModules(const GeneratedModules& modules);

}  // namespace kovra
