#pragma once
#include "codegen/generated_unit.h"
#include "codegen/pascal_writer.h"
#include "project/project_record.h"

namespace kovra {

// PROTYPES.PAS: a record type, a file type, a clearing procedure and a
// procedure that fits a record read from a file to its fields, for each of
// the three dictionaries. The dictionaries must have passed the
// design check (no two hold each other, every initial value a constant of
// its type).
PascalSource TypesUnitSource(const DataDictionary& dictionary);

// PROTYPES.PAS with its console line.
GeneratedUnit TypesUnit(const DesignBlock& design);

// Writes PROTYPES.PAS in the current folder, with its console line.
void BuildTypesUnit(const DesignBlock& design);

}  // namespace kovra
