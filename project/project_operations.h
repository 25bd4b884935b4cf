#pragma once

namespace kovra {
struct ProjectRecord;
class RecordLock;

// The operations of the project management menu on its record and the
// project file. LoadProject and CreateProject set `loaded` when they put a
// project in memory.

// While a project is loaded, its record in the project file is locked
// (common/record_lock.h) in `held`, which the project management menu keeps
// until it closes: another workbench that tries to load, save or kill that
// project is refused on row 25, and nothing is written. Without `held`, the
// lock lasts for the operation alone.

// Asks for a project number and reads that project into memory.
void LoadProject(ProjectRecord& project, bool& loaded, RecordLock* held = nullptr);

// Asks for confirmation, fills the record with the defaults of a new
// project and asks for its name (at least ten characters).
void CreateProject(ProjectRecord& project, bool& loaded);

// Writes the project to its slot; a project never saved is appended. False
// when another workbench has the slot open and nothing was written.
bool SaveProject(ProjectRecord& project, RecordLock* held = nullptr);

// Asks for a project number and, when confirmed, overwrites that slot with
// the killed-slot placeholder. `buffer` is the menu's record, free while
// nothing is loaded.
void KillProject(ProjectRecord& buffer);

// Lists the name and number of every stored project, ten to a page.
void ListProjects();

}  // namespace kovra
