#pragma once
#include <cstdint>

#include "common/pstring.h"
#include "project/data_dictionary.h"

namespace kovra {

// What the designers keep of a field picked for a form item or a report
// column: its name path and where the field stands in the dictionaries.
struct PickedField {
  const DictionaryField* Field = nullptr;  // nullptr: nothing was picked
  std::uint8_t Row = 0;
  std::uint8_t Dictionary = 0;
};

// Runs the field picker from row 20 of the module's dictionary, the names
// of the chain appended to `path`. A field without a name (row 20 accepted
// at once on an empty dictionary row) counts as nothing picked, since no
// code can be made of it.
PickedField PickModuleField(const DataDictionary& dictionary, std::uint8_t moduleDictionary, PString<80>& path);

}  // namespace kovra
