#include "designers/field_placeholder.h"

#include <algorithm>

#include "common/console.h"

namespace kovra {

const DictionaryField* DictionaryFieldAt(const DataDictionary& dictionary, int dictionaryNumber, int row) {
  if (dictionaryNumber < 1 || dictionaryNumber > DictionaryCount) return nullptr;
  if (row < 1 || row > FieldsPerDictionary) return nullptr;
  return &dictionary.Field(dictionaryNumber, row);
}

int FieldSizeOf(const DictionaryField* field) { return field ? field->Size : 0; }

std::string FieldPlaceholder(const DictionaryField* field, PlaceholderStyle style) {
  if (!field) return {};
  const auto size = static_cast<std::size_t>(field->Size);
  const auto decimals = std::min<std::size_t>(field->Decimals, size);
  std::string text;
  switch (field->Type) {
    case FieldString:
      text.assign(size, 'X');
      break;
    case FieldInteger:
      // The report counts decimals off every number, the form only off a REAL.
      text.assign(style == PlaceholderStyle::Report ? size - decimals : size, '9');
      break;
    case FieldReal:
      text = std::string(size - decimals, '9') + "." + std::string(decimals, '9');
      break;
    case FieldBoolean:
      text = style == PlaceholderStyle::Form ? "T/F" : "*";
      break;
    default:
      break;
  }
  // A size no dictionary screen allows (a damaged project) must not run
  // the text off the screen.
  if (text.size() > static_cast<std::size_t>(ScreenColumns)) text.resize(ScreenColumns);
  return text;
}

}  // namespace kovra
