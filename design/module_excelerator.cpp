/*
 * Runs the editor of the module table as a command screen: one callback draws the current module
 * and a key list says what each key does. The callbacks share the current module number, which
 * paging changes and the others read.
 */
#include "design/module_excelerator.h"

#include "common/console.h"
#include "common/dos_keys.h"
#include "design/module_record_editor.h"
#include "design/module_screen.h"
#include "shell/command_screen.h"
#include "shell/list_arrow.h"

namespace kovra {
namespace {

void RefuseWithoutFileName() {
  Console& crt = Crt();
  crt.TextColor(12);
  crt.WriteAt(25, 24, "MUST HAVE A VALID MODULE FILE NAME");
  crt.Delay(1500);
}

}  // namespace

void ModuleExcelerator(DesignBlock& design, RequirementsBlock& requirements, const RequirementsMarker& markRequirements,
                       const ModuleDesignerTable& designers) {
  int current = 1;
  // Looks the record up at each call, so E and M work on the module paged to last.
  const auto module = [&]() -> ModuleRecord& { return design.ModuleTable.Module(current); };
  RunCommandScreen({
      .Show =
          [&] {
            ShowModuleScreen();
            ShowModuleRecord(module());
          },
      .Keys = {{static_cast<char>(ScanCode::PgUp), [&] { current = WrapStep(current, -1, ModuleCount); }, true},
               {static_cast<char>(ScanCode::PgDn), [&] { current = WrapStep(current, 1, ModuleCount); }, true},
               {'E', [&] { EditModuleRecord(module(), current, design.ModuleTable); }},
               {'R', [&] { markRequirements(requirements); }},
               {'M',
                [&] {
                  // Tested before the designer is looked up, because the token file takes its name
                  // from the module's file name. A type without a designer does nothing.
                  if (module().FileName.Empty()) {
                    RefuseWithoutFileName();
                  } else if (const ModuleDesigner* designer = DesignerOfType(designers, module().Type)) {
                    (*designer)(design, current);
                  }
                }}},
  });
}

}  // namespace kovra
