#pragma once
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "common/dos_keys.h"
#include "common/scripted_console.h"
#include "designers/form_token.h"
#include "project/project_record.h"
#include "tests/support/temp_folder.h"

// What the designer tests share: a folder of their own, a design block with
// a few dictionary fields, and keys by name.
namespace kovra::testing {

// Dictionary 1 of the fixture: row -> field.
inline constexpr int NameRow = 3;      // STRING of 20
inline constexpr int CountRow = 5;     // INTEGER of 4
inline constexpr int AmountRow = 8;    // REAL of 8 with 2 decimals
inline constexpr int ActiveRow = 11;   // BOOLEAN
inline constexpr int AddressRow = 14;  // a record of dictionary 2, whose row 2 is CITY, STRING of 25

inline void SetField(DataDictionary& dictionary, int dict, int row, const char* name, std::uint8_t type,
                     std::uint8_t size = 1, std::uint8_t decimals = 0) {
  DictionaryField& field = dictionary.Field(dict, row);
  field.Name = name;
  field.Type = type;
  field.Size = size;
  field.Decimals = decimals;
}

inline DesignBlock FixtureDesign() {
  DesignBlock design{};
  for (int d = 1; d <= DictionaryCount; ++d) {
    for (int row = 1; row <= FieldsPerDictionary; ++row) {
      design.DataDictionary.Field(d, row).Type = FieldString;
      design.DataDictionary.Field(d, row).Size = 1;
    }
  }
  for (int m = 1; m <= ModuleCount; ++m) {
    design.ModuleTable.Module(m).Number = static_cast<std::uint8_t>(m);
    design.ModuleTable.Module(m).Dictionary = 1;
  }
  SetField(design.DataDictionary, 1, NameRow, "NAME", FieldString, 20);
  SetField(design.DataDictionary, 1, CountRow, "COUNT", FieldInteger, 4);
  SetField(design.DataDictionary, 1, AmountRow, "AMOUNT", FieldReal, 8, 2);
  SetField(design.DataDictionary, 1, ActiveRow, "ACTIVE", FieldBoolean);
  SetField(design.DataDictionary, 1, AddressRow, "ADDRESS", FieldRecordOfDictionary2);
  SetField(design.DataDictionary, 2, 2, "CITY", FieldString, 25);
  return design;
}

inline ModuleRecord ModuleFile(const char* fileName, std::uint8_t type = ModuleScreenForm) {
  ModuleRecord module{};
  module.FileName = fileName;
  module.Type = type;
  module.Dictionary = 1;
  return module;
}

// The field picker's keys that reach a row of dictionary 1 from row 20: one
// Space per named field up to it, then Enter.
inline void PickRow(ScriptedBackend& script, int row) {
  int spaces = 0;
  for (const int named : {NameRow, CountRow, AmountRow, ActiveRow, AddressRow}) {
    if (named <= row) ++spaces;
  }
  for (int i = 0; i < spaces; ++i) script.Text(" ");
  script.Enter();
}

inline ScriptedBackend& FunctionKey(ScriptedBackend& script, int n) {
  return script.Extended(static_cast<std::uint8_t>(ScanCode::F1 + n - 1));
}

inline ScriptedBackend& AltKey(ScriptedBackend& script, char letter) {
  return script.Extended(ScanCode::AltLetter(letter));
}

// Moves the form's cursor from wherever it is to (x, y) with the cursor
// keys: Ctrl-PgUp to the corner, then Right and Down.
inline void CursorTo(ScriptedBackend& script, int x, int y) {
  script.Extended(ScanCode::CtrlPgUp);
  for (int i = 1; i < x; ++i) script.Extended(ScanCode::Right);
  for (int i = 1; i < y; ++i) script.Extended(ScanCode::Down);
}

inline FormToken TextToken(int x, int y, const char* text) {
  FormToken token;
  token.X = static_cast<std::uint8_t>(x);
  token.Y = static_cast<std::uint8_t>(y);
  token.Kind = FormText;
  token.Text = text;
  return token;
}

inline FormToken BoxToken(int x1, int y1, int x2, int y2, bool filled = false) {
  FormToken token;
  token.X = static_cast<std::uint8_t>(x1);
  token.Y = static_cast<std::uint8_t>(y1);
  token.Third = static_cast<std::uint8_t>(x2);
  token.Fourth = static_cast<std::uint8_t>(y2);
  token.Kind = FormBox;
  if (filled) token.Text = "FILL";
  return token;
}

inline FormToken FieldToken(int x, int y, int row, const char* path, int dict = 1) {
  FormToken token;
  token.DataField = 1;
  token.X = static_cast<std::uint8_t>(x);
  token.Y = static_cast<std::uint8_t>(y);
  token.Third = static_cast<std::uint8_t>(row);
  token.Fourth = static_cast<std::uint8_t>(dict);
  token.Kind = FormDataField;
  token.Text = path;
  return token;
}

inline FormToken ColourToken(FormTokenKind kind, int colour) {
  FormToken token;
  token.Third = static_cast<std::uint8_t>(colour);
  token.Kind = kind;
  return token;
}

template <typename Record>
std::string BytesOf(const std::vector<Record>& records) {
  return std::string(reinterpret_cast<const char*>(records.data()), records.size() * sizeof(Record));
}

// The records of a file as they stand on the disk (a partial tail left out).
template <typename Record>
std::vector<Record> RecordsOnDisk(const std::string& name) {
  const std::string bytes = ReadFileBytes(name);
  std::vector<Record> records(bytes.size() / sizeof(Record));
  if (!records.empty()) std::memcpy(records.data(), bytes.data(), records.size() * sizeof(Record));
  return records;
}

}  // namespace kovra::testing
