/*
 * Runs the field picker from the last row of the module's dictionary and looks up the row and
 * dictionary it leaves; Field stays null unless they name a field.
 */
#include "designers/field_pick.h"

#include "designers/field_placeholder.h"
#include "shell/pick_field.h"

namespace kovra {

PickedField PickModuleField(const DataDictionary& dictionary, std::uint8_t moduleDictionary, PString<80>& path) {
  PickedField picked{nullptr, FieldsPerDictionary, moduleDictionary};
  PickDictionaryField(path, picked.Row, picked.Dictionary, dictionary);
  const DictionaryField* field = DictionaryFieldAt(dictionary, picked.Dictionary, picked.Row);
  if (field && !field->Name.Empty()) picked.Field = field;
  return picked;
}

}  // namespace kovra
