#pragma once
#include <optional>
#include <string_view>
#include <vector>

#include "project/project_record.h"

namespace kovra {

// What the generators need to know about the fields of the dictionaries.

// STRING, INTEGER, REAL or BOOLEAN.
bool IsSimpleFieldType(std::uint8_t type);

// The dictionary (1..3) whose record a field of this type holds; 0 for a
// simple type or a code outside the table.
int NestedDictionary(std::uint8_t type);

// A field picked by its place: row 1..20 of dictionary 1..3; null when the
// place is outside the dictionaries.
const DictionaryField* FieldAt(const DataDictionary& dictionary, int dictionaryNumber, int row);

// Follows a name path ("ADDRESS.CITY") from dictionary start down through
// record fields. The field it ends on, or null when a name is not a field
// of the dictionary reached there, or a name before the last is not a
// record field. Names compare as Pascal compares them, case folded.
struct PathEnd {
  int Dictionary = 0;
  int Row = 0;
};
std::optional<PathEnd> FollowNamePath(const DataDictionary& dictionary, int start, std::string_view path);

// The dictionaries in an order in which each record type comes after the
// record types its fields hold. Empty when two dictionaries hold each other
// (or one itself), since no order can declare them.
std::vector<int> RecordDeclarationOrder(const DataDictionary& dictionary);

// The groups of dictionaries that hold each other through their record
// fields (a dictionary that holds itself is a group of one), lowest first.
std::vector<std::vector<int>> DictionariesHoldingEachOther(const DataDictionary& dictionary);

}  // namespace kovra
