#include "common/console.h"
#include "design/dictionary_editor.h"
#include "design/entry_rules.h"
#include "design/type_names.h"
#include "project/dictionary_holds.h"
#include "project/project_record.h"
#include "shell/keys.h"

namespace kovra {
namespace {

bool IsRecordType(std::uint8_t type) { return type >= FieldRecordOfDictionary1 && type <= FieldRecordOfDictionary3; }

// True when a field of dictionary `holder` of this type would make the
// dictionary hold itself: a record of itself, or of a dictionary that
// already holds it through its own records.
bool HoldsItself(const DictionaryHoldsMatrix& holds, int holder, std::uint8_t type) {
  if (!IsRecordType(type)) return false;
  const int held = type - FieldRecordOfDictionary1 + 1;
  return held == holder || holds[held][holder];
}

// The type after `type` in the round STRING .. USR_DATA3, passing over the
// record types that would make the dictionary hold itself; a code no type
// has goes on to STRING.
std::uint8_t NextElementType(std::uint8_t type, const DictionaryHoldsMatrix& holds, int holder) {
  const auto after = [](int code) {
    return static_cast<std::uint8_t>(code >= FieldString && code < FieldRecordOfDictionary3 ? code + 1 : FieldString);
  };
  std::uint8_t next = after(type);
  while (HoldsItself(holds, holder, next)) next = after(next);
  return next;
}

void ChooseElementType(DictionaryField& field, int dictionaryNumber, int row, const DataDictionary& dictionary) {
  const DictionaryHoldsMatrix holds = DictionaryHolds(dictionary);
  for (;;) {
    Crt().WriteAt(28, row, ElementTypeName(field.Type));
    bool extended = false;
    const char key = ReadKeyExt(extended);
    // Enter does not take such a type either, should a file have stored it.
    if (!extended && key == '\r') {
      if (!HoldsItself(holds, dictionaryNumber, field.Type)) return;
      continue;
    }
    field.Type = NextElementType(field.Type, holds, dictionaryNumber);
  }
}

}  // namespace

void EditDictionaryField(int row, int page, int dictionaryNumber, DataDictionary& dictionary) {
  if (row < 1 || row > 10 || page < 1 || page > 2 || dictionaryNumber < 1 || dictionaryNumber > DictionaryCount) return;
  Console& crt = Crt();
  DictionaryField& field = dictionary.Field(dictionaryNumber, 10 * (page - 1) + row);
  const int screenRow = row + 5;
  crt.TextColor(14);

  EditCheckedLine(5, screenRow, field.Name, 20, IsNameCharacter, FieldLetters::UpperCase);

  ChooseElementType(field, dictionaryNumber, screenRow, dictionary);
  const std::uint8_t type = field.Type;
  if (type == FieldString || type == FieldInteger || type == FieldReal) {
    field.Size = EditMarkedNumberField(39, screenRow, 2, field.Size, {1, 50, 1});
  }
  if (type == FieldString || type == FieldInteger || type == FieldBoolean) field.Decimals = 0;
  if (type == FieldReal) field.Decimals = EditMarkedNumberField(48, screenRow, 2, field.Decimals, {0, 10, 1});

  if (!IsRecordType(type)) {
    EditField(58, screenRow, field.InitialValue, 12, FieldLetters::UpperCase);
    if (type == FieldBoolean && field.InitialValue != "TRUE" && field.InitialValue != "FALSE") {
      field.InitialValue = "FALSE";
      ShowField(58, screenRow, field.InitialValue.View(), 12);
    }
  }
  // What the edits left behind the shorter values goes: the row as a page
  // shows it.
  ShowDictionaryRow(dictionary, dictionaryNumber, page, row);
}

}  // namespace kovra
