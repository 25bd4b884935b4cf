#pragma once
#include <vector>

#include "codegen/design_model.h"
#include "codegen/generated_unit.h"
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

// The unit of input or output module m with its console line. A token file
// without fields gives no source.
GeneratedUnit IOUnit(const DesignModel& model, int m);

}  // namespace kovra
