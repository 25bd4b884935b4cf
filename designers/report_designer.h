#pragma once
#include <cstdint>

#include "project/project_record.h"

namespace kovra {

// The layout designer of a Report module: a report name, a company name
// and up to ten columns, each bound to a field picked from the module's
// dictionary (`userData`, 1..3), with a heading and, for a number, a
// running total. The module's token file is loaded at the start and
// written back on X (when the module has a file name).
void ReportDesigner(const ModuleRecord& module, const DesignBlock& design, std::uint8_t userData);

}  // namespace kovra
