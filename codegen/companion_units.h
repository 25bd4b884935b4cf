#pragma once
#include <string>

namespace kovra {

// The Pascal units the generated sources use and the workbench does not
// generate: PROSOURC and GEN_MENU. They are installed in share/kovra/pascal
// beside the programs' bin folder.
inline constexpr const char* CompanionUnitSources[] = {"PROSOURC.PAS", "GEN_MENU.PAS"};

// The folder they are installed in, found from the running program's own
// folder, with a trailing slash.
std::string CompanionUnitFolder();

// Copies them beside the generated sources (an earlier copy that differs
// is kept as .BAK, as for every generated source), so that the system
// compiles in its folder. Writes a console line when they are not
// installed or a copy was kept.
void CopyCompanionUnits();

}  // namespace kovra
