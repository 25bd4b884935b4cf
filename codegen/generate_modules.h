#pragma once
#include "codegen/design_model.h"
#include "codegen/generated_unit.h"

namespace kovra {

// The unit of every used module, by the generator of its type's token
// format, in slot order, so that the console lines come in module-number
// order; the menus in the same order make the menu file, module 1's first.
// Nothing is read or written: the model holds what the generators need.
GeneratedModules EmitModuleUnits(const DesignModel& model);

// Emits the units and writes them (WriteGeneratedModules).
void GenerateModules(const DesignModel& model);

}  // namespace kovra
