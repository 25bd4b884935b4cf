#pragma once

#include "codegen/design_model.h"
#include "codegen/generated_unit.h"
#include "codegen/pascal_writer.h"
#include "designers/report_token.h"
#include "project/project_record.h"

namespace kovra {

// The unit of a report module: DISPLAY_HEADING draws the page frame, the
// report procedure pages through the dictionary's data file eight records
// a page with running totals. Every column in use points to a simple field
// of the dictionary.
PascalSource ReportUnitSource(const ModuleRecord& module, const DataDictionary& dictionary, const ReportToken& report);

// The unit of report module m with its console line; an empty token file
// is a new design with no column.
GeneratedUnit ReportUnit(const DesignModel& model, int m);

}  // namespace kovra
