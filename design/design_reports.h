#pragma once

namespace kovra {
struct DataDictionary;
struct ModuleTable;

// MODULE.REP, the module documentation: every module whose file name and
// module name are both filled in, with its type, dictionary, children and
// notes.
void WriteModuleReport(const ModuleTable& table);

// DATADICT.REP: the named fields of the three dictionaries, one page each.
void WriteDictionaryReport(const DataDictionary& dictionary);

}  // namespace kovra
