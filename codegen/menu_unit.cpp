/*
 * Builds the Pascal source of a menu module, either the main program or a unit with one procedure.
 * MenuUnit takes the first menu design of the module and passes it to MenuUnitSource with the
 * position of its record in the menu file. The generated code loads the menu from that file at run
 * time, but the statements behind the choices are compiled in from the design, so file and source
 * have to come from the same design.
 */
#include "codegen/menu_unit.h"

#include "codegen/unit_statements.h"

namespace kovra {
namespace {

std::string UsesLine(const ModuleTable& table, const ModuleRecord& module) {
  return UsesLineWithChildren("    USES CRT, GEN_MENU, PROSOURC", table, module);
}

}  // namespace

// The record number goes straight into SEEK, which counts from 0, so the first menu of the file is
// record 0.
PascalSource MenuUnitSource(const ModuleTable& table, int number, const MenuDesign& design, long record) {
  const ModuleRecord& module = table.Module(number);
  const std::string uses = UsesLine(table, module);
  const std::string menuFile = Literal(MenuDatabaseName);
  const std::string position = Decimal(record);
  const TemplateValues values = {
      {"unit", module.FileName.View()},
      {"procedure", module.ModuleName.View()},
      {"uses", uses},
      {"menuFile", menuFile},
      {"record", position},
  };
  PascalSource source;
  // In module 1 the module's name goes to the program and the procedure is called DRIVER, which
  // the main block at the end calls.
  if (number == 1) {
    WriteTemplate(source, {"PROGRAM ${procedure}(INPUT,OUTPUT);", "${uses}", "PROCEDURE DRIVER;"}, values);
  } else {
    WriteTemplate(source,
                  {
                      "UNIT ${unit};",
                      "INTERFACE",
                      "${uses}",
                      "PROCEDURE ${procedure};",
                      "IMPLEMENTATION",
                      "",
                      "PROCEDURE ${procedure};",
                  },
                  values);
  }
  // The menu file is closed before the loop, so it is not held open while a choice runs. The CASE
  // gets no ELSE: a key without a branch does nothing, and the menu is displayed again.
  WriteTemplate(source,
                {
                    "VAR MENU  :MENU_REC;",
                    "    DONE  :BOOLEAN;",
                    "    CHOICE:CHAR;",
                    "    F     :FILE OF MENU_REC;",
                    "Begin ",
                    "",
                    "     (* SET PTR IN MENU FILE, THEN READ IN REQUIRED MENU *)",
                    "     ASSIGN(F,${menuFile});",
                    "     RESET (F);",
                    "     SEEK  (F,${record});",
                    "     READ  (F, MENU);",
                    "     CLOSE (F);",
                    "",
                    "     CheckBreak:=TRUE;",
                    "     DONE:=FALSE;",
                    "     REPEAT",
                    "          DISPLAY_MENU(MENU);",
                    "          DISPLAY_TIME_DATE;",
                    "          DISPLAY_SYSTEM_STATS;",
                    "          GET_MENU_RESPONCE(MENU,CHOICE);",
                    "",
                    "          CASE CHOICE OF",
                },
                values);
  // Empty items get no branch. A hot key A with the statement DONE:=TRUE becomes 'A':DONE:=TRUE;
  // and ends the loop.
  for (int i = 0; i < MenuChoiceCount; ++i) {
    if (design.Menu.Items[i].Empty()) continue;
    const std::string key = Literal(design.Menu.HotKeys[i]);
    WriteTemplate(source, {"             ${key}:${execute};"},
                  {{"key", key}, {"execute", design.ExecuteData[i].View()}});
  }
  WriteTemplate(source, {"          End; ", "     UNTIL DONE;", "     CLRSCR;", "End;  (* END OF PROCEDURE *)", ""});
  // The main block holds nothing but the call, so the menu variables stay local to DRIVER.
  if (number == 1) WriteTemplate(source, {"Begin  (* MAIN PROGRAM *)", "     DRIVER; (* ELIMINATE GLOBAL VALUES *)"});
  source.Line("END. (* END OF UNIT/PROGRAM *)");
  return source;
}

// Only the first design is used; with none, MenuUnitSource is not called.
GeneratedUnit MenuUnit(const DesignModel& model, int m, long record) {
  GeneratedUnit unit = ModuleUnit(m, model.Module(m), "Code for Menu.....", ".....");
  const std::vector<MenuDesign>& designs = model.TokensOf(m).Menu.Records;
  if (!designs.empty()) unit.Source = MenuUnitSource(model.Table(), m, designs.front(), record);
  return unit;
}

}  // namespace kovra
