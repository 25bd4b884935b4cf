#pragma once
#include <cstdint>

#include "codegen/pascal_writer.h"
#include "designers/menu_design.h"
#include "project/project_record.h"

namespace kovra {

// The menu file of the generated system: one menu window record per menu
// module, module 1's first.
inline constexpr const char* MenuDatabaseName = "PROMENUS.DBF";

// The source of a menu module: the main program for module 1, a unit with
// one procedure for the others. The procedure reads its menu as record
// number `record` of the menu file and runs the choices' statements until
// one sets DONE.
PascalSource MenuUnitSource(const ModuleTable& table, int number, const MenuDesign& design, long record);

// Reads the module's menu token file, adds its menu to the menu file
// (module 1 starts the file anew) and writes its source, with its console
// line. An empty token file writes nothing.
void GenerateMenuUnit(const ModuleTable& table, std::uint8_t number);

}  // namespace kovra
