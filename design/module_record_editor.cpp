#include "design/module_record_editor.h"

#include <cerrno>
#include <string>

#include "common/console.h"
#include "common/file_calls.h"
#include "common/file_exists.h"
#include "common/io_error.h"
#include "design/entry_rules.h"
#include "design/module_screen.h"
#include "design/type_names.h"
#include "designers/token_file_name.h"
#include "project/project_record.h"
#include "shell/keys.h"

namespace kovra {
namespace {

bool NameTaken(const std::string& name) { return FileExists(name + ".TKN") || FileExists(name + ".PAS"); }

// Moves a module's token file to its new name; a failure ends the program
// by the run-time error convention.
void RenameTokenFile(const std::string& from, const std::string& to) {
  if (file_calls::Rename(from, to) != 0) RuntimeIoErrorFromErrno(errno, FileAction::Write, from);
}

// Another of the modules already uses this Module File: the two would
// write one token file and one unit, each over the other's design.
bool UsedByAnotherModule(const std::string& name, int m, const ModuleTable& table) {
  for (int other = 1; other <= ModuleCount; ++other) {
    if (other != m && table.Module(other).FileName.View() == name) return true;
  }
  return false;
}

void EditFileName(ModuleRecord& module, int m, const ModuleTable& table) {
  // The token file belongs to the name the module has on entry.
  const std::string current = module.FileName.str();
  const bool hasTokenFile = FileExists(TokenFileName(module));
  for (;;) {
    EditField(31, 4, module.FileName, 8, FieldLetters::UpperCase);
    if (!BellForBadCharacters(module.FileName.View(), IsNameCharacter)) continue;
    const std::string name = module.FileName.str();
    // Another module's files must not be taken over; the module's own
    // name never collides with itself.
    if (!name.empty() && name != current && NameTaken(name)) continue;
    if (!name.empty() && UsedByAnotherModule(name, m, table)) {
      Beep();
      continue;
    }
    break;
  }
  const std::string renamed = TokenFileName(module);
  if (hasTokenFile && !renamed.empty() && module.FileName.View() != current && !FileExists(renamed)) {
    RenameTokenFile(current + ".TKN", renamed);
  }
}

void ChooseType(ModuleRecord& module) {
  Console& crt = Crt();
  for (;;) {
    crt.WriteAt(31, 8, ModuleTypeName(module.Type));
    bool extended = false;
    const char key = ReadKeyExt(extended);
    if (!extended && key == '\r') return;
    module.Type = static_cast<std::uint8_t>(module.Type + 1 >= ModuleTypeCount ? ModuleMenu : module.Type + 1);
  }
}

bool HasRepeatedChild(const ModuleRecord& module) {
  for (int i = 0; i < 10; ++i) {
    for (int j = i + 1; j < 10; ++j) {
      // Zero marks an empty slot and may repeat; only real child numbers are compared.
      if (module.Children[i] != 0 && module.Children[i] == module.Children[j]) return true;
    }
  }
  return false;
}

void EditChildren(ModuleRecord& module) {
  Console& crt = Crt();
  for (;;) {
    for (int slot = 1; slot <= 10; ++slot) {
      std::uint8_t& child = module.Children[slot - 1];
      // 1 is the root and 40 is never called: both leave the slot empty.
      child = EditNumberField(ChildSlotColumn(slot), ChildRow(slot), 2, child, {2, 39, 0});
    }
    if (!HasRepeatedChild(module)) return;
    crt.TextColor(12);
    Beep();
    crt.WriteAt(20, 24, "Cannot produce the same two children.");
    crt.Delay(1500);
    crt.TextColor(14);
    crt.GotoXY(1, 24);
    crt.ClrEol();
  }
}

}  // namespace

void EditModuleRecord(ModuleRecord& module, int m, const ModuleTable& table) {
  Crt().TextColor(14);
  EditFileName(module, m, table);
  EditCheckedLine(31, 5, module.ModuleName, 30, IsNameCharacter);
  if (!FileExists(TokenFileName(module)) && m != 1) ChooseType(module);
  // A code no type has (a damaged project file) is asked for everything.
  const ModuleTypeTraits* traits = TraitsOfType(module.Type);
  if (traits == nullptr || traits->HasChildren) EditChildren(module);
  if (traits == nullptr || traits->UsesDictionary)
    module.Dictionary = EditNumberField(31, 11, 1, module.Dictionary, {1, 3, 1});
  for (int line = 0; line < 3; ++line) EditField(31, 12 + line, module.Comments[line], 30);
}

}  // namespace kovra
