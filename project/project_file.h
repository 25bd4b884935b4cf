#pragma once
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>

#include "common/record_file.h"
#include "common/record_lock.h"
#include "project/project_record.h"

namespace kovra {

// The project file of the current directory: one ProjectRecord per
// project, project number k + 1 at position k.
inline constexpr std::string_view ProjectFileName = "KOVRAPRJ.DBF";

using ProjectFile = RecordFile<ProjectRecord>;

// The placeholder name of a killed project's slot.
inline constexpr std::string_view KilledProjectName = "Project Killed:Space Available";

// A project keeps its position in the 16-bit RecordNumber, so the slots
// past this one cannot be loaded, killed or created: their number would
// wrap onto another project.
inline constexpr long LastProjectSlot = std::numeric_limits<std::int16_t>::max();

// The project file opened for reading, when it exists (the screen is then
// cleared) and holds at least one project; nothing otherwise.
std::optional<ProjectFile> OpenStoredProjects();

// The head of the load and kill screens on an open project file: asks
// which project to take and reads it into `record`. Returns its position,
// or nothing when the answer names no stored project or one past the last
// slot (a message then says so).
std::optional<long> ChooseStoredProject(const ProjectFile& file, std::string_view title, std::string_view prompt,
                                        ProjectRecord& record);

// Takes the lock on the project at `position` into `lock`; when another
// workbench has it, says so on row 25, with what was not done ("not
// loaded"), and returns false.
bool LockProject(RecordLock& lock, long position, std::string_view notDone);

// True when the project file holds a project in its last slot, so that a
// new one could not be saved.
bool ProjectFileIsFull();

}  // namespace kovra
