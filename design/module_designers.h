#pragma once
#include <array>
#include <functional>

#include "project/project_record.h"

namespace kovra {

// The designer of one module type: given the design block and the module's
// number (1..40), it designs the module's image and writes its token file.
using ModuleDesigner = std::function<void(DesignBlock& design, int module)>;

// The designer of each module type, indexed by the type code 0..5 (Menu,
// Input, Output, Screen Form, Report, Algorithm). A type without a
// designer yet has an empty entry: [M] on such a module changes nothing.
using ModuleDesignerTable = std::array<ModuleDesigner, 6>;

// The designers the workbench runs from [M] of the module excelerator.
const ModuleDesignerTable& ModuleDesigners();

// The designer of a stored module type, or nullptr for a type without one
// (a code no type has included).
inline const ModuleDesigner* DesignerOfType(const ModuleDesignerTable& designers, std::uint8_t type) {
  if (type >= designers.size() || !designers[type]) return nullptr;
  return &designers[type];
}

}  // namespace kovra
