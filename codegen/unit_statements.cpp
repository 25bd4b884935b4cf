/*
 * Builds two Pascal fragments: a USES clause listing a module's children, and an IF statement
 * printing a Boolean as one letter.
 */
#include "codegen/unit_statements.h"

namespace kovra {

std::string UsesLineWithChildren(std::string_view head, const ModuleTable& table, const ModuleRecord& module) {
  std::string line(head);
  for (const std::uint8_t child : module.Children) {
    // A child number of 0 names no module.
    if (child != 0) line += ", " + table.Module(child).FileName.str();
  }
  return line + ";";
}

void WriteBooleanAsLetter(PascalSource& source, const std::string& field) {
  // No semicolon here: Pascal forbids one before ELSE.
  source.Line("  IF " + field + " THEN Write ('T')");
  source.Line("                   ELSE Write ('F');");
}

}  // namespace kovra
