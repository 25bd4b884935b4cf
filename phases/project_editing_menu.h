#pragma once

namespace kovra {
struct ProjectRecord;

// The hub of the loaded project: gates the six phases in order and offers
// each analysis phase's report when the phase is done.
void ProjectEditingMenu(ProjectRecord& project);

}  // namespace kovra
