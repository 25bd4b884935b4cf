/*
 * Prints each unit's console line, writes its files and tallies the sources changed by hand. Both
 * entry points start their own tally and pass it through the same per-unit step, which prints the
 * heading and notes before it touches a file, so they are written out ahead of any failure in the
 * writing.
 */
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

void WriteUnit(const GeneratedUnit& unit, std::span<const MenuTable> menuFile, HandChangedSources& handChanged) {
  Crt().Write(unit.Heading);
  for (const std::string& note : unit.Notes) NoteUnderLine(note);
  if (unit.StartsMenuFile) WriteWholeFile(MenuDatabaseName, menuFile);
  // A unit without a source stops here: it adds nothing to the tally and gets no "Done!" or line
  // end from this function.
  if (!unit.Source) return;
  const SourceOutcome outcome = ReplaceGeneratedSource(unit.FileName, unit.Source->Text());
  handChanged.Count(outcome);
  for (const std::string& note : outcome.Notes(unit.FileName)) NoteUnderLine(note + "......");
  Crt().WriteLn("Done!");
}

}  // namespace

HandChangedSources WriteGeneratedUnit(const GeneratedUnit& unit) {
  HandChangedSources handChanged;
  WriteUnit(unit, {}, handChanged);
  return handChanged;
}

HandChangedSources WriteGeneratedModules(const GeneratedModules& modules) {
  HandChangedSources handChanged;
  for (const GeneratedUnit& unit : modules.Units) WriteUnit(unit, modules.MenuFile, handChanged);
  return handChanged;
}

}  // namespace kovra
