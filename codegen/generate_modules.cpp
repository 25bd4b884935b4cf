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
    const auto number = static_cast<std::uint8_t>(m);
    const ModuleTypeTraits* traits = TraitsOfType(module.Type);
    if (traits == nullptr) continue;  // a code no type has: nothing is generated
    switch (traits->Format) {
      case TokenFormat::MenuDesign:
        GenerateMenuUnit(table, number);
        break;
      case TokenFormat::FieldTokens:
        GenerateIOUnit(table, number, design);
        break;
      case TokenFormat::FormTokens:
        GenerateScreenUnit(module, number);
        break;
      case TokenFormat::ReportLayout:
        GenerateReportUnit(module, number, design);
        break;
      case TokenFormat::AlgorithmChoice:
        GenerateAlgorithmUnit(module, number);
        break;
    }
  }
}

}  // namespace kovra
