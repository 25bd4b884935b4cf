#include "design/module_designers.h"

#include "design/menu_builder.h"
#include "designers/algorithm_pick.h"
#include "designers/form_excelerator.h"
#include "designers/io_module_image.h"
#include "designers/report_designer.h"

namespace kovra {
namespace {

void CopyChildsScreenForm(DesignBlock& design, int module) { MakeIOModuleImage(design.ModuleTable, module, design); }

}  // namespace

const ModuleDesignerTable& ModuleDesigners() {
  static const ModuleDesignerTable designers = {
      // Menu: the menu builder.
      [](DesignBlock& design, int module) { BuildMenuModule(design.ModuleTable.Module(module)); },
      // Input and Output: the copy of a child's screen form.
      CopyChildsScreenForm,
      CopyChildsScreenForm,
      // Screen Form: the form designer.
      [](DesignBlock& design, int module) {
        const ModuleRecord& form = design.ModuleTable.Module(module);
        FormExcelerator(form, design, form.Dictionary);
      },
      // Report: the report designer.
      [](DesignBlock& design, int module) {
        const ModuleRecord& report = design.ModuleTable.Module(module);
        ReportDesigner(report, design, report.Dictionary);
      },
      // Algorithm: the pick from the algorithm toolbox.
      [](DesignBlock& design, int module) { PickAlgorithm(design.ModuleTable.Module(module)); },
  };
  return designers;
}

}  // namespace kovra
