#pragma once
#include <string>
#include <string_view>

#include "codegen/pascal_writer.h"
#include "project/project_record.h"

namespace kovra {

// Pieces of Pascal that more than one generator writes.

// A USES line: head, then ", " and the unit of each child the module names,
// in child order, then ";".
std::string UsesLineWithChildren(std::string_view head, const ModuleTable& table, const ModuleRecord& module);

// Ends the line the caller began with a Boolean field shown as T or F, on
// two lines.
void WriteBooleanAsLetter(PascalSource& source, const std::string& field);

}  // namespace kovra
