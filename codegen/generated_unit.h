#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "codegen/generated_source.h"
#include "codegen/pascal_writer.h"
#include "project/project_record.h"
#include "shell/menu_table.h"

namespace kovra {

// A source put together in memory, with the console line it is reported
// on, ready for the write step.
struct GeneratedUnit {
  std::string Heading;             // the console line up to the file's writing, without a line end
  std::vector<std::string> Notes;  // lines under it, written before the file (one for every box)
  std::string FileName;
  std::optional<PascalSource> Source;  // nothing for a token file that gives no unit: no file, no "Done!"
  bool StartsMenuFile = false;         // the menu file is written, whole, on this unit's line
};

// Every module's unit in module-number order, and the records of the menu
// file: record r is the menu of the r-th menu module.
struct GeneratedModules {
  std::vector<GeneratedUnit> Units;
  std::vector<MenuTable> MenuFile;
};

// The unit of a module, not yet given its source: its console line starts
// "Module #" m ": Generating " what, the unit's name, then dots, and its
// file is the unit's name with ".PAS".
inline GeneratedUnit ModuleUnit(int m, const ModuleRecord& module, std::string_view what, std::string_view dots) {
  GeneratedUnit unit;
  unit.Heading =
      "Module #" + Decimal(m) + ": Generating " + std::string(what) + module.FileName.str() + std::string(dots);
  unit.FileName = SourceFileName(module.FileName.View());
  return unit;
}

}  // namespace kovra
