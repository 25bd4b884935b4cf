#pragma once
#include <cstdint>

#include "codegen/pascal_writer.h"
#include "designers/report_token.h"
#include "project/project_record.h"

namespace kovra {

// The unit of a report module: DISPLAY_HEADING draws the page frame, the
// report procedure pages through the dictionary's data file eight records
// a page with running totals. Every column in use points to a simple field
// of the dictionary.
PascalSource ReportUnitSource(const ModuleRecord& module, const DataDictionary& dictionary, const ReportToken& report);

// Reads the module's report token file (an empty one is a new design with
// no column) and writes its unit, with its console line.
void GenerateReportUnit(const ModuleRecord& module, std::uint8_t number, const DesignBlock& design);

}  // namespace kovra
