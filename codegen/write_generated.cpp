#include "codegen/write_generated.h"

#include <span>

#include "codegen/generated_source.h"
#include "codegen/menu_unit.h"
#include "common/console.h"
#include "common/whole_file_writer.h"

namespace kovra {
namespace {

// A line end, fifteen blanks and text: a note under a unit's line, which
// the unit's line then goes on after.
void NoteUnderLine(std::string_view text) {
  Crt().WriteLn();
  Crt().Write(Indent(15) + std::string(text));
}

void WriteUnit(const GeneratedUnit& unit, std::span<const MenuTable> menuFile) {
  Crt().Write(unit.Heading);
  for (const std::string& note : unit.Notes) NoteUnderLine(note);
  if (unit.StartsMenuFile) WriteWholeFile(MenuDatabaseName, menuFile);
  if (!unit.Source) return;
  const std::string kept = ReplaceGeneratedSource(unit.FileName, unit.Source->Text());
  if (!kept.empty()) NoteUnderLine("Previous " + unit.FileName + " kept as " + kept + "......");
  Crt().WriteLn("Done!");
}

}  // namespace

void WriteGeneratedUnit(const GeneratedUnit& unit) { WriteUnit(unit, {}); }

void WriteGeneratedModules(const GeneratedModules& modules) {
  for (const GeneratedUnit& unit : modules.Units) WriteUnit(unit, modules.MenuFile);
}

}  // namespace kovra
