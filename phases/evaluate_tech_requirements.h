#pragma once

namespace kovra {
struct ProjectRecord;

// The editor of the ten technical requirements (evaluate menu key 1).
void EditTechRequirements(ProjectRecord& project);

}  // namespace kovra
