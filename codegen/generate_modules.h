#pragma once
#include "project/project_record.h"

namespace kovra {

// Calls the generator of every used module's type, in slot order, so that
// the console lines come in module-number order and module 1 starts the
// menu file.
void GenerateModules(const ModuleTable& table, const DesignBlock& design);

}  // namespace kovra
