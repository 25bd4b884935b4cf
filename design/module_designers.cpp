/*
 * Ties each image designer to the function that carries it out. The module excelerator picks an
 * entry through DesignerOfType and calls it with the design block and a module number, which the
 * small functions here turn into the arguments each designer takes.
 */
#include "design/module_designers.h"

#include "design/menu_builder.h"
#include "designers/algorithm_pick.h"
#include "designers/form_excelerator.h"
#include "designers/io_module_image.h"
#include "designers/report_designer.h"

namespace kovra {

const ModuleDesignerTable& ModuleDesigners() {
  // Filled on the first call and kept until the program ends, so the pointers DesignerOfType
  // returns into it stay valid.
  static const ModuleDesignerTable designers = [] {
    ModuleDesignerTable table;
    DesignerEntry(table, ImageDesigner::MenuBuilder) = [](DesignBlock& design, int module) {
      BuildMenuModule(design.ModuleTable.Module(module));
    };
    DesignerEntry(table, ImageDesigner::ScreenFormCopy) = [](DesignBlock& design, int module) {
      MakeIOModuleImage(design.ModuleTable, module, design);
    };
    DesignerEntry(table, ImageDesigner::FormExcelerator) = [](DesignBlock& design, int module) {
      // Refers into the design block passed beside it, so both arguments show the same record.
      const ModuleRecord& form = design.ModuleTable.Module(module);
      FormExcelerator(form, design, form.Dictionary);
    };
    DesignerEntry(table, ImageDesigner::ReportDesigner) = [](DesignBlock& design, int module) {
      const ModuleRecord& report = design.ModuleTable.Module(module);
      ReportDesigner(report, design, report.Dictionary);
    };
    DesignerEntry(table, ImageDesigner::AlgorithmPick) = [](DesignBlock& design, int module) {
      PickAlgorithm(design.ModuleTable.Module(module));
    };
    return table;
  }();
  return designers;
}

}  // namespace kovra
