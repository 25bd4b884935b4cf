#pragma once
#include <string_view>

#include "common/record_file.h"
#include "project/project_record.h"

namespace kovra {

// The project file of the current directory: one ProjectRecord per
// project, project number k + 1 at position k.
inline constexpr std::string_view ProjectFileName = "KOVRAPRJ.DBF";

using ProjectFile = RecordFile<ProjectRecord>;

// The placeholder name of a killed project's slot.
inline constexpr std::string_view KilledProjectName = "Project Killed:Space Available";

}  // namespace kovra
