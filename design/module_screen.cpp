/*
 * Draws the module screen in two layers: first the labels with underscore guides, then one
 * module's values over the guides. The values are written at their own length, so the guides must
 * be drawn again before another module is shown, or the end of a longer old value would stay
 * visible.
 */
#include "design/module_screen.h"

#include <string>

#include "common/console.h"
#include "design/type_names.h"
#include "project/project_record.h"
#include "shell/boxes.h"
#include "shell/text_format.h"
#include "shell/work_screen.h"

namespace kovra {

void ShowModuleScreen() {
  Console& crt = Crt();
  OpenWorkScreen();
  crt.WriteAt(26, 1, "KOVRA V1.2 MODULE EXCELERATOR");
  // The label is 12 characters long, so its guide starts at column 19 + 12 = 31, where the value
  // is written later. A changed label has to keep that sum.
  crt.WriteAt(19, 4, "Module File:" + std::string(8, '_'));
  crt.WriteAt(19, 5, "Module Name:" + std::string(30, '_'));
  crt.WriteAt(23, 6, "Module #__");
  crt.WriteAt(19, 8, "Module Type:" + std::string(8, '_'));
  crt.WriteAt(23, 9, "   Children:__    __    __    __    __");
  crt.WriteAt(35, 10, "__    __    __    __    __");
  crt.WriteAt(19, 11, "User Data  #_");
  for (int row = 12; row <= 14; ++row) crt.WriteAt(19, row, "Comments   :" + std::string(30, '_'));
  DrawDoubleBox(17, 2, 63, 20);
  crt.WriteAt(18, 15, std::string(45, '_'));
  crt.WriteAt(19, 17, "PgUp = Previous Module");
  crt.WriteAt(19, 18, "PgDn = Next     Module");
  crt.WriteAt(19, 19, "[R]  = Mark Usr Rqmnts");
  crt.WriteAt(44, 17, "[E] = Edit Module");
  crt.WriteAt(44, 18, "[X] = Exit, Done.");
  crt.WriteAt(44, 19, "[M] = Module Image");
}

void ShowModuleRecord(const ModuleRecord& module) {
  Console& crt = Crt();
  crt.TextColor(14);
  crt.WriteAt(31, 4, module.FileName.View());
  crt.WriteAt(31, 5, module.ModuleName.View());
  crt.WriteAt(31, 6, RightAligned(std::to_string(module.Number), 2));
  crt.WriteAt(31, 8, ModuleTypeName(module.Type));
  for (int slot = 1; slot <= 10; ++slot) {
    // Slots run down each column before moving right: slot 3 stands at column 41 on row 9, slot 4
    // below it on row 10.
    crt.WriteAt(ChildSlotColumn(slot), ChildRow(slot), std::to_string(module.Children[slot - 1]));
  }
  crt.WriteAt(31, 11, std::to_string(module.Dictionary));
  for (int line = 0; line < 3; ++line) crt.WriteAt(31, 12 + line, module.Comments[line].View());
}

}  // namespace kovra
