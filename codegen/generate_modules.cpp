/*
 * Turns a loaded design into units in memory and then hands them to the writing step.
 * EmitModuleUnits goes through the slots once and picks a generator by token format, while
 * GenerateModules joins that pass to the writing. Menu units also add to a shared list of menus,
 * so the order of the slots decides each menu's place in it.
 */
#include "codegen/generate_modules.h"

#include "codegen/algorithm_unit.h"
#include "codegen/io_unit.h"
#include "codegen/menu_unit.h"
#include "codegen/report_unit.h"
#include "codegen/screen_unit.h"
#include "codegen/write_generated.h"

namespace kovra {
namespace {

// A menu's unit, with its menu added to the menu file; the first menu
// starts the file.
GeneratedUnit MenuUnitInFile(const DesignModel& model, int m, GeneratedModules& modules) {
  // The size before the push is the place this menu will take: 0 for the first, 1 for the second.
  // A menu without a source returns before the push, so the next one gets the same number and can
  // still start the file.
  GeneratedUnit unit = MenuUnit(model, m, static_cast<long>(modules.MenuFile.size()));
  if (!unit.Source) return unit;
  unit.StartsMenuFile = modules.MenuFile.empty();
  modules.MenuFile.push_back(model.TokensOf(m).Menu.Records.front().Menu);
  return unit;
}

}  // namespace

GeneratedModules EmitModuleUnits(const DesignModel& model) {
  GeneratedModules modules;
  for (int m = 1; m <= ModuleCount; ++m) {
    if (model.Module(m).FileName.Empty()) continue;
    const ModuleTypeTraits* traits = TraitsOfType(model.Module(m).Type);
    if (traits == nullptr) continue;  // a code no type has: nothing is generated
    switch (traits->Format) {
      case TokenFormat::MenuDesign:
        modules.Units.push_back(MenuUnitInFile(model, m, modules));
        break;
      case TokenFormat::FieldTokens:
        modules.Units.push_back(IOUnit(model, m));
        break;
      case TokenFormat::FormTokens:
        modules.Units.push_back(ScreenUnit(model, m));
        break;
      case TokenFormat::ReportLayout:
        modules.Units.push_back(ReportUnit(model, m));
        break;
      case TokenFormat::AlgorithmChoice:
        modules.Units.push_back(AlgorithmUnit(model, m));
        break;
    }
  }
  return modules;
}

void GenerateModules(const DesignModel& model) { WriteGeneratedModules(EmitModuleUnits(model)); }

}  // namespace kovra
