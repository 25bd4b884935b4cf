#pragma once
#include <cstddef>
#include <cstdint>

#include "common/byte_image.h"
#include "common/pstring.h"

namespace kovra {

// The three data dictionaries of a project, part of its record (the first
// part of the design block), on their own so that the screen kit's field
// picker can read them without the rest of the project.

// Field types of a dictionary field; 5..7 are a record of dictionary 1..3.
enum DictionaryFieldType : std::uint8_t {
  FieldString = 1,
  FieldInteger = 2,
  FieldReal = 3,
  FieldBoolean = 4,
  FieldRecordOfDictionary1 = 5,
  FieldRecordOfDictionary2 = 6,
  FieldRecordOfDictionary3 = 7,
};

// One field of a data dictionary; it exists when Name is not empty.
struct DictionaryField {
  std::uint8_t Type = 0;  // a DictionaryFieldType
  PString<20> Name;
  std::uint8_t Size = 0;      // length of a STRING, display width of INTEGER and REAL
  std::uint8_t Decimals = 0;  // decimal places of a REAL
  PString<12> InitialValue;
};

inline constexpr int DictionaryCount = 3;
inline constexpr int FieldsPerDictionary = 20;

// The three data dictionaries, interleaved as stored: field j of every
// dictionary, then field j + 1.
struct DataDictionary {
  DictionaryField Fields[FieldsPerDictionary][DictionaryCount];

  // Field `field` (1..20) of dictionary `dictionary` (1..3).
  DictionaryField& Field(int dictionary, int field) { return Fields[field - 1][dictionary - 1]; }
  const DictionaryField& Field(int dictionary, int field) const { return Fields[field - 1][dictionary - 1]; }
};

// The layout, pinned.
static_assert(IsByteImage<DictionaryField> && sizeof(DictionaryField) == 37);
static_assert(offsetof(DictionaryField, Name) == 1);
static_assert(offsetof(DictionaryField, Size) == 22);
static_assert(offsetof(DictionaryField, Decimals) == 23);
static_assert(offsetof(DictionaryField, InitialValue) == 24);
static_assert(IsByteImage<DataDictionary> && sizeof(DataDictionary) == 2220);

}  // namespace kovra
