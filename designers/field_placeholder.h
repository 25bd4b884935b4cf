#pragma once
#include <cstdint>
#include <string>

#include "project/data_dictionary.h"

namespace kovra {

// Field `row` (1..20) of dictionary `dictionary` (1..3), or nullptr for
// numbers outside the dictionaries (a damaged token file).
const DictionaryField* DictionaryFieldAt(const DataDictionary& dictionary, int dictionaryNumber, int row);

// The size of a field as the layouts count it; 0 for no field.
int FieldSizeOf(const DictionaryField* field);

// How a field is shown where it will stand: the form shows a BOOLEAN as
// "T/F", the report as "*".
enum class PlaceholderStyle { Form, Report };

// The stand-in text of a field: letters X for a STRING, digits 9 for a
// number (a REAL with its point and decimals), the BOOLEAN mark; nothing
// for a record-typed field or no field. Never longer than a screen row.
std::string FieldPlaceholder(const DictionaryField* field, PlaceholderStyle style);

}  // namespace kovra
