#pragma once

#include "codegen/design_model.h"
#include "codegen/generated_unit.h"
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

// The unit of menu module m with its console line, its menu being record
// `record` of the menu file. A token file without a menu gives no source.
GeneratedUnit MenuUnit(const DesignModel& model, int m, long record);

}  // namespace kovra
