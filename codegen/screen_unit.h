#pragma once
#include <cstdint>
#include <vector>

#include "codegen/pascal_writer.h"
#include "designers/form_token.h"
#include "project/project_record.h"

namespace kovra {

// The unit of a screen-form module: one procedure that draws the form's
// colours, clears, texts and boxes in token order (data fields are placed
// by the input and output procedures).
PascalSource ScreenUnitSource(const ModuleRecord& module, const std::vector<FormToken>& tokens);

// Reads the module's form token file and writes its unit, with its console
// lines (one more for every box).
void GenerateScreenUnit(const ModuleRecord& module, std::uint8_t number);

}  // namespace kovra
