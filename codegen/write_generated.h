#pragma once
#include "codegen/generated_unit.h"

namespace kovra {

// The one step of Construct Prototype that writes generated files, with
// their console lines, in the order given.

// Writes the unit's heading and notes; then, when it has a source, writes
// the file through ReplaceGeneratedSource (hand changes merged into the new
// text, an earlier file kept as .BAK, an equal one left untouched), notes
// what became of the earlier file, and ends the line with "Done!". Returns
// the count of the sources written that were changed by hand.
HandChangedSources WriteGeneratedUnit(const GeneratedUnit& unit);

// Writes every module's unit in order, and the menu file anew on the line
// of the unit that starts it.
HandChangedSources WriteGeneratedModules(const GeneratedModules& modules);

}  // namespace kovra
