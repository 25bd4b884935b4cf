#pragma once
#include <string>

#include "codegen/generated_source.h"

namespace kovra {

// The Pascal units the generated sources use and the workbench does not
// generate: PROSOURC and GEN_MENU. They are installed in share/kovra/pascal
// beside the programs' bin folder.
inline constexpr const char* CompanionUnitSources[] = {"PROSOURC.PAS", "GEN_MENU.PAS"};

// The folder they are installed in, found from the running program's own
// folder, with a trailing slash.
std::string CompanionUnitFolder();

// Copies them beside the generated sources, so that the system compiles in
// its folder; a copy changed by hand gets its changes merged into the
// installed unit, as every generated source does. Writes a console line
// when they are not installed and for every note on a copy changed by hand.
// Returns the count of the copies that were changed by hand.
HandChangedSources CopyCompanionUnits();

}  // namespace kovra
