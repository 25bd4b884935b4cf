#pragma once

namespace kovra {
struct ProjectRecord;

// The operations of the project management menu on its record and the
// project file. LoadProject and CreateProject set `loaded` when they put a
// project in memory.

// Asks for a project number and reads that project into memory.
void LoadProject(ProjectRecord& project, bool& loaded);

// Asks for confirmation, fills the record with the defaults of a new
// project and asks for its name (at least ten characters).
void CreateProject(ProjectRecord& project, bool& loaded);

// Writes the project to its slot; a project never saved is appended.
void SaveProject(ProjectRecord& project);

// Asks for a project number and, when confirmed, overwrites that slot with
// the killed-slot placeholder. `buffer` is the menu's record, free while
// nothing is loaded.
void KillProject(ProjectRecord& buffer);

// Lists the name and number of every stored project, ten to a page.
void ListProjects();

}  // namespace kovra
