#pragma once
#include "codegen/build_contract.h"
#include "codegen/generated_source.h"

namespace kovra {

// Copies the companion units beside the generated sources, so that the
// system compiles in its folder; a copy changed by hand gets its changes
// merged into the installed unit, as every generated source does. Writes a
// console line when they are not installed and for every note on a copy
// changed by hand. Returns the count of the copies that were changed by
// hand.
HandChangedSources CopyCompanionUnits();

}  // namespace kovra
