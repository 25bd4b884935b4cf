#include "design/module_designers.h"

#include "design/menu_builder.h"

namespace kovra {

const ModuleDesignerTable& ModuleDesigners() {
  static const ModuleDesignerTable designers = {
      // Menu: the menu builder.
      [](DesignBlock& design, int module) { BuildMenuModule(design.ModuleTable.Module(module)); },
      // Input and Output: the copy of a child's screen form.
      {},
      {},
      // Screen Form: the form designer.
      {},
      // Report: the report designer.
      {},
      // Algorithm: the pick from the algorithm toolbox.
      {},
  };
  return designers;
}

}  // namespace kovra
