#pragma once
#include <functional>

#include "design/module_designers.h"
#include "project/project_record.h"

namespace kovra {

// Marks the user requirements that the design fulfils (key R).
using RequirementsMarker = std::function<void(RequirementsBlock& requirements)>;

// The editor of the module table, one module at a time from module 1:
// PgUp and PgDn turn round the 40 modules, E edits the module, R marks the
// fulfilled requirements, M runs the designer of the module's type (refused
// while the module has no file name), X leaves.
void ModuleExcelerator(DesignBlock& design, RequirementsBlock& requirements, const RequirementsMarker& markRequirements,
                       const ModuleDesignerTable& designers = ModuleDesigners());

}  // namespace kovra
