#pragma once

namespace kovra {
struct ModuleRecord;
struct ModuleTable;

// Edits module m (1..40) on the module excelerator's screen, field by
// field in yellow: the file name (upper case, name characters only, not
// the name of another module's token file or unit, nor the Module File of
// another module of `table`, which rings the bell; the token file is
// renamed with the module), the module name, the type (fixed for module 1
// and once a token file exists), the children (not for screen forms and
// reports; 2..39, no number twice), the dictionary number (not for menus)
// and the three comment lines.
void EditModuleRecord(ModuleRecord& module, int m, const ModuleTable& table);

}  // namespace kovra
