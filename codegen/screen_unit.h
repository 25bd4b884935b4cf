#pragma once
#include <vector>

#include "codegen/design_model.h"
#include "codegen/generated_unit.h"
#include "codegen/pascal_writer.h"
#include "designers/form_token.h"
#include "project/project_record.h"

namespace kovra {

// The unit of a screen-form module: one procedure that draws the form's
// colours, clears, texts and boxes in token order (data fields are placed
// by the input and output procedures).
PascalSource ScreenUnitSource(const ModuleRecord& module, const std::vector<FormToken>& tokens);

// The unit of screen-form module m with its console line, which has a note
// for every box.
GeneratedUnit ScreenUnit(const DesignModel& model, int m);

}  // namespace kovra
