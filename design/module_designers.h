#pragma once
#include <array>
#include <cstddef>
#include <functional>

#include "project/project_record.h"

namespace kovra {

// The designer of one module type: given the design block and the module's
// number (1..40), it designs the module's image and writes its token file.
using ModuleDesigner = std::function<void(DesignBlock& design, int module)>;

inline constexpr std::size_t ImageDesignerCount = 5;

// The function behind each designer a module type names in its traits,
// indexed by the ImageDesigner. An empty entry is a designer not there: [M]
// on a module of its type changes nothing.
using ModuleDesignerTable = std::array<ModuleDesigner, ImageDesignerCount>;

inline ModuleDesigner& DesignerEntry(ModuleDesignerTable& designers, ImageDesigner designer) {
  return designers[static_cast<std::size_t>(designer)];
}

// The designers the workbench runs from [M] of the module excelerator.
const ModuleDesignerTable& ModuleDesigners();

// The designer of a stored module type, or nullptr for a type without one
// (a code no type has included).
inline const ModuleDesigner* DesignerOfType(const ModuleDesignerTable& designers, std::uint8_t type) {
  const ModuleTypeTraits* traits = TraitsOfType(type);
  if (traits == nullptr) return nullptr;
  const ModuleDesigner& designer = designers[static_cast<std::size_t>(traits->Designer)];
  return designer ? &designer : nullptr;
}

}  // namespace kovra
