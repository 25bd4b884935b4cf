#include "codegen/menu_unit.h"

#include "codegen/unit_statements.h"

namespace kovra {
namespace {

const std::string b5 = Indent(5), b10 = Indent(10), b13 = Indent(13);

std::string UsesLine(const ModuleTable& table, const ModuleRecord& module) {
  return UsesLineWithChildren("    USES CRT, GEN_MENU, PROSOURC", table, module);
}

}  // namespace

PascalSource MenuUnitSource(const ModuleTable& table, int number, const MenuDesign& design, long record) {
  const ModuleRecord& module = table.Module(number);
  const std::string procedure = module.ModuleName.str();
  PascalSource source;
  if (number == 1) {
    source.Lines({"PROGRAM " + procedure + "(INPUT,OUTPUT);", UsesLine(table, module), "PROCEDURE DRIVER;"});
  } else {
    source.Lines({"UNIT " + module.FileName.str() + ";", "INTERFACE", UsesLine(table, module),
                  "PROCEDURE " + procedure + ";", "IMPLEMENTATION", "", "PROCEDURE " + procedure + ";"});
  }
  source.Lines({"VAR MENU  :MENU_REC;",
                "    DONE  :BOOLEAN;",
                "    CHOICE:CHAR;",
                "    F     :FILE OF MENU_REC;",
                "Begin ",
                "",
                b5 + "(* SET PTR IN MENU FILE, THEN READ IN REQUIRED MENU *)",
                b5 + "ASSIGN(F," + Literal(MenuDatabaseName) + ");",
                b5 + "RESET (F);",
                b5 + "SEEK  (F," + Decimal(record) + ");",
                b5 + "READ  (F, MENU);",
                b5 + "CLOSE (F);",
                "",
                b5 + "CheckBreak:=TRUE;",
                b5 + "DONE:=FALSE;",
                b5 + "REPEAT",
                b10 + "DISPLAY_MENU(MENU);",
                b10 + "DISPLAY_TIME_DATE;",
                b10 + "DISPLAY_SYSTEM_STATS;",
                b10 + "GET_MENU_RESPONCE(MENU,CHOICE);",
                "",
                b10 + "CASE CHOICE OF"});
  for (int i = 0; i < MenuChoiceCount; ++i) {
    if (design.Menu.Items[i].Empty()) continue;
    source.Line(b13 + Literal(design.Menu.HotKeys[i]) + ":" + design.ExecuteData[i].str() + ";");
  }
  source.Lines({b10 + "End; ", b5 + "UNTIL DONE;", b5 + "CLRSCR;", "End;  (* END OF PROCEDURE *)", ""});
  if (number == 1) source.Lines({"Begin  (* MAIN PROGRAM *)", b5 + "DRIVER; (* ELIMINATE GLOBAL VALUES *)"});
  source.Line("END. (* END OF UNIT/PROGRAM *)");
  return source;
}

GeneratedUnit MenuUnit(const DesignModel& model, int m, long record) {
  GeneratedUnit unit = ModuleUnit(m, model.Module(m), "Code for Menu.....", ".....");
  const std::vector<MenuDesign>& designs = model.TokensOf(m).Menu.Records;
  if (!designs.empty()) unit.Source = MenuUnitSource(model.Table(), m, designs.front(), record);
  return unit;
}

}  // namespace kovra
