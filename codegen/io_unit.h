#pragma once
#include <cstdint>
#include <vector>

#include "codegen/pascal_writer.h"
#include "designers/form_token.h"
#include "designers/io_module_image.h"
#include "project/project_record.h"

namespace kovra {

// The unit of an input or output module: one procedure that appends
// records to the dictionary's data file through the module's screen form,
// or shows them on it. tokens is the module's own field list (at least one
// field), each pointing to a simple field of the dictionary.
PascalSource IOUnitSource(const ModuleTable& table, int number, const DataDictionary& dictionary,
                          const std::vector<FormToken>& tokens);

// Reads the module's token file and writes its unit, with its console
// line. An empty token file writes nothing.
void GenerateIOUnit(const ModuleTable& table, std::uint8_t number, const DesignBlock& design);

}  // namespace kovra
