/*
 * Visits the module slots once and hands each used one to the generator for its type. Menus,
 * inputs and outputs get the whole table because they name their children's units; the other types
 * get only their own record.
 */
#include "codegen/generate_modules.h"

#include "codegen/algorithm_unit.h"
#include "codegen/io_unit.h"
#include "codegen/menu_unit.h"
#include "codegen/report_unit.h"
#include "codegen/screen_unit.h"

namespace kovra {

void GenerateModules(const ModuleTable& table, const DesignBlock& design) {
  for (int m = 1; m <= ModuleCount; ++m) {
    const ModuleRecord& module = table.Module(m);
    if (module.FileName.Empty()) continue;
    // Keeps the value of m only while ModuleCount fits in a byte.
    const auto number = static_cast<std::uint8_t>(m);
    switch (module.Type) {
      case ModuleMenu:
        GenerateMenuUnit(table, number);
        break;
      case ModuleInput:
      case ModuleOutput:
        GenerateIOUnit(table, number, design);
        break;
      case ModuleScreenForm:
        GenerateScreenUnit(module, number);
        break;
      case ModuleReport:
        GenerateReportUnit(module, number, design);
        break;
      case ModuleAlgorithm:
        GenerateAlgorithmUnit(module, number);
        break;
      default:
        break;  // no generator for other types
    }
  }
}

}  // namespace kovra
